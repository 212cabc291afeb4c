// SPDX-License-Identifier: MIT
// The risk of a coupon security: against QuantLib's BondFunctions on a
// FixedRateBond with the same schedule, where QuantLib's times and amounts are
// the formulas' (Actual/Actual as ISMA counts it, 30/360 on coupon days up to
// the 28th; regular periods of every frequency, odd first periods short and
// long, an odd last one and the final regular period, every payment
// discounted at compound interest at the coupon frequency on both sides);
// against the engine's own price where that compounds too, by differences;
// and the C entry: DV01 per 100, refused where the price is.
#include "orvane/engine.h"
#include "orvane/security.hpp"
#include "orvane/security_analysis.hpp"
#include "orvane_test/draw.hpp"
#include "orvane_test/securities.hpp"

#include <ql/instruments/bonds/fixedratebond.hpp>
#include <ql/interestrate.hpp>
#include <ql/pricingengines/bond/bondfunctions.hpp>
#include <ql/settings.hpp>
#include <ql/time/calendars/nullcalendar.hpp>
#include <ql/time/daycounters/actualactual.hpp>
#include <ql/time/daycounters/thirty360.hpp>
#include <ql/time/schedule.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace ql = QuantLib;
using namespace orvane;
using orvane::test::Sec;

ql::Date QlDate(std::int32_t n) {
    return {static_cast<ql::Day>(n % 100), static_cast<ql::Month>(n / 100 % 100), n / 10000};
}

struct RiskCase {
    Security security;
    double yield;
    Shape shape;
};

constexpr DayBasis kActAct = DayBasis::ActualActual, k30 = DayBasis::Thirty360Us,
                   k30E = DayBasis::Thirty360European;

const RiskCase kPeerCases[] = {
    // regular coupons of every frequency
    {Sec(20240210, 20340115, 12, kActAct, 5.25), 4.8, Shape::Regular},
    {Sec(20230620, 20480115, 12, k30, 4.125), 5.9, Shape::Regular},
    {Sec(20240510, 20311115, 4, kActAct, 6.5), 7.25, Shape::Regular},
    {Sec(20240510, 20311115, 4, k30E, 6.5), 7.25, Shape::Regular},
    {Sec(20080215, 20380515, 2, kActAct, 5.75), 6.5, Shape::Regular},
    {Sec(20080215, 20171115, 2, k30, 0), 6.5, Shape::Regular}, // zero coupon
    {Sec(20200817, 20350610, 1, kActAct, 2.5), 1.75, Shape::Regular},
    {Sec(20200817, 20350610, 1, kActAct, 2.5), -0.5, Shape::Regular}, // below zero
    // the final regular period, compounded as the rest
    {Sec(20240315, 20240610, 4, kActAct, 6), 5, Shape::LastPeriod},
    {Sec(20240301, 20240815, 2, k30, 8), 7.5, Shape::LastPeriod},
    // odd first periods, short and long
    {Sec(20081111, 20210301, 2, kActAct, 7.85, 20081015, 20090301), 6.25, Shape::OddFirstShort},
    {Sec(20081111, 20210301, 2, k30, 7.85, 20081015, 20090301), 6.25, Shape::OddFirstShort},
    {Sec(20240115, 20340620, 4, kActAct, 5, 20231228, 20240320), 4.5, Shape::OddFirstShort},
    {Sec(20081111, 20210301, 2, kActAct, 7.85, 20080825, 20090301), 6.25, Shape::OddFirstLong},
    {Sec(20240405, 20290515, 2, kActAct, 3, 20230920, 20240515), 4, Shape::OddFirstLong},
    {Sec(20240405, 20290515, 12, k30, 3, 20240110, 20240515), 4, Shape::OddFirstLong},
    // an odd last period shorter than a regular one
    {Sec(20080220, 20080615, 2, kActAct, 3.75, 0, 0, 20080115), 4.05, Shape::OddLastShort},
    {Sec(20240301, 20240510, 4, kActAct, 6, 0, 0, 20240215), 5.5, Shape::OddLastShort},
};

