// The analysis entries on the worked values of the bond, bill and note
// arithmetic, and the rules of their own: the cash-flow schedule, risk from
// the cash flows, the call schedule, the workings, tickets and thresholds.
#include "orvane/analysis.hpp"
#include "orvane/securities.hpp"
#include "orvane/text.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

// alloc_count.cpp: the program's operator new, counting while told to.
extern std::atomic<bool> gCountAllocations;
extern std::atomic<int> gAllocations;

namespace {

using namespace orvane;

// A figure as a field shows it, without the padding.
std::string Shown(double x, int decimals) {
    std::string t = NumberText(x, decimals);
    return t.substr(t.find_first_not_of(' '));
}

// Accruing from the previous coupon date unless told, as the window proposes.
BondTerms Bond(PackedDate settle, PackedDate redemption, char cls, double coupon = 8,
               PackedDate accrual = 0) {
    EngineState s;
    if (accrual == 0 && IsValidDate(UnpackDate(settle)) && IsValidDate(UnpackDate(redemption)))
        accrual = PrevCouponDate(s, settle, redemption);
    return {settle, coupon, redemption, 100, accrual == 0 ? settle : accrual, cls};
}

// The coupon schedule: the next coupon, six-month steps on the redemption's
// day (clamped in shorter months), years past 99 as 100 and more.
TEST(CashFlows, FollowTheCouponSchedule) {
    struct Case {
        PackedDate settle, redemption;
        char cls;
        int count;
        PackedDate first;
        const char* firstPeriods;
        PackedDate second, last;
    } cases[] = {
        {960301, 50715, 'M', 19, 960715, "0.7444", 970115, 1050715},   // the first worked example
        {960301, 50715, 'G', 19, 960715, "0.7473", 970115, 1050715},   // actual days: 136/182
        {960301, 960715, 'M', 1, 960715, "0.7444", 0, 960715},         // one period
        {970110, 50831, 'G', 18, 970228, "0.2707", 970831, 1050831},   // month end, February
        {990915, 50831, 'G', 12, 1000229, "0.9176", 1000831, 1050831}, // 2000's leap day
        {960530, 51130, 'M', 19, 961130, "1.0000", 970530, 1051130},   // on a coupon date
        {60731, 320130, 'M', 51, 70130, "1.0000", 70730, 320130},      // zero days after one
        {290130, 380731, 'M', 20, 290131, "0.0000", 290731, 380731},   // zero days before one
        {960930, 50331, 'M', 17, 970331, "1.0000", 970930, 1050331},   // month-end partners
        {950228, 50830, 'M', 21, 950830, "1.0000", 960229, 1050830},   // a clamped coupon date
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.settle) + " to " + std::to_string(c.redemption));
        EngineState s;
        CashFlow flows[kMaxCashFlows];
        int count = 0;
        ASSERT_EQ(BondCashFlows(s, Bond(c.settle, c.redemption, c.cls), flows, count), Status::Ok);
        ASSERT_EQ(count, c.count);
        EXPECT_EQ(flows[0].Date, c.first);
        EXPECT_EQ(Shown(flows[0].Periods, 4), c.firstPeriods);
        if (count > 1) {
            EXPECT_EQ(flows[1].Date, c.second);
        }
        EXPECT_EQ(flows[count - 1].Date, c.last);
        for (int k = 0; k < count; ++k) {
            EXPECT_EQ(flows[k].Interest, 4);
            EXPECT_EQ(flows[k].Principal, k == count - 1 ? 100 : 0);
            if (k > 0) {
                EXPECT_EQ(Shown(flows[k].Periods - flows[k - 1].Periods, 10), "1.0000000000");
            }
        }
        int counted = 0;
        EXPECT_EQ(BondCashFlowCount(s, Bond(c.settle, c.redemption, c.cls), counted), Status::Ok);
        EXPECT_EQ(counted, c.count);
    }
}

