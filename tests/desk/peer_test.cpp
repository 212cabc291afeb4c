// SPDX-License-Identifier: MIT
// Risk of the bond on the desk on other terms against QuantLib: an odd first
// period and annual coupons, each a FixedRateBond on the same schedule, its
// yield compounded at the bond's frequency. Tolerance: relative 1e-9, the
// rounding of sums of a few dozen terms.
#include "desk_terms.h"

#include <ql/instruments/bonds/fixedratebond.hpp>
#include <ql/interestrate.hpp>
#include <ql/pricingengines/bond/bondfunctions.hpp>
#include <ql/settings.hpp>
#include <ql/time/calendars/nullcalendar.hpp>
#include <ql/time/daycounters/actualactual.hpp>
#include <ql/time/daycounters/thirty360.hpp>
#include <ql/time/schedule.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace orvane::test {
namespace {

namespace ql = QuantLib;

ql::Date QlDate(std::int32_t n) {
    return {static_cast<ql::Day>(n % 100), static_cast<ql::Month>(n / 100 % 100), n / 10000};
}

TEST(DeskPeer, RiskOnOtherTermsAgainstQuantLib) {
    struct Case {
        const char* name;
        Entered bond;
        desk::SecurityTerms terms;
    } cases[] = {
        // the long first coupon of 6/15/27, from a dated date of 10/15/26; 30/360
        {"odd first",
         {261228, 4.75, 360615, 4.6, {}},
         {.Dated = 20261015, .FirstCoupon = 20270615}},
        // annual coupons on actual days (ISMA: whole periods after the first fraction)
        {"annual",
         {200817, 2.5, 350630, 1.75, {}},
         {.Frequency = 1, .DayBasis = Basis::ActualActual}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        desk::Terms t = OnMain(kCorporate, c.bond);
        t.Security = c.terms;
        const desk::Analysis a = desk::Analyse(t, kTicketFace);
        ASSERT_TRUE(a.Ready());
        ASSERT_EQ(a.risk.maturity.result, Status::Ok);
        const RiskFigures& r = a.risk.maturity.figures;

        const Security& s = a.terms.security;
        const auto f = static_cast<ql::Frequency>(s.Frequency);
        const ql::DayCounter dc = s.DayBasis == Basis::ActualActual
                                      ? ql::DayCounter(ql::ActualActual(ql::ActualActual::ISMA))
                                      : ql::DayCounter(ql::Thirty360(ql::Thirty360::BondBasis));
        const ql::Date settle = QlDate(s.Settlement);
        ql::Settings::instance().evaluationDate() = settle;
        const ql::Date start = s.Issue ? QlDate(s.Issue) : settle - ql::Period(1, ql::Years);
        const ql::Date first = s.FirstCoupon ? QlDate(s.FirstCoupon) : ql::Date();
        const ql::Schedule schedule(start, QlDate(s.Maturity), ql::Period(f), ql::NullCalendar(),
                                    ql::Unadjusted, ql::Unadjusted, ql::DateGeneration::Backward,
                                    false, first);
        const ql::FixedRateBond bond(0, 100.0, schedule, std::vector<ql::Rate>{s.Rate / 100}, dc);
        const ql::InterestRate rate(*t.Main.Yield / 100, dc, ql::Compounded, f);
        const double full = ql::BondFunctions::dirtyPrice(bond, rate, settle);
        auto near = [](double mine, double peer) {
            EXPECT_NEAR(mine, peer, 1e-9 * std::fabs(peer));
        };
        near(r.FullPrice, full);
        near(r.Macaulay, ql::BondFunctions::duration(bond, rate, ql::Duration::Macaulay, settle));
        near(r.Modified, ql::BondFunctions::duration(bond, rate, ql::Duration::Modified, settle));
        near(r.Convexity, ql::BondFunctions::convexity(bond, rate, settle));
        near(r.Dv01, r.Modified * full / 1000);
        near(*a.terms.accrued, ql::BondFunctions::accruedAmount(bond, settle));
    }
}

} // namespace
} // namespace orvane::test