ql::DayCounter PeerDayCount(DayBasis b) {
    if (b == kActAct)
        return ql::ActualActual(ql::ActualActual::ISMA);
    return ql::Thirty360(b == k30 ? ql::Thirty360::USA : ql::Thirty360::European);
}

// The schedule the security's layout steps: back from the maturity (from the
// first coupon to the dated date for an odd first period), forward to the
// last coupon of an odd last one; a year of regular periods before the
// settlement keeps every period that matters regular.
ql::Schedule PeerSchedule(const Security& s) {
    const ql::Period tenor(static_cast<ql::Frequency>(s.Frequency));
    const ql::Date maturity = QlDate(s.Maturity);
    if (s.FirstCoupon != 0)
        return ql::Schedule(QlDate(s.Issue), maturity, tenor, ql::NullCalendar(), ql::Unadjusted,
                            ql::Unadjusted, ql::DateGeneration::Backward, false,
                            QlDate(s.FirstCoupon));
    if (s.LastCoupon != 0) {
        const ql::Date last = QlDate(s.LastCoupon);
        return ql::Schedule(last - ql::Period(1, ql::Years), maturity, tenor, ql::NullCalendar(),
                            ql::Unadjusted, ql::Unadjusted, ql::DateGeneration::Forward, false,
                            ql::Date(), last);
    }
    return ql::Schedule(QlDate(s.Settlement) - ql::Period(1, ql::Years), maturity, tenor,
                        ql::NullCalendar(), ql::Unadjusted, ql::Unadjusted,
                        ql::DateGeneration::Backward, false);
}

bool Compound(Shape s) {
    return s == Shape::Regular || s == Shape::OddFirstShort || s == Shape::OddFirstLong;
}

// Tolerance: relative 1e-9, the double rounding of sums of a few hundred
// terms. QuantLib's basis-point value is the change per 100 for a rise of
// 1 bp with its sign, and adds 0.5 x (convexity / 100) x price x (1 bp)^2 to
// the first-order figure, DV01 (per 1,000 of face here, as BondRisk's).
TEST(SecurityRisk, AgainstQuantLib) {
    for (const RiskCase& c : kPeerCases) {
        const Security& s = c.security;
        SCOPED_TRACE(std::to_string(s.Settlement) + " to " + std::to_string(s.Maturity) + " at " +
                     std::to_string(c.yield));
        SecurityLayout l;
        ASSERT_EQ(LayOut(s, l), Status::Ok);
        ASSERT_EQ(l.Form, c.shape);
        RiskFigures r;
        ASSERT_EQ(SecurityRisk(s, c.yield, r), Status::Ok);

        const ql::Date settle = QlDate(s.Settlement);
        ql::Settings::instance().evaluationDate() = settle;
        const ql::DayCounter dc = PeerDayCount(s.Basis);
        const ql::FixedRateBond bond(0, 100.0, PeerSchedule(s),
                                     std::vector<ql::Rate>{s.Coupon / 100}, dc);
        const ql::InterestRate rate(c.yield / 100, dc, ql::Compounded,
                                    static_cast<ql::Frequency>(s.Frequency));
        const double full = ql::BondFunctions::dirtyPrice(bond, rate, settle);
        const double convexity = ql::BondFunctions::convexity(bond, rate, settle);
        const double bpv = ql::BondFunctions::basisPointValue(bond, rate, settle);
        auto near = [](double engine, double peer) {
            EXPECT_NEAR(engine, peer, 1e-9 * std::fabs(peer) + 1e-12);
        };
        near(r.FullPrice, full);
        near(r.Macaulay, ql::BondFunctions::duration(bond, rate, ql::Duration::Macaulay, settle));
        near(r.Modified, ql::BondFunctions::duration(bond, rate, ql::Duration::Modified, settle));
        near(r.Convexity, convexity);
        near(r.Dv01 / 10 - 0.5 * convexity / 100 * full * 1e-8, -bpv);
        if (Compound(c.shape)) { // the price discounts as the risk does
            double price = 0, accrued = 0;
            ASSERT_EQ(SecurityPrice(s, c.yield, price, accrued), Status::Ok);
            near(price + accrued, r.FullPrice);
        }
    }
}

