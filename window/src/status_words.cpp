#include "orvane/window/status_words.h"

namespace orvane {

namespace {

QString RowWords(Status s) {
    switch (s) {
    case Status::Ok:
        break;
    case Status::BadDates:
        return QStringLiteral("passed or after maturity");
    case Status::BadPrice:
        return QStringLiteral("price of zero or less");
    case Status::NoYield:
        return QStringLiteral("no yield for this price");
    case Status::OutOfRange:
        return QStringLiteral("out of range");
    case Status::BadAccrualDate:
        return QStringLiteral("accrual date after settlement");
    case Status::BadLetter: // the window hands the engine only its own modes' letters
    case Status::NullArgument:
    case Status::BadArgument:
        return QStringLiteral("not worked out");
    }
    return {};
}

QString SettlementWords(Status s) {
    if (s == Status::Ok)
        return {};
    if (s == Status::BadDates)
        return QStringLiteral(
            "The calendars run from 1900 to 2199: this trade date settles outside them.");
    return QStringLiteral("The settlement date could not be worked out.");
}

} // namespace

QString StatusWords(Status s, Asked asked, Redemption to) {
    if (asked == Asked::ScheduleRow)
        return RowWords(s);
    if (asked == Asked::Settlement)
        return SettlementWords(s);
    switch (s) {
    case Status::Ok:
        break;
    case Status::BadDates:
        return QStringLiteral("The settlement date must come before the %1.")
            .arg(to == Redemption::Call ? QStringLiteral("call date")
                                        : QStringLiteral("maturity date"));
    case Status::BadPrice:
        return asked == Asked::FromYield
                   ? QStringLiteral("The price comes out as zero or less. Please check the yield.")
                   : QStringLiteral("The price must be greater than zero.");
    case Status::NoYield:
        return QStringLiteral("No yield can be found for this price.");
    case Status::OutOfRange:
        return QStringLiteral("The result is out of range. Please check the entries.");
    case Status::BadAccrualDate:
        return QStringLiteral("The accrual date must come on or before the settlement date.");
    case Status::BadLetter: // the window hands the engine only its own modes' letters
    case Status::NullArgument:
    case Status::BadArgument:
        return QStringLiteral("The calculation could not be made.");
    }
    return {};
}

} // namespace orvane
