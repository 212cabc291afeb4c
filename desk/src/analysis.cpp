// SPDX-License-Identifier: MIT
// The Analysis figures from one set of terms. The bond is worked one of two
// ways, chosen once: on the main window's own terms through the bond's
// entries (BondCalc and the analysis entries beside it), so that every figure
// is the main window's to the bit; on other terms through the coupon
// security's (its formulas and the analysis entries beside them).
#include "orvane/desk/analysis.h"

#include "bond_on_terms.h"
#include "orvane/desk/dates.h"

namespace orvane::desk {

Security SecurityOf(const Terms& t) {
    Security s;
    s.Settlement = t.Main.Settlement;
    s.Maturity = t.Main.Maturity;
    s.Issue = t.Security.Dated;
    s.FirstCoupon = t.Security.FirstCoupon;
    s.LastCoupon = t.Security.LastCoupon;
    s.Frequency = t.Security.Frequency;
    s.DayBasis = t.Security.DayBasis.value_or(ModeBasis(t.Mode));
    s.Rate = t.Main.Coupon.value_or(0);
    s.Redemption = 100;
    return s;
}

BondOnTerms::BondOnTerms(const Terms& terms)
    : t(terms),
      own(!DifferencesOf(terms).Any()), main{TwoDigit(terms.Main.Settlement),
                                             terms.Main.Coupon.value_or(0),
                                             OnScale(terms.Main.Maturity, terms.Main.Settlement),
                                             100,
                                             TwoDigit(terms.Main.Accrual),
                                             terms.Mode.Convention},
      security(SecurityOf(terms)) {
    if (t.Main.MainCall)
        schedule.push_back(*t.Main.MainCall);
    schedule.insert(schedule.end(), t.Calls.begin(), t.Calls.end());
    for (const Call& c : schedule)
        calls.push_back({own ? OnScale(c.Date, t.Main.Settlement) : c.Date, c.Price});
    // On other terms the main window's price is its own terms' figure: the
    // bond is worked from its yield when it has one.
    yield = t.Main.Yield;
    price = t.Main.Price;
    if (!own && yield) {
        double accrued = 0, p = 0;
        price.reset();
        if (SecurityPrice(security, *yield, p, accrued) == Status::Ok)
            price = RoundedForTicket(p);
    }
}

Status BondOnTerms::Dates() const {
    if (own) {
        int count = 0;
        return BondCashFlowCount(main, count);
    }
    SecurityLayout layout;
    return LayOut(security, layout);
}

int BondOnTerms::Decimals() const {
    const BondConvention& c = t.Mode.Convention;
    return c.Price ? c.Price->Places : c.Yield.Places;
}

namespace {

Needs NeedsOf(const MainEntries& m) {
    return {.coupon = !m.Coupon, .maturity = m.Maturity == 0, .yieldOrPrice = !m.Yield && !m.Price};
}

Worst ToEachDate(const BondOnTerms& bond, BondSolve solve, double given) {
    Worst w;
    w.asked = true;
    w.rows.resize(bond.calls.size() + 1);
    const bool yields = solve == BondSolve::Yield;
    if (bond.own)
        w.result = yields ? YieldToWorst(bond.main, given, bond.calls, w.rows, w.worst)
                          : PriceToWorst(bond.main, given, bond.calls, w.rows, w.worst);
    else
        w.result = yields ? SecurityYieldToWorst(bond.security, given, bond.calls, w.rows, w.worst)
                          : SecurityPriceToWorst(bond.security, given, bond.calls, w.rows, w.worst);
    // Each row's date as the schedule gives it.
    for (std::size_t i = 0; i < bond.schedule.size(); ++i)
        w.rows[i].Date = bond.schedule[i].Date;
    w.rows.back().Date = bond.t.Main.Maturity;
    return w;
}

Schedule ScheduleOf(const BondOnTerms& bond) {
    Schedule s;
    s.rows = bond.schedule;
    s.rows.push_back({bond.t.Main.Maturity, 100, CallKind::InWhole});
    s.firstAdded = bond.t.Main.MainCall ? 1 : 0;
    if (bond.price)
        s.byYield = ToEachDate(bond, BondSolve::Yield, *bond.price);
    if (bond.yield)
        s.byPrice = ToEachDate(bond, BondSolve::Price, *bond.yield);
    return s;
}

// To one redemption date at its value.
RiskColumn RiskTo(const BondOnTerms& bond, double yield, std::int32_t date, double value) {
    RiskColumn c;
    c.to = date;
    if (bond.own) {
        BondTerms to = bond.main;
        to.Redemption = OnScale(date, bond.t.Main.Settlement);
        to.RedemptionValue = value;
        c.result = BondRisk(to, yield, c.figures);
        Workings w;
        c.closedResult = BondWorkings(to, BondSolve::Price, yield, 0, w);
        if (c.closedResult == Status::Ok)
            c.closedForm = w.Duration;
        return c;
    }
    Security to;
    c.result = SecurityToCall(bond.security, date, value, to);
    if (c.result == Status::Ok)
        c.result = SecurityRisk(to, yield, c.figures);
    return c;
}

Risk RiskOf(const BondOnTerms& bond, const Worst& byPrice) {
    Risk r;
    if (!(r.asked = bond.t.Main.Yield.has_value()))
        return r;
    r.yield = *bond.t.Main.Yield;
    r.maturity = RiskTo(bond, r.yield, bond.t.Main.Maturity, 100);
    if (byPrice.result != Status::Ok) {
        r.worstResult = byPrice.result;
        return r;
    }
    const ToDateRow& row = byPrice.rows[static_cast<std::size_t>(byPrice.worst)];
    r.worst = RiskTo(bond, r.yield, row.Date, row.RedemptionValue);
    return r;
}

CashFlows FlowsOf(const BondOnTerms& bond) {
    CashFlows f;
    f.frequency = bond.own ? 2 : bond.security.Frequency;
    int count = 0;
    f.result = bond.own ? BondCashFlowCount(bond.main, count)
                        : SecurityCashFlowCount(bond.security, count);
    if (f.result != Status::Ok)
        return f;
    std::vector<CashFlow> flows(static_cast<std::size_t>(count));
    f.result = bond.own ? BondCashFlows(bond.main, flows, count)
                        : SecurityCashFlows(bond.security, flows, count);
    if (f.result != Status::Ok)
        return f;
    std::vector<double> values(flows.size());
    const bool valued =
        bond.yield && FlowValues(flows, *bond.yield, f.frequency, values) == Status::Ok;
    // The last payment is the redemption on the maturity.
    const PackedDate redeemed = flows.back().Date;
    for (std::size_t k = 0; k < flows.size(); ++k) {
        const CashFlow& c = flows[k];
        f.rows.push_back(
            {bond.own ? FromCenturyScale(c.Date, redeemed, bond.t.Main.Maturity) : c.Date,
             c.Periods, c.Interest, c.Principal,
             valued ? std::optional<double>(values[k]) : std::nullopt});
    }
    return f;
}

} // namespace

namespace {

// Each figure out of date when the given figure it follows from is: on other
// terms the price follows from the yield when there is one.
void MarkOutOfDate(Analysis& a, const BondOnTerms& bond, const Freshness& given) {
    const bool yield = given.yieldOutOfDate;
    const bool price = bond.own || !bond.yield ? given.priceOutOfDate : yield;
    a.schedule.byYield.outOfDate = price;
    a.schedule.byPrice.outOfDate = yield;
    a.risk.outOfDate = yield;
    a.flows.valuesOutOfDate = yield;
    a.workings.outOfDate = a.workings.solve == BondSolve::Price ? yield : price;
    a.ticket.outOfDate = a.ticket.fromPrice ? given.priceOutOfDate : yield;
    if (a.deMinimis)
        a.deMinimis->priceOutOfDate = a.ticket.outOfDate;
}

} // namespace

Analysis Analyse(const Terms& t, double face, const Freshness& given) {
    Analysis a;
    a.needs = NeedsOf(t.Main);
    a.differ = DifferencesOf(t);
    if (a.needs.Any())
        return a;
    const BondOnTerms bond(t);
    a.own = bond.own;
    a.worked = {bond.yield, bond.price, bond.Decimals(),
                !bond.own && bond.yield ? kTermsDecimals : bond.Decimals()};
    a.dates = bond.Dates();
    a.terms = TermsOf(bond);
    a.terms.priceOutOfDate = given.yieldOutOfDate;
    a.terms.yieldOutOfDate = given.priceOutOfDate;
    if (a.dates != Status::Ok)
        return a;
    a.schedule = ScheduleOf(bond);
    a.risk = RiskOf(bond, a.schedule.byPrice);
    a.flows = FlowsOf(bond);
    a.workings = WorkingsOf(bond);
    a.ticket = TicketOf(bond, a.workings, face);
    if (t.Mode.Municipal)
        a.deMinimis = DeMinimisOf(bond, a.ticket);
    MarkOutOfDate(a, bond, given);
    return a;
}

} // namespace orvane::desk
