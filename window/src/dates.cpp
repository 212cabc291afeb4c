// The date fields: settlement, maturity, call (issue) date and the hidden
// accrual date that follows the redemption date committed last.
#include "orvwin_p.h"

namespace orvane {

void DateWarningBox::Warning(std::string_view message) {
    boxes_.Warning(QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
}

bool Orvwin::ReadDateField(EntryEdit& field, DateRec& date, DateWarnings* warnings) {
    st.WorkText = field.text().left(15);
    std::string work = st.WorkText.toStdString();
    TrimLeadingBlanks(work);
    st.EntryError = ParseDate(work, date, warnings);
    return st.EntryError == 0;
}

void Orvwin::AcceptDate(EntryEdit& field, DateRec date) {
    st.WorkText = QString::fromStdString(DateToText(date));
    field.setText("      " + st.WorkText);
}

// ParseDate has shown its warning; the field gets back what it held when entered.
void Orvwin::RejectDate(Field f) {
    RestoreSnapshot(f);
    Edit(f).setFocus(Qt::OtherFocusReason);
}

// Whether a field's text reads as a date, asking nobody.
bool Orvwin::TextIsDate(const EntryEdit& field) const {
    std::string work = field.text().left(15).toStdString();
    TrimLeadingBlanks(work);
    DateRec date;
    return ParseDate(work, date, nullptr) == 0;
}

void Orvwin::DeriveAccrualDate(Field redemption) {
    PackedDate r = 0;
    if (redemption == Field::MatDate)
        r = st.MaturityPacked = PackDate(st.MaturityDate);
    else
        r = st.CallPacked = PackDate(st.CallDate);
    st.SettlePacked = PackDate(st.SettleDate);
    st.AccrualPacked = PrevCouponDate(st.SettlePacked, r);
    st.AccrualDate = UnpackDate(st.AccrualPacked);
}

void Orvwin::ShowAccrualDate() {
    st.WorkText = QString::fromStdString(DateToText(st.AccrualDate));
    c.fIADate->setText("      " + st.WorkText);
}

void Orvwin::CommitSettleDate() {
    if (ReadDateField(*c.fSettDate, st.SettleDate, &dateWarnings_)) {
        AcceptDate(*c.fSettDate, st.SettleDate);
        TakeSnapshot(Field::SettDate);
    } else {
        RejectDate(Field::SettDate);
    }
    // A new settlement opens its own coupon period on the redemption date in force.
    if (st.RedemptionKind == 'M' || st.RedemptionKind == 'C') {
        DeriveAccrualDate(st.RedemptionKind == 'M' ? Field::MatDate : Field::CallDate);
        if (!c.fSettDate->text().isEmpty())
            ShowAccrualDate();
    }
    st.FreshEntry = true;
}

void Orvwin::CommitMaturityDate() {
    if (c.fMatDate->text().isEmpty())
        return;
    if (ReadDateField(*c.fMatDate, st.MaturityDate, &dateWarnings_)) {
        AcceptDate(*c.fMatDate, st.MaturityDate);
        st.MaturitySet = true;
        st.RedemptionKind = 'M';
        TakeSnapshot(Field::MatDate);
    } else {
        RejectDate(Field::MatDate);
    }
    // A snapshot taken by a click into the field holds the text as typed then,
    // with the date last accepted, or none before the first. Restored, text
    // that is no date does not count as a maturity, and neither does a text
    // with no date behind it, which gives no accrual date either.
    const bool isDay = IsValidDate(st.MaturityDate);
    if (!c.fMatDate->text().isEmpty() && isDay) {
        DeriveAccrualDate(Field::MatDate);
        ShowAccrualDate();
    }
    if (c.fMatDate->text().isEmpty() || !TextIsDate(*c.fMatDate) || !isDay)
        st.MaturitySet = false;
    st.FreshEntry = true;
}

void Orvwin::CommitCallDate() {
    if (c.fCallDate->text().isEmpty())
        return;
    st.CallDateSet = true;
    if (ReadDateField(*c.fCallDate, st.CallDate, &dateWarnings_)) {
        RestoreResultColors();
        AcceptDate(*c.fCallDate, st.CallDate);
        TakeSnapshot(Field::CallDate);
    } else {
        RejectDate(Field::CallDate);
    }
    // As for the maturity: a restored text with no date behind it is no call date.
    const bool isDay = IsValidDate(st.CallDate);
    if (!c.fCallDate->text().isEmpty() && isDay) {
        DeriveAccrualDate(Field::CallDate);
        ShowAccrualDate();
        // Without a maturity the call date is the redemption date that a new
        // settlement re-derives the accrual date from.
        if (!st.MaturitySet)
            st.RedemptionKind = 'C';
    }
    if (c.fCallDate->text().isEmpty() || !TextIsDate(*c.fCallDate) || !isDay)
        st.CallDateSet = false;
    st.FreshEntry = true;
}

void Orvwin::CommitAccrualDate() {
    if (c.fMatDate->text().isEmpty())
        return;
    // The hidden holder only shows dates the schedule gave; should one not read
    // back, the derived date stands and nobody is asked to correct a field they
    // cannot see.
    const DateRec derived = st.AccrualDate;
    if (ReadDateField(*c.fIADate, st.AccrualDate, nullptr)) {
        RestoreResultColors();
        AcceptDate(*c.fIADate, st.AccrualDate);
        TakeSnapshot(Field::IADate);
    } else {
        st.AccrualDate = derived;
    }
    st.FreshEntry = true;
}

void Orvwin::UpdateRedemptionFlags() {
    const bool maturity = !c.fMatDate->text().isEmpty();
    const bool call = !c.fCallDate->text().isEmpty();
    if (!maturity && !call) {
        st.MaturitySet = false;
        st.CallDateSet = false;
        c.fIADate->clear();
        st.RedemptionKind = ' ';
    } else if (!maturity && call) {
        st.MaturitySet = false;
        st.CallDateSet = true;
        st.RedemptionKind = 'C';
        DeriveAccrualDate(Field::CallDate);
        ShowAccrualDate();
    } else if (maturity && !call) {
        st.MaturitySet = true;
        st.CallDateSet = false;
        DeriveAccrualDate(Field::MatDate);
        ShowAccrualDate();
    }
}

void Orvwin::fSettDateExit() {
    if (!c.fSettDate->text().isEmpty())
        CommitSettleDate();
}

void Orvwin::fMatDateExit() {
    if (!c.fMatDate->text().isEmpty())
        CommitMaturityDate();
    else
        UpdateRedemptionFlags();
}

void Orvwin::fCallDateExit() {
    if (!c.fCallDate->text().isEmpty())
        CommitCallDate();
    else
        UpdateRedemptionFlags();
}

void Orvwin::fIADateExit() {
    if (!c.fIADate->text().isEmpty())
        CommitAccrualDate();
}

// The picker opens on today. The picked date is written as m/d/yy whatever the
// regional format, so that the commit reads it as the date picked.
void Orvwin::PickInto(Field f) {
    // A double-click is a click first: the field picked into becomes the one
    // being edited, also when the double-click came without its click.
    if (!HasFocus(Edit(f)))
        FieldClick(f);
    QDate picked = services.clock.Today();
    if (services.dialogs.PickDate(picked) != 1)
        return;
    st.WorkText = QString("%1/%2/%3")
                      .arg(picked.month())
                      .arg(picked.day())
                      .arg(picked.year() % 100, 2, 10, QChar('0'))
                      .left(15);
    Edit(f).setText("      " + st.WorkText);
    if (f == Field::SettDate)
        CommitSettleDate();
    else if (f == Field::MatDate)
        CommitMaturityDate();
    else
        CommitCallDate();
    emit form.StateChanged();
}

void Orvwin::fSettDateDblClick() {
    PickInto(Field::SettDate);
}

void Orvwin::fMatDateDblClick() {
    PickInto(Field::MatDate);
}

void Orvwin::fCallDateDblClick() {
    PickInto(Field::CallDate);
}

} // namespace orvane