// The compound shapes on every basis against the engine's own price, by
// central differences 1e-4 % apart: modified duration x full price is the
// fall of price + accrued, convexity x full price the fall of modified
// duration x full price. Relative 1e-7: the doubles' rounding over the step.
TEST(SecurityRisk, DerivativesOfThePrice) {
    const RiskCase cases[] = {
        {Sec(20240210, 20540131, 12, kActAct, 5.25), 4.8, Shape::Regular},
        {Sec(20230620, 20480131, 2, k30, 4.125), 5.9, Shape::Regular},
        {Sec(20230620, 20480131, 1, DayBasis::Actual360, 4.125), 5.9, Shape::Regular},
        {Sec(20230620, 20250228, 4, DayBasis::Actual365, 9), 0.25, Shape::Regular},
        {Sec(20081111, 20210301, 2, DayBasis::Actual365, 7.85, 20081015, 20090301), 6.25,
         Shape::OddFirstShort},
        {Sec(20081111, 20210301, 4, k30E, 7.85, 20071015, 20090301), 6.25, Shape::OddFirstLong},
    };
    constexpr double h = 1e-4; // percent
    for (const RiskCase& c : cases) {
        const Security& s = c.security;
        SCOPED_TRACE(std::to_string(s.Settlement) + " to " + std::to_string(s.Maturity));
        SecurityLayout l;
        ASSERT_EQ(LayOut(s, l), Status::Ok);
        ASSERT_EQ(l.Form, c.shape);
        RiskFigures at, up, down;
        ASSERT_EQ(SecurityRisk(s, c.yield, at), Status::Ok);
        ASSERT_EQ(SecurityRisk(s, c.yield + h, up), Status::Ok);
        ASSERT_EQ(SecurityRisk(s, c.yield - h, down), Status::Ok);
        double pUp, aUp, pDown, aDown;
        ASSERT_EQ(SecurityPrice(s, c.yield + h, pUp, aUp), Status::Ok);
        ASSERT_EQ(SecurityPrice(s, c.yield - h, pDown, aDown), Status::Ok);
        const double slope = ((pDown + aDown) - (pUp + aUp)) / (2 * h / 100);
        EXPECT_NEAR(at.Modified * at.FullPrice, slope, 1e-7 * slope);
        const double bend =
            (down.Modified * down.FullPrice - up.Modified * up.FullPrice) / (2 * h / 100);
        EXPECT_NEAR(at.Convexity * at.FullPrice, bend, 1e-7 * bend);
        EXPECT_DOUBLE_EQ(at.Dv01, at.Modified * at.FullPrice / 1000);
        EXPECT_DOUBLE_EQ(at.Modified, at.Macaulay / (1 + c.yield / 100 / s.Frequency));
    }
}

// The risk with every payment discounted by its own exponential, in long
// double from the payments SecurityCashFlows lists, as SecurityRisk worked it
// before it stepped its discounts from one payment to the next: at each
// payment's time as listed (a double), or at the first one's plus k periods
// (exactly the schedule's, as the steps count).
RiskFigures EachPaymentsOwnExponential(const Security& s, double yield, bool listedTimes) {
    using ld = long double;
    int count = 0;
    EXPECT_EQ(SecurityCashFlowCount(s, count), Status::Ok);
    std::vector<CashFlow> flows(static_cast<std::size_t>(count));
    EXPECT_EQ(SecurityCashFlows(s, flows, count), Status::Ok);
    const ld r = static_cast<ld>(yield) / 100 / s.Frequency, f = s.Frequency;
    ld pv = 0, tpv = 0, ttpv = 0;
    for (std::size_t k = 0; k < flows.size(); ++k) {
        const ld t = flows[k].Periods,
                 discountedAt = listedTimes ? t : static_cast<ld>(flows[0].Periods) + k;
        const ld v = (static_cast<ld>(flows[k].Interest) + flows[k].Principal) *
                     std::exp(-std::log1p(r) * discountedAt);
        pv += v;
        tpv += t * v;
        ttpv += t * (t + 1) * v;
    }
    const ld macaulay = tpv / pv / f, modified = macaulay / (1 + r);
    return {static_cast<double>(pv), static_cast<double>(macaulay), static_cast<double>(modified),
            static_cast<double>(ttpv / pv / (f * f * (1 + r) * (1 + r))),
            static_cast<double>(modified * pv * 10 / 10000)};
}

