// Orvane: start-up. The four forms are created at once and live until the
// program ends; the calculator window comes first, so it is the main window.
#include "formkit.h"
#include "orvabt.h"
#include "pickdate.h"
#include "programdialogs.h"
#include "splash.h"

#include <orvane/window/orvwin.h>
#include <orvane/window/system_services.h>

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);

    // The application title: the name the desktop gives the program in its
    // task list, tied to the desktop entry of the same name.
    QApplication::setApplicationName(QStringLiteral("Orvane"));
    QGuiApplication::setDesktopFileName(QStringLiteral("orvane"));
    QApplication::setWindowIcon(orvane::ProgramIcon());

    orvane::SystemClock clock;
    orvane::QtMessageBoxes boxes;
    orvane::TProgramDialogs dialogs;

    orvane::TOrvMain orvMain({clock, boxes, dialogs});
    orvane::TAboutBox aboutBox;
    orvane::TBrDateForm brDateForm;
    orvane::TSplashScreen splashScreen;
    dialogs.Attach(&orvMain, &aboutBox, &brDateForm, &splashScreen);

    // Only the main window is shown; its first activation brings the splash.
    orvMain.show();
    app.exec();
    return 0; // closing the main window or Exit ends the program normally
}
