#include "orvane/window/system_services.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace orvane {

QDate SystemClock::Today() const {
    return QDate::currentDate();
}

void QtMessageBoxes::Warning(const QString& text) {
    QMessageBox box(QMessageBox::Warning, "Warning", text, QMessageBox::Ok);
    box.exec();
}

void QtMessageBoxes::Plain(const QString& text) {
    QString shown = text;
    shown.replace("&&", "&");
    QMessageBox box(QMessageBox::NoIcon,
                    QFileInfo(QCoreApplication::applicationFilePath()).fileName(), shown,
                    QMessageBox::Ok);
    box.exec();
}

} // namespace orvane