// The flows discounted at the yield, less the accrued interest inside the
// price, are BondCalc's price: the schedule is the one the price uses.
TEST(CashFlows, DiscountToBondCalcsPrice) {
    struct Case {
        PackedDate settle, redemption;
    } cases[] = {{960301, 50715},  {970110, 50831},  {990915, 50831}, {960530, 51130},
                 {60731, 320130},  {290130, 380731}, {960930, 50331}, {950228, 50830},
                 {961220, 970115}, {10101, 1991231}};
    for (const Case& c : cases)
        for (const char cls : {'A', 'G'})
            for (const double yield : {0.0, 3.0, 7.5, 14.0}) {
                SCOPED_TRACE(std::to_string(c.settle) + " to " + std::to_string(c.redemption) +
                             " " + cls + " at " + std::to_string(yield));
                EngineState s;
                const BondTerms b = Bond(c.settle, c.redemption, cls);
                Workings w;
                ASSERT_EQ(BondWorkings(s, b, 'P', yield, 0, w), Status::Ok);
                if (w.OnePeriod)
                    continue; // simple interest there; the risk figures compound
                RiskFigures r;
                ASSERT_EQ(BondRisk(s, b, yield, r), Status::Ok);
                const double clean = r.FullPrice - 4 * w.AccruedDays / w.PeriodDays;
                EXPECT_NEAR(clean, w.Price, 5e-7 + 1e-9);
            }
}

TEST(CashFlows, RefuseAnArrayTooSmall) {
    EngineState s;
    CashFlow flows[18];
    int count = -1;
    EXPECT_EQ(BondCashFlows(s, Bond(960301, 50715, 'M'), flows, count), Status::OutOfRange);
    EXPECT_EQ(count, -1);
    EXPECT_EQ(BondCashFlows(s, Bond(960301, 960301, 'M'), flows, count), Status::BadDates);
    EXPECT_EQ(BondCashFlows(s, Bond(960301, 50231, 'M'), flows, count), Status::BadDates);
    EXPECT_EQ(BondCashFlowCount(s, Bond(960301, 960301, 'M'), count), Status::BadDates);
    EXPECT_EQ(count, -1);
}

// The first example of the bond arithmetic: the cash-flow durations beside
// the window's closed-form 6.815.
TEST(Risk, FirstWorkedExample) {
    EngineState s;
    const BondTerms b = Bond(960301, 50715, 'M', 8, 960115);
    RiskFigures r;
    ASSERT_EQ(BondRisk(s, b, 7.5, r), Status::Ok);
    EXPECT_EQ(Shown(r.Macaulay, 3), "6.751");
    EXPECT_EQ(Shown(r.Modified, 3), "6.507");
    EXPECT_EQ(Shown(r.Convexity, 2), "54.92");
    EXPECT_EQ(Shown(r.Dv01, 4), "0.6789");
    EXPECT_EQ(Shown(r.FullPrice - 46 / 180.0 * 4, 5), "103.30905");

    double yield = 7.5, price = 0, currentYield = 0, accrued = 0, duration = 0;
    ASSERT_EQ(BondCalc(s, 960301, 8, 50715, 100, 960115, 'P', 'M', yield, price, currentYield,
                       accrued, duration),
              Status::Ok);
    EXPECT_EQ(Shown(duration, 3), "6.815");
}

// DV01, modified duration and convexity are the slope and curvature of the
// full price: central differences of BondRisk's own full price agree.
TEST(Risk, AreThePricesSlopeAndCurvature) {
    struct Case {
        PackedDate settle, redemption;
        char cls;
        double coupon, yield;
    } cases[] = {
        {960301, 50715, 'M', 8, 7.5},    {970110, 50831, 'G', 8, 7.5},
        {960301, 960715, 'M', 8, 7.5},   {290130, 380731, 'M', 5, 11},
        {10101, 1991231, 'A', 6.5, 6.5}, {960301, 260301, 'A', 0, 5.25},
        {960530, 51130, 'G', 8, 0},
    };
    // Steps in percent: small for the slope, larger for the curvature, whose
    // second difference would otherwise drown in the prices' last digits.
    const double h = 0.0001, k = 0.001;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.settle) + " to " + std::to_string(c.redemption));
        EngineState s;
        const BondTerms b = Bond(c.settle, c.redemption, c.cls, c.coupon);
        RiskFigures r, up, down, far_up, far_down;
        ASSERT_EQ(BondRisk(s, b, c.yield, r), Status::Ok);
        ASSERT_EQ(BondRisk(s, b, c.yield + h, up), Status::Ok);
        ASSERT_EQ(BondRisk(s, b, c.yield - h, down), Status::Ok);
        ASSERT_EQ(BondRisk(s, b, c.yield + k, far_up), Status::Ok);
        ASSERT_EQ(BondRisk(s, b, c.yield - k, far_down), Status::Ok);
        const double slope = (down.FullPrice - up.FullPrice) / (2 * h / 100);
        const double curve =
            (far_up.FullPrice - 2 * r.FullPrice + far_down.FullPrice) / (k * k / 1e4);
        EXPECT_NEAR(r.Modified, slope / r.FullPrice, 1e-6 * r.Modified);
        EXPECT_NEAR(r.Dv01, slope * 10 / 1e4, 1e-6 * r.Dv01); // per 1,000, for 0.01 %
        EXPECT_NEAR(r.Convexity, curve / r.FullPrice, 1e-5 * r.Convexity);
        EXPECT_NEAR(r.Macaulay, r.Modified * (1 + c.yield / 200), 1e-12 * r.Macaulay);
    }
}

