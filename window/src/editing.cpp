// The editing protocol of the ten entry fields: Click, Enter, Exit and
// KeyPress, and the colours a field shows with and without the focus.
#include "orvwin_p.h"

namespace orvane {

bool IsCommandKey(int k) {
    return k == 4 || k == 5 || k == 9 || k == 13 || k == 16 || k == 25;
}

bool IsNumericKey(int k) {
    return k == 8 || k == '.' || (k >= '0' && k <= '9');
}

bool IsDateKey(int k) {
    return k == 8 || k == '-' || k == '/' || (k >= '0' && k <= '9');
}

namespace {

bool IsDateField(Field f) {
    return f == Field::SettDate || f == Field::MatDate || f == Field::CallDate ||
           f == Field::IADate;
}

} // namespace

EntryEdit& Orvwin::Edit(Field f) const {
    switch (f) {
    case Field::SettDate:
        return *c.fSettDate;
    case Field::MatDate:
        return *c.fMatDate;
    case Field::CallDate:
        return *c.fCallDate;
    case Field::IADate:
        return *c.fIADate;
    case Field::Coupon:
        return *c.fCoupon;
    case Field::Yield:
        return *c.fYield;
    case Field::Price:
        return *c.fPrice;
    case Field::CallPx:
        return *c.fCallPx;
    case Field::YldToCall:
        return *c.fYldToCall;
    case Field::PxToCall:
        break;
    }
    return *c.fPxToCall;
}

void Orvwin::FieldClick(Field f) {
    // The accrual date holder is never shown; it answers only under a class
    // that accrues the interest shown from it.
    const ModeRow* row = InForce(mode_);
    if (f == Field::IADate && !(row && row->bond && row->bond->AccruesOn360DayYear))
        return;
    // Into the focused field this snapshots the text as typed so far with the
    // value as last committed; a field entered now takes it again on Enter.
    TakeSnapshot(f);
    Edit(f).setFocus(Qt::MouseFocusReason);
}

void Orvwin::FieldDblClick(Field f) {
    switch (f) {
    case Field::SettDate:
        fSettDateDblClick();
        break;
    case Field::MatDate:
        fMatDateDblClick();
        break;
    case Field::CallDate:
        fCallDateDblClick();
        break;
    default:
        break; // the hidden accrual date holder is never reached
    }
}

// While a message box or another program is active the window keeps its
// focused control; that is the control which "has the focus" here.
bool Orvwin::HasFocus(const QWidget& w) const {
    if (form.isActiveWindow())
        return w.hasFocus();
    return form.focusWidget() == &w;
}

// Focus that returns with the window to the field entered last is no Enter.
// Focus that the program moved while the window was inactive arrives only now:
// the field entered before has then lost it, and this one is entered.
void Orvwin::FieldFocusIn(Field f, bool withWindow) {
    if (withWindow && entered_ == f)
        return;
    if (entered_ && entered_ != f)
        FieldFocusOut(*entered_, false);
    FieldEnter(f);
}

void Orvwin::FieldEnter(Field f) {
    entered_ = f;
    TakeSnapshot(f);
    SetFieldColors(Edit(f), FocusTextColor, FocusBackColor);
    EndResult(f);
}

// Focus leaving with the window (to a message box, say) is no Exit. Qt also
// tells a field it lost the focus when a commit elsewhere took the focus back
// before this field ever received it; that is no Exit either.
void Orvwin::FieldFocusOut(Field f, bool withWindow) {
    if (withWindow || entered_ != f)
        return;
    entered_.reset();
    FieldExit(f);
}

void Orvwin::FieldExit(Field f) {
    switch (f) {
    case Field::SettDate:
        fSettDateExit();
        break;
    case Field::MatDate:
        fMatDateExit();
        break;
    case Field::CallDate:
        fCallDateExit();
        break;
    case Field::IADate:
        fIADateExit();
        break;
    case Field::Coupon:
        CommitCoupon();
        break;
    case Field::Yield:
        CommitYield();
        break;
    case Field::Price:
        CommitPrice();
        break;
    case Field::CallPx:
        CommitCallPx();
        break;
    case Field::YldToCall:
        CommitYldToCall();
        break;
    case Field::PxToCall:
        CommitPxToCall();
        break;
    }
    // A refused entry, or a command key, leaves the focus in the field.
    if (!HasFocus(Edit(f))) {
        SetFieldColors(Edit(f), NormalTextColor, NormalBackColor);
        EndResult(f);
    }
    Changed();
}

void Orvwin::FieldKeyPress(Field f, int& key) {
    constexpr int Escape = 27;
    if (key == Escape) {
        RestoreSnapshot(f);
        editing_.FreshEntry = true;
    }
    if (editing_.FreshEntry) {
        editing_.FreshEntry = false;
        RestoreResultColors();
        if (key == Escape)
            editing_.FreshEntry = true;
        else if (!IsCommandKey(key))
            Edit(f).selectAll(); // the first key of a new entry replaces the text
    }
    editing_.CommandKey = key;
    if (IsCommandKey(key))
        FieldExit(f); // commit first, so the calculation sees what was typed
    DispatchCalc();
    if (!(IsDateField(f) ? IsDateKey(key) : IsNumericKey(key)))
        key = 0;
}

void Orvwin::RestoreResultColors() {
    for (const Field f : {Field::Price, Field::Yield, Field::PxToCall, Field::YldToCall}) {
        SetTextColor(Edit(f), HasFocus(Edit(f)) ? FocusTextColor : NormalTextColor);
        EndResult(f);
    }
}

} // namespace orvane
