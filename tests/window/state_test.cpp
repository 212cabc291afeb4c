// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator state as a whole: the default settlement date of the reset
// and what the reset leaves.
#include "fixture.h"

namespace orvane::test {
namespace {

using StateTest = WindowTest;

// Today plus three days, moved off weekends and the three fixed holidays.
TEST_F(StateTest, DefaultSettlementDate) {
    struct Case {
        QDate today;
        DateRec settle;
    } cases[] = {
        {{2024, 5, 16}, {24, 5, 20}},   // Thursday: Sunday moves to Monday
        {{2020, 7, 1}, {20, 7, 6}},     // Saturday July 4 moves to Monday; no holiday then
        {{2020, 12, 29}, {21, 1, 4}},   // Friday New Year's Day, then the weekend
        {{2022, 12, 22}, {22, 12, 26}}, // Sunday Christmas moves to Monday and stays
        {{2025, 7, 1}, {25, 7, 7}},     // Friday July 4, then the weekend
        {{2024, 5, 30}, {24, 6, 3}},    // across the month end
        {{2099, 12, 29}, {100, 1, 4}},  // across the century: year 00 on the next scale
        {{2024, 5, 13}, {24, 5, 16}},   // Monday: Thursday is a business day
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        clock.today = c.today;
        Start();
        EXPECT_EQ(Security().SettleDate, c.settle);
        EXPECT_EQ(Text("fSettDate"), "      " + QString::fromStdString(DateToText(c.settle)));
    }
}

TEST_F(StateTest, ClearAllKeepsTheFiguresButNotTheFlags) {
    Start();
    for (const char* f : {"fCoupon", "fYield", "fPrice", "fCallPx", "fYldToCall", "fPxToCall"})
        Into(f, "5{Tab}");
    Into("fMatDate", "7/15/05{Tab}");
    Into("fCallDate", "7/15/01{Tab}");
    Click("fClearAllBtn");
    const SecurityState& s = Security();
    EXPECT_FALSE(s.CouponSet || s.MaturitySet || s.YieldSet || s.PriceSet || s.CallDateSet ||
                 s.CallPriceSet || s.YldToCallSet || s.PxToCallSet);
    EXPECT_EQ(s.RedemptionKind, Redeemed::Nothing);
    EXPECT_EQ(s.Coupon, 5);
    EXPECT_EQ(s.PriceToCall, 5);
    EXPECT_EQ(s.MaturityDate, (DateRec{5, 7, 15}));
    for (const char* f : {"fCoupon", "fMatDate", "fYield", "fPrice", "fCallDate", "fCallPx",
                          "fIADate", "FCurrentYieldDisplay", "fAccruedIntDisplay", "fYldToCall",
                          "fPxToCall", "fDurationDisplay"})
        EXPECT_EQ(Text(f), "") << f;
    EXPECT_EQ(Text("fSettDate"), DateText("05/20/24"));
    // No calculation runs on the stale figures.
    ExpectPlain("         Coupon, Maturity && Yield needed to calculate Price");
    Keys("^P");
}

} // namespace
} // namespace orvane::test
