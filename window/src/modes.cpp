// The calculation modes: which kind of security is on the window, which
// fields it shows, and with how many decimals its figures are written.
#include "orvwin_p.h"

namespace orvane {

namespace {

enum class Layout { Bond, Bill, Note };

struct ModeSetup {
    bool (*clearsWhen)(int lastMode);
    char bondClass;
    std::int16_t decimals;
    Layout layout;
    Field first;
};

// Coupon-bond modes keep their entries among themselves; entering the bill
// mode, or "Note 30/360" from a bond or the bill, starts afresh.
const ModeSetup Modes[8] = {
    {[](int last) { return last > 3; }, 'M', 3, Layout::Bond, Field::Coupon},   // Municipal
    {[](int last) { return last > 3; }, 'M', 3, Layout::Bond, Field::Coupon},   // Corporate
    {[](int last) { return last > 3; }, 'A', 6, Layout::Bond, Field::Coupon},   // Agency
    {[](int last) { return last > 3; }, 'G', 6, Layout::Bond, Field::Coupon},   // Treasury
    {[](int last) { return last != 4; }, 'B', 7, Layout::Bill, Field::MatDate}, // T-Bills/BA
    {[](int last) { return last < 5; }, 'N', 3, Layout::Note, Field::Coupon},   // Note 30/360
    {[](int) { return false; }, 'O', 3, Layout::Note, Field::Coupon},           // Note Act/360
    {[](int) { return false; }, 'P', 3, Layout::Note, Field::Coupon},           // Note Act/365
};

void Show(bool shown, std::initializer_list<QWidget*> controls) {
    for (QWidget* w : controls)
        w->setVisible(shown);
}

} // namespace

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
    if (k >= 0 && k < 8) {
        const ModeSetup& m = Modes[k];
        if (m.clearsWhen(st.LastMode))
            ClearAll();
        st.BondClass = m.bondClass;
        st.Decimals = m.decimals;
        c.fMode->setCurrentIndex(k); // chosen by the program: no fModeExit
        if (m.layout == Layout::Bond)
            SetBondLayout();
        else if (m.layout == Layout::Bill)
            SetBillLayout();
        else
            SetNoteLayout();
        if (k == 3)
            RefreshTreasuryAccrual();
        Edit(m.first).setFocus(Qt::OtherFocusReason);
    }
    st.LastMode = static_cast<std::int16_t>(k);
    RecommitResults();
    emit form.StateChanged();
}

void Orvwin::SetBondLayout() {
    Show(true, {c.fCoupon, c.fCouponLbl, c.fCallDate, c.fCallDateLbl, c.fCallPx, c.fCallPxLbl,
                c.FCurrentYieldDisplay, c.fCurrentYieldLbl, c.fAccruedIntDisplay, c.fAccruedLbl,
                c.fYldToCall, c.fYldToCallLbl, c.fCalcYldToCallBtn, c.fPxToCall, c.fPxToCallLbl,
                c.fCalcPxToCallBtn, c.fDurationDisplay, c.fDurationLbl});
    Show(false, {c.fIADate, c.fIADateLbl});
    SetCaption(*c.fCallDateLbl, *c.fCallDate, "Call &Date");
    SetCaption(*c.fYldToCallLbl, *c.fYldToCall, "Yi&eld to Call");
}

void Orvwin::SetBillLayout() {
    Show(false, {c.fCoupon, c.fCouponLbl, c.fCallDate, c.fCallDateLbl, c.fCallPx, c.fCallPxLbl,
                 c.fIADate, c.fIADateLbl, c.FCurrentYieldDisplay, c.fCurrentYieldLbl,
                 c.fAccruedIntDisplay, c.fAccruedLbl, c.fPxToCall, c.fPxToCallLbl,
                 c.fCalcPxToCallBtn, c.fDurationDisplay, c.fDurationLbl});
    Show(true, {c.fYldToCall, c.fYldToCallLbl, c.fCalcYldToCallBtn});
    SetCaption(*c.fYldToCallLbl, *c.fYldToCall, "&Disc Rate");
}

void Orvwin::SetNoteLayout() {
    Show(true, {c.fCoupon, c.fCouponLbl, c.fCallDate, c.fCallDateLbl, c.fAccruedIntDisplay,
                c.fAccruedLbl});
    Show(false,
         {c.fCallPx, c.fCallPxLbl, c.fIADate, c.fIADateLbl, c.FCurrentYieldDisplay,
          c.fCurrentYieldLbl, c.fYldToCall, c.fYldToCallLbl, c.fCalcYldToCallBtn, c.fPxToCall,
          c.fPxToCallLbl, c.fCalcPxToCallBtn, c.fDurationDisplay, c.fDurationLbl});
    SetCaption(*c.fCallDateLbl, *c.fCallDate, "Issue &Date");
}

// Treasuries accrue on actual days; the accrual date is read back from the
// holder so that it is the one derived last.
void Orvwin::RefreshTreasuryAccrual() {
    if (st.MaturitySet) {
        DeriveAccrualDate(Field::MatDate);
        CommitAccrualDate();
    }
    if (st.CallDateSet && !st.MaturitySet) {
        DeriveAccrualDate(Field::CallDate);
        CommitAccrualDate();
    }
}

void Orvwin::RecommitResults() {
    CommitPrice();
    CommitYield();
    CommitPxToCall();
    CommitYldToCall();
}

} // namespace orvane
