// The coupon-security entries as other programs call them. They need no
// working record: the context is taken for the calling convention of the
// other analysis entries and left untouched.
#include "orvane/engine.h"
#include "orvane/security.hpp"
#include "orvane/security_analysis.hpp"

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

// The security's risk as the Analysis window shows it (SecurityRisk), for a
// security and yield its price takes, with DV01 per 100 of face as the
// security's prices are: SecurityRisk gives it per 1,000, as BondRisk does.
int OrvSecurityRisk(OrvContext* ctx, const OrvSecurity* s, double yield, OrvRisk* risk) {
    if (!ctx || !s || !risk)
        return ORV_NULL_ARGUMENT;
    if (!IsBasis(s->basis))
        return ORV_BAD_ARGUMENT;
    const Security security = FromC(*s);
    double price = 0, accrued = 0;
    if (const Status st = SecurityPrice(security, yield, price, accrued); st != Status::Ok)
        return static_cast<int>(st);
    RiskFigures r;
    const Status st = SecurityRisk(security, yield, r);
    if (st == Status::Ok)
        *risk = {r.FullPrice, r.Macaulay, r.Modified, r.Convexity, r.Dv01 / 10};
    return static_cast<int>(st);
}
}
