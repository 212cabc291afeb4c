#pragma once

#include "orvane/civil.hpp"
#include "orvane/status.hpp"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// Business-day calendars of the bond markets, as tables of holiday rules, and
// the settlement date a number of open days after a trade. Dates carry real
// (four-digit) years; a calendar knows the years 1900 to 2199.
namespace orvane {

enum class BusinessCalendar : std::int32_t {
    Classic = 0, // weekends and the classic holidays (holiday_rules::kClassic)
    SifmaUs = 1, // the full closes recommended for US dollar fixed income
};
inline constexpr int kCalendarCount = 2;
inline constexpr int kFirstCalendarYear = 1900, kLastCalendarYear = 2199;

// One day on which a calendar closes, year after year from `firstYear` to
// `lastYear` (or in one year only).
struct HolidayRule {
    enum Kind : std::uint8_t {
        Fixed,        // `month`/`day`
        NthWeekday,   // the `nth` `weekday` of `month`
        LastWeekday,  // the last `weekday` of `month`
        EasterOffset, // `day` days from Easter Sunday
    };
    // Where a fixed date that falls on a weekend is kept instead.
    enum Observed : std::uint8_t {
        AsIs,           // not moved: the weekend holds it
        SundayToMonday, // a Sunday's on the Monday; a Saturday's is not moved
        NearestWeekday, // a Saturday's on the Friday, a Sunday's on the Monday
    };
    std::string_view name;
    Kind kind;
    int month, day, weekday, nth; // weekday 0 = Sunday .. 6 = Saturday
    Observed observed;
    int firstYear, lastYear;

