// SPDX-License-Identifier: MIT
// The figures behind the pictures of a bond: the price-yield curve and the
// prices after parallel shifts of the yield. Every price is the calculator's
// own at that yield, or a coupon security's on its own terms.
#include "orvane/curve.hpp"
#include "orvane/security_analysis.hpp"
#include "orvane_test/figures.hpp"
#include "orvane_test/worked.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace orvane;
using namespace orvane::test;

double CalcPrice(const BondTerms& b, double yield) {
    BondResult r;
    EXPECT_EQ(BondCalc(b, BondSolve::Price, {.Yield = yield}, r), Status::Ok);
    return r.Figures.Price;
}

// Sixty-one yields ten basis points apart around the given one: the middle
// point is the given yield and the calculator's price, every point the price
// typed at its yield, the price falling as the yield rises.
TEST(PriceYieldCurve, IsTheCalculatorsPriceAtEachYield) {
    struct Case {
        char cls;
        double yield;
        const char *first, *middle, *last; // yields as shown with 3 decimals
        const char* price;                 // at the middle yield
    } cases[] = {
        {'M', 7.5, "4.500", "7.500", "10.500", "103.309"},
        {'A', 7.5, "4.500", "7.500", "10.500", "103.309053"},
        {'G', 7.5, "4.500", "7.500", "10.500", "103.309501"},
        {'M', 1.0, "-2.000", "1.000", "4.000", "162.474"}, // PRICE: 162.47428...
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.cls) + " at " + std::to_string(c.yield));
        const BondTerms b = FirstExample(c.cls);
        std::vector<CurvePoint> points(61);
        ASSERT_EQ(PriceYieldCurve(b, c.yield, 10, points), Status::Ok);
        EXPECT_EQ(Shown(points.front().Yield, 3), c.first);
        EXPECT_EQ(points[30].Yield, c.yield);
        EXPECT_EQ(Shown(points[30].Yield, 3), c.middle);
        EXPECT_EQ(Shown(points.back().Yield, 3), c.last);
        EXPECT_EQ(Shown(points[30].Price, b.Class.Price->Places), c.price);
        for (std::size_t k = 0; k < points.size(); ++k) {
            ASSERT_EQ(points[k].Result, Status::Ok) << k;
            EXPECT_EQ(points[k].Price, CalcPrice(b, points[k].Yield)) << k;
            EXPECT_EQ(Shown(points[k].Yield - c.yield, 3),
                      Shown((static_cast<double>(k) - 30) / 10, 3));
            if (k > 0) {
                EXPECT_LT(points[k].Price, points[k - 1].Price) << k;
            }
        }
    }
}

// Over a call schedule each point is the lowest price to any of its dates:
// the call's below the yield at which the two cross, the maturity's above.
TEST(PriceYieldCurve, ToWorstTakesTheLowerPriceAtEachYield) {
    const BondTerms b = FirstExample('A');
    BondTerms toCall = b;
    toCall.Redemption = kCallDate;
    toCall.RedemptionValue = kCallPrice;
    const CallRow calls[] = {{kCallDate, kCallPrice}};
    std::vector<CurvePoint> worst(61), maturity(61);
    ASSERT_EQ(PriceToWorstCurve(b, calls, kYield, 10, worst), Status::Ok);
    ASSERT_EQ(PriceYieldCurve(b, kYield, 10, maturity), Status::Ok);
    bool callWorst = false, maturityWorst = false;
    for (std::size_t k = 0; k < worst.size(); ++k) {
        const double call = CalcPrice(toCall, worst[k].Yield);
        EXPECT_EQ(worst[k].Yield, maturity[k].Yield);
        EXPECT_EQ(worst[k].Price, std::min(call, maturity[k].Price)) << k;
        callWorst = callWorst || call < maturity[k].Price;
        maturityWorst = maturityWorst || maturity[k].Price < call;
    }
    EXPECT_TRUE(callWorst);
    EXPECT_TRUE(maturityWorst);
}

