#include <gtest/gtest.h>

#include <string>

#include "civil_print.hpp"
#include "orvane/business_days.hpp"
#include "orvane/engine.h"

using namespace orvane;
using civil::CivilDate;

namespace {

bool Closed(BusinessCalendar c, CivilDate d) {
    return IsClosed(c, civil::DaysFromCivil(d));
}

// The first rule of `calendar` that closes `d`, or "".
std::string_view RuleFor(BusinessCalendar calendar, CivilDate d) {
    for (const HolidayRule& r : HolidayRules(calendar))
        if (ClosedDay(r, d.year) == d)
            return r.name;
    return "";
}

// A day and the SIFMA rule that closes it, "" for an open weekday.
struct Day {
    CivilDate date;
    std::string_view rule;
};

void ExpectSifma(std::span<const Day> days) {
    for (const Day& d : days) {
        SCOPED_TRACE(civil::ToNumber(d.date));
        EXPECT_EQ(RuleFor(BusinessCalendar::SifmaUs, d.date), d.rule);
        EXPECT_EQ(Closed(BusinessCalendar::SifmaUs, d.date), !d.rule.empty());
    }
}

} // namespace

// SIFMA's full closes, with the weekend moves of each fixed date, the first
// year of Juneteenth and the one-off closes; the days beside them stay open.
TEST(SifmaCalendar, NamedDays) {
    const Day days[] = {
        // Memorial Day 2024 and the first T+1 days after it
        {{2024, 5, 27}, "Memorial Day"},
        {{2024, 5, 28}, ""},
        {{2024, 5, 29}, ""},
        // Good Friday, including the years SIFMA advised only an early close
        {{2026, 4, 3}, "Good Friday"},
        {{2021, 4, 2}, "Good Friday"},
        {{2015, 4, 3}, "Good Friday"},
        {{2026, 4, 2}, ""},
        {{2026, 4, 6}, ""},
        // Christmas on a Friday, Saturday, Sunday; its eve stays open
        {{2026, 12, 25}, "Christmas Day"},
        {{2026, 12, 24}, ""},
        {{2021, 12, 24}, "Christmas Day"},
        {{2022, 12, 26}, "Christmas Day"},
        // New Year's Day: a Saturday's closes no Friday; a Sunday's the Monday
        {{2027, 12, 31}, ""},
        {{2028, 1, 3}, ""},
        {{2023, 1, 2}, "New Year's Day"},
        {{2025, 1, 1}, "New Year's Day"},
        // Juneteenth from 2022 only, moved both ways
        {{2021, 6, 18}, ""},
        {{2022, 6, 20}, "Juneteenth"},
        {{2027, 6, 18}, "Juneteenth"},
        {{2024, 6, 19}, "Juneteenth"},
        // Independence Day, moved both ways
        {{2026, 7, 3}, "Independence Day"},
        {{2021, 7, 5}, "Independence Day"},
        // Veterans Day: a Saturday's closes no Friday; a Sunday's the Monday
        {{2023, 11, 10}, ""},
        {{2029, 11, 12}, "Veterans Day"},
        {{2025, 11, 11}, "Veterans Day"},
        // the Mondays and Thursdays of the year
        {{2025, 1, 20}, "Martin Luther King Jr. Day"},
        {{2025, 2, 17}, "Presidents' Day"},
        {{2025, 9, 1}, "Labor Day"},
        {{2025, 10, 13}, "Columbus Day"},
        {{2025, 11, 27}, "Thanksgiving Day"},
        {{2025, 11, 28}, ""}, // an early close settles
        // one-off full closes; the unscheduled early closes settle
        {{2004, 6, 11}, "National day of mourning, President Reagan"},
        {{2007, 1, 2}, ""}, // President Ford: a 2:00 p.m. close
        {{2012, 10, 30}, "Hurricane Sandy"},
        {{2012, 10, 29}, ""}, // the noon close before it
        {{2018, 12, 5}, "National day of mourning, President G. H. W. Bush"},
        {{2019, 12, 5}, ""}, // a one-off is not kept in other years
        {{2025, 1, 9}, ""},  // President Carter: a 2:00 p.m. close
    };
    ExpectSifma(days);
}

