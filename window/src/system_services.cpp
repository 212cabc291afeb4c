#include "orvane/window/system_services.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>

namespace orvane {

QDate SystemClock::Today() const {
    return QDate::currentDate();
}

void QtMessageBoxes::Warning(const QString& text) {
    QMessageBox box(QMessageBox::Warning, "Warning", text, QMessageBox::Ok);
    RunModal(box);
}

void QtMessageBoxes::Plain(const QString& text) {
    QString shown = text;
    shown.replace("&&", "&");
    QMessageBox box(QMessageBox::NoIcon,
                    QFileInfo(QCoreApplication::applicationFilePath()).fileName(), shown,
                    QMessageBox::Ok);
    RunModal(box);
}

int RunModal(QDialog& dialog, QWidget* returnTo) {
    const QPointer<QWidget> back = returnTo ? returnTo : QApplication::activeWindow();
    // Asked from within the dialog's own loop, once it has been shown.
    QMetaObject::invokeMethod(
        &dialog,
        [&dialog] {
            if (dialog.isVisible())
                dialog.activateWindow();
        },
        Qt::QueuedConnection);
    const int result = dialog.exec();
    if (back && back->isVisible())
        back->activateWindow();
    return result;
}

} // namespace orvane
