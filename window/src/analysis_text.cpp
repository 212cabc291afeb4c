#include "analysis_text.h"
#include "orvane/window/entry_dates.h"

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
    return PlainDateText(d);
}

QString ShownDate(PackedDate d) {
    return ShownDate(UnpackDate(d));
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
