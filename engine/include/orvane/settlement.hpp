#pragma once

#include "orvane/business_days.hpp"
#include "orvane/calendar.hpp"

#include <span>
#include <string_view>

// The settlement date a calculation starts from: the calculator's own
// default, and the market conventions a desk may choose instead.
namespace orvane {

// Moves `d` forward off weekends and the classic holidays (1 January,
// 4 July, 25 December: holiday_rules::kClassic; a holiday on a weekend is not
// carried to the next weekday). Weekdays are those of the real date that `d`
// denotes in the century that begins with year `century` (today's year less
// its last two digits); a year carried past 99 counts on from it.
void RollToBusinessDay(DateRec& d, int century);

// The calculator's default settlement for a trade `today`: three calendar
// days on (AddDays, with its month carries on two-digit years), then
// RollToBusinessDay. The year is today's two digits, 100 and more when the
// days cross into the next century.
DateRec DefaultSettlement(civil::CivilDate today);

// The settlement rules a desk picks from: the calculator's default above,
// and open days on the SIFMA calendar with the caller's extra closings.
enum class SettlementConvention : int {
    ThreeDays = 0,  // DefaultSettlement: three calendar days, then the classic roll
    RegularWay = 1, // T+1 on the SIFMA calendar
    TPlus2 = 2,     // T+2 on the SIFMA calendar
    Cash = 3,       // T+0 on the SIFMA calendar: the trade date, or the next open day
};
inline constexpr int kConventionCount = 4;

// "Regular way (T+1)", "T+2", "Cash (T+0)", "Classic (3 days)".
std::string_view ConventionName(SettlementConvention c);

// The settlement of a trade under `convention`, with a four-digit year.
// ThreeDays gives DefaultSettlement's date (and ignores the extra closings);
// on every-fourth-year two-digit years it may be 29 February 1900 or 2100,
// which the calculator's fields accept. Statuses as SettlementDate's.
Status ConventionSettlement(SettlementConvention convention, civil::CivilDate trade,
                            std::span<const std::int32_t> extraClosings,
                            civil::CivilDate& settlement);

} // namespace orvane