    // The rule kept only from `year` on, or only until `year`.
    constexpr HolidayRule From(int year) const {
        HolidayRule r = *this;
        r.firstYear = year;
        return r;
    }
    constexpr HolidayRule Until(int year) const {
        HolidayRule r = *this;
        r.lastYear = year;
        return r;
    }
};

namespace holiday_rules {

using R = HolidayRule;
constexpr int Monday = 1, Thursday = 4, AnyYear = kFirstCalendarYear, Ever = kLastCalendarYear;

constexpr R Fixed(std::string_view name, int month, int day, R::Observed observed) {
    return {name, R::Fixed, month, day, 0, 0, observed, AnyYear, Ever};
}
constexpr R Nth(std::string_view name, int month, int weekday, int nth) {
    return {name, R::NthWeekday, month, 0, weekday, nth, R::AsIs, AnyYear, Ever};
}
constexpr R Last(std::string_view name, int month, int weekday) {
    return {name, R::LastWeekday, month, 0, weekday, 0, R::AsIs, AnyYear, Ever};
}
constexpr R FromEaster(std::string_view name, int days) {
    return {name, R::EasterOffset, 0, days, 0, 0, R::AsIs, AnyYear, Ever};
}
constexpr R OneOff(std::string_view name, int year, int month, int day) {
    return {name, R::Fixed, month, day, 0, 0, R::AsIs, year, year};
}

// The classic holidays: 1 January, 4 July and 25 December, none moved off a
// weekend. The classic calendar closes them, and the calculator's default
// settlement steps over them (RollToBusinessDay, settlement.hpp).
inline constexpr R kClassic[] = {
    Fixed("New Year's Day", 1, 1, R::AsIs),
    Fixed("Independence Day", 7, 4, R::AsIs),
    Fixed("Christmas Day", 12, 25, R::AsIs),
};

// The days the US government bond market closes for settlement: the full
// closes SIFMA (and the Bond Market Association before it) recommends, and
// the federal holidays in the years the law gave them:
// - from 1971 the Uniform Monday Holiday Act (Pub. L. 90-363) moved
//   Washington's Birthday from 22 February and Memorial Day from 30 May to
//   Mondays, added Columbus Day, and moved Veterans Day to the fourth Monday
//   of October, where it stayed until 1977 (Pub. L. 94-97 brought it back to
//   11 November from 1978);
// - Martin Luther King Jr. Day from its first observance, 20 January 1986
//   (Pub. L. 98-144, signed 2 November 1983). QuantLib's US government bond
//   calendar closes it from 1983, before the holiday existed: 17 January
//   1983, 16 January 1984 and 21 January 1985 are open here;
// - Juneteenth from 2022: signed into law on 17 June 2021, when SIFMA
//   recommended no close for the Friday after (Fedwire was open), and first
//   recommended as a full close for 20 June 2022.
// Before 1950 the earliest rules are carried back; they are no record of the
// closes of those years.
//
// Good Friday is closed every year. When the payrolls report falls on it,
// SIFMA recommends a noon early close for trading and, "consistent with past
// practice", that the day "not be treated as a good settlement day" (its
// Good Friday recommendations of 21 March 2012, 9 March 2015 and 20 March
// 2026). So 3 April 2015 is closed here; QuantLib 1.29 opens it.
//
// Other early closes are settlement days, the unscheduled ones too:
// 2 January 2007 (President Ford's day of mourning: SIFMA recommended a
// 2:00 p.m. close; the Reserve Banks and DTC stayed open), 29 October 2012
// (Hurricane Sandy: noon) and 9 January 2025 (President Carter's day of
// mourning: 2:00 p.m., settlement open by SIFMA's unscheduled-close matrix).
// The one-off full closes end the table.
inline constexpr R kSifmaUs[] = {
    Fixed("New Year's Day", 1, 1, R::SundayToMonday),
    Nth("Martin Luther King Jr. Day", 1, Monday, 3).From(1986),
    Fixed("Washington's Birthday", 2, 22, R::NearestWeekday).Until(1970),
    Nth("Presidents' Day", 2, Monday, 3).From(1971),
    FromEaster("Good Friday", -2),
    Fixed("Memorial Day", 5, 30, R::NearestWeekday).Until(1970),
    Last("Memorial Day", 5, Monday).From(1971),
    Fixed("Juneteenth", 6, 19, R::NearestWeekday).From(2022),
    Fixed("Independence Day", 7, 4, R::NearestWeekday),
    Nth("Labor Day", 9, Monday, 1),
    Nth("Columbus Day", 10, Monday, 2).From(1971),
    Fixed("Veterans Day", 11, 11, R::SundayToMonday).Until(1970),
    Nth("Veterans Day", 10, Monday, 4).From(1971).Until(1977),
    Fixed("Veterans Day", 11, 11, R::SundayToMonday).From(1978),
    Nth("Thanksgiving Day", 11, Thursday, 4),
    Fixed("Christmas Day", 12, 25, R::NearestWeekday),
    OneOff("National day of mourning, President Reagan", 2004, 6, 11),
    OneOff("Hurricane Sandy", 2012, 10, 30),
    OneOff("National day of mourning, President G. H. W. Bush", 2018, 12, 5),
};

} // namespace holiday_rules

constexpr std::span<const HolidayRule> HolidayRules(BusinessCalendar calendar) {
    if (calendar == BusinessCalendar::SifmaUs)
        return holiday_rules::kSifmaUs;
    return holiday_rules::kClassic;
}

// The day `rule` closes in `year`; {0, 0, 0} in a year outside its years.
constexpr civil::CivilDate ClosedDay(const HolidayRule& rule, int year) {
    using civil::CivilDate;
    if (year < rule.firstYear || year > rule.lastYear)
        return {};
    switch (rule.kind) {
    case HolidayRule::NthWeekday:
        return civil::NthWeekdayOfMonth(year, rule.month, rule.weekday, rule.nth);
    case HolidayRule::LastWeekday:
        return civil::NthWeekdayOfMonth(year, rule.month, rule.weekday, -1);
    case HolidayRule::EasterOffset:
        return civil::CivilFromDays(civil::DaysFromCivil(civil::EasterSunday(year)) + rule.day);
    case HolidayRule::Fixed:
        break;
    }
    const long day = civil::DaysFromCivil(year, rule.month, rule.day);
    const int weekday = civil::WeekdayFromDays(day);
    constexpr int Sunday = 0, Saturday = 6;
    long shift = 0;
    if (weekday == Sunday && rule.observed != HolidayRule::AsIs)
        shift = 1;
    else if (weekday == Saturday && rule.observed == HolidayRule::NearestWeekday)
        shift = -1;
    return civil::CivilFromDays(day + shift);
}

constexpr bool IsWeekend(long day) {
    const int w = civil::WeekdayFromDays(day);
    return w == 0 || w == 6;
}

// A weekday on which one of the calendar's rules closes it.
constexpr bool IsHoliday(BusinessCalendar calendar, civil::CivilDate date) {
    for (const HolidayRule& rule : HolidayRules(calendar))
        if (ClosedDay(rule, date.year) == date)
            return true;
    return false;
}

// Closed for the calendar: a weekend or a holiday (extra closings aside).
constexpr bool IsClosed(BusinessCalendar calendar, long day) {
    return IsWeekend(day) || IsHoliday(calendar, civil::CivilFromDays(day));
}

// The date `businessDays` open days after `trade` on `calendar`; from a
// closed day, T+0 is the next open day. `extraClosings` (YYYYMMDD) are closed
// too. BadArgument for an unknown calendar or a negative count; BadDates for
// a trade or closing that is no day of 1900..2199, or a settlement after
// 2199. Nothing written then.
Status SettlementDate(civil::CivilDate trade, int businessDays, BusinessCalendar calendar,
                      std::span<const std::int32_t> extraClosings, civil::CivilDate& settlement);

// The text of an extra-closings file: one ISO date (YYYY-MM-DD) a line, in
// 1900..2199. Blank lines and lines that begin with '#' are skipped; every
// other line that is no such date is listed by its number (from 1).
struct ClosingsRead {
    std::vector<std::int32_t> dates; // YYYYMMDD, in the file's order
    std::vector<int> badLines;
};
ClosingsRead ReadClosings(std::string_view text);

} // namespace orvane
