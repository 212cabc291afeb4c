#pragma once

#include "masterdialogs.h"
#include "orvabt.h"
#include "pickdate.h"
#include "programdialogs.h"
#include "splash.h"

#include <orvane/window/master.h>
#include <orvane/window/orvwin.h>
#include <orvane/window/system_services.h>

// The running program: the application settings, the system's clock,
// message boxes and the user's settings, and the four forms, all made at start-up and kept to the
// end.
namespace orvane {

class TProgram {
public:
    // Sets the application title and icon, opens the security master at
    // `masterPath` (none: the program runs without one), then creates the
    // forms: the main window first, then the About box, the date picker and
    // the splash screen. A QApplication must exist.
    explicit TProgram(const QString& masterPath = {});

    // Shows the main window (whose first activation brings the splash) and
    // runs the message loop until the main window is closed or Exit is
    // pressed; the program then ends normally, with exit code 0.
    int Run();

    TOrvMain& OrvMain() { return orvMain_; }
    TSplashScreen& SplashScreen() { return splashScreen_; }
    TProgramDialogs& Dialogs() { return dialogs_; }
    MasterFile& Master() { return master_; }

private:
    struct AppSettings {
        AppSettings();
    } settings_;
    SystemClock clock_;
    QtMessageBoxes boxes_;
    QtUserConfig config_;
    TProgramDialogs dialogs_;
    MasterFile master_;
    TMasterDialogs masterDialogs_;

    // Declared in the order of creation.
    TOrvMain orvMain_;
    TAboutBox aboutBox_;
    TBrDateForm brDateForm_;
    TSplashScreen splashScreen_;
};

} // namespace orvane
