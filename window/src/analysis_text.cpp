#include "analysis_text.h"

#include "orvane/desk/text.h"
#include "orvane/window/entry_dates.h"
#include "orvane/window/modes.h"

namespace orvane {

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

QString Text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QString FigureText(double x, int decimals) {
    return Text(desk::FigureText(x, decimals));
}

QString PercentText(double x, int decimals) {
    return Text(desk::PercentText(x, decimals));
}

QString MoneyText(double x) {
    return Text(desk::MoneyText(x));
}

QString ShownDate(std::int32_t date) {
    return Text(desk::ShownDate(date));
}

std::int32_t NearDate(DateRec d, int aroundYear) {
    if (d.Month == 0)
        return 0;
    const int year = HasFourDigitYear(d) ? d.Year : NearYear(d.Year, aroundYear);
    return civil::ToNumber({year, d.Month, d.Day});
}

QString ModeName(const ModeRow& mode) {
    return Text(mode.name);
}

QString Listed(const QStringList& items) {
    if (items.size() < 2)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
           items.back();
}

} // namespace orvane