TEST(Risk, RefusesWhatItCannotDiscount) {
    EngineState s;
    RiskFigures r{1, 2, 3, 4, 5};
    EXPECT_EQ(BondRisk(s, Bond(960301, 960301, 'M'), 7.5, r), Status::BadDates);
    EXPECT_EQ(BondRisk(s, Bond(960301, 50715, 'M'), -200, r), Status::OutOfRange);
    EXPECT_EQ(BondRisk(s, Bond(960301, 50715, 'M', 0), 7.5, r), Status::Ok);
    EXPECT_EQ(Shown(r.Macaulay, 4), "9.3722"); // a zero coupon: its time to maturity
    r = {1, 2, 3, 4, 5};
    BondTerms nothing = Bond(960301, 50715, 'M', 0);
    nothing.RedemptionValue = 0;
    EXPECT_EQ(BondRisk(s, nothing, 7.5, r), Status::OutOfRange); // no money to weigh
    EXPECT_EQ(r.FullPrice, 1);
}

// Yield and price to each call date and to maturity, the worst the lowest.
TEST(ToWorst, FirstWorkedExampleWithCalls) {
    EngineState s;
    const BondTerms b = Bond(960301, 50715, 'M', 8, 960115);
    const CallRow calls[] = {{10715, 102}, {990715, 101}, {950715, 103}};
    ToDateRow rows[4];
    int worst = -1;
    ASSERT_EQ(YieldToWorst(s, b, 103.309, calls, rows, worst), Status::Ok);
    const char* yields[] = {"7.545", "7.142", "", "7.500"};
    for (int i : {0, 1, 3})
        EXPECT_EQ(Shown(rows[i].Yield, 3), yields[i]) << i;
    EXPECT_EQ(rows[2].Result, Status::BadDates); // 95/07/15 has passed
    EXPECT_EQ(rows[3].Date, 50715);
    EXPECT_EQ(rows[3].RedemptionValue, 100);
    EXPECT_EQ(worst, 1);

    ASSERT_EQ(PriceToWorst(s, b, 7.5, calls, rows, worst), Status::Ok);
    const char* prices[] = {"103.510", "102.231", "", "103.309"};
    for (int i : {0, 1, 3})
        EXPECT_EQ(Shown(rows[i].Price, 3), prices[i]) << i;
    EXPECT_EQ(worst, 1);

    // Each row is the window's own calculation to the call.
    for (int i = 0; i < 2; ++i) {
        double yield = 0, price = 103.309, currentYield = 0, accrued = 0, duration = 0;
        ASSERT_EQ(BondCalc(s, 960301, 8, calls[i].Date, calls[i].Price, 960115, 'Y', 'M', yield,
                           price, currentYield, accrued, duration),
                  Status::Ok);
        ASSERT_EQ(YieldToWorst(s, b, 103.309, calls, rows, worst), Status::Ok);
        EXPECT_EQ(rows[i].Yield, yield);
    }
}

