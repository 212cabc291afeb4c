// SPDX-License-Identifier: MIT
// The exported coupon-security entries on any arguments: every status is one
// of the eight; a status of 0 comes with finite figures, any other leaves
// the outputs exactly as the caller had them; the yield search ends (a hang
// is a finding); the risk refuses what the price refuses; the entries over
// arrays give a row exactly what the single entries give; a yield found has
// its price, on sane terms the price it was solved from, and belongs to a
// price that moves with the yield.
#include "security_input.hpp"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orvane::fuzz::Reader in(data, size);
    const OrvSecurity s = orvane::fuzz::ReadSecurity(in);
    const double given = in.Real();
    double before[3];
    for (double& v : before)
        v = in.Real();
    double out[3] = {before[0], before[1], before[2]};
    OrvContext ctx;

    const int priced = ::OrvSecurityPrice(&ctx, &s, given, &out[0], &out[1]);
    ORV_CHECK(priced >= ORV_OK && priced <= ORV_BAD_ARGUMENT && priced != ORV_BAD_LETTER &&
              priced != ORV_NULL_ARGUMENT);
    for (int k = 0; k < 2; ++k)
        ORV_CHECK(priced == ORV_OK ? std::isfinite(out[k])
                                   : orvane::fuzz::SameBits(out[k], before[k]));

    const int yielded = ::OrvSecurityYield(&ctx, &s, given, &out[2]);
    ORV_CHECK(yielded >= ORV_OK && yielded <= ORV_BAD_ARGUMENT && yielded != ORV_BAD_LETTER &&
              yielded != ORV_NULL_ARGUMENT);
    ORV_CHECK(yielded == ORV_OK ? std::isfinite(out[2])
                                : orvane::fuzz::SameBits(out[2], before[2]));

    OrvRisk risk{before[0], before[1], before[2], before[0], before[1]};
    const OrvRisk untouched = risk;
    const int risked = ::OrvSecurityRisk(&ctx, &s, given, &risk);
    ORV_CHECK(risked >= ORV_OK && risked <= ORV_BAD_ARGUMENT && risked != ORV_BAD_LETTER &&
              risked != ORV_NULL_ARGUMENT);
    ORV_CHECK(priced == ORV_OK || risked == priced);
    if (risked == ORV_OK)
        ORV_CHECK(std::isfinite(risk.fullPrice) && std::isfinite(risk.macaulay) &&
                  std::isfinite(risk.modified) && std::isfinite(risk.convexity) &&
                  std::isfinite(risk.dv01));
    else
        ORV_CHECK(std::memcmp(&risk, &untouched, sizeof risk) == 0);

    // One row through the entries over arrays.
    double rowFigures[3] = {before[0], before[1], before[2]};
    OrvRisk rowRisk = untouched;
    int32_t rowStatus[3] = {-1, -1, -1};
    ORV_CHECK(::OrvSecurityPrices(&ctx, &s, &given, 1, &rowFigures[0], &rowFigures[1],
                                  &rowStatus[0]) == ORV_OK);
    ORV_CHECK(::OrvSecurityYields(&ctx, &s, &given, 1, &rowFigures[2], &rowStatus[1]) == ORV_OK);
    ORV_CHECK(::OrvSecurityRisks(&ctx, &s, &given, 1, &rowRisk, &rowStatus[2]) == ORV_OK);
    ORV_CHECK(rowStatus[0] == priced && rowStatus[1] == yielded && rowStatus[2] == risked);
    for (int k = 0; k < 3; ++k)
        ORV_CHECK(orvane::fuzz::SameBits(rowFigures[k], out[k]));
    ORV_CHECK(std::memcmp(&rowRisk, &risk, sizeof risk) == 0);

    if (yielded != ORV_OK)
        return 0;
    // The two entries agree on which yields exist: a yield found has its
    // price, and on sane terms that is the price it was solved from.
    double price = 0, accrued = 0;
    ORV_CHECK(::OrvSecurityPrice(&ctx, &s, out[2], &price, &accrued) == ORV_OK);
    const bool sane = s.rate >= 0 && s.rate <= 100 && s.redemption >= 1 && s.redemption <= 1000 &&
                      given >= 1 && given <= 1000;
    if (!sane)
        return 0;
    ORV_CHECK(std::fabs(price - given) <= 1e-7 * given);
    // A price with a yield of its own moves with the yield: one that every
    // yield gives has none. (Sane terms: a redemption near the smallest
    // doubles moves by less than they can show.)
    double at0 = 0, at10 = 0;
    if (::OrvSecurityPrice(&ctx, &s, 0, &at0, &accrued) == ORV_OK &&
        ::OrvSecurityPrice(&ctx, &s, 10, &at10, &accrued) == ORV_OK)
        ORV_CHECK(at0 != at10);
    return 0;
}
