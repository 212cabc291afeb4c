// SPDX-License-Identifier: MIT
// The risk of a coupon security from the payments its price discounts, at
// its own frequency: Macaulay duration as the payments' times weighted by
// their present values, modified duration and convexity as the first and
// second derivatives of the full price by the annual yield over that price,
// DV01 as modified duration x full price x 0.01 %.
#include "orvane/analysis.hpp"

#include "security_formulas.hpp"

#include <cmath>

namespace orvane {

namespace {

using namespace security_formulas;

struct Sums {
    ld pv = 0, tpv = 0, ttpv = 0; // the discounted payments, times t, times t(t + 1)
};

// The compound shapes: the next coupon ToNext periods away, then a payment
// every period, the redemption with the last. The discount of each payment
// is the one before it times one period's.
Sums CompoundSums(const SecurityLayout& l, const Terms& t, ld r) {
    const ld lnBase = std::log1p(r), step = std::exp(-lnBase);
    ld discount = std::exp(-l.ToNext * lnBase);
    Sums s;
    for (int k = 0; k < l.Coupons; ++k) {
        ld amount = k == 0 ? t.coupon * l.FirstCoupon : t.coupon;
        if (k == l.Coupons - 1)
            amount += t.redemption;
        const ld time = l.ToNext + k, pv = amount * discount;
        s.pv += pv;
        s.tpv += time * pv;
        s.ttpv += time * (time + 1) * pv;
        discount *= step;
    }
    return s;
}

} // namespace

Status SecurityRisk(const Security& s, double yield, RiskFigures& risk) {
    SecurityLayout l;
    if (const Status st = LayOut(s, l); st != Status::Ok)
        return st;
    const ld r = static_cast<ld>(yield) / 100 / s.Frequency;
    if (!std::isfinite(r) || !(r > -1))
        return Status::OutOfRange;
    const Terms t = TermsOf(s);
    const ld f = s.Frequency;
    ld full = 0, macaulay = 0, modified = 0, convexity = 0;
    if (Compound(l.Form)) {
        const Sums sums = CompoundSums(l, t, r);
        full = CompoundFullPrice(l, t, r);
        macaulay = sums.tpv / sums.pv / f;
        modified = macaulay / (1 + r);
        convexity = sums.ttpv / sums.pv / (f * f * (1 + r) * (1 + r));
    } else {
        const ld discount = 1 + l.ToMaturity * r;
        if (!(discount > 0))
            return Status::OutOfRange;
        full = SimplePayment(l, t) / discount;
        macaulay = l.ToMaturity / f;
        modified = macaulay / discount;
        convexity = 2 * modified * modified;
    }
    // Refused where the price is: the clean price and the accrued interest
    // as SecurityPrice works them out must be numbers too.
    const ld accrued = t.coupon * l.Accrued;
    if (!std::isfinite(static_cast<double>(full - accrued)) ||
        !std::isfinite(static_cast<double>(accrued)))
        return Status::OutOfRange;
    const RiskFigures out{static_cast<double>(full), static_cast<double>(macaulay),
                          static_cast<double>(modified), static_cast<double>(convexity),
                          static_cast<double>(modified * full / 10000)};
    for (const double v : {out.FullPrice, out.Macaulay, out.Modified, out.Convexity, out.Dv01})
        if (!std::isfinite(v))
            return Status::OutOfRange;
    risk = out;
    return Status::Ok;
}

} // namespace orvane
