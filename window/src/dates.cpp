// The date fields: settlement, maturity, call (issue) date and the hidden
// accrual date that follows the redemption date committed last.
#include "orvwin_p.h"

namespace orvane {

void DateWarningBox::Warning(std::string_view message) {
    boxes_.Warning(QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
}

bool Orvwin::ReadDateField(EntryEdit& field, DateRec& date, DateWarnings* warnings) {
    editing_.WorkText = field.text().left(15);
    std::string work = editing_.WorkText.toStdString();
    TrimLeadingBlanks(work);
    editing_.EntryError = ParseEntryDate(work, date, warnings);
    return editing_.EntryError == 0;
}

void Orvwin::AcceptDate(EntryEdit& field, DateRec date) {
    editing_.WorkText = EntryDateText(date);
    field.setText(editing_.WorkText);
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
    return ParseEntryDate(work, date, nullptr) == 0;
}

// The coupon date that opens the settlement's period on the redemption date's schedule.
void Orvwin::DeriveAccrualDate(Field redemption) {
    const DateRec& r = redemption == Field::MatDate ? security_.MaturityDate : security_.CallDate;
    // Only the redemption's month and day, and whether its February has a 29th,
    // place the coupon dates: a four-digit year the engine could not take is
    // as good by its last two digits.
    const DateScale scale = Scale();
    DateRec on = scale.On(r);
    if (!IsValidDate(on))
        on.Year = static_cast<std::int16_t>(r.Year % 100);
    security_.AccrualDate =
        UnpackDate(PrevCouponDate(scale.Packed(security_.SettleDate), PackDate(on)));
}

DateScale Orvwin::Scale() const {
    return {security_.SettleDate, services.clock.Today().year()};
}

// Before a calculation: a four-digit redemption date must come after the
// settlement and within the engine's reach; a two-digit one that the century
// rule takes a century on, to more than fifty years, is said and stops it.
bool Orvwin::TakenAsMeant(Field redemption, Redemption to, SecurityKind kind) {
    const DateScale scale = Scale();
    const DateRec typed =
        redemption == Field::MatDate ? security_.MaturityDate : security_.CallDate;
    const QString name = to == Redemption::Call ? "Call date" : "Maturity";
    switch (scale.HowTaken(typed)) {
    case DateScale::Reading::AsMeant:
        return true;
    case DateScale::Reading::NotAfter:
        services.boxes.Warning(StatusWords(Status::BadDates, Asked::FromYield, to));
        return false;
    case DateScale::Reading::OutOfReach:
        services.boxes.Warning(
            QString("%1 %2 lies out of reach: from a settlement in %3 the calculator reaches to "
                    "the end of %4.")
                .arg(name, PlainDateText(typed))
                .arg(scale.Century() + scale.Settlement().Year)
                .arg(scale.Century() + 199));
        return false;
    case DateScale::Reading::CenturyOn:
        break;
    }
    const civil::CivilDate c = scale.Civil(typed);
    const DateRec meant{static_cast<std::int16_t>(c.year), static_cast<std::int16_t>(c.month),
                        static_cast<std::int16_t>(c.day)};
    const char* security = kind == SecurityKind::Bill   ? "bill"
                           : kind == SecurityKind::Note ? "note"
                                                        : "bond";
    const QString then = to == Redemption::Call
                             ? QStringLiteral("the call would then come more than 50 years on")
                             : QString("the %1 would then run more than 50 years").arg(security);
    services.boxes.Warning(QString("%1 %2 is taken as %3, since it falls before the settlement "
                                   "date %4, and %5. Enter %3 to price it so, or correct the date.")
                               .arg(name, PlainDateText(typed), PlainDateText(meant),
                                    PlainDateText(security_.SettleDate), then));
    return false;
}

void Orvwin::ShowAccrualDate() {
    editing_.WorkText = QString::fromStdString(DateToText(security_.AccrualDate));
    c.fIADate->setText("      " + editing_.WorkText);
}

void Orvwin::CommitSettleDate() {
    if (ReadDateField(*c.fSettDate, security_.SettleDate, &dateWarnings_)) {
        AcceptDate(*c.fSettDate, security_.SettleDate);
        TakeSnapshot(Field::SettDate);
    } else {
        RejectDate(Field::SettDate);
    }
    SettlementCommitted();
}

// A settlement date given as a date, not typed: it is accepted as a typed
// one that reads as it would be.
void Orvwin::CommitSettleDate(DateRec date) {
    editing_.EntryError = 0;
    security_.SettleDate = date;
    AcceptDate(*c.fSettDate, date);
    TakeSnapshot(Field::SettDate);
    SettlementCommitted();
}

// A new settlement opens its own coupon period on the redemption date in force.
void Orvwin::SettlementCommitted() {
    if (security_.RedemptionKind == 'M' || security_.RedemptionKind == 'C') {
        DeriveAccrualDate(security_.RedemptionKind == 'M' ? Field::MatDate : Field::CallDate);
        if (!c.fSettDate->text().isEmpty())
            ShowAccrualDate();
    }
    editing_.FreshEntry = true;
}

void Orvwin::CommitMaturityDate() {
    if (c.fMatDate->text().isEmpty())
        return;
    if (ReadDateField(*c.fMatDate, security_.MaturityDate, &dateWarnings_)) {
        AcceptDate(*c.fMatDate, security_.MaturityDate);
        security_.MaturitySet = true;
        security_.RedemptionKind = 'M';
        TakeSnapshot(Field::MatDate);
    } else {
        RejectDate(Field::MatDate);
    }
    // A snapshot taken by a click into the field holds the text as typed then,
    // with the date last accepted, or none before the first. Restored, text
    // that is no date does not count as a maturity, and neither does a text
    // with no date behind it, which gives no accrual date either.
    const bool isDay = IsEntryDate(security_.MaturityDate);
    if (!c.fMatDate->text().isEmpty() && isDay) {
        DeriveAccrualDate(Field::MatDate);
        ShowAccrualDate();
    }
    if (c.fMatDate->text().isEmpty() || !TextIsDate(*c.fMatDate) || !isDay)
        security_.MaturitySet = false;
    editing_.FreshEntry = true;
}

void Orvwin::CommitCallDate() {
    if (c.fCallDate->text().isEmpty())
        return;
    security_.CallDateSet = true;
    if (ReadDateField(*c.fCallDate, security_.CallDate, &dateWarnings_)) {
        RestoreResultColors();
        AcceptDate(*c.fCallDate, security_.CallDate);
        TakeSnapshot(Field::CallDate);
    } else {
        RejectDate(Field::CallDate);
    }
    // As for the maturity: a restored text with no date behind it is no call date.
    const bool isDay = IsEntryDate(security_.CallDate);
    if (!c.fCallDate->text().isEmpty() && isDay) {
        DeriveAccrualDate(Field::CallDate);
        ShowAccrualDate();
        // Without a maturity the call date is the redemption date that a new
        // settlement re-derives the accrual date from.
        if (!security_.MaturitySet)
            security_.RedemptionKind = 'C';
    }
    if (c.fCallDate->text().isEmpty() || !TextIsDate(*c.fCallDate) || !isDay)
        security_.CallDateSet = false;
    editing_.FreshEntry = true;
}

void Orvwin::CommitAccrualDate() {
    if (c.fMatDate->text().isEmpty())
        return;
    // The hidden holder only shows dates the schedule gave; should one not read
    // back, the derived date stands and nobody is asked to correct a field they
    // cannot see.
    const DateRec derived = security_.AccrualDate;
    if (ReadDateField(*c.fIADate, security_.AccrualDate, nullptr)) {
        RestoreResultColors();
        AcceptDate(*c.fIADate, security_.AccrualDate);
        TakeSnapshot(Field::IADate);
    } else {
        security_.AccrualDate = derived;
    }
    editing_.FreshEntry = true;
}

void Orvwin::UpdateRedemptionFlags() {
    const bool maturity = !c.fMatDate->text().isEmpty();
    const bool call = !c.fCallDate->text().isEmpty();
    if (!maturity && !call) {
        security_.MaturitySet = false;
        security_.CallDateSet = false;
        c.fIADate->clear();
        security_.RedemptionKind = ' ';
    } else if (!maturity && call) {
        security_.MaturitySet = false;
        security_.CallDateSet = true;
        security_.RedemptionKind = 'C';
        DeriveAccrualDate(Field::CallDate);
        ShowAccrualDate();
    } else if (maturity && !call) {
        security_.MaturitySet = true;
        security_.CallDateSet = false;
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
    editing_.WorkText = QString("%1/%2/%3")
                            .arg(picked.month())
                            .arg(picked.day())
                            .arg(picked.year() % 100, 2, 10, QChar('0'))
                            .left(15);
    Edit(f).setText("      " + editing_.WorkText);
    if (f == Field::SettDate)
        CommitSettleDate();
    else if (f == Field::MatDate)
        CommitMaturityDate();
    else
        CommitCallDate();
    Changed();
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
