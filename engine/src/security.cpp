// Price and yield of a coupon security from its layout. Two formulas cover
// every shape:
//  - compound (regular coupons to come, or an odd first period): the next
//    coupon, FirstCoupon regular coupons large, ToNext periods away, then
//    Coupons - 1 regular coupons and the redemption a period apart;
//  - simple (the final period, regular or odd): the redemption with the last
//    coupon, LastCoupon regular coupons large, discounted at simple interest
//    over ToMaturity periods.
// Both deduct the accrued interest, so the price is clean. Intermediates are
// long double; the results are stored to double once, at the end.
#include "orvane/security.hpp"

#include <cmath>

namespace orvane {

namespace {

using ld = long double;

bool Compound(Shape s) {
    return s == Shape::Regular || s == Shape::OddFirstShort || s == Shape::OddFirstLong;
}

// Per 100 of face at a yield r per period (r > -1), not yet checked for finiteness.
struct Terms {
    ld coupon;     // rate / frequency: one regular coupon
    ld redemption; // per 100
};

ld CompoundPrice(const SecurityLayout& l, const Terms& t, ld r) {
    const ld lnBase = std::log1p(r); // ln(1 + r): the discount of one period
    const ld n = l.Coupons;
    // The regular coupons after the next one: sum of (1 + r)^-j, j = 1 .. n - 1.
    const ld after = r == 0 ? n - 1 : -std::expm1(-(n - 1) * lnBase) / r;
    const ld atNext =
        t.redemption * std::exp(-(n - 1) * lnBase) + t.coupon * l.FirstCoupon + t.coupon * after;
    return std::exp(-l.ToNext * lnBase) * atNext - t.coupon * l.Accrued;
}

// The simple-interest denominator must stay above zero.
bool SimplePrice(const SecurityLayout& l, const Terms& t, ld r, ld& price) {
    const ld discount = 1 + l.ToMaturity * r;
    if (!(discount > 0))
        return false;
    price = (t.redemption + t.coupon * l.LastCoupon) / discount - t.coupon * l.Accrued;
    return true;
}

Terms TermsOf(const Security& s) {
    return {static_cast<ld>(s.Rate) / s.Frequency, static_cast<ld>(s.Redemption)};
}

// The search: per-period yields from -99 % to 10,000 %, over which the price
// falls from far above any price traded to about the coupon still to accrue.
constexpr ld kLowest = -0.99L, kHighest = 100.0L;
constexpr ld kTolerance = 1e-15L; // per period: below 1e-10 % a year at twelve coupons
constexpr int kMaxSteps = 400;    // a bisection at least every third step: reached never

// Illinois false position inside a bracket that always holds the root, with a
// bisection whenever three steps have not halved the bracket (or an end's
// price overflowed). Returns false when the price lies outside the bracket.
bool SolveCompound(const SecurityLayout& l, const Terms& t, ld target, ld& root) {
    const auto excess = [&](ld r) { return CompoundPrice(l, t, r) - target; };
    ld a = kLowest, b = kHighest;
    ld fa = excess(a), fb = excess(b); // fa may be +inf: the price overflowed
    if (std::isnan(fa) || std::isnan(fb) || fa < 0 || fb > 0)
        return false;
    if (fa == 0 || fb == 0) {
        root = fa == 0 ? a : b;
        return true;
    }
    int kept = 0;           // +1: a kept its place last step, -1: b did
    ld widthBefore = b - a; // three steps ago
    for (int step = 1; step <= kMaxSteps; ++step) {
        ld x = std::isfinite(fa) ? b - fb * (b - a) / (fb - fa) : a + (b - a) / 2;
        if (step % 3 == 0) {
            if (b - a > widthBefore / 2)
                x = a + (b - a) / 2;
            widthBefore = b - a;
        }
        if (!(x > a && x < b))
            x = a + (b - a) / 2;
        const ld fx = excess(x);
        if (std::isnan(fx))
            return false;
        if (fx == 0) {
            root = x;
            return true;
        }
        if (fx > 0) {
            a = x;
            fa = fx;
            if (kept == -1)
                fb /= 2;
            kept = -1;
        } else {
            b = x;
            fb = fx;
            if (kept == 1)
                fa /= 2;
            kept = 1;
        }
        if (b - a <= kTolerance) {
            root = a + (b - a) / 2;
            return true;
        }
    }
    return false;
}

} // namespace

Status SecurityPrice(const Security& s, double yield, double& price, double& accrued) {
    SecurityLayout l;
    if (const Status st = LayOut(s, l); st != Status::Ok)
        return st;
    const ld r = static_cast<ld>(yield) / 100 / s.Frequency;
    if (!std::isfinite(r) || !(r > -1))
        return Status::OutOfRange;
    const Terms t = TermsOf(s);
    ld p = 0;
    if (Compound(l.Form))
        p = CompoundPrice(l, t, r);
    else if (!SimplePrice(l, t, r, p))
        return Status::OutOfRange;
    const double pd = static_cast<double>(p), ad = static_cast<double>(t.coupon * l.Accrued);
    if (!std::isfinite(pd) || !std::isfinite(ad))
        return Status::OutOfRange;
    price = pd;
    accrued = ad;
    return Status::Ok;
}

Status SecurityYield(const Security& s, double price, double& yield) {
    SecurityLayout l;
    if (const Status st = LayOut(s, l); st != Status::Ok)
        return st;
    if (!std::isfinite(price))
        return Status::OutOfRange;
    if (!(price > 0))
        return Status::BadPrice;
    const Terms t = TermsOf(s);
    ld r = 0;
    if (Compound(l.Form)) {
        if (!SolveCompound(l, t, price, r))
            return Status::NoYield;
    } else {
        // The simple formula turned round: full price against what maturity pays.
        const ld full = price + t.coupon * l.Accrued;
        if (!(l.ToMaturity > 0))
            return Status::NoYield; // no time left to discount over: every yield gives this price
        r = ((t.redemption + t.coupon * l.LastCoupon) - full) / (full * l.ToMaturity);
    }
    const double y = static_cast<double>(r * s.Frequency * 100);
    if (!std::isfinite(y))
        return Status::OutOfRange;
    yield = y;
    return Status::Ok;
}

} // namespace orvane
