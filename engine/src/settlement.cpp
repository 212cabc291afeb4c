// The calculator's default settlement date and the market conventions.
#include "orvane/settlement.hpp"

#include <algorithm>
#include <array>

namespace orvane {

namespace {

// The roll steps over a holiday by its month and day alone, on the two-digit
// calendar, so it takes fixed days that no weekend moves and no year limits.
constexpr bool IsFixedEveryYear(const HolidayRule& r) {
    return r.kind == HolidayRule::Fixed && r.observed == HolidayRule::AsIs &&
           r.firstYear == kFirstCalendarYear && r.lastYear == kLastCalendarYear;
}
static_assert(std::ranges::all_of(holiday_rules::kClassic, IsFixedEveryYear));

} // namespace

void RollToBusinessDay(DateRec& d, int century) {
    auto weekday = [&] { return civil::Weekday(century + d.Year, d.Month, d.Day); };
    constexpr int Sunday = 0, Saturday = 6;
    // Both tests read the same weekday, so at most one of them moves the date.
    const int w = weekday();
    if (w == Sunday)
        AddDays(d, 1);
    if (w == Saturday)
        AddDays(d, 2);
    // Each holiday in the table's order, one day past it.
    for (const HolidayRule& holiday : holiday_rules::kClassic)
        if (d.Month == holiday.month && d.Day == holiday.day)
            AddDays(d, 1);
    if (weekday() == Saturday)
        AddDays(d, 2);
}

DateRec DefaultSettlement(civil::CivilDate today) {
    DateRec d{static_cast<std::int16_t>(today.year % 100), static_cast<std::int16_t>(today.month),
              static_cast<std::int16_t>(today.day)};
    AddDays(d, 3);
    RollToBusinessDay(d, today.year - today.year % 100);
    return d;
}

namespace {

constexpr std::array<std::string_view, kConventionCount> kNames = {
    "Classic (3 days)",
    "Regular way (T+1)",
    "T+2",
    "Cash (T+0)",
};

constexpr int kSifmaDays[kConventionCount] = {0, 1, 2, 0};

} // namespace

std::string_view ConventionName(SettlementConvention c) {
    const int i = static_cast<int>(c);
    return i >= 0 && i < kConventionCount ? kNames[static_cast<std::size_t>(i)] : "";
}

Status ConventionSettlement(SettlementConvention convention, civil::CivilDate trade,
                            std::span<const std::int32_t> extraClosings,
                            civil::CivilDate& settlement) {
    const int i = static_cast<int>(convention);
    if (i < 0 || i >= kConventionCount)
        return Status::BadArgument;
    if (convention != SettlementConvention::ThreeDays)
        return SettlementDate(trade, kSifmaDays[i], BusinessCalendar::SifmaUs, extraClosings,
                              settlement);
    if (trade.year < kFirstCalendarYear || trade.year > kLastCalendarYear || !civil::IsValid(trade))
        return Status::BadDates;
    const DateRec d = DefaultSettlement(trade);
    settlement = {trade.year - trade.year % 100 + d.Year, d.Month, d.Day};
    return Status::Ok;
}

} // namespace orvane