// How many doubles apart a and b are.
double UlpsApart(double a, double b) {
    const double big = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) / (std::nextafter(big, INFINITY) - big);
}

// SecurityRisk's stepped discounts beside each payment's own exponential, on
// long schedules (1,200 monthly or quarterly coupons, a settlement 1,198.5
// periods before the first coupon of a long odd first period, the longest
// schedules the dates allow) and on seeded mixed securities of up to 1,200
// periods, at yields from below zero to far above the coupon: every figure
// within 4 doubles of the exponential at the schedule's times. Within 4
// doubles too of the exponential at the listed times, the risk as it was
// worked before, but for the longest schedules and yields of 40 % and more,
// where the listed times' own rounding to double (some 1e-13 periods at
// 1,200) moves that one by more. A discount that drifts from step to step (a
// step rounded to double, a long schedule stepped with no exponential along
// the way) or an exponential off the schedule's time is well past 4.
TEST(SecurityRisk, SteppedDiscountsAsEachPaymentsOwnExponential) {
    constexpr double kUlps = 4;
    std::vector<Security> securities = {
        Sec(20240210, 21240210, 12, kActAct, 5.25),                  // 1,200 monthly coupons
        Sec(20240229, 21240229, 12, k30, 0),                         // month ends, zero coupon
        Sec(20240115, 23240115, 4, DayBasis::Actual365, 7),          // 1,200 quarterly
        Sec(20240115, 21240201, 12, kActAct, 4, 20240110, 20240201), // odd first, short
        // settled at the start of an odd first period of 1,199 quasi-coupon
        // periods: 1,201 payments, the first 1,198.5 periods away
        Sec(19240415, 21240301, 12, k30E, 4, 19240401, 20240301),
        Sec(20240115, 99991215, 12, DayBasis::Actual360, 3.5), // 95,711 monthly
        Sec(20240115, 99990615, 1, kActAct, 1.5),              // 7,976 annual
    };
    const std::size_t longest = securities.size() - 2;
    for (const Security& s : securities) {
        SecurityLayout l;
        ASSERT_EQ(LayOut(s, l), Status::Ok) << s.Maturity;
    }
    test::Draw draw(18);
    for (int i = 0; i < 400; ++i) {
        OrvSecurity c = test::MixedSecurity(draw);
        if (c.firstCoupon == 0 && c.lastCoupon == 0) // regular: up to 1,200 periods
            c.maturity = civil::ToNumber(civil::AddMonths(civil::FromNumber(c.settlement),
                                                          draw.Int(1, 1200) * (12 / c.frequency),
                                                          civil::MonthDay::Clamped));
        Security s = Sec(c.settlement, c.maturity, c.frequency, *SpreadsheetBasis(c.basis), c.rate,
                         c.issue, c.firstCoupon, c.lastCoupon);
        s.RedemptionValue = c.redemption;
        securities.push_back(s);
    }
    const double yields[] = {-0.9, -0.01, 0, 1e-6, 0.5, 4.8, 12, 40, 150};
    int compared = 0;
    for (std::size_t i = 0; i < securities.size(); ++i) {
        const Security& s = securities[i];
        for (const double y : yields) {
            RiskFigures stepped;
            if (SecurityRisk(s, y, stepped) != Status::Ok)
                continue;
            SCOPED_TRACE(std::to_string(s.Settlement) + " to " + std::to_string(s.Maturity) +
                         ", frequency " + std::to_string(s.Frequency) + ", at " +
                         std::to_string(y));
            const RiskFigures exact = EachPaymentsOwnExponential(s, y, false),
                              listed = EachPaymentsOwnExponential(s, y, true);
            const bool longestSchedule = i == longest || i == longest + 1;
            const bool asBefore = !longestSchedule && y < 40;
            for (const auto& [a, b, c] : {
                     std::tuple{stepped.FullPrice, exact.FullPrice, listed.FullPrice},
                     std::tuple{stepped.Macaulay, exact.Macaulay, listed.Macaulay},
                     std::tuple{stepped.Modified, exact.Modified, listed.Modified},
                     std::tuple{stepped.Convexity, exact.Convexity, listed.Convexity},
                     std::tuple{stepped.Dv01, exact.Dv01, listed.Dv01},
                 }) {
                EXPECT_LE(UlpsApart(a, b), kUlps) << a << " beside " << b;
                if (asBefore) {
                    EXPECT_LE(UlpsApart(a, c), kUlps) << a << " beside " << c << " as before";
                }
            }
            ++compared;
        }
    }
    EXPECT_GT(compared, 3000); // most of the draws are figures
}

