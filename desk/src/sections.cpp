// SPDX-License-Identifier: MIT
// The sections that follow from the bond's price: the workings behind it, the
// ticket at it, the municipal de minimis threshold beside it; and the
// Security Terms section, the coupon-security formulas beside the main
// window's calculation.
#include "bond_on_terms.h"

#include "orvane/numeric.hpp"

#include <cmath>

namespace orvane::desk {

double RoundedForTicket(double price) {
    return RoundToDecimals(price, 1, {kTermsDecimals, RoundingMode::NearestEven, 0})
        .value_or(price);
}

TermsFigures TermsOf(const BondOnTerms& bond) {
    const MainEntries& m = bond.t.Main;
    TermsFigures f;
    f.security = bond.security;
    f.layoutResult = LayOut(f.security, f.layout);
    if (f.layoutResult != Status::Ok)
        return f;
    double price = 0, accrued = 0, yield = 0;
    if (m.Yield) {
        f.priced = SecurityPrice(f.security, *m.Yield, price, accrued);
        if (f.priced == Status::Ok)
            f.price = price;
    }
    if (m.Price) {
        f.yielded = SecurityYield(f.security, *m.Price, yield);
        if (f.yielded == Status::Ok) {
            f.yield = yield;
            if (!m.Yield) // for the accrued interest
                f.priced = SecurityPrice(f.security, yield, price, accrued);
        }
    }
    if (f.priced == Status::Ok && (m.Yield || f.yield))
        f.accrued = accrued;
    if (!bond.own || f.priced != Status::Ok || f.yielded != Status::Ok)
        return f;
    // Beside the main window's own calculation, before its rounding: the
    // price from the yield, else the yield from the price.
    f.byPrice = m.Yield.has_value();
    Workings w;
    if (BondWorkings(bond.main, f.byPrice ? BondSolve::Price : BondSolve::Yield,
                     m.Yield.value_or(0), m.Price.value_or(0), w) != Status::Ok)
        return f;
    f.mainUnrounded = w.Unrounded;
    const double mine = f.byPrice ? price : yield;
    f.agrees = std::abs(w.Unrounded - mine) <= (f.byPrice ? 1e-9 : 1e-8);
    return f;
}

WorkingsFigures WorkingsOf(const BondOnTerms& bond) {
    WorkingsFigures w;
    w.own = bond.own;
    w.solve = bond.yield ? BondSolve::Price : BondSolve::Yield;
    w.given = bond.yield ? *bond.yield : bond.price.value_or(0);
    if (bond.own) {
        w.result = BondWorkings(bond.main, w.solve, bond.yield.value_or(0), bond.price.value_or(0),
                                w.main);
        return w;
    }
    const Security& s = bond.security;
    if ((w.result = LayOut(s, w.layout)) != Status::Ok)
        return w;
    double accrued = 0;
    w.result = w.solve == BondSolve::Price ? SecurityPrice(s, w.given, w.solved, accrued)
                                           : SecurityYield(s, w.given, w.solved);
    const civil::CivilDate settle = civil::FromNumber(s.Settlement);
    w.accruedDays = BasisDays(w.layout.PrevCoupon, settle, s.DayBasis);
    w.periodDays = BasisDays(w.layout.PrevCoupon, w.layout.NextCoupon, s.DayBasis);
    w.couponDays = static_cast<double>(
        CouponDays(w.layout.PrevCoupon, w.layout.NextCoupon, s.DayBasis, s.Frequency));
    return w;
}

TicketFigures TicketOf(const BondOnTerms& bond, const WorkingsFigures& w, double face) {
    TicketFigures t;
    const MainEntries& m = bond.t.Main;
    if (bond.own) {
        t.decimals = bond.Decimals();
        t.fromPrice = m.Price.has_value();
        if (m.Price)
            t.price = m.Price;
        else if (w.solve == BondSolve::Price && w.result == Status::Ok)
            t.price = w.main.Price;
        if (t.price)
            t.result = BondTicket(bond.main, *t.price, face, t.amounts);
        return t;
    }
    t.fromPrice = !bond.yield;
    t.decimals = bond.yield ? kTermsDecimals : bond.Decimals();
    t.price = bond.price;
    if (t.price)
        t.result = SecurityTicket(bond.security, *t.price, face, t.amounts);
    else if (bond.yield)
        t.result = w.result; // the price the yield should have given
    return t;
}

DeMinimisFigures DeMinimisOf(const BondOnTerms& bond, const TicketFigures& ticket) {
    DeMinimisFigures d;
    d.price = ticket.price;
    d.decimals = ticket.decimals;
    d.result =
        DeMinimis(bond.main.Settle, bond.main.Redemption, ticket.price.value_or(0), d.threshold);
    return d;
}

} // namespace orvane::desk