TEST(ToWorst, TiesGoToTheEarliestDate) {
    EngineState s;
    const BondTerms b = Bond(960115, 50715, 'M', 8, 960115);
    ToDateRow rows[3];
    int worst = -1;
    // Settled on a coupon date at par, every par call yields the coupon.
    const CallRow par[] = {{30715, 100}, {10715, 100}};
    ASSERT_EQ(YieldToWorst(s, b, 100, par, rows, worst), Status::Ok);
    EXPECT_EQ(Shown(rows[0].Yield, 3), "8.000");
    EXPECT_EQ(Shown(rows[1].Yield, 3), "8.000");
    EXPECT_EQ(worst, 1);
    // With no calls the maturity is the worst.
    ASSERT_EQ(YieldToWorst(s, b, 100, {}, rows, worst), Status::Ok);
    EXPECT_EQ(worst, 0);
}

TEST(ToWorst, RefusesWhatItCannotWorkWith) {
    EngineState s;
    const CallRow calls[] = {{10715, 102}};
    ToDateRow rows[2];
    rows[0].Yield = -1;
    int worst = -1;
    EXPECT_EQ(YieldToWorst(s, Bond(960301, 50715, 'M'), 103, calls, {rows, 1}, worst),
              Status::OutOfRange);
    EXPECT_EQ(YieldToWorst(s, Bond(960301, 960301, 'M'), 103, calls, rows, worst),
              Status::BadDates);
    EXPECT_EQ(YieldToWorst(s, Bond(960301, 50715, 'M'), 0, calls, rows, worst), Status::BadPrice);
    EXPECT_EQ(rows[0].Yield, -1);
    EXPECT_EQ(worst, -1);
    const CallRow late[] = {{60715, 101}}; // after the maturity
    ASSERT_EQ(PriceToWorst(s, Bond(960301, 50715, 'M'), 7.5, late, rows, worst), Status::Ok);
    EXPECT_EQ(rows[0].Result, Status::BadDates);
    EXPECT_EQ(worst, 1);
}

