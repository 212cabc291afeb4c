// SPDX-License-Identifier: MIT
#include "orvane/store/finder.h"

#include <gtest/gtest.h>

using namespace orvane::store;

TEST(Finder, WordsNarrowTheList) {
    const SecuritySummary california{
        "13063AHV9", "Various purpose GO 5% 2036", "State of California", "Municipal", 5.0,
        20361101};
    const SecuritySummary treasury{
        "912810QT8", "Bond 3 1/8% 2041", "United States Treasury", "Treasury", 3.125, 20411115};
    const SecuritySummary bill{"912797GL5",  "Bill",       "United States Treasury",
                               "T-Bills/BA", std::nullopt, 20270325};
    struct Case {
        const char* words;
        bool california, treasury, bill;
    } cases[] = {
        {"", true, true, true},
        {"cal", true, false, false},   // three letters of the issuer
        {"CALIF", true, false, false}, // any case
        {"912", false, true, true},    // part of the identifier
        {"treas", false, true, true},
        {"various", true, false, false}, // part of the description
        {"2041", false, true, false},    // the maturity's year
        {"20", true, true, true},        // its start
        {"36", true, false, false},      // its last two digits
        {"3.1", false, true, false},     // the coupon's start
        {"3.125%", false, true, false},
        {"5.000", true, false, false},
        {"treasury 2027", false, false, true}, // every word must match
        {"treasury 2028", false, false, false},
        {"  cal   2036 ", true, false, false},
        {"x", false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Matches(california, c.words), c.california) << "\"" << c.words << "\"";
        EXPECT_EQ(Matches(treasury, c.words), c.treasury) << "\"" << c.words << "\"";
        EXPECT_EQ(Matches(bill, c.words), c.bill) << "\"" << c.words << "\"";
    }
    const SecuritySummary rows[] = {california, treasury, bill};
    const auto kept = Narrow(rows, "united");
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].id, "912810QT8");
    EXPECT_EQ(kept[1].id, "912797GL5");
}

// Sums to the cent by security and side, buys first; a bond not in the
// master is totalled under its description.
TEST(Finder, BlotterTotals) {
    auto trade = [](const char* id, const char* description, Side side, double face,
                    double principal, double accrued) {
        TradeRecord t;
        t.security = id;
        t.description = description;
        t.side = side;
        t.face = face;
        t.principal = principal;
        t.accrued = accrued;
        t.total = principal + accrued;
        return t;
    };
    const TradeRecord trades[] = {
        trade("912810QT8", "UST 3 1/8 41", Side::Sell, 1000000, 990312.5, 0.1),
        trade("13063AHV9", "CA GO 5 36", Side::Buy, 250000, 252805.45, 0.1),
        trade("912810QT8", "UST 3 1/8 41", Side::Buy, 500000, 495156.25, 0.2),
        trade("912810QT8", "UST 3 1/8 41", Side::Sell, 2000000, 1980625, 0.2),
        trade("", "Corporate 4.750% 6/15/36", Side::Buy, 100000, 101138, 1715.28),
    };
    const auto totals = Totals(trades);
    ASSERT_EQ(totals.size(), 4u);
    EXPECT_EQ(totals[0].security, "912810QT8");
    EXPECT_EQ(totals[0].side, Side::Buy);
    EXPECT_EQ(totals[0].trades, 1);
    EXPECT_EQ(totals[1].security, "912810QT8");
    EXPECT_EQ(totals[1].side, Side::Sell);
    EXPECT_EQ(totals[1].trades, 2);
    EXPECT_EQ(totals[1].face, 3000000);
    EXPECT_EQ(totals[1].principal, 2970937.5);
    EXPECT_EQ(totals[1].accrued, 0.3); // 0.1 + 0.2 to the cent, not 0.30000000000000004
    EXPECT_EQ(totals[1].total, 2970937.8);
    EXPECT_EQ(totals[2].security, "13063AHV9");
    EXPECT_EQ(totals[3].security, "Corporate 4.750% 6/15/36");
    EXPECT_EQ(totals[3].total, 102853.28);
}
