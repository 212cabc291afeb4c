// SPDX-License-Identifier: MIT
// The coupon security's analysis figures: its cash flows on the schedule its
// price is worked on, their present values, risk from them, the ticket's
// money and the call schedule with the worst of it.
#include "orvane/security_analysis.hpp"
#include "orvane_test/figures.hpp"
#include "orvane_test/securities.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace orvane;
using namespace orvane::test;

std::vector<CashFlow> Flows(const Security& s) {
    int count = 0;
    EXPECT_EQ(SecurityCashFlowCount(s, count), Status::Ok);
    std::vector<CashFlow> flows(static_cast<std::size_t>(count));
    EXPECT_EQ(SecurityCashFlows(s, flows, count), Status::Ok);
    EXPECT_EQ(count, static_cast<int>(flows.size()));
    return flows;
}

// The payments follow the schedule the layout steps: the first coupon of an
// odd first period as large as the period, the rest a regular coupon apart,
// month ends kept; a final period pays once, with the redemption. Discounted
// over their periods they give the full price (the compound shapes), and
// their sum is the risk's full price.
TEST(SecurityCashFlows, OnTheScheduleThePriceUses) {
    struct Case {
        const char* name;
        Security s;
        double yield;
        int count;
        std::int32_t first;
        const char *firstPeriods, *firstInterest;
        std::int32_t second;
        bool priceIsTheirSum;
    } cases[] = {
        {"odd first, long: 4.75 % to 6/15/36 from a dated date of 10/15/26",
         Sec(20261228, 20360615, 2, DayBasis::Thirty360Us, 4.75, 20261015, 20270615), 4.6, 19,
         20270615, "0.927778", "3.166667", 20271215, true},
        {"odd first, short: ODDFPRICE's example",
         Sec(20081111, 20210301, 2, DayBasis::ActualActual, 7.85, 20081015, 20090301), 6.25, 25,
         20090301, "0.607735", "2.970856", 20090901, true},
        {"odd first on the 28th before a maturity on 28 February",
         Sec(20150601, 20170228, 1, DayBasis::Thirty360Us, 5, 20150423, 20160228), 6, 2, 20160228,
         "0.741667", "4.236111", 20170228, true},
        {"odd first, three quasi-coupon periods",
         Sec(20080301, 20100815, 2, DayBasis::ActualActual, 8, 20070920, 20090215), 7, 4, 20090215,
         "1.917582", "11.217391", 20090815, true},
        {"annual", Sec(20200817, 20350630, 1, DayBasis::ActualActual, 2.5), 1.75, 15, 20210630,
         "0.868493", "2.500000", 20220630, true},
        {"monthly to a month end, over a leap day",
         Sec(20240210, 20340131, 12, DayBasis::ActualActual, 5.25), 4.8, 120, 20240229, "0.655172",
         "0.437500", 20240331, true},
        {"the first worked example on these terms",
         Sec(19960301, 20050715, 2, DayBasis::Thirty360Us, 8), 7.5, 19, 19960715, "0.744444",
         "4.000000", 19970115, true},
        // simple interest in the final period: one payment, the price not their sum
        {"odd last, long: ODDLPRICE's example",
         Sec(20080207, 20080615, 2, DayBasis::Thirty360Us, 3.75, 0, 0, 20071015), 4.05, 1, 20080615,
         "0.711111", "2.500000", 0, false},
        {"regular, the final period", Sec(20240301, 20240330, 12, DayBasis::ActualActual, 6), 5, 1,
         20240330, "0.966667", "0.500000", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<CashFlow> flows = Flows(c.s);
        ASSERT_EQ(static_cast<int>(flows.size()), c.count);
        EXPECT_EQ(flows[0].Date, c.first);
        EXPECT_EQ(Shown(flows[0].Periods, 6), c.firstPeriods);
        EXPECT_EQ(Shown(flows[0].Interest, 6), c.firstInterest);
        if (c.count > 1) {
            EXPECT_EQ(flows[1].Date, c.second);
        }
        for (std::size_t k = 1; k < flows.size(); ++k) {
            EXPECT_EQ(Shown(flows[k].Periods - flows[k - 1].Periods, 10), "1.0000000000");
            EXPECT_EQ(flows[k].Interest, c.s.Coupon / c.s.Frequency);
        }
        for (std::size_t k = 0; k < flows.size(); ++k)
            EXPECT_EQ(flows[k].Principal, k + 1 == flows.size() ? 100 : 0);
        EXPECT_EQ(flows.back().Date, c.s.Maturity);

        std::vector<double> values(flows.size());
        ASSERT_EQ(FlowValues(flows, c.yield, c.s.Frequency, values), Status::Ok);
        double sum = 0, price = 0, accrued = 0;
        for (const double v : values)
            sum += v;
        RiskFigures risk;
        ASSERT_EQ(SecurityRisk(c.s, c.yield, risk), Status::Ok);
        EXPECT_NEAR(sum, risk.FullPrice, 1e-12 * sum);
        ASSERT_EQ(SecurityPrice(c.s, c.yield, price, accrued), Status::Ok);
        if (c.priceIsTheirSum) {
            EXPECT_NEAR(price + accrued, sum, 1e-12 * sum);
        } else {
            EXPECT_GT(std::fabs(price + accrued - sum), 1e-6); // compound, not simple, interest
        }
    }
}

// On the calculator's own terms (semiannual, coupon days up to the 28th) the
// coupon security's flows are BondCalc's, and so is its risk.
TEST(SecurityRisk, TheFirstWorkedExampleAsBondRiskHasIt) {
    const Security s = Sec(19960301, 20050715, 2, DayBasis::Thirty360Us, 8);
    RiskFigures r;
    ASSERT_EQ(SecurityRisk(s, 7.5, r), Status::Ok);
    EXPECT_EQ(Shown(r.Macaulay, 3) + " " + Shown(r.Modified, 3) + " " + Shown(r.Convexity, 3) +
                  " " + Shown(r.Dv01, 4),
              "6.751 6.507 54.918 0.6789");
}

// The ticket's money: principal at the price, accrued interest of the
// formulas on the whole face, each to the cent.
TEST(SecurityTicket, MoneyOnTheSecuritysTerms) {
    struct Case {
        Security s;
        double yield;
        const char *principal, *accrued, *total;
    } cases[] = {
        // the long first period accrues from the dated date: 9,631.94, as ACCRINT has it
        {Sec(20261228, 20360615, 2, DayBasis::Thirty360Us, 4.75, 20261015, 20270615), 4.6,
         "1011221.79", "9631.94", "1020853.73"},
        {Sec(20080207, 20080615, 2, DayBasis::Thirty360Us, 3.75, 0, 0, 20071015), 4.05, "998782.86",
         "11666.67", "1010449.53"},
    };
    for (const Case& c : cases) {
        double price = 0, accrued = 0;
        ASSERT_EQ(SecurityPrice(c.s, c.yield, price, accrued), Status::Ok);
        Ticket t;
        ASSERT_EQ(SecurityTicket(c.s, price, 1000000, t), Status::Ok);
        EXPECT_EQ(Shown(t.Principal, 2), c.principal);
        EXPECT_EQ(Shown(t.Accrued, 2), c.accrued);
        EXPECT_EQ(Shown(t.Total, 2), c.total);
        EXPECT_EQ(Shown(accrued * 10000, 2), c.accrued);
    }
}

// Each call is the security redeemed then, on the same coupons: none after
// the maturity, none inside an odd first period.
TEST(SecurityToWorst, EachCallItsOwnSecurity) {
    const Security oddLast = Sec(20240115, 20240601, 2, DayBasis::Thirty360Us, 6, 0, 0, 20231215);
    Security to;
    ASSERT_EQ(SecurityToCall(oddLast, 20240415, 102, to), Status::Ok);
    EXPECT_EQ(to.Maturity, 20240415);
    EXPECT_EQ(to.RedemptionValue, 102);
    EXPECT_EQ(to.LastCoupon, 20231215); // called inside the odd last period
    EXPECT_EQ(SecurityToCall(oddLast, 20240701, 100, to), Status::BadDates);

    const Security s = Sec(20261228, 20360615, 2, DayBasis::Thirty360Us, 4.75, 20261015, 20270615);
    const CallRow calls[] = {
        {20310615, 102}, // a premium call on the schedule
        {20330615, 100}, // the par call: the worst
        {20370615, 100}, // after the maturity
        {20270301, 101}, // inside the odd first period
    };
    for (const BondSolve solve : {BondSolve::Yield, BondSolve::Price}) {
        SCOPED_TRACE(solve == BondSolve::Yield ? "yields from 101" : "prices at 4.6 %");
        ToDateRow rows[5];
        int worst = -1;
        const Status st = solve == BondSolve::Yield
                              ? SecurityYieldToWorst(s, 101, calls, rows, worst)
                              : SecurityPriceToWorst(s, 4.6, calls, rows, worst);
        ASSERT_EQ(st, Status::Ok);
        EXPECT_EQ(worst, 1);
        EXPECT_EQ(rows[2].Result, Status::BadDates);
        EXPECT_EQ(rows[3].Result, Status::BadDates);
        EXPECT_EQ(rows[4].Date, 20360615);
        for (const int r : {0, 1, 4}) {
            ASSERT_EQ(rows[r].Result, Status::Ok) << r;
            Security call = s;
            call.Maturity = rows[r].Date;
            call.RedemptionValue = rows[r].RedemptionValue;
            double yield = 0, price = 0, accrued = 0;
            if (solve == BondSolve::Yield) {
                ASSERT_EQ(SecurityYield(call, 101, yield), Status::Ok);
                EXPECT_EQ(rows[r].Yield, yield);
                EXPECT_EQ(rows[r].Price, 101);
            } else {
                ASSERT_EQ(SecurityPrice(call, 4.6, price, accrued), Status::Ok);
                EXPECT_EQ(rows[r].Price, price);
                EXPECT_EQ(rows[r].Yield, 4.6);
            }
        }
    }
}

// Refusals write nothing: terms the layout refuses, too little room, a
// frequency that is none, a price of nothing.
TEST(SecurityAnalysis, RefusalsWriteNothing) {
    const Security ok = Sec(20261228, 20360615, 2, DayBasis::Thirty360Us, 4.75);
    Security backwards = ok;
    backwards.Maturity = 20261201;
    int count = -1;
    EXPECT_EQ(SecurityCashFlowCount(backwards, count), Status::BadDates);
    EXPECT_EQ(count, -1);
    CashFlow flows[19] = {};
    EXPECT_EQ(SecurityCashFlows(ok, std::span(flows, 18), count), Status::OutOfRange);
    EXPECT_EQ(flows[0].Date, 0);
    EXPECT_EQ(count, -1);
    ASSERT_EQ(SecurityCashFlows(ok, flows, count), Status::Ok);

    double values[19] = {};
    EXPECT_EQ(FlowValues(flows, 4.6, 3, values), Status::BadArgument);
    EXPECT_EQ(FlowValues(flows, 4.6, 2, std::span(values, 18)), Status::BadArgument);
    EXPECT_EQ(FlowValues(flows, -200, 2, values), Status::OutOfRange);
    EXPECT_EQ(values[0], 0);

    RiskFigures risk{1, 2, 3, 4, 5};
    EXPECT_EQ(SecurityRisk(ok, -200, risk), Status::OutOfRange);
    EXPECT_EQ(SecurityRisk(backwards, 4.6, risk), Status::BadDates);
    EXPECT_EQ(risk.Macaulay, 2);

    Ticket t{1, 2, 3, 4};
    EXPECT_EQ(SecurityTicket(ok, 0, 1e6, t), Status::BadPrice);
    EXPECT_EQ(SecurityTicket(ok, 1e300, 1e6, t), Status::OutOfRange);
    EXPECT_EQ(t.Principal, 2);

    ToDateRow rows[1];
    int worst = -1;
    EXPECT_EQ(SecurityYieldToWorst(backwards, 101, {}, rows, worst), Status::BadDates);
    const CallRow call[] = {{20310615, 102}};
    EXPECT_EQ(SecurityYieldToWorst(ok, 101, call, rows, worst), Status::OutOfRange);
    EXPECT_EQ(worst, -1);
}

} // namespace
