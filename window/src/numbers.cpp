// The six numeric fields: read the text, check the range, rewrite it in the
// window's number form with the "%" suffix, or refuse it and put back the
// snapshot.
#include "orvane/text.hpp"
#include "orvwin_p.h"

namespace orvane {

// A numeric field is described by one such record and run through a single commit routine, which
// parses the text into the security's value, checks the range, and either rewrites the text and
// sets the field's flag or refuses. The billClear pair names the two flags a successful commit
// drops in bill mode, null where there are none.
struct Orvwin::NumericField {
    Field field;
    double SecurityState::*value;
    bool SecurityState::*flag;
    int decimals; // 0: the mode's Decimals
    bool belowHundred;
    const char* message;
    // The T-Bills/BA alternatives: yield, price and discount rate exclude each other.
    bool SecurityState::*billClearA;
    bool SecurityState::*billClearB;
};

void Orvwin::CommitNumber(const NumericField& n) {
    EntryEdit& field = Edit(n.field);
    // An empty field is no error: value, flag and snapshot stay as they were.
    if (field.text().isEmpty())
        return;
    // The cut to 15 characters comes before the suffix is dropped, so a "%" in sixteenth place is
    // already gone.
    editing_.WorkText = field.text().left(15);
    if (editing_.WorkText.endsWith('%'))
        editing_.WorkText.chop(1);
    std::string work = editing_.WorkText.toStdString();
    TrimLeadingBlanks(work);
    const NumberRead read = ReadNumber(work);
    editing_.EntryError = read.error;
    double& value = security_.*n.value;
    value = read.value;
    // Zero passes; with belowHundred, 99.999 passes and 100 is refused.
    if (editing_.EntryError == 0 && value >= 0 && (!n.belowHundred || value < 100)) {
        RestoreResultColors();
        security_.*n.flag = true;
        // A count of 0 takes the mode's decimals, so the recommit after a mode change rewrites the
        // figure in the new mode's form.
        editing_.WorkText =
            QString::fromStdString(NumberText(value, n.decimals ? n.decimals : mode_.Decimals));
        field.setText(editing_.WorkText + "%");
        if (InBillMode() && n.billClearA) {
            security_.*n.billClearA = false;
            security_.*n.billClearB = false;
        }
        TakeSnapshot(n.field);
    } else {
        RestoreSnapshot(n.field);
        field.setFocus(Qt::OtherFocusReason);
        // Putting the snapshot back does not make the field count as entered: its flag is cleared
        // afterwards.
        security_.*n.flag = false;
        services.boxes.Warning(n.message);
    }
    editing_.FreshEntry = true;
}

void Orvwin::CommitCoupon() {
    CommitNumber({Field::Coupon, &SecurityState::Coupon, &SecurityState::CouponSet, 3, true,
                  "Invalid Coupon Entry", nullptr, nullptr});
}

void Orvwin::CommitYield() {
    CommitNumber({Field::Yield, &SecurityState::Yield, &SecurityState::YieldSet, 0, false,
                  "Invalid Yield Entry", &SecurityState::YldToCallSet, &SecurityState::PriceSet});
}

// In bill mode an accepted price unsets YieldSet and YldToCallSet, leaving the price as the given
// figure.
void Orvwin::CommitPrice() {
    CommitNumber({Field::Price, &SecurityState::Price, &SecurityState::PriceSet, 0, false,
                  "Invalid Price Entry", &SecurityState::YldToCallSet, &SecurityState::YieldSet});
}

void Orvwin::CommitCallPx() {
    CommitNumber({Field::CallPx, &SecurityState::CallPrice, &SecurityState::CallPriceSet, 3, false,
                  "Invalid Call Price Entry", nullptr, nullptr});
}

void Orvwin::CommitYldToCall() {
    CommitNumber({Field::YldToCall, &SecurityState::YieldToCall, &SecurityState::YldToCallSet, 0,
                  false, "Invalid Yield to Call Entry", &SecurityState::YieldSet,
                  &SecurityState::PriceSet});
}

void Orvwin::CommitPxToCall() {
    CommitNumber({Field::PxToCall, &SecurityState::PriceToCall, &SecurityState::PxToCallSet, 0,
                  false, "Invalid Price to Call Entry", nullptr, nullptr});
}

} // namespace orvane
