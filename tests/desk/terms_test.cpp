// SPDX-License-Identifier: MIT
// The bond's terms as a whole: what a new bond clears, what a change of the
// main window's entries keeps and drops, and the bridge between the
// calculator's two-digit dates and the desk's four-digit ones.
#include "desk_terms.h"
#include "orvane/desk/dates.h"
#include "orvane/desk/text.h"

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

using desk::Call;
using desk::CallKind;

// The desk's dates as the calculator's arithmetic takes them: the
// settlement by its two digits, a redemption date on the settlement's century
// scale, and the schedule's dates back.
TEST(Dates, OnTheCalculatorsCenturyScale) {
    struct Case {
        std::int32_t date, settlement;
        PackedDate packed;
    } cases[] = {
        {20050715, 19960301, 1050715}, // the next century
        {20960615, 19960301, 1960615}, // a century bond
        {19960715, 19960301, 960715},
        {19950715, 19960301, 950715}, // a call that has passed, left for the engine to refuse
        {20360615, 20261228, 360615},
        {0, 20261228, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(desk::OnScale(c.date, c.settlement), c.packed);
    }
    EXPECT_EQ(desk::TwoDigit(19960301), 960301);
    EXPECT_EQ(desk::TwoDigit(21000104), 104);
    EXPECT_EQ(desk::TwoDigit(19991215), 991215); // an accrual date before a settlement in 2000
    EXPECT_EQ(desk::FromCenturyScale(960715, 1050715, 20050715), 19960715);
    EXPECT_EQ(desk::FromCenturyScale(1000623, 1831223, 20831223), 20000623);
    EXPECT_EQ(desk::ShownDate(20050715), "7/15/2005");
    EXPECT_EQ(desk::ShownDate(0), "");
}

// A changed maturity keeps the calls and odd periods that still fall before
// it and drops, naming them, those that do not.
TEST(Refit, KeepsWhatFitsDropsWhatDoesNot) {
    const Call early{20310615, 102, CallKind::InWhole}, late{20340615, 101, CallKind::InPart};
    const Call after{20370615, 100, CallKind::InWhole}; // added after the maturity
    struct Case {
        const char* name;
        PackedDate maturity;
        desk::SecurityTerms terms;
        std::vector<Call> kept, dropped;
        bool oddFirst, oddLast;
    } cases[] = {
        {"a later maturity keeps everything",
         400615,
         {.Dated = 20261015, .FirstCoupon = 20270615},
         {early, late},
         {},
         false,
         false},
        {"an earlier one drops the call after it",
         330615,
         {.Dated = 20261015, .FirstCoupon = 20270615},
         {early},
         {late},
         false,
         false},
        {"a call on the new maturity stays", 340615, {}, {early, late}, {}, false, false},
        {"a first coupon after the maturity takes the odd first period with it",
         270315,
         {.Dated = 20261015, .FirstCoupon = 20270615},
         {},
         {early, late},
         true,
         false},
        {"a last coupon on the maturity goes",
         310615,
         {.LastCoupon = 20310615},
         {early},
         {late},
         false,
         true},
        {"no maturity entered: nothing to measure against",
         0,
         {.LastCoupon = 20310615},
         {early, late},
         {},
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        desk::Terms t = OnMain(kCorporate, {261228, 4.75, 360615, 4.6, {}});
        t.Calls = {early, late};
        if (c.maturity == 360615)
            t.Calls.push_back(after);
        t.Security = c.terms;
        t.Security.Frequency = 1;
        desk::MainEntries moved = OnMain(kCorporate, {261228, 4.75, c.maturity, 4.6, {}}).Main;
        const desk::Dropped d = desk::Refit(t, moved);
        EXPECT_EQ(t.Main, moved);
        EXPECT_EQ(t.Calls, c.kept);
        EXPECT_EQ(d.calls, c.dropped);
        EXPECT_EQ(d.oddFirst, c.oddFirst);
        EXPECT_EQ(d.oddLast, c.oddLast);
        EXPECT_EQ(t.Security.Frequency, 1); // a frequency always fits
        if (c.oddFirst) {
            EXPECT_EQ(d.firstCoupon, 20270615);
            EXPECT_EQ(t.Security.Dated, 0);
            EXPECT_EQ(t.Security.FirstCoupon, 0);
        }
        if (c.oddLast) {
            EXPECT_EQ(d.lastCoupon, 20310615);
            EXPECT_EQ(t.Security.LastCoupon, 0);
        }
    }
}

// A new bond keeps nothing of the last one's calls and terms.
TEST(Refit, ClearLeavesTheMainWindowsTermsAlone) {
    desk::Terms t = OnMain(kCorporate, {261228, 4.75, 360615, 4.6, {}, 311115, 102});
    t.Calls = {{20311115, 101, CallKind::SinkingFund}};
    t.Security = {.Frequency = 4, .DayBasis = Basis::Actual365, .LastCoupon = 20260615};
    const desk::Terms before = t;
    desk::Clear(t);
    EXPECT_TRUE(t.Calls.empty());
    EXPECT_EQ(t.Security, desk::SecurityTerms{});
    EXPECT_EQ(t.Main, before.Main);
    EXPECT_EQ(t.Mode, before.Mode);
    EXPECT_FALSE(desk::DifferencesOf(t).Any());
}

TEST(Text, FiguresAsShown) {
    EXPECT_EQ(desk::MoneyText(1043312.22), "1,043,312.22");
    EXPECT_EQ(desk::MoneyText(-1234.5), "-1,234.50");
    EXPECT_EQ(desk::MoneyText(999.99), "999.99");
    EXPECT_EQ(desk::FigureText(1e14, 3), "too large to show");
    EXPECT_EQ(desk::PercentText(1e14, 3), "too large to show");
    EXPECT_EQ(desk::PercentText(7.5, 3), "7.500%");
    EXPECT_EQ(desk::CallKindName(CallKind::SinkingFund), "sinking fund");
    EXPECT_EQ(desk::SecurityLine(OnMain(kMunicipal, {960301, 8, 50715, 7.5, {}, 10715, 102})),
              "Municipal: 8.000% coupon, maturity 7/15/2005, call 7/15/2001 at 102.000, "
              "settlement 3/1/1996");
}

} // namespace
} // namespace orvane::test
