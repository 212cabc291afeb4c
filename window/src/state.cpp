// The calculator state as a whole: the reset and the snapshot of each entry
// field that Escape puts back.
#include "orvwin_p.h"

namespace orvane {

void Orvwin::ClearAll() {
    st.FreshEntry = true;
    st.CouponSet = st.MaturitySet = st.YieldSet = st.PriceSet = false;
    st.YldToCallSet = st.PxToCallSet = false;
    st.RedemptionKind = ' ';
    st.CallDateSet = st.CallPriceSet = false;
    for (QLineEdit* e : std::initializer_list<QLineEdit*>{
             c.fCoupon, c.fMatDate, c.fYield, c.fPrice, c.fCallDate, c.fCallPx, c.fIADate,
             c.FCurrentYieldDisplay, c.fAccruedIntDisplay, c.fYldToCall, c.fPxToCall,
             c.fDurationDisplay})
        e->clear();
    SetDefaultSettlement();
    c.fSettDate->setText("      " + QString::fromStdString(DateToText(st.SettleDate)));
}

namespace {

struct SnapshotPair {
    DateRec CalcState::*date;
    double CalcState::*number;
};

SnapshotPair PairOf(Field f) {
    switch (f) {
    case Field::SettDate:
        return {&CalcState::SettleDate, nullptr};
    case Field::MatDate:
        return {&CalcState::MaturityDate, nullptr};
    case Field::CallDate:
        return {&CalcState::CallDate, nullptr};
    case Field::IADate:
        return {&CalcState::AccrualDate, nullptr};
    case Field::Coupon:
        return {nullptr, &CalcState::Coupon};
    case Field::Yield:
        return {nullptr, &CalcState::Yield};
    case Field::Price:
        return {nullptr, &CalcState::Price};
    case Field::CallPx:
        return {nullptr, &CalcState::CallPrice};
    case Field::YldToCall:
        return {nullptr, &CalcState::YieldToCall};
    case Field::PxToCall:
        break;
    }
    return {nullptr, &CalcState::PriceToCall};
}

} // namespace

// Each field keeps its own, so only the field it was taken from gets it back.
CalcState::Snapshot& Orvwin::SnapshotOf(Field f) {
    return st.Saved[static_cast<std::size_t>(f)];
}

void Orvwin::TakeSnapshot(Field f) {
    const SnapshotPair p = PairOf(f);
    CalcState::Snapshot& s = SnapshotOf(f);
    if (p.date)
        s.date = st.*p.date;
    else
        s.number = st.*p.number;
    s.text = Edit(f).text().left(15);
}

void Orvwin::RestoreSnapshot(Field f) {
    const SnapshotPair p = PairOf(f);
    const CalcState::Snapshot& s = SnapshotOf(f);
    if (p.date)
        st.*p.date = s.date;
    else
        st.*p.number = s.number;
    Edit(f).setText(s.text);
}

} // namespace orvane
