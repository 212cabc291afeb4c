// The coupon-security entries as other programs call them. They need no
// working record: the context is taken for the calling convention of the
// other analysis entries and left untouched.
#include "orvane/analysis.hpp"
#include "orvane/engine.h"
#include "orvane/security.hpp"

using namespace orvane;

static_assert(ORV_BASIS_30_360_US == static_cast<int>(Basis::Us30_360));
static_assert(ORV_BASIS_ACT_ACT == static_cast<int>(Basis::ActualActual));
static_assert(ORV_BASIS_ACT_360 == static_cast<int>(Basis::Actual360));
static_assert(ORV_BASIS_ACT_365 == static_cast<int>(Basis::Actual365));
static_assert(ORV_BASIS_30E_360 == static_cast<int>(Basis::European30_360));

namespace {

Security FromC(const OrvSecurity& s) {
    return {s.settlement,
            s.maturity,
            s.issue,
            s.firstCoupon,
            s.lastCoupon,
            s.frequency,
            static_cast<Basis>(s.basis),
            s.rate,
            s.redemption};
}

} // namespace

extern "C" {

int OrvSecurityPrice(OrvContext* ctx, const OrvSecurity* s, double yield, double* price,
                     double* accrued) {
    if (!ctx || !s || !price || !accrued)
        return ORV_NULL_ARGUMENT;
    if (!IsBasis(s->basis))
        return ORV_BAD_ARGUMENT;
    return static_cast<int>(SecurityPrice(FromC(*s), yield, *price, *accrued));
}

int OrvSecurityYield(OrvContext* ctx, const OrvSecurity* s, double price, double* yield) {
    if (!ctx || !s || !yield)
        return ORV_NULL_ARGUMENT;
    if (!IsBasis(s->basis))
        return ORV_BAD_ARGUMENT;
    return static_cast<int>(SecurityYield(FromC(*s), price, *yield));
}

int OrvSecurityRisk(OrvContext* ctx, const OrvSecurity* s, double yield, OrvRisk* risk) {
    if (!ctx || !s || !risk)
        return ORV_NULL_ARGUMENT;
    if (!IsBasis(s->basis))
        return ORV_BAD_ARGUMENT;
    RiskFigures r;
    const Status st = SecurityRisk(FromC(*s), yield, r);
    if (st == Status::Ok)
        *risk = {r.FullPrice, r.Macaulay, r.Modified, r.Convexity, r.Dv01};
    return static_cast<int>(st);
}
}
