#include "program.h"

#include "formkit.h"

#include <QApplication>

namespace orvane {

TProgram::AppSettings::AppSettings() {
    // The application title: the name the desktop gives the program in its
    // task list, tied to the desktop entry of the same name.
    QApplication::setApplicationName(QStringLiteral("Orvane"));
    QGuiApplication::setDesktopFileName(QStringLiteral("orvane"));
    QApplication::setWindowIcon(ProgramIcon());
}

TProgram::TProgram(const QString& masterPath)
    : master_(masterPath.isEmpty() ? MasterFile{} : MasterFile::Open(masterPath)),
      orvMain_({clock_, boxes_, dialogs_, &config_, &master_, &masterDialogs_}) {
    dialogs_.Attach(&orvMain_, &aboutBox_, &brDateForm_, &splashScreen_);
    masterDialogs_.Attach(&orvMain_);
}

int TProgram::Run() {
    orvMain_.show(); // only the main window; the other forms wait hidden
    QApplication::exec();
    return 0;
}

} // namespace orvane
