// The calculator window: its creation, the wiring of every control to its
// handler, the greeting after the first show, and About, Help and Exit.
#include "analysis_window.h"
#include "blotter.h"
#include "finder.h"
#include "orvwin_p.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>

namespace orvane {

Orvwin::Orvwin(TOrvMain& f, WindowServices s) : form(f), services(s), dateWarnings_(s.boxes) {
    BuildDesign(form, c);
    Wire();
}

void Orvwin::Wire() {
    struct Member {
        Field field;
        FieldLabel* label;
    };
    const Member members[] = {
        {Field::SettDate, c.fSettDateLbl},   {Field::MatDate, c.fMaturityLbl},
        {Field::CallDate, c.fCallDateLbl},   {Field::IADate, c.fIADateLbl},
        {Field::Coupon, c.fCouponLbl},       {Field::Yield, c.fYieldLbl},
        {Field::Price, c.fPriceLbl},         {Field::CallPx, c.fCallPxLbl},
        {Field::YldToCall, c.fYldToCallLbl}, {Field::PxToCall, c.fPxToCallLbl},
    };
    for (const Member& m : members) {
        const Field f = m.field;
        EntryEdit* e = &Edit(f);
        connect(e, &EntryEdit::Click, this, [this, f] { FieldClick(f); });
        connect(e, &EntryEdit::DblClick, this, [this, f] { FieldDblClick(f); });
        connect(e, &EntryEdit::Enter, this,
                [this, f](bool withWindow) { FieldFocusIn(f, withWindow); });
        connect(e, &EntryEdit::Exit, this,
                [this, f](bool withWindow) { FieldFocusOut(f, withWindow); });
        connect(e, &EntryEdit::KeyPress, this, [this, f](int& key) { FieldKeyPress(f, key); });
        connect(m.label, &FieldLabel::Click, this, [this, f] { FieldClick(f); });
        connect(m.label, &FieldLabel::DblClick, this, [this, f] { FieldDblClick(f); });
    }
    connect(c.fMode, &QComboBox::activated, this, &Orvwin::fModeExit);
    connect(c.fMode, &ModeList::Exit, this, &Orvwin::fModeExit);
    connect(c.fCalcModeLbl, &FieldLabel::Click, this, &Orvwin::fModeExit);
    connect(c.fCalcYldBtn, &QPushButton::clicked, this, &Orvwin::fCalcYldBtnClick);
    connect(c.fCalcPxBtn, &QPushButton::clicked, this, &Orvwin::fCalcPxBtnClick);
    connect(c.fCalcYldToCallBtn, &QPushButton::clicked, this, &Orvwin::fCalcYldToCallBtnClick);
    connect(c.fCalcPxToCallBtn, &QPushButton::clicked, this, &Orvwin::fCalcPxToCallBtnClick);
    connect(c.fClearAllBtn, &QPushButton::clicked, this, &Orvwin::fClearAllBtnClick);
    connect(c.fExitBtn, &QPushButton::clicked, this, &Orvwin::fExitBtnClick);
    connect(c.fHelpBtn, &QPushButton::clicked, this, &Orvwin::fHelpBtnClick);
    connect(c.fAboutBtn, &QPushButton::clicked, this, &Orvwin::fAboutBtnClick);
}

// Once, after the first show: greet, reset, Municipal, and the coupon field.
void Orvwin::Splash() {
    if (activated_)
        return;
    activated_ = true;
    services.dialogs.ShowSplash();
    ClearAll();
    const ModeRow& municipal = ModeOf(CalcMode::Municipal);
    mode_.Class = municipal.mode;
    mode_.Decimals = municipal.decimals;
    // no mode handlers: the design is already the bond layout
    c.fMode->setCurrentIndex(static_cast<int>(municipal.mode));
    c.fCoupon->setFocus(Qt::OtherFocusReason);
    ShowMasterProblem();
}

void Orvwin::fAboutBtnClick() {
    services.dialogs.ShowAbout();
}

void Orvwin::fHelpBtnClick() {
    services.dialogs.ShowHelp();
}

void Orvwin::fExitBtnClick() {
    form.close();
}

TOrvMain::TOrvMain(WindowServices services, QWidget* parent) : QWidget(parent) {
    setObjectName("OrvMain");
    setWindowTitle("Orvane");
    setWindowFlags(MainWindowFlags);
    setFixedSize(481, 290);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    unit_ = std::make_unique<Orvwin>(*this, services);
    // A window shortcut: F2 is taken before any field sees the key.
    auto* analysisKey = new QShortcut(QKeySequence(Qt::Key_F2), this);
    analysisKey->setContext(Qt::WindowShortcut);
    connect(analysisKey, &QShortcut::activated, this, &TOrvMain::AnalysisRequested);
    // The security master's keys, taken as F2 is.
    const struct {
        QKeySequence keys;
        void (TOrvMain::*slot)();
    } masterKeys[] = {{QKeySequence(Qt::CTRL | Qt::Key_S), &TOrvMain::SaveRequested},
                      {QKeySequence(Qt::CTRL | Qt::Key_O), &TOrvMain::FinderRequested},
                      {QKeySequence(Qt::CTRL | Qt::Key_B), &TOrvMain::BlotterRequested}};
    for (const auto& k : masterKeys) {
        auto* key = new QShortcut(k.keys, this);
        key->setContext(Qt::WindowShortcut);
        connect(key, &QShortcut::activated, this, k.slot);
    }
}

// The windows beside this one read the state: they go before the state does.
TOrvMain::~TOrvMain() {
    delete analysis_;
    delete finder_;
    delete blotter_;
}

void TOrvMain::AnalysisRequested() {
    if (!analysis_)
        analysis_ = new TAnalysis(*this);
    analysis_->Open();
}

const SecurityState& TOrvMain::Security() const {
    return unit_->Security();
}

const ModeState& TOrvMain::Mode() const {
    return unit_->Mode();
}

const EditState& TOrvMain::Editing() const {
    return unit_->Editing();
}

// The greeting cannot wait for the window's activation: a desktop without a
// window manager, or one that keeps a program started from a terminal from
// taking the focus, never gives it, and the calculator would stand with no
// settlement date and no mode. It follows the first show, queued so that the
// modal splash opens once the show is complete; the window asks to be
// activated all the same.
void TOrvMain::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (shown_ || e->spontaneous())
        return;
    shown_ = true;
    activateWindow();
    QMetaObject::invokeMethod(
        this, [this] { unit_->Splash(); }, Qt::QueuedConnection);
}

// Closing the window ends the program (exit code 0).
void TOrvMain::closeEvent(QCloseEvent* e) {
    e->accept();
    QCoreApplication::quit();
}

} // namespace orvane