// What BondCalc's working record held: the worked values of the bond arithmetic.
TEST(Workings, ShowTheScheduleFormulaAndRounding) {
    struct Case {
        PackedDate settle, redemption, accrual;
        char cls, solve;
        double yield, price;
        PackedDate prev, next;
        double accruedDays, periodDays, accrualDays;
        const char* basis;
        const char* periods;
        bool onePeriod;
        const char* unrounded; // 5 decimals
        const char* result;    // the solved price or yield
        const char* accrued;
    } cases[] = {
        {960301, 50715, 960115, 'M', 'P', 7.5, 0, 960115, 960715, 46, 180, 46, "30/360", "18.7444",
         false, "103.30905", "103.309", "10.22"},
        {960301, 50715, 960115, 'G', 'P', 7.5, 0, 960115, 960715, 46, 182, 46, "Actual/Actual",
         "18.7473", false, "103.30950", "103.309501", "10.11"},
        {960301, 50715, 960115, 'A', 'P', 7.5, 0, 960115, 960715, 46, 180, 46, "30/360", "18.7444",
         false, "103.30905", "103.309053", "10.22"},
        {960301, 50715, 960115, 'M', 'Y', 0, 103.309, 960115, 960715, 46, 180, 46, "30/360",
         "18.7444", false, "7.50001", "7.500", "10.22"},
        {960301, 960715, 960115, 'M', 'P', 7.5, 0, 960115, 960715, 46, 180, 46, "30/360", "0.7444",
         true, "100.15329", "100.153", "10.22"},
        {960301, 50715, 951201, 'M', 'P', 7.5, 0, 960115, 960715, 46, 180, 90, "30/360", "18.7444",
         false, "103.30905", "103.309", "20.00"},
        {110, 50715, 990715, 'M', 'P', 7.5, 0, 990715, 1000115, 175, 180, 175, "30/360", "11.0278",
         false, "102.22249", "102.222", "38.89"},
        {950228, 50830, 950228, 'M', 'P', 8, 0, 950228, 950830, 0, 182, 0, "30/360", "21.0000",
         false, "100.00000", "100.000", "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.settle) + " " + c.cls + c.solve);
        EngineState s;
        Workings w;
        const BondTerms b = Bond(c.settle, c.redemption, c.cls, 8, c.accrual);
        ASSERT_EQ(BondWorkings(s, b, c.solve, c.yield, c.price, w), Status::Ok);
        EXPECT_EQ(w.PrevCoupon, c.prev);
        EXPECT_EQ(w.NextCoupon, c.next);
        EXPECT_EQ(w.AccruedDays, c.accruedDays);
        EXPECT_EQ(w.PeriodDays, c.periodDays);
        EXPECT_EQ(w.AccrualDays, c.accrualDays);
        EXPECT_EQ(DayCountName(w.Basis), c.basis);
        EXPECT_EQ(Shown(w.Periods, 4), c.periods);
        EXPECT_EQ(w.OnePeriod, c.onePeriod);
        EXPECT_EQ(Shown(w.Unrounded, 5), c.unrounded);
        const RoundingRule rule = BondRounding(c.cls);
        EXPECT_EQ(Shown(c.solve == 'P' ? w.Price : w.Yield,
                        c.solve == 'P' ? rule.PriceDecimals : rule.YieldDecimals),
                  c.result);
        EXPECT_EQ(Shown(w.Accrued, 2), c.accrued);
    }
}

TEST(Workings, RoundingRuleByClass) {
    struct Case {
        char cls;
        int priceDecimals;
        bool truncated;
        int yieldDecimals;
    } cases[] = {{'M', 3, true, 3}, {'A', 6, false, 6}, {'G', 6, false, 6}, {'X', 0, false, 6}};
    for (const Case& c : cases) {
        const RoundingRule r = BondRounding(c.cls);
        EXPECT_EQ(r.PriceDecimals, c.priceDecimals) << c.cls;
        EXPECT_EQ(r.PriceTruncated, c.truncated) << c.cls;
        EXPECT_EQ(r.YieldDecimals, c.yieldDecimals) << c.cls;
    }
}

// The money of the trade: the accrued interest for the whole face, not the
// figure per 1,000 rounded to the cent and multiplied.
TEST(Ticket, BondPrincipalAccruedAndTotal) {
    struct Case {
        PackedDate settle, redemption, accrual;
        char cls;
        double price, face;
        const char *principal, *accrued, *total;
    } cases[] = {
        {960301, 50715, 960115, 'M', 103.309, kTicketFace, "1033090.00", "10222.22", "1043312.22"},
        {960301, 50715, 960115, 'G', 103.309501, kTicketFace, "1033095.01", "10109.89",
         "1043204.90"},
        {960301, 50715, 951201, 'M', 103.309, kTicketFace, "1033090.00", "20000.00", "1053090.00"},
        {110, 50715, 990715, 'M', 101.904, 250000, "254760.00", "9722.22", "264482.22"},
        {960301, 50715, 960115, 'A', 99.995, 1000, "999.95", "10.22", "1010.17"},
        {960301, 50715, 960115, 'M', 103.309, -5000, "-5165.45", "-51.11", "-5216.56"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.settle) + " " + c.cls);
        EngineState s;
        Ticket t;
        ASSERT_EQ(
            BondTicket(s, Bond(c.settle, c.redemption, c.cls, 8, c.accrual), c.price, c.face, t),
            Status::Ok);
        EXPECT_EQ(t.Face, c.face);
        EXPECT_EQ(Shown(t.Principal, 2), c.principal);
        EXPECT_EQ(Shown(t.Accrued, 2), c.accrued);
        EXPECT_EQ(Shown(t.Total, 2), c.total);
    }
}

// For 1,000 of face the ticket's accrued interest is the window's display.
TEST(Ticket, PerThousandIsBondCalcsAccrued) {
    const PackedDate settles[] = {960301, 960115, 961231, 110, 970110, 60731};
    for (const PackedDate settle : settles)
        for (const char cls : {'M', 'A', 'G'}) {
            SCOPED_TRACE(std::to_string(settle) + " " + cls);
            EngineState s;
            const PackedDate accrual = PrevCouponDate(s, settle, 50831);
            const BondTerms b = Bond(settle, 50831, cls, 7.25, accrual);
            double yield = 6, price = 0, currentYield = 0, accrued = 0, duration = 0;
            ASSERT_EQ(BondCalc(s, b.Settle, b.Coupon, b.Redemption, 100, b.Accrual, 'P', cls, yield,
                               price, currentYield, accrued, duration),
                      Status::Ok);
            Ticket t;
            ASSERT_EQ(BondTicket(s, b, price, 1000, t), Status::Ok);
            EXPECT_EQ(Shown(t.Accrued, 2), Shown(accrued, 2));
        }
}

