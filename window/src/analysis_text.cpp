#include "analysis_text.h"

#include "orvane/text.hpp"

namespace orvane {

namespace {

// NumberText cuts its text at 15 characters; a figure that long may have lost digits.
constexpr qsizetype CutLength = 15;

} // namespace

QString FigureText(double x, int decimals) {
    const QString text = QString::fromStdString(NumberText(x, decimals));
    if (text.size() >= CutLength)
        return QStringLiteral("too large to show");
    return text.trimmed();
}

QString PercentText(double x, int decimals) {
    const QString text = FigureText(x, decimals);
    return text.front().isLetter() ? text : text + '%';
}

QString MoneyText(double x) {
    QString text = FigureText(x, 2);
    if (text.front().isLetter())
        return text;
    const qsizetype sign = text.startsWith('-') ? 1 : 0;
    for (qsizetype at = text.indexOf('.') - 3; at > sign; at -= 3)
        text.insert(at, ',');
    return text;
}

QString ShownDate(DateRec d) {
    // DateToText writes a blank for a leading zero of the month and the day.
    return QString::fromStdString(DateToText(d)).remove(' ');
}

QString ShownDate(PackedDate d) {
    return ShownDate(UnpackDate(d));
}

QString StatusWords(Status s, const QString& redemption) {
    switch (s) {
    case Status::Ok:
        break;
    case Status::BadDates:
        return QStringLiteral("The settlement date must come before the %1.").arg(redemption);
    case Status::BadPrice:
        return QStringLiteral("A price of zero or less cannot be worked with.");
    case Status::NoYield:
        return QStringLiteral("No yield can be found for this price.");
    case Status::BadLetter:
        return QStringLiteral("This calculation mode has no day count for a note.");
    case Status::OutOfRange:
        return QStringLiteral("A figure is out of range. Please check the entries.");
    case Status::NullArgument:
    case Status::BadArgument:
        return QStringLiteral("The calculation could not be made.");
    case Status::BadAccrualDate:
        return QStringLiteral("The accrual date must come on or before the settlement date.");
    }
    return {};
}

QString RowStatusWords(Status s) {
    switch (s) {
    case Status::Ok:
        break;
    case Status::BadDates:
        return QStringLiteral("passed or after maturity");
    case Status::BadPrice:
        return QStringLiteral("price of zero or less");
    case Status::NoYield:
        return QStringLiteral("no yield for this price");
    case Status::BadLetter:
    case Status::OutOfRange:
        return QStringLiteral("out of range");
    case Status::NullArgument:
    case Status::BadArgument:
        return QStringLiteral("not worked out");
    case Status::BadAccrualDate:
        return QStringLiteral("accrual date after settlement");
    }
    return {};
}

QString TermsStatusWords(Status s, bool oddFirst, bool oddLast) {
    switch (s) {
    case Status::BadDates:
        if (oddFirst && oddLast)
            return QStringLiteral("Enter a dated date and first coupon, or a last coupon: one odd "
                                  "period at a time.");
        if (oddFirst)
            return QStringLiteral(
                "An odd first period needs both its dates, in this order: dated date, "
                "settlement, first coupon, maturity; and the first coupon on one of the "
                "maturity's coupon dates.");
        if (oddLast)
            return QStringLiteral(
                "The last coupon must come before the settlement, and the settlement before the "
                "maturity.");
        return QStringLiteral("The settlement date must come before the maturity date.");
    case Status::BadArgument:
        return QStringLiteral("The odd period is longer than a hundred years of coupons.");
    case Status::OutOfRange:
        return QStringLiteral("A figure is out of range under these terms.");
    default:
        return StatusWords(s, "maturity date");
    }
}

QString ModeName(int mode) {
    static const char* const names[] = {"Municipal",    "Corporate",   "Agency",
                                        "Treasury",     "T-Bills/BA",  "Note 30/360",
                                        "Note Act/360", "Note Act/365"};
    return mode >= 0 && mode < 8 ? QString(names[mode]) : QString();
}

QString Listed(const QStringList& items) {
    if (items.size() < 2)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
           items.back();
}

} // namespace orvane
