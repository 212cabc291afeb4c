#include "analysis_text.h"

#include "orvane/text.hpp"
#include "orvane/window/modes.h"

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

QString ModeName(const ModeRow& mode) {
    return QString::fromUtf8(mode.name.data(), static_cast<qsizetype>(mode.name.size()));
}

QString Listed(const QStringList& items) {
    if (items.size() < 2)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
           items.back();
}

} // namespace orvane