// Each rule in the years the market kept it: the fixed dates before the
// Monday holidays of 1971, Veterans Day in October 1971-1977, Martin Luther
// King Jr. Day from 1986.
TEST(SifmaCalendar, RulesThroughHistory) {
    const Day days[] = {
        // Martin Luther King Jr. Day: first kept on 20 January 1986
        {{1970, 1, 19}, ""},
        {{1983, 1, 17}, ""}, // the year the holiday became law
        {{1985, 1, 21}, ""},
        {{1986, 1, 20}, "Martin Luther King Jr. Day"},
        // 22 February and 30 May until 1970, the nearest weekday of a weekend's
        {{1962, 2, 22}, "Washington's Birthday"},
        {{1970, 2, 23}, "Washington's Birthday"}, // a Sunday's on the Monday
        {{1970, 2, 16}, ""},
        {{1971, 2, 15}, "Presidents' Day"},
        {{1962, 5, 30}, "Memorial Day"},
        {{1970, 5, 29}, "Memorial Day"}, // a Saturday's on the Friday
        {{1970, 5, 25}, ""},
        {{1971, 5, 31}, "Memorial Day"},
        // Columbus Day from 1971 only
        {{1970, 10, 12}, ""},
        {{1971, 10, 11}, "Columbus Day"},
        // Veterans Day: 11 November, the fourth Monday of October 1971-1977
        {{1970, 11, 11}, "Veterans Day"},
        {{1971, 10, 25}, "Veterans Day"},
        {{1971, 11, 11}, ""},
        {{1977, 10, 24}, "Veterans Day"},
        {{1978, 11, 10}, ""}, // a Saturday's closes no Friday
        {{1979, 11, 12}, "Veterans Day"},
    };
    ExpectSifma(days);
}

// The classic calendar: weekends and three fixed days, none of them moved.
TEST(ClassicCalendar, ThreeFixedDays) {
    struct Case {
        CivilDate date;
        bool closed;
    } cases[] = {
        {{2025, 1, 1}, true},   {{2025, 7, 4}, true},
        {{2025, 12, 25}, true}, {{2022, 12, 26}, false}, // Christmas on Sunday: the Monday is open
        {{2026, 7, 3}, false},                           // July 4 on Saturday: the Friday is open
        {{2026, 7, 4}, true},   {{2024, 5, 27}, false},  // Memorial Day
        {{2026, 4, 3}, false},                           // Good Friday
    };
    for (const Case& c : cases)
        EXPECT_EQ(Closed(BusinessCalendar::Classic, c.date), c.closed) << civil::ToNumber(c.date);
}

