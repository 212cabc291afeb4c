// SPDX-License-Identifier: MIT
// The coupon-security entries over arrays: row by row the single entry
// itself, so that each row's figures and status are exactly its own, in
// place, with nothing allocated and nothing shared between rows.
#include "orvane/engine.h"

namespace {

// The arrays may be NULL when there are no rows; the context never.
int Refused(const OrvContext* ctx, int32_t n, bool anyArrayNull) {
    if (!ctx)
        return ORV_NULL_ARGUMENT;
    if (n < 0)
        return ORV_BAD_ARGUMENT;
    if (n > 0 && anyArrayNull)
        return ORV_NULL_ARGUMENT;
    return ORV_OK;
}

} // namespace

extern "C" {

int OrvSecurityPrices(OrvContext* ctx, const OrvSecurity* s, const double* yields, int32_t n,
                      double* prices, double* accrued, int32_t* status) {
    if (const int st = Refused(ctx, n, !s || !yields || !prices || !accrued || !status))
        return st;
    for (int32_t i = 0; i < n; ++i)
        status[i] = OrvSecurityPrice(ctx, &s[i], yields[i], &prices[i], &accrued[i]);
    return ORV_OK;
}

int OrvSecurityYields(OrvContext* ctx, const OrvSecurity* s, const double* prices, int32_t n,
                      double* yields, int32_t* status) {
    if (const int st = Refused(ctx, n, !s || !prices || !yields || !status))
        return st;
    for (int32_t i = 0; i < n; ++i)
        status[i] = OrvSecurityYield(ctx, &s[i], prices[i], &yields[i]);
    return ORV_OK;
}

int OrvSecurityRisks(OrvContext* ctx, const OrvSecurity* s, const double* yields, int32_t n,
                     OrvRisk* risks, int32_t* status) {
    if (const int st = Refused(ctx, n, !s || !yields || !risks || !status))
        return st;
    for (int32_t i = 0; i < n; ++i)
        status[i] = OrvSecurityRisk(ctx, &s[i], yields[i], &risks[i]);
    return ORV_OK;
}
}