// A coupon security on its own terms: each point SecurityPrice's, unrounded;
// on the first example's terms PRICE's.
TEST(PriceYieldCurve, OfACouponSecurity) {
    const Security s{.Settlement = 19960301, .Maturity = 20050715, .Coupon = 8};
    std::vector<CurvePoint> points(61);
    ASSERT_EQ(PriceYieldCurve(s, kYield, 10, points), Status::Ok);
    EXPECT_EQ(Shown(points.front().Price, 9), "126.516003988"); // PRICE: 126.5160039877...
    EXPECT_EQ(Shown(points[30].Price, 9), "103.309053212");     // PRICE: 103.3090532121...
    EXPECT_EQ(Shown(points.back().Price, 9), "85.295602199");   // PRICE: 85.2956021991...
    for (const CurvePoint& p : points) {
        double price = 0, accrued = 0;
        ASSERT_EQ(SecurityPrice(s, p.Yield, price, accrued), Status::Ok);
        EXPECT_EQ(p.Price, price);
    }
    std::array<ShockRow, kShiftsBp.size()> rows;
    ASSERT_EQ(PriceShocks(s, kYield, rows), Status::Ok);
    EXPECT_EQ(Shown(rows.front().At.Price, 9), "110.393623785"); // PRICE: 110.3936237850...
    EXPECT_EQ(Shown(rows.back().At.Price, 9), "96.797898056");   // PRICE: 96.7978980560...
    EXPECT_EQ(rows.front().Change, rows.front().At.Price - points[30].Price);
    EXPECT_EQ(rows[3].Change, 0);

    // To worst over a call on 7/15/2001 at 102: PRICE to the call is 118.10497... at 4.5 %.
    const CallRow calls[] = {{20010715, 102}};
    std::vector<CurvePoint> worst(61);
    ASSERT_EQ(PriceToWorstCurve(s, calls, kYield, 10, worst), Status::Ok);
    EXPECT_EQ(Shown(worst.front().Price, 9), "118.104979399");
    EXPECT_EQ(worst.back().Price, points.back().Price);
}

TEST(PriceYieldCurve, RefusesWhatGivesNoCurve) {
    const BondTerms b = FirstExample();
    std::vector<CurvePoint> points(5, CurvePoint{-1, -1, Status::NoYield});
    EXPECT_EQ(PriceYieldCurve(b, kYield, 0, points), Status::BadArgument);
    EXPECT_EQ(PriceYieldCurve(b, kYield, -10, points), Status::BadArgument);
    EXPECT_EQ(PriceYieldCurve(b, kYield, 10, std::span<CurvePoint>()), Status::BadArgument);
    // Settled after its maturity: the dates' own status.
    EXPECT_EQ(PriceYieldCurve(Bond(960301, 960301, 'A'), kYield, 10, points), Status::BadDates);
    for (const CurvePoint& p : points)
        EXPECT_EQ(p.Price, -1); // nothing written
}

// The shock table: each row the calculator's price at the shifted yield, its
// change from the unshifted price in the class's decimals; a fall in the yield
// gains more than the same rise loses.
TEST(PriceShocks, PriceAndChangeAtEachShift) {
    struct Case {
        char cls;
        int places;
    } cases[] = {{'M', 3}, {'A', 6}, {'G', 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.cls));
        const BondTerms b = FirstExample(c.cls);
        std::array<ShockRow, kShiftsBp.size()> rows;
        ASSERT_EQ(PriceShocks(b, kYield, rows), Status::Ok);
        const double base = CalcPrice(b, kYield);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const ShockRow& r = rows[i];
            SCOPED_TRACE(r.ShiftBp);
            EXPECT_EQ(r.ShiftBp, kShiftsBp[i]);
            ASSERT_EQ(r.At.Result, Status::Ok);
            EXPECT_EQ(Shown(r.At.Yield, 4), Shown(kYield + r.ShiftBp / 100.0, 4));
            EXPECT_EQ(r.At.Price, CalcPrice(b, r.At.Yield));
            EXPECT_EQ(Shown(r.Change, c.places), Shown(r.At.Price - base, c.places));
            EXPECT_EQ(Shown(r.Change, c.places + 3), Shown(r.Change, c.places) + "000");
        }
        EXPECT_EQ(rows[3].Change, 0);
        EXPECT_EQ(rows[3].At.Price, base);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_GT(rows[i].Change, -rows[6 - i].Change) << kShiftsBp[i];
    }
}

TEST(PriceShocks, TheUnshiftedYieldsStatus) {
    std::array<ShockRow, kShiftsBp.size()> rows{};
    rows[0].Change = -7;
    EXPECT_EQ(PriceShocks(Bond(960301, 960301, 'M'), kYield, rows), Status::BadDates);
    EXPECT_EQ(rows[0].Change, -7);
}

} // namespace