// Counting open days: T+0 of a closed day is the next open day, each further
// day the next open one; the caller's closings count as closed.
TEST(SettlementDate, CountsOpenDays) {
    const std::int32_t closings[] = {20240529, 20240531, 20240529};
    struct Case {
        CivilDate trade;
        int days;
        BusinessCalendar calendar;
        bool withClosings;
        CivilDate settle;
    } cases[] = {
        {{2024, 5, 28}, 1, BusinessCalendar::SifmaUs, false, {2024, 5, 29}},
        {{2024, 5, 24}, 1, BusinessCalendar::SifmaUs, false, {2024, 5, 28}},
        {{2024, 5, 25}, 0, BusinessCalendar::SifmaUs, false, {2024, 5, 28}},
        {{2024, 5, 25}, 1, BusinessCalendar::SifmaUs, false, {2024, 5, 28}},
        {{2024, 5, 25}, 2, BusinessCalendar::SifmaUs, false, {2024, 5, 29}},
        {{2024, 5, 27}, 0, BusinessCalendar::Classic, false, {2024, 5, 27}},
        {{2024, 5, 28}, 1, BusinessCalendar::SifmaUs, true, {2024, 5, 30}},
        {{2024, 5, 28}, 2, BusinessCalendar::SifmaUs, true, {2024, 6, 3}},
        {{2024, 5, 29}, 0, BusinessCalendar::SifmaUs, true, {2024, 5, 30}},
        {{2025, 12, 31}, 1, BusinessCalendar::SifmaUs, false, {2026, 1, 2}},
        {{2199, 12, 30}, 1, BusinessCalendar::SifmaUs, false, {2199, 12, 31}},
        {{1900, 1, 1}, 0, BusinessCalendar::Classic, false, {1900, 1, 2}},
        {{2024, 1, 2}, 250, BusinessCalendar::SifmaUs, false, {2025, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(civil::ToNumber(c.trade));
        CivilDate out;
        const auto extra = c.withClosings ? std::span<const std::int32_t>(closings)
                                          : std::span<const std::int32_t>();
        ASSERT_EQ(SettlementDate(c.trade, c.days, c.calendar, extra, out), Status::Ok);
        EXPECT_EQ(out, c.settle) << c.days;
    }
}

// The C entry refuses what it cannot work with and then writes nothing.
TEST(SettlementDate, CEntryRefusals) {
    OrvContext ctx;
    const std::int32_t good[] = {20240529};
    const std::int32_t leapDay2100[] = {21000229};
    struct Case {
        const char* name;
        std::int32_t trade, days, calendar;
        const std::int32_t* closings;
        std::int32_t count;
        int status;
    } cases[] = {
        {"no such day", 20230229, 1, ORV_CALENDAR_SIFMA_US, nullptr, 0, ORV_BAD_DATES},
        {"month 13", 20241301, 1, ORV_CALENDAR_SIFMA_US, nullptr, 0, ORV_BAD_DATES},
        {"two-digit year", 240528, 1, ORV_CALENDAR_SIFMA_US, nullptr, 0, ORV_BAD_DATES},
        {"year 1899", 18991229, 1, ORV_CALENDAR_SIFMA_US, nullptr, 0, ORV_BAD_DATES},
        {"year 2200", 22000103, 1, ORV_CALENDAR_SIFMA_US, nullptr, 0, ORV_BAD_DATES},
        {"settles after 2199", 21991231, 1, ORV_CALENDAR_SIFMA_US, nullptr, 0, ORV_BAD_DATES},
        {"closing no day", 20240528, 1, ORV_CALENDAR_SIFMA_US, leapDay2100, 1, ORV_BAD_DATES},
        {"calendar 2", 20240528, 1, 2, nullptr, 0, ORV_BAD_ARGUMENT},
        {"calendar -1", 20240528, 1, -1, nullptr, 0, ORV_BAD_ARGUMENT},
        {"days -1", 20240528, -1, ORV_CALENDAR_SIFMA_US, nullptr, 0, ORV_BAD_ARGUMENT},
        {"count -1", 20240528, 1, ORV_CALENDAR_SIFMA_US, good, -1, ORV_BAD_ARGUMENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::int32_t out = -1;
        EXPECT_EQ(OrvSettlementDate(&ctx, c.trade, c.days, c.calendar, c.closings, c.count, &out),
                  c.status);
        EXPECT_EQ(out, -1);
    }
    std::int32_t out = -1;
    EXPECT_EQ(OrvSettlementDate(&ctx, 20240528, 1, ORV_CALENDAR_SIFMA_US, good, 1, &out), ORV_OK);
    EXPECT_EQ(out, 20240530);
}

// The extra-closings file: one ISO date a line; blank lines and comments
// skipped; anything else named by its line number, the rest still read.
TEST(ReadClosings, LinesAndBadLineNumbers) {
    struct Case {
        const char* name;
        std::string_view text;
        std::vector<std::int32_t> dates;
        std::vector<int> bad;
    } cases[] = {
        {"empty", "", {}, {}},
        {"one date, no newline", "2025-01-09", {20250109}, {}},
        {"blanks, comments, CRLF",
         "# closings\r\n\r\n  2025-01-09 \r\n2012-10-29\r\n",
         {20250109, 20121029},
         {}},
        {"byte-order mark",
         "\xEF\xBB\xBF"
         "2025-01-09\n",
         {20250109},
         {}},
        {"bad lines among good",
         "2025-01-09\n2025-02-30\n2025-1-9\n01/09/25\n2025-01-09 closed\n1899-12-31\n2200-01-"
         "01\n20250109\n2025-03-03\n",
         {20250109, 20250303},
         {2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ClosingsRead read = ReadClosings(c.text);
        EXPECT_EQ(read.dates, c.dates);
        EXPECT_EQ(read.badLines, c.bad);
    }
}
