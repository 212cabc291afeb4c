#include <gtest/gtest.h>

#include "civil_print.hpp"
#include "orvane/settlement.hpp"

using namespace orvane;
using civil::CivilDate;

namespace {

long Serial(CivilDate d) {
    return civil::DaysFromCivil(d);
}

} // namespace

// The calculator's default: today plus three calendar days, then off the
// weekend and the three fixed holidays, none of them moved to a weekday.
TEST(DefaultSettlement, WorkedDays) {
    struct Case {
        CivilDate today;
        DateRec settle;
    } cases[] = {
        {{2024, 5, 16}, {24, 5, 20}},   // Thursday: Sunday moves to Monday
        {{2020, 7, 1}, {20, 7, 6}},     // Saturday July 4 moves to Monday; no holiday then
        {{2020, 12, 29}, {21, 1, 4}},   // Friday New Year's Day, then the weekend
        {{2022, 12, 22}, {22, 12, 26}}, // Sunday Christmas moves to Monday and stays
        {{2025, 7, 1}, {25, 7, 7}},     // Friday July 4, then the weekend
        {{2024, 5, 30}, {24, 6, 3}},    // across the month end
        {{2024, 5, 13}, {24, 5, 16}},   // Monday: Thursday is a business day
        {{2023, 12, 28}, {24, 1, 2}},   // Sunday December 31 to Monday New Year's Day, on
        {{2099, 12, 29}, {100, 1, 4}},  // across the century: year 00 on the next scale
        // Year 00 is a leap year to the two-digit calendar, 2100 or not.
        {{2100, 2, 25}, {0, 2, 29}},
        {{2100, 2, 26}, {0, 2, 29}},
        {{2100, 2, 27}, {0, 3, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DefaultSettlement(c.today), c.settle) << civil::ToNumber(c.today);
}

// On every day of the years where the two-digit calendar is the real one, the
// default is the classic calendar's next open day on or after today + 3: the
// calculator's default rule and the classic calendar are the same closed days.
TEST(DefaultSettlement, IsTheClassicCalendarsNextOpenDay) {
    for (long z = Serial({1900, 3, 1}); z <= Serial({2100, 2, 23}); ++z) {
        const CivilDate today = civil::CivilFromDays(z);
        CivilDate open;
        ASSERT_EQ(
            SettlementDate(civil::CivilFromDays(z + 3), 0, BusinessCalendar::Classic, {}, open),
            Status::Ok);
        const DateRec d = DefaultSettlement(today);
        const int century = today.year - today.year % 100;
        ASSERT_EQ((CivilDate{century + d.Year, d.Month, d.Day}), open) << civil::ToNumber(today);
    }
}

// The default of every trade day 1900-2199 (two-digit year, month, day, as
// the window keeps it), folded into one FNV-1a hash: the value the rule has
// always given, so that no change to the classic table or the roll moves a
// single day unseen.
TEST(DefaultSettlement, EveryDay1900To2199AsEver) {
    std::uint64_t hash = 14695981039346656037ull;
    for (long z = Serial({1900, 1, 1}); z <= Serial({2199, 12, 31}); ++z) {
        const DateRec d = DefaultSettlement(civil::CivilFromDays(z));
        for (const int v : {int{d.Year}, int{d.Month}, int{d.Day}})
            hash = (hash ^ static_cast<std::uint16_t>(v)) * 1099511628211ull;
    }
    EXPECT_EQ(hash, 0x4d09abe9b8fb92d8ull);
}

// The conventions a desk picks from: the default as it is, and open days on
// the SIFMA calendar with the desk's extra closings.
TEST(ConventionSettlement, EachConvention) {
    using C = SettlementConvention;
    const std::int32_t closings[] = {20240529};
    struct Case {
        C convention;
        CivilDate trade;
        bool withClosings;
        CivilDate settle;
    } cases[] = {
        {C::RegularWay, {2024, 5, 28}, false, {2024, 5, 29}}, // the first T+1 day
        {C::RegularWay, {2024, 5, 24}, false, {2024, 5, 28}}, // over Memorial Day
        {C::TPlus2, {2024, 5, 24}, false, {2024, 5, 29}},
        {C::Cash, {2024, 5, 27}, false, {2024, 5, 28}}, // a closed day settles on the next
        {C::Cash, {2024, 5, 28}, false, {2024, 5, 28}},
        {C::RegularWay, {2024, 5, 28}, true, {2024, 5, 30}},
        {C::ThreeDays, {2024, 5, 16}, false, {2024, 5, 20}},
        {C::ThreeDays, {2024, 5, 26}, true, {2024, 5, 29}}, // the default knows no closings
        {C::ThreeDays, {2099, 12, 29}, false, {2100, 1, 4}},
        {C::ThreeDays, {2100, 2, 25}, false, {2100, 2, 29}}, // the two-digit leap day
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ConventionName(c.convention));
        CivilDate out;
        const auto extra = c.withClosings ? std::span<const std::int32_t>(closings)
                                          : std::span<const std::int32_t>();
        ASSERT_EQ(ConventionSettlement(c.convention, c.trade, extra, out), Status::Ok)
            << civil::ToNumber(c.trade);
        EXPECT_EQ(out, c.settle) << civil::ToNumber(c.trade);
    }

    CivilDate out{1, 1, 1};
    EXPECT_EQ(ConventionSettlement(static_cast<C>(4), {2024, 5, 28}, {}, out), Status::BadArgument);
    EXPECT_EQ(ConventionSettlement(C::ThreeDays, {2023, 2, 29}, {}, out), Status::BadDates);
    EXPECT_EQ(ConventionSettlement(C::ThreeDays, {1899, 12, 30}, {}, out), Status::BadDates);
    EXPECT_EQ(out, (CivilDate{1, 1, 1}));
    EXPECT_EQ(ConventionName(C::RegularWay), "Regular way (T+1)");
    EXPECT_EQ(ConventionName(static_cast<C>(-1)), "");
}
