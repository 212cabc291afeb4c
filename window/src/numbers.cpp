// The six numeric fields: read the text, check the range, rewrite it in the
// window's number form with the "%" suffix, or refuse it and put back the
// snapshot.
#include "orvane/text.hpp"
#include "orvwin_p.h"

namespace orvane {

struct Orvwin::NumericField {
    Field field;
    double CalcState::*value;
    bool CalcState::*flag;
    int decimals; // 0: the mode's Decimals
    bool belowHundred;
    const char* message;
    // The T-Bills/BA alternatives: yield, price and discount rate exclude each other.
    bool CalcState::*billClearA;
    bool CalcState::*billClearB;
};

void Orvwin::CommitNumber(const NumericField& n) {
    EntryEdit& field = Edit(n.field);
    if (field.text().isEmpty())
        return;
    st.WorkText = field.text().left(15);
    if (st.WorkText.endsWith('%'))
        st.WorkText.chop(1);
    std::string work = st.WorkText.toStdString();
    TrimLeadingBlanks(work);
    const NumberRead read = ReadNumber(work);
    st.EntryError = read.error;
    double& value = st.*n.value;
    value = read.value;
    if (st.EntryError == 0 && value >= 0 && (!n.belowHundred || value < 100)) {
        RestoreResultColors();
        st.*n.flag = true;
        st.WorkText =
            QString::fromStdString(NumberText(value, n.decimals ? n.decimals : st.Decimals));
        field.setText(st.WorkText + "%");
        if (st.BondClass == 'B' && n.billClearA) {
            st.*n.billClearA = false;
            st.*n.billClearB = false;
        }
        TakeSnapshot(n.field);
    } else {
        RestoreSnapshot(n.field);
        field.setFocus(Qt::OtherFocusReason);
        st.*n.flag = false;
        services.boxes.Warning(n.message);
    }
    st.FreshEntry = true;
}

void Orvwin::CommitCoupon() {
    CommitNumber({Field::Coupon, &CalcState::Coupon, &CalcState::CouponSet, 3, true,
                  "Invalid Coupon Entry", nullptr, nullptr});
}

void Orvwin::CommitYield() {
    CommitNumber({Field::Yield, &CalcState::Yield, &CalcState::YieldSet, 0, false,
                  "Invalid Yield Entry", &CalcState::YldToCallSet, &CalcState::PriceSet});
}

void Orvwin::CommitPrice() {
    CommitNumber({Field::Price, &CalcState::Price, &CalcState::PriceSet, 0, false,
                  "Invalid Price Entry", &CalcState::YldToCallSet, &CalcState::YieldSet});
}

void Orvwin::CommitCallPx() {
    CommitNumber({Field::CallPx, &CalcState::CallPrice, &CalcState::CallPriceSet, 3, false,
                  "Invalid Call Price Entry", nullptr, nullptr});
}

void Orvwin::CommitYldToCall() {
    CommitNumber({Field::YldToCall, &CalcState::YieldToCall, &CalcState::YldToCallSet, 0, false,
                  "Invalid Yield to Call Entry", &CalcState::YieldSet, &CalcState::PriceSet});
}

void Orvwin::CommitPxToCall() {
    CommitNumber({Field::PxToCall, &CalcState::PriceToCall, &CalcState::PxToCallSet, 0, false,
                  "Invalid Price to Call Entry", nullptr, nullptr});
}

} // namespace orvane
