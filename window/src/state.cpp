// The calculator state as a whole: the reset and the snapshot of each entry
// field that Escape puts back.
#include "orvwin_p.h"

namespace orvane {

void Orvwin::ClearAll() {
    editing_.FreshEntry = true;
    security_.CouponSet = security_.MaturitySet = security_.YieldSet = security_.PriceSet = false;
    security_.YldToCallSet = security_.PxToCallSet = false;
    security_.RedemptionKind = ' ';
    security_.CallDateSet = security_.CallPriceSet = false;
    for (QLineEdit* e : std::initializer_list<QLineEdit*>{
             c.fCoupon, c.fMatDate, c.fYield, c.fPrice, c.fCallDate, c.fCallPx, c.fIADate,
             c.FCurrentYieldDisplay, c.fAccruedIntDisplay, c.fYldToCall, c.fPxToCall,
             c.fDurationDisplay})
        e->clear();
    SetDefaultSettlement();
    c.fSettDate->setText(EntryDateText(security_.SettleDate));
    // The displays and result fields are empty: no figure is on show.
    security_.Computed = {};
    ShowFreshness();
    // A new bond: none of the master's until saved or loaded.
    inMaster_.reset();
    ShowMasterTitle();
    emit form.Cleared();
}

FieldValue ValueOf(Field f) {
    switch (f) {
    case Field::SettDate:
        return {&SecurityState::SettleDate, nullptr};
    case Field::MatDate:
        return {&SecurityState::MaturityDate, nullptr};
    case Field::CallDate:
        return {&SecurityState::CallDate, nullptr};
    case Field::IADate:
        return {&SecurityState::AccrualDate, nullptr};
    case Field::Coupon:
        return {nullptr, &SecurityState::Coupon};
    case Field::Yield:
        return {nullptr, &SecurityState::Yield};
    case Field::Price:
        return {nullptr, &SecurityState::Price};
    case Field::CallPx:
        return {nullptr, &SecurityState::CallPrice};
    case Field::YldToCall:
        return {nullptr, &SecurityState::YieldToCall};
    case Field::PxToCall:
        break;
    }
    return {nullptr, &SecurityState::PriceToCall};
}

// Each field keeps its own, so only the field it was taken from gets it back.
EditState::Snapshot& Orvwin::SnapshotOf(Field f) {
    return editing_.Saved[static_cast<std::size_t>(f)];
}

void Orvwin::TakeSnapshot(Field f) {
    const FieldValue p = ValueOf(f);
    EditState::Snapshot& s = SnapshotOf(f);
    if (p.date)
        s.date = security_.*p.date;
    else
        s.number = security_.*p.number;
    s.text = Edit(f).text().left(15);
}

void Orvwin::RestoreSnapshot(Field f) {
    const FieldValue p = ValueOf(f);
    const EditState::Snapshot& s = SnapshotOf(f);
    if (p.date)
        security_.*p.date = s.date;
    else
        security_.*p.number = s.number;
    Edit(f).setText(s.text);
}

} // namespace orvane