// The C entry: SecurityRisk's figures with DV01 per 100, and refused, with
// nothing written, where OrvSecurityPrice refuses at that yield: a frequency
// or basis not listed, dates out of order, a rate below zero, a yield of -100 %
// a period, a final period discounted below zero at simple interest (which
// the risk's compounding would take), an accrued interest that is no double.
TEST(SecurityRisk, TheCEntry) {
    const Security good = Sec(20240210, 20340115, 12, kActAct, 5.25);
    const OrvSecurity goodC = test::ToC(good);
    OrvContext ctx;
    OrvRisk r{};
    ASSERT_EQ(OrvSecurityRisk(&ctx, &goodC, 4.8, &r), ORV_OK);
    RiskFigures cpp;
    ASSERT_EQ(SecurityRisk(good, 4.8, cpp), Status::Ok);
    EXPECT_EQ(r.fullPrice, cpp.FullPrice);
    EXPECT_EQ(r.modified, cpp.Modified);
    EXPECT_EQ(r.dv01, cpp.Dv01 / 10);

    Security frequency = good, dates = good, rate = good;
    frequency.Frequency = 3;
    dates.Maturity = 20240210;
    rate.Coupon = -1;
    const struct {
        Security s;
        double yield;
        int status;
    } cases[] = {
        {frequency, 5, ORV_BAD_ARGUMENT},
        {dates, 5, ORV_BAD_DATES},
        {rate, 5, ORV_OUT_OF_RANGE},
        {good, NAN, ORV_OUT_OF_RANGE},
        {good, -1200, ORV_OUT_OF_RANGE},
        // an odd last period of two quasi-coupon periods at -60 % a period
        {Sec(20080220, 20090615, 2, k30, 3.75, 0, 0, 20071015), -120, ORV_OUT_OF_RANGE},
        // seven years accrued of an odd last period: no double, though the full price is
        {Sec(20081111, 20210315, 1, DayBasis::Actual365, 1.7e308, 0, 0, 20010110), 1000,
         ORV_OUT_OF_RANGE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yield);
        const OrvSecurity cs = test::ToC(c.s);
        double price = 0, accrued = 0;
        EXPECT_EQ(OrvSecurityPrice(&ctx, &cs, c.yield, &price, &accrued), c.status);
        OrvRisk out{1, 2, 3, 4, 5};
        const OrvRisk before = out;
        EXPECT_EQ(OrvSecurityRisk(&ctx, &cs, c.yield, &out), c.status);
        EXPECT_EQ(std::memcmp(&out, &before, sizeof out), 0) << "written";
    }
}

} // namespace
