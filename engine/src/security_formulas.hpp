// SPDX-License-Identifier: MIT
#pragma once

// The two discounting formulas of a coupon security, shared by its price,
// yield and risk so that each figure comes from the same arithmetic:
//  - compound (regular coupons to come, or an odd first period): the next
//    coupon, FirstCoupon regular coupons large, ToNext periods away, then
//    Coupons - 1 regular coupons and the redemption a period apart;
//  - simple (the final period, regular or odd): the redemption with the last
//    coupon, LastCoupon regular coupons large, discounted at simple interest
//    over ToMaturity periods.
#include "orvane/security.hpp"

#include <cmath>

namespace orvane::security_formulas {

using ld = long double;

inline bool Compound(Shape s) {
    return s == Shape::Regular || s == Shape::OddFirstShort || s == Shape::OddFirstLong;
}

// Per 100 of face at a yield r per period (r > -1), not yet checked for finiteness.
struct Terms {
    ld coupon;     // rate / frequency: one regular coupon
    ld redemption; // per 100
};

inline Terms TermsOf(const Security& s) {
    return {static_cast<ld>(s.Rate) / s.Frequency, static_cast<ld>(s.Redemption)};
}

// The compound shapes' cash flows discounted to the settlement: the full price.
inline ld CompoundFullPrice(const SecurityLayout& l, const Terms& t, ld r) {
    const ld lnBase = std::log1p(r); // ln(1 + r): the discount of one period
    const ld n = l.Coupons;
    // The regular coupons after the next one: sum of (1 + r)^-j, j = 1 .. n - 1.
    const ld after = r == 0 ? n - 1 : -std::expm1(-(n - 1) * lnBase) / r;
    const ld atNext =
        t.redemption * std::exp(-(n - 1) * lnBase) + t.coupon * l.FirstCoupon + t.coupon * after;
    return std::exp(-l.ToNext * lnBase) * atNext;
}

inline ld CompoundPrice(const SecurityLayout& l, const Terms& t, ld r) {
    return CompoundFullPrice(l, t, r) - t.coupon * l.Accrued;
}

// The simple shapes' one payment at maturity.
inline ld SimplePayment(const SecurityLayout& l, const Terms& t) {
    return t.redemption + t.coupon * l.LastCoupon;
}

// The simple-interest denominator must stay above zero.
inline bool SimplePrice(const SecurityLayout& l, const Terms& t, ld r, ld& price) {
    const ld discount = 1 + l.ToMaturity * r;
    if (!(discount > 0))
        return false;
    price = SimplePayment(l, t) / discount - t.coupon * l.Accrued;
    return true;
}

} // namespace orvane::security_formulas
