#include "orvwin_p.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>

namespace orvane {

Orvwin::Orvwin(TOrvMain& f, WindowServices s) : form(f), services(s) {}

void Orvwin::Splash() {
    if (activated)
        return;
    activated = true;
    services.dialogs.ShowSplash();
}

TOrvMain::TOrvMain(WindowServices services, QWidget* parent)
    : QWidget(parent), unit_(std::make_unique<Orvwin>(*this, services)) {
    setObjectName("OrvMain");
    setWindowTitle("Orvane");
    setFixedSize(481, 290);
}

TOrvMain::~TOrvMain() = default;

const CalcState& TOrvMain::State() const {
    return unit_->st;
}

bool TOrvMain::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate)
        unit_->Splash();
    return QWidget::event(e);
}

void TOrvMain::closeEvent(QCloseEvent* e) {
    e->accept();
    QCoreApplication::quit();
}

} // namespace orvane
