// SPDX-License-Identifier: MIT
// The coupon-security entries as other programs call them. They need no
// working record: the context is taken for the calling convention of the
// other analysis entries and left untouched.
#include "c_codes.hpp"

#include "orvane/engine.h"
#include "orvane/security.hpp"
#include "orvane/security_analysis.hpp"

using namespace orvane;
using c_codes::Code;
using c_codes::FromC;

extern "C" {

int OrvSecurityPrice(OrvContext* ctx, const OrvSecurity* s, double yield, double* price,
                     double* accrued) {
    if (!ctx || !s || !price || !accrued)
        return ORV_NULL_ARGUMENT;
    const std::optional<DayBasis> basis = SpreadsheetBasis(s->basis);
    if (!basis)
        return ORV_BAD_ARGUMENT;
    return Code(SecurityPrice(FromC(*s, *basis), yield, *price, *accrued));
}

int OrvSecurityYield(OrvContext* ctx, const OrvSecurity* s, double price, double* yield) {
    if (!ctx || !s || !yield)
        return ORV_NULL_ARGUMENT;
    const std::optional<DayBasis> basis = SpreadsheetBasis(s->basis);
    if (!basis)
        return ORV_BAD_ARGUMENT;
    return Code(SecurityYield(FromC(*s, *basis), price, *yield));
}

// The security's risk as the Analysis window shows it (SecurityRisk), for a
// security and yield its price takes, with DV01 per 100 of face as the
// security's prices are: SecurityRisk gives it per 1,000, as BondRisk does.
int OrvSecurityRisk(OrvContext* ctx, const OrvSecurity* s, double yield, OrvRisk* risk) {
    if (!ctx || !s || !risk)
        return ORV_NULL_ARGUMENT;
    const std::optional<DayBasis> basis = SpreadsheetBasis(s->basis);
    if (!basis)
        return ORV_BAD_ARGUMENT;
    const Security security = FromC(*s, *basis);
    double price = 0, accrued = 0;
    if (const Status st = SecurityPrice(security, yield, price, accrued); st != Status::Ok)
        return Code(st);
    RiskFigures r;
    const Status st = SecurityRisk(security, yield, r);
    if (st == Status::Ok)
        *risk = {r.FullPrice, r.Macaulay, r.Modified, r.Convexity, r.Dv01 / 10};
    return Code(st);
}
}
