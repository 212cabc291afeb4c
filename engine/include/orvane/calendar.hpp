#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Two-digit-year calendar dates, their text form and the two day counts.
namespace orvane {

// Year as typed (0..99), 100..199 for a date raised into the next century.
struct DateRec {
    std::int16_t Year = 0;
    std::int16_t Month = 0;
    std::int16_t Day = 0;
    friend constexpr bool operator==(DateRec, DateRec) = default;
};

// Year * 10000 + Month * 100 + Day; same-century dates compare in calendar order.
using PackedDate = std::int32_t;

// Where ParseDate's messages go; the window shows them in a warning box.
class DateWarnings {
public:
    virtual ~DateWarnings() = default;
    virtual void Warning(std::string_view message) = 0;
};

constexpr bool IsLeapYear(int year) {
    return year % 4 == 0;
} // no century exception

constexpr int MonthLength(int year, int month) {
    if (month == 2)
        return IsLeapYear(year) ? 29 : 28;
    if (month == 4 || month == 6 || month == 9 || month == 11)
        return 30;
    return 31;
}

constexpr PackedDate PackDate(DateRec d) {
    return d.Year * 10000 + d.Month * 100 + d.Day;
}

constexpr DateRec UnpackDate(PackedDate p) {
    const auto year = static_cast<std::int16_t>(p / 10000);
    p -= year * 10000;
    const auto month = static_cast<std::int16_t>(p / 100);
    return {year, month, static_cast<std::int16_t>(p - month * 100)};
}

// Validates mm/dd/yy (or m/d/yy, '-' for '/'); 0 when valid, else a message code
// 1..6, the date (0, 0, 0) and the message sent to `warnings` (when given).
std::int16_t ParseDate(std::string_view text, DateRec& date, DateWarnings* warnings);
std::string_view ParseDateMessage(std::int16_t code); // empty for 0

std::string DateToText(DateRec d); // " 7/15/96"

long double DayNumber360(DateRec d);
double Days360(DateRec from, DateRec to); // 30/360, no February rule
long double ActualDayNumber(DateRec d);
double ActualDays(DateRec from, DateRec to);

// Moves d forward by a few days (1 to 3), one carry per month rule.
void AddDays(DateRec& d, std::int16_t n);

// Two or more leading blanks are all removed; a single one stays.
void TrimLeadingBlanks(std::string& text);

// Day of the week of a four-digit-year date, 0 = Sunday .. 6 = Saturday.
constexpr int Weekday(int year, int month, int day) {
    // days since 1970-01-01 by Hinnant's days_from_civil; 1970-01-01 was a Thursday
    year -= month <= 2;
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yoe = year - era * 400;                                         // [0, 399]
    const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1; // [0, 365]
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;                    // [0, 146096]
    const long days = era * 146097L + doe - 719468L;
    const long w = (days + 4) % 7;
    return static_cast<int>(w < 0 ? w + 7 : w);
}

} // namespace orvane
