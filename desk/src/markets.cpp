// SPDX-License-Identifier: MIT
// The bond on the desk by the markets' own formulas: each method's price and
// yield, G-33 beside the calculator's municipal arithmetic, the municipal
// yield to worst, and an inflation-protected security at its index ratio.
#include "orvane/desk/markets.h"

#include "bond_on_terms.h"
#include "orvane/desk/dates.h"
#include "orvane/engine.h"
#include "orvane/numeric.hpp"

#include <cmath>

namespace orvane::desk {

static_assert(static_cast<int>(Method::Street) == ORV_METHOD_STREET);
static_assert(static_cast<int>(Method::Treasury) == ORV_METHOD_TREASURY);
static_assert(static_cast<int>(Method::Msrb) == ORV_METHOD_MSRB);

namespace {

// The main window's figure and one of G-33's are one figure before the
// main window rounds: as the Security Terms section compares them.
constexpr double kSamePrice = 1e-9, kSameYield = 1e-8;

bool TreasuryLike(const Security& s) {
    return s.Frequency == 2 && s.Basis == DayBasis::ActualActual && s.LastCoupon == 0;
}

MethodFigures FiguresBy(Method m, bool applies, const Security& s, const MainEntries& main) {
    MethodFigures f;
    f.method = m;
    f.applies = applies;
    if (!applies)
        return f;
    if (main.Yield) {
        double price = 0, accrued = 0;
        f.priced = m == Method::Street     ? SecurityPrice(s, *main.Yield, price, accrued)
                   : m == Method::Treasury ? TreasuryPrice(s, *main.Yield, price, accrued)
                                           : MsrbPrice(s, *main.Yield, price, accrued);
        if (f.priced == Status::Ok) {
            f.price = price;
            f.accrued = accrued;
        }
    }
    if (main.Price) {
        double yield = 0;
        f.yielded = m == Method::Street     ? SecurityYield(s, *main.Price, yield)
                    : m == Method::Treasury ? TreasuryYield(s, *main.Price, yield)
                                            : MsrbYield(s, *main.Price, yield);
        if (f.yielded == Status::Ok)
            f.yield = yield;
    }
    return f;
}

MsrbBeside BesideMain(const BondOnTerms& bond, const MethodFigures& msrb) {
    MsrbBeside b;
    const MainEntries& m = bond.t.Main;
    const BondConvention& c = bond.t.Mode.Convention;
    b.terms = DifferencesOf(bond.t);
    if (bond.t.Security.Dated > m.Settlement)
        b.commencement = bond.t.Security.Dated;
    SecurityLayout layout;
    if (LayOut(bond.security, layout, IssueSettlement::Allowed) == Status::Ok) {
        b.msrbPeriodStart = civil::ToNumber(layout.PrevCoupon);
        b.msrbPeriodEnd = civil::ToNumber(layout.NextCoupon);
        b.msrbPeriodDays = static_cast<double>(CouponDays(
            layout.PrevCoupon, layout.NextCoupon, bond.security.Basis, bond.security.Frequency));
    }
    Workings w;
    if (m.Yield && BondWorkings(bond.main, BondSolve::Price, *m.Yield, 0, w) == Status::Ok) {
        if (c.Price)
            b.mainPrice = w.Price;
        b.mainPriceUnrounded = w.Unrounded;
        const PackedDate redeemed = bond.main.Redemption;
        b.periodStart = FromCenturyScale(w.PrevCoupon, redeemed, m.Maturity);
        b.periodEnd = FromCenturyScale(w.NextCoupon, redeemed, m.Maturity);
        b.mainPeriodDays = w.PeriodDays;
        if (msrb.price) {
            b.priceSameUnrounded = std::abs(w.Unrounded - *msrb.price) <= kSamePrice;
            b.priceAgrees = c.Price && RoundToDecimals(*msrb.price, 1, *c.Price) == b.mainPrice;
        }
    }
    if (m.Price && BondWorkings(bond.main, BondSolve::Yield, 0, *m.Price, w) == Status::Ok) {
        b.mainYield = w.Yield;
        b.mainYieldUnrounded = w.Unrounded;
        if (msrb.yield) {
            b.yieldSameUnrounded = std::abs(w.Unrounded - *msrb.yield) <= kSameYield;
            b.yieldAgrees = RoundToDecimals(*msrb.yield, 1, c.Yield) == b.mainYield;
        }
    }
    return b;
}

// One of the municipal worsts over the schedule's calls: every row worked,
// the rows' dates as the schedule gives them.
Worst MsrbToEachDate(const Security& s, const std::vector<Call>& schedule, bool yields,
                     double given, WorstRule& rule) {
    Worst w;
    w.asked = true;
    const std::span<const Call> calls(schedule.data(), schedule.size() - 1);
    w.rows.resize(schedule.size());
    MsrbWorst worst;
    w.result = yields ? MsrbYieldToWorst(s, calls, given, w.rows, worst)
                      : MsrbPriceToWorst(s, calls, given, w.rows, worst);
    for (std::size_t i = 0; i < schedule.size(); ++i)
        w.rows[i].Date = schedule[i].Date;
    if (w.result == Status::Ok) {
        w.worst = worst.Index;
        rule = worst.Rule;
    }
    return w;
}

MsrbWorstFigures MsrbWorstOf(const Security& s, const MainEntries& m,
                             const std::vector<Call>& schedule, const Freshness& given) {
    MsrbWorstFigures f;
    if (m.Yield)
        f.byPrice = MsrbToEachDate(s, schedule, false, *m.Yield, f.priceRule);
    if (m.Price)
        f.byYield = MsrbToEachDate(s, schedule, true, *m.Price, f.yieldRule);
    f.byPrice.outOfDate = given.yieldOutOfDate;
    f.byYield.outOfDate = given.priceOutOfDate;
    for (std::size_t i = 0; i + 1 < schedule.size(); ++i)
        if (schedule[i].Kind != CallKind::InWhole)
            f.notWeighed.push_back(static_cast<int>(i));
    return f;
}

// YYYYMM of the month `back` months before the date's.
std::int32_t MonthBefore(std::int32_t date, int back) {
    const int months = date / 10000 * 12 + (date / 100 % 100 - 1) - back;
    return months / 12 * 100 + months % 12 + 1;
}

InflationOnDesk InflationOf(const Security& s, const MainEntries& m, const CpiEntries& cpi,
                            const Freshness& given) {
    InflationOnDesk f;
    f.thirdMonth = MonthBefore(m.Settlement, 3);
    f.secondMonth = MonthBefore(m.Settlement, 2);
    f.asked = m.Yield.has_value();
    f.outOfDate = given.yieldOutOfDate;
    if (cpi.threeMonthsBefore && cpi.twoMonthsBefore) {
        double ref = 0;
        f.referenceResult =
            ReferenceCpi(m.Settlement, *cpi.threeMonthsBefore, *cpi.twoMonthsBefore, ref);
        if (f.referenceResult == Status::Ok)
            f.referenceCpi = ref;
    }
    if (!f.asked || !f.referenceCpi || !cpi.datedReference)
        return f;
    InflationFigures figures;
    f.result = InflationPrice(s, *m.Yield, *f.referenceCpi, *cpi.datedReference, figures);
    if (f.result == Status::Ok)
        f.figures = figures;
    return f;
}

} // namespace

bool RefitCpi(CpiEntries& cpi, std::int32_t settlement) {
    if (cpi.forMonth == 0 || cpi.forMonth == settlement / 100)
        return false;
    const bool typed = cpi.threeMonthsBefore || cpi.twoMonthsBefore;
    cpi.threeMonthsBefore.reset();
    cpi.twoMonthsBefore.reset();
    cpi.forMonth = 0;
    return typed;
}

std::optional<Markets> MarketsOf(const Terms& t, const CpiEntries& cpi, const Freshness& given) {
    const MainEntries& m = t.Main;
    if (!m.Coupon || m.Maturity == 0 || (!m.Yield && !m.Price))
        return std::nullopt;
    const BondOnTerms bond(t);
    const Security& s = bond.security;
    Markets k;
    k.treasuryLike = TreasuryLike(s);
    k.municipal = t.Mode.Municipal;
    k.onDatedDate = s.Issue != 0 && s.Issue == s.Settlement;
    k.priceOutOfDate = given.yieldOutOfDate;
    k.yieldOutOfDate = given.priceOutOfDate;
    k.methods = {FiguresBy(Method::Street, true, s, m),
                 FiguresBy(Method::Treasury, k.treasuryLike, s, m),
                 FiguresBy(Method::Msrb, k.municipal, s, m)};
    k.schedule = bond.schedule;
    k.schedule.push_back({m.Maturity, 100, CallKind::InWhole});
    if (k.municipal) {
        k.beside = BesideMain(bond, k.methods[static_cast<int>(Method::Msrb)]);
        k.worst = MsrbWorstOf(s, m, k.schedule, given);
    }
    if (k.treasuryLike)
        k.inflation = InflationOf(s, m, cpi, given);
    return k;
}

BillQuotes BillQuotesOf(const BillEntries& bill) {
    BillQuotes q;
    if (bill.price) {
        q.result = BillFromPrice(bill.settlement, bill.maturity, *bill.price, q.rates);
    } else if (bill.discountRate) {
        q.fromDiscount = true;
        q.result = BillFromDiscount(bill.settlement, bill.maturity, *bill.discountRate, q.rates);
    } else {
        q.result = Status::BadPrice;
    }
    if (bill.discountRate) {
        BillRates r;
        q.treasuryResult = BillFromDiscount(bill.settlement, bill.maturity, *bill.discountRate, r);
        if (q.treasuryResult == Status::Ok)
            q.treasuryPrice = r.Price;
    }
    return q;
}

} // namespace orvane::desk
