// SPDX-License-Identifier: MIT
// The Analysis figures of the bond on the desk: on the main window's own
// terms each is the main window's calculation's to the bit; on other terms
// every section follows the Security Terms, through the coupon security's
// entries.
#include "desk_terms.h"
#include "orvane/desk/dates.h"
#include "orvane/desk/text.h"
#include "orvane/security_analysis.hpp"
#include "orvane_test/draw.hpp"
#include "orvane_test/worked.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane::test {
namespace {

using desk::Analyse;
using desk::Analysis;

void ExpectSame(const ToDateRow& a, const ToDateRow& b) {
    EXPECT_EQ(a.Result, b.Result);
    EXPECT_EQ(a.Yield, b.Yield);
    EXPECT_EQ(a.Price, b.Price);
    EXPECT_EQ(a.RedemptionValue, b.RedemptionValue);
}

void ExpectSame(const RiskFigures& a, const RiskFigures& b) {
    EXPECT_EQ(a.FullPrice, b.FullPrice);
    EXPECT_EQ(a.Macaulay, b.Macaulay);
    EXPECT_EQ(a.Modified, b.Modified);
    EXPECT_EQ(a.Convexity, b.Convexity);
    EXPECT_EQ(a.Dv01, b.Dv01);
}

// Every figure of a bond on the main window's own terms against the engine's
// entries called with the main window's own arguments.
void ExpectTheMainWindows(const desk::ModeConvention& mode, const Entered& e) {
    const Analysis a = Analyse(OnMain(mode, e), kTicketFace);
    ASSERT_TRUE(a.Ready());
    EXPECT_FALSE(a.differ.Any());
    const BondTerms b = AsTheMainWindowPassesIt(mode, e);
    std::vector<CallRow> calls;
    if (e.call)
        calls.push_back({e.call, e.callPrice});
    std::vector<ToDateRow> rows(calls.size() + 1);
    int worst = -1;
    if (e.price) {
        ASSERT_EQ(YieldToWorst(b, *e.price, calls, rows, worst), a.schedule.byYield.result);
        for (std::size_t r = 0; r < rows.size() && worst >= 0; ++r)
            ExpectSame(a.schedule.byYield.rows[r], rows[r]);
        EXPECT_EQ(a.schedule.byYield.worst, worst);
    }
    if (e.yield) {
        ASSERT_EQ(PriceToWorst(b, *e.yield, calls, rows, worst), a.schedule.byPrice.result);
        for (std::size_t r = 0; r < rows.size() && worst >= 0; ++r)
            ExpectSame(a.schedule.byPrice.rows[r], rows[r]);
        RiskFigures risk;
        ASSERT_EQ(BondRisk(b, *e.yield, risk), a.risk.maturity.result);
        if (a.risk.maturity.result == Status::Ok)
            ExpectSame(a.risk.maturity.figures, risk);
        Workings w;
        ASSERT_EQ(BondWorkings(b, BondSolve::Price, *e.yield, 0, w), a.workings.result);
        EXPECT_EQ(a.workings.main.Price, w.Price);
        EXPECT_EQ(a.workings.main.Unrounded, w.Unrounded);
        EXPECT_EQ(a.workings.main.Accrued, w.Accrued);
        EXPECT_EQ(a.risk.maturity.closedForm.value_or(-1), w.Duration);
    }
    const double price = e.price ? *e.price : a.workings.main.Price;
    Ticket t;
    ASSERT_EQ(BondTicket(b, price, kTicketFace, t), a.ticket.result);
    EXPECT_EQ(a.ticket.price.value_or(-1), price);
    EXPECT_EQ(a.ticket.amounts.Principal, t.Principal);
    EXPECT_EQ(a.ticket.amounts.Accrued, t.Accrued);
    CashFlow flows[kMaxCashFlows];
    int count = 0;
    ASSERT_EQ(BondCashFlows(b, flows, count), Status::Ok);
    ASSERT_EQ(a.flows.rows.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(a.flows.rows.back().date, a.schedule.rows.back().Date);
    EXPECT_EQ(a.flows.rows.front().periods, flows[0].Periods);
    EXPECT_EQ(desk::TwoDigit(a.flows.rows.front().date), flows[0].Date % 1000000);
}

TEST(OwnTerms, TheMainWindowsFiguresToTheBit) {
    struct Case {
        const char* name;
        const desk::ModeConvention& mode;
        Entered bond;
    } cases[] = {
        {"the first worked example", kMunicipal, {kSettle, kCoupon, kMaturity, kYield, {}}},
        {"priced, with its call",
         kMunicipal,
         {kSettle, kCoupon, kMaturity, kYield, 103.309, kCallDate, kCallPrice}},
        {"agency from a price", kAgency, {kSettle, kCoupon, kMaturity, {}, 101}},
        {"treasury, month end over 2000's leap day",
         kTreasury,
         {990915, 5.875, 50831, 6.2, {}, 30831, 101}},
        {"a maturity raised a century", kCorporate, {261228, 4.75, 260601, 4.6, {}}},
        {"settled in 2000, accruing from 1999", kAgency, {1010, 6, 100715, 5, 99.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectTheMainWindows(c.mode, c.bond);
    }
}

// Over random bonds of every class and any century of the calculator's
// two-digit years, the desk's four-digit dates take the figures nowhere else.
TEST(OwnTerms, SweepOfTwoDigitBonds) {
    Draw draw(16);
    const desk::ModeConvention* modes[] = {&kMunicipal, &kAgency, &kTreasury};
    for (int i = 0; i < 2000; ++i) {
        const PackedDate settle = draw.ValidDate(0, 99), maturity = draw.ValidDate(0, 99);
        if (settle == maturity)
            continue;
        Entered e{settle, draw.Int(0, 1500) / 100.0, maturity, draw.Real(0.5, 12), {}};
        if (draw.Percent(50))
            e.price = draw.Real(80, 120);
        if (draw.Percent(30)) {
            e.call = draw.ValidDate(0, 99);
            e.callPrice = 100 + draw.Int(0, 4);
        }
        SCOPED_TRACE(std::to_string(settle) + " to " + std::to_string(maturity));
        const desk::ModeConvention& mode = *modes[draw.Int(0, 2)];
        if (Analyse(OnMain(mode, e), kTicketFace).Ready())
            ExpectTheMainWindows(mode, e);
    }
}

// Scenario of the desk: a corporate bond with a long first coupon. Security
// Terms, the ticket and its text all accrue from the dated date, as ODDFPRICE
// and ACCRINT do; the main window's own 101.138 and 1,715.28 are for a bond
// that pays a coupon on 12/15/26.
TEST(OtherTerms, TheOddFirstTicket) {
    desk::Terms t = OnMain(kCorporate, {261228, 4.75, 360615, 4.6, 101.138});
    t.Security.Dated = 20261015;
    t.Security.FirstCoupon = 20270615;
    const Analysis a = Analyse(t, kTicketFace);
    ASSERT_TRUE(a.Ready());
    EXPECT_TRUE(a.differ.oddFirst);
    EXPECT_EQ(desk::TermsLine(t), "dated 10/15/2026, first coupon 6/15/2027");
    EXPECT_EQ(desk::FigureText(*a.terms.price, 6), "101.122179");
    EXPECT_EQ(desk::FigureText(*a.terms.accrued, 6), "0.963194");
    ASSERT_TRUE(a.ticket.price);
    EXPECT_EQ(desk::FigureText(*a.ticket.price, a.ticket.decimals), "101.122179");
    EXPECT_EQ(desk::MoneyText(a.ticket.amounts.Accrued), "9,631.94");
    EXPECT_EQ(desk::MoneyText(a.ticket.amounts.Principal), "1,011,221.79");
    EXPECT_EQ(desk::TicketText(
                  desk::SecurityLine(t), desk::TermsLine(t), desk::ShownDate(t.Main.Settlement),
                  desk::FigureText(*a.ticket.price, a.ticket.decimals), a.ticket.amounts),
              "Trade ticket\n"
              "Corporate: 4.750% coupon, maturity 6/15/2036, settlement 12/28/2026\n"
              "Terms: dated 10/15/2026, first coupon 6/15/2027\n"
              "Settlement date         12/28/2026\n"
              "Price                   101.122179\n"
              "Face amount           1,000,000.00\n"
              "Principal             1,011,221.79\n"
              "Accrued interest          9,631.94\n"
              "Total amount          1,020,853.73\n");
    // Every section on the same terms: the workings lay out the odd period,
    // the schedule's maturity row gives back the yield, risk and flows follow.
    EXPECT_FALSE(a.workings.own);
    EXPECT_EQ(a.workings.layout.Form, Shape::OddFirstLong);
    EXPECT_EQ(desk::FigureText(a.workings.solved, 6), "101.122179");
    EXPECT_EQ(desk::PercentText(a.schedule.byYield.rows.back().Yield, 6), "4.600000%");
    EXPECT_EQ(desk::FigureText(a.schedule.byPrice.rows.back().Price, 6), "101.122179");
    EXPECT_FALSE(a.risk.maturity.closedForm);
    EXPECT_EQ(desk::FigureText(a.risk.maturity.figures.Macaulay, 3), "7.675");
    ASSERT_EQ(a.flows.rows.size(), 19u);
    EXPECT_EQ(a.flows.rows[0].date, 20270615);
    EXPECT_EQ(desk::FigureText(a.flows.rows[0].interest, 6), "3.166667");
    double sum = 0;
    for (const desk::FlowRow& f : a.flows.rows)
        sum += f.value.value_or(0);
    EXPECT_NEAR(sum, *a.terms.price + *a.terms.accrued, 1e-9);
}

// Each of the Security Terms, and only they, set the bond apart: the mode's
// own day count chosen is no difference.
TEST(OtherTerms, WhichTermsDiffer) {
    struct Case {
        const desk::ModeConvention& mode;
        desk::SecurityTerms terms;
        desk::Differences differ;
        const char* line;
    } cases[] = {
        {kAgency, {}, {}, ""},
        {kAgency, {.DayBasis = Basis::Us30_360}, {}, ""},
        {kTreasury, {.DayBasis = Basis::ActualActual}, {}, ""},
        {kTreasury, {.DayBasis = Basis::Us30_360}, {.basis = true}, "30/360 US"},
        {kAgency, {.Frequency = 1}, {.frequency = true}, "annual coupons"},
        {kMunicipal,
         {.Frequency = 12, .DayBasis = Basis::Actual360},
         {.frequency = true, .basis = true},
         "monthly coupons, Actual/360"},
        {kAgency, {.LastCoupon = 20231215}, {.oddLast = true}, "last coupon 12/15/2023"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        desk::Terms t = OnMain(c.mode, {240115, 6, 240601, 5, {}});
        t.Security = c.terms;
        EXPECT_EQ(desk::DifferencesOf(t), c.differ);
        EXPECT_EQ(desk::TermsLine(t), c.line);
    }
}

// The Security Terms section beside the main window's own calculation: on its
// terms the formulas agree before the main window's rounding.
TEST(OtherTerms, TermsSectionBesideTheMainWindow) {
    struct Case {
        const desk::ModeConvention& mode;
        Entered bond;
        const char* price;
        bool agrees;
    } cases[] = {
        {kAgency, {80215, 5.75, 171115, 6.5, {}}, "94.634362", true}, // PRICE: 94.6343616213221
        {kTreasury, {kSettle, kCoupon, kMaturity, kYield, {}}, "103.309501", true},
        {kMunicipal, {90210, 8, 190831, kYield, {}}, "103.638540", false}, // February's last day
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        const Analysis a = Analyse(OnMain(c.mode, c.bond), kTicketFace);
        ASSERT_TRUE(a.terms.price);
        EXPECT_EQ(desk::FigureText(*a.terms.price, 6), c.price);
        ASSERT_TRUE(a.terms.mainUnrounded);
        EXPECT_EQ(a.terms.agrees, c.agrees);
    }
}

// What is missing, and terms whose dates cannot be laid out: the sections
// stay empty, the Security Terms section says why.
TEST(Needs, MissingEntriesAndRefusedTerms) {
    desk::Terms t = OnMain(kMunicipal, {kSettle, kCoupon, kMaturity, {}, {}});
    Analysis a = Analyse(t, kTicketFace);
    EXPECT_TRUE(a.needs.yieldOrPrice);
    EXPECT_FALSE(a.needs.coupon || a.needs.maturity);
    EXPECT_FALSE(a.Ready());

    t.Main.Yield = kYield;
    t.Security.Dated = 19951015; // half an odd first period
    a = Analyse(t, kTicketFace);
    EXPECT_FALSE(a.needs.Any());
    EXPECT_EQ(a.dates, Status::BadDates);
    EXPECT_EQ(a.terms.layoutResult, Status::BadDates);
    EXPECT_TRUE(a.schedule.rows.empty());
    EXPECT_FALSE(a.ticket.price);

    desk::Terms backwards = OnMain(kMunicipal, {kSettle, kCoupon, kSettle, kYield, {}});
    EXPECT_EQ(Analyse(backwards, kTicketFace).dates, Status::BadDates);
}

} // namespace
} // namespace orvane::test
