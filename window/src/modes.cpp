// The calculation modes: which kind of security is on the window, which
// fields it shows, and with how many decimals its figures are written.
#include "orvwin_p.h"

namespace orvane {

void Orvwin::fModeExit() {
    ApplyMode();
}

void Orvwin::fClearAllBtnClick() {
    ClearAll();
    ApplyMode();
}

void Orvwin::ApplyMode() {
    RestoreResultColors();
    const int k = c.fMode->currentIndex();
    if (const ModeRow* m = FindMode(k)) {
        if (ClearsAfter(*m, mode_.LastMode))
            ClearAll();
        mode_.Class = m->mode;
        mode_.Decimals = m->decimals;
        c.fMode->setCurrentIndex(k); // chosen by the program: no fModeExit
        SetLayout(LayoutOf(m->kind));
        if (m->readsAccrualBack)
            RefreshTreasuryAccrual();
        Edit(m->first).setFocus(Qt::OtherFocusReason);
    }
    mode_.LastMode = static_cast<std::int16_t>(k);
    RecommitResults();
    Changed();
}

// Shown and hidden in the order of the form, the hidden ones first or last
// as the layout says.
void Orvwin::SetLayout(const ModeLayout& layout) {
    const struct {
        bool shown;
        std::initializer_list<QWidget*> controls;
    } groups[] = {
        {layout.coupon, {c.fCoupon, c.fCouponLbl}},
        {layout.callDate, {c.fCallDate, c.fCallDateLbl}},
        {layout.callPrice, {c.fCallPx, c.fCallPxLbl}},
        {false, {c.fIADate, c.fIADateLbl}},
        {layout.currentYield, {c.FCurrentYieldDisplay, c.fCurrentYieldLbl}},
        {layout.accrued, {c.fAccruedIntDisplay, c.fAccruedLbl}},
        {layout.yieldToCall, {c.fYldToCall, c.fYldToCallLbl, c.fCalcYldToCallBtn}},
        {layout.priceToCall, {c.fPxToCall, c.fPxToCallLbl, c.fCalcPxToCallBtn}},
        {layout.duration, {c.fDurationDisplay, c.fDurationLbl}},
    };
    for (const bool shown : {!layout.hidesFirst, layout.hidesFirst})
        for (const auto& g : groups)
            if (g.shown == shown)
                for (QWidget* w : g.controls)
                    w->setVisible(shown);
    if (layout.callDateCaption)
        SetCaption(*c.fCallDateLbl, *c.fCallDate, layout.callDateCaption);
    if (layout.yieldToCallCaption)
        SetCaption(*c.fYldToCallLbl, *c.fYldToCall, layout.yieldToCallCaption);
}

// Treasuries accrue on actual days; the accrual date is read back from the
// holder so that it is the one derived last.
void Orvwin::RefreshTreasuryAccrual() {
    if (security_.MaturitySet) {
        DeriveAccrualDate(Field::MatDate);
        CommitAccrualDate();
    }
    if (security_.CallDateSet && !security_.MaturitySet) {
        DeriveAccrualDate(Field::CallDate);
        CommitAccrualDate();
    }
}

// The yield, price and discount rate fields are alternatives in the bill mode.
bool Orvwin::InBillMode() const {
    const ModeRow* row = InForce(mode_);
    return row && row->kind == SecurityKind::Bill;
}

void Orvwin::RecommitResults() {
    CommitPrice();
    CommitYield();
    CommitPxToCall();
    CommitYldToCall();
}

} // namespace orvane