TEST(Ticket, RefusesWhatItCannotPrice) {
    EngineState s;
    Ticket t{1, 2, 3, 4};
    EXPECT_EQ(BondTicket(s, Bond(960301, 50715, 'M'), 0, kTicketFace, t), Status::BadPrice);
    EXPECT_EQ(BondTicket(s, Bond(960301, 960301, 'M'), 100, kTicketFace, t), Status::BadDates);
    EXPECT_EQ(BondTicket(s, Bond(960301, 50715, 'M'), 100, 1e300, t), Status::OutOfRange);
    EXPECT_EQ(t.Total, 4);
}

// 100 less 0.25 for each full year from settlement to maturity.
TEST(DeMinimis, ThresholdAndFlag) {
    struct Case {
        PackedDate settle, maturity;
        double price;
        int years;
        const char* threshold;
        bool below;
    } cases[] = {
        {960301, 50715, 97.5, 9, "97.750", true},
        {960301, 50715, 97.75, 9, "97.750", false}, // on it is not below
        {960301, 50301, 99, 9, "97.750", false},    // the ninth year is full on the day
        {960301, 50228, 97.9, 8, "98.000", true},   // a day short of it
        {960229, 970228, 99.99, 0, "100.000", true},
        {960301, 960901, 0, 0, "100.000", false}, // no price given
        {980601, 30601, 98, 5, "98.750", true},   // across the century
        {960301, 951231, 60, 99, "75.250", true}, // a two-digit year before settlement
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.settle) + " to " + std::to_string(c.maturity));
        Threshold t;
        ASSERT_EQ(DeMinimis(c.settle, c.maturity, c.price, t), Status::Ok);
        EXPECT_EQ(t.FullYears, c.years);
        EXPECT_EQ(Shown(t.Price, 3), c.threshold);
        EXPECT_EQ(t.Below, c.below);
    }
    Threshold t{7, 7, true};
    EXPECT_EQ(DeMinimis(960301, 960301, 97, t), Status::BadDates);
    EXPECT_EQ(DeMinimis(960230, 50715, 97, t), Status::BadDates);
    EXPECT_EQ(t.FullYears, 7);
}

// BillCalc's two rates beside the bond-equivalent yield: simple interest on
// a 365-day year up to 182 days, the half-year compounded beyond.
TEST(Bill, EquivalentYieldBesideBillCalcsRates) {
    struct Case {
        PackedDate settle, maturity;
        double price;
        const char *days, *rate, *yield, *equivalent;
    } cases[] = {
        {960301, 960530, 98.75, "90", "5.000", "5.063291", "5.133615"},
        {960301, 970301, 94.9305556, "365", "5.000", "5.267008", "5.270710"},
        {960301, 960830, 97.5, "182", "4.945", "5.071851", "5.142294"},
        {960301, 960831, 97.5, "183", "4.918", "5.044136", "5.113836"},
        {991201, 1130, 95, "365", "4.932", "5.191060", "5.195670"}, // into the next century
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.settle) + " to " + std::to_string(c.maturity));
        EngineState s;
        BillFigures f;
        ASSERT_EQ(BillYields(s, c.settle, c.maturity, c.price, f), Status::Ok);
        EXPECT_EQ(Shown(f.Days, 0), c.days);
        EXPECT_EQ(Shown(f.DiscountRate, 3), c.rate);
        EXPECT_EQ(Shown(f.Yield, 6), c.yield);
        EXPECT_EQ(Shown(f.EquivalentYield, 6), c.equivalent);
    }
    EngineState s;
    BillFigures f{1, 2, 3, 4};
    EXPECT_EQ(BillYields(s, 960301, 960530, 0, f), Status::BadPrice);
    EXPECT_EQ(BillYields(s, 960301, 960301, 98, f), Status::BadDates);
    EXPECT_EQ(f.Days, 1);
}

