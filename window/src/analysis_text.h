#pragma once

#include "orvane/calendar.hpp"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>
#include <string_view>

// How the Analysis window writes its figures: the desk's figure text (the
// main window's number text without its padding, money grouped in
// thousands, dates with four-digit years), as Qt strings.
namespace orvane {

struct ModeRow;

// NumberText(x, decimals) without the blanks; "too large to show" when the
// text would be cut.
QString FigureText(double x, int decimals);
QString PercentText(double x, int decimals); // with "%"
// Dollars and cents with thousands separators: 1,043,312.22.
QString MoneyText(double x);
// m/d/yyyy of a YYYYMMDD date.
QString ShownDate(std::int32_t date);
// A date of an entry (a two-digit year, or a four-digit one as typed) as a
// YYYYMMDD date: a two-digit year placed within fifty years of `aroundYear`.
// 0 for no date.
std::int32_t NearDate(DateRec d, int aroundYear);

// The name of a calculation mode, as the mode list shows it.
QString ModeName(const ModeRow& mode);

// "a", "a and b", "a, b and c".
QString Listed(const QStringList& items);

// Text of the desk's (or the engine's) own.
QString Text(const std::string& s);
QString Text(std::string_view s);

} // namespace orvane
