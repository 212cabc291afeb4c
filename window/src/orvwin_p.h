#pragma once

#include "orvane/schedule.hpp"
#include "orvane/window/calc_state.h"
#include "orvane/window/orvwin.h"

namespace orvane {

// The window's unit: the calculator state and every handler of the window.
class Orvwin : public QObject {
public:
    Orvwin(TOrvMain& form, WindowServices services);

    TOrvMain& form;
    WindowServices services;
    CalcState st;
    EngineState engine; // the engine's working record, filled afresh by each call
    bool activated = false;

    void Splash();
};

} // namespace orvane
