#pragma once

#include "orvane/window/services.h"

// The production services: the system clock and real modal message boxes.
namespace orvane {

class SystemClock : public Clock {
public:
    QDate Today() const override;
};

class QtMessageBoxes : public MessageBoxes {
public:
    void Warning(const QString& text) override;
    void Plain(const QString& text) override;
};

} // namespace orvane