// NoteCalc's worked values with their day counts, and the money for a face.
TEST(Note, DaysBasisAndAmounts) {
    struct Case {
        char cls;
        double price;
        double dsm, dim, dis;
        const char *basis, *yearDays, *yield, *accrued, *principal, *accruedAmount, *total;
    } cases[] = {
        {'N', 100.166, 134, 180, 46, "30/360", "360", "5.503", "7.6667", "1001660.00", "7666.67",
         "1009326.67"},
        {'O', 100.169, 136, 182, 46, "Actual/360", "360", "5.501", "7.6667", "1001690.00",
         "7666.67", "1009356.67"},
        {'P', 100.167, 136, 182, 46, "Actual/365", "365", "5.501", "7.5616", "1001670.00",
         "7561.64", "1009231.64"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        EngineState s;
        NoteFigures f;
        ASSERT_EQ(NoteTicket(s, 960301, 6, 960715, 960115, c.cls, c.price, kTicketFace, f),
                  Status::Ok);
        EXPECT_EQ(f.SettleToMaturity, c.dsm);
        EXPECT_EQ(f.IssueToMaturity, c.dim);
        EXPECT_EQ(f.IssueToSettle, c.dis);
        EXPECT_EQ(DayCountName(f.Basis), c.basis);
        EXPECT_EQ(Shown(f.YearDays, 0), c.yearDays);
        EXPECT_EQ(Shown(f.Yield, 3), c.yield);
        EXPECT_EQ(Shown(f.Accrued, 4), c.accrued);
        EXPECT_EQ(Shown(f.Amounts.Principal, 2), c.principal);
        EXPECT_EQ(Shown(f.Amounts.Accrued, 2), c.accruedAmount);
        EXPECT_EQ(Shown(f.Amounts.Total, 2), c.total);
    }
    EngineState s;
    NoteFigures f;
    f.Yield = -1;
    EXPECT_EQ(NoteTicket(s, 960301, 6, 960715, 960115, 'X', 100, kTicketFace, f),
              Status::BadLetter);
    EXPECT_EQ(NoteTicket(s, 960301, 6, 960715, 960115, 'N', 0, kTicketFace, f), Status::BadPrice);
    EXPECT_EQ(NoteTicket(s, 960715, 6, 960715, 960115, 'N', 100, kTicketFace, f), Status::BadDates);
    EXPECT_EQ(f.Yield, -1);
}

// Every entry, on the first example and its relatives, without the heap.
TEST(Entries, AllocateNothing) {
    EngineState s;
    const BondTerms b = Bond(960301, 50715, 'M', 8, 960115);
    CashFlow flows[kMaxCashFlows];
    const CallRow calls[] = {{10715, 102}, {990715, 101}};
    ToDateRow rows[3];
    RiskFigures r;
    Workings w;
    Ticket t;
    Threshold th;
    BillFigures bf;
    NoteFigures nf;
    int n = 0;
    // The counter counts: one allocation through a pointer the optimiser cannot see through.
    void* (*volatile allocate)(std::size_t) = ::operator new;
    gCountAllocations = true;
    ::operator delete(allocate(8));
    gCountAllocations = false;
    ASSERT_EQ(gAllocations.exchange(0), 1);
    gCountAllocations = true;
    const Status results[] = {
        BondCashFlowCount(s, b, n),
        BondCashFlows(s, b, flows, n),
        BondRisk(s, b, 7.5, r),
        YieldToWorst(s, b, 103.309, calls, rows, n),
        PriceToWorst(s, b, 7.5, calls, rows, n),
        BondWorkings(s, b, 'Y', 0, 103.309, w),
        BondTicket(s, b, 103.309, kTicketFace, t),
        DeMinimis(960301, 50715, 97.5, th),
        BillYields(s, 960301, 970301, 94.9305556, bf),
        NoteTicket(s, 960301, 6, 960715, 960115, 'N', 100.166, kTicketFace, nf),
    };
    gCountAllocations = false;
    EXPECT_EQ(gAllocations, 0);
    for (const Status st : results)
        EXPECT_EQ(st, Status::Ok);
}

} // namespace
