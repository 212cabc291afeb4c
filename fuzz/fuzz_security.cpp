// The exported coupon-security entries on any arguments: every status is one
// of the eight; a status of 0 comes with finite figures, any other leaves
// the outputs exactly as the caller had them; the yield search ends (a hang
// is a finding) and, on sane terms, its yield gives back the price; the risk
// refuses what the price refuses; the entries over arrays give a row exactly
// what the single entries give.
#include "input.hpp"

#include "orvane/engine.h"

#include <cstring>

namespace {

// A date as the entries take it: a real day of 2000..2199 most of the time
// (the packed two-digit day raised into that century), else any number.
std::int32_t FourDigitDate(orvane::fuzz::Reader& in) {
    const std::int32_t d = in.Date();
    return d >= 0 && d <= 1991231 ? 20000000 + d : d;
}

// An odd date: absent half the time.
std::int32_t OddDate(orvane::fuzz::Reader& in) {
    return in.Byte() % 2 ? FourDigitDate(in) : 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orvane::fuzz::Reader in(data, size);
    OrvSecurity s{};
    s.settlement = FourDigitDate(in);
    s.maturity = FourDigitDate(in);
    s.issue = OddDate(in);
    s.firstCoupon = OddDate(in);
    s.lastCoupon = OddDate(in);
    static const int32_t frequencies[] = {1, 2, 4, 12, 3, 0, -2, 24};
    s.frequency = frequencies[in.Byte() % 8];
    s.basis = static_cast<std::int8_t>(in.Byte()) % 7;
    s.rate = in.Real();
    s.redemption = in.Real();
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

    // Back from the yield to the price it was solved from.
    const bool sane = s.rate >= 0 && s.rate <= 100 && s.redemption >= 1 && s.redemption <= 1000 &&
                      given >= 1 && given <= 1000;
    if (yielded == ORV_OK && sane) {
        double price = 0, accrued = 0;
        if (::OrvSecurityPrice(&ctx, &s, out[2], &price, &accrued) == ORV_OK)
            ORV_CHECK(std::fabs(price - given) <= 1e-7 * given);
    }
    return 0;
}
