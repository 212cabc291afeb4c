// SPDX-License-Identifier: MIT
#pragma once

#include "orvane/civil.hpp"
#include "orvane/engine.h"
#include "orvane/security.hpp"
#include "orvane_test/draw.hpp"

#include <cstdint>

// Coupon securities of the four-digit entries, by their shape: dates
// YYYYMMDD, the redemption at 100; and a seeded mix of them as the C entries
// take them.
namespace orvane::test {

inline Security Regular(std::int32_t settle, std::int32_t maturity, double rate, int frequency,
                        DayBasis basis = DayBasis::Thirty360Us) {
    Security s;
    s.Settlement = settle;
    s.Maturity = maturity;
    s.Coupon = rate;
    s.Frequency = frequency;
    s.Basis = basis;
    return s;
}

// An odd first period from the dated date `issue` to the first coupon
// (both 0: none).
inline Security OddFirst(std::int32_t settle, std::int32_t maturity, std::int32_t issue,
                         std::int32_t first, double rate, int frequency, DayBasis basis) {
    Security s = Regular(settle, maturity, rate, frequency, basis);
    s.Issue = issue;
    s.FirstCoupon = first;
    return s;
}

// An odd last period from the last coupon to maturity.
inline Security OddLast(std::int32_t settle, std::int32_t maturity, std::int32_t last, double rate,
                        int frequency, DayBasis basis) {
    Security s = Regular(settle, maturity, rate, frequency, basis);
    s.LastCoupon = last;
    return s;
}

// Any shape by its dates: an odd first period from `dated` to `first`, an odd
// last one from `last` (0: none).
inline Security Sec(std::int32_t settle, std::int32_t maturity, int frequency, DayBasis basis,
                    double rate, std::int32_t dated = 0, std::int32_t first = 0,
                    std::int32_t last = 0) {
    Security s = Regular(settle, maturity, rate, frequency, basis);
    s.Issue = dated;
    s.FirstCoupon = first;
    s.LastCoupon = last;
    return s;
}

// The C record of a security, its basis by its code.
inline OrvSecurity ToC(const Security& s) {
    return {s.Settlement,
            s.Maturity,
            s.Issue,
            s.FirstCoupon,
            s.LastCoupon,
            s.Frequency,
            SpreadsheetCode(s.Basis),
            s.Coupon,
            s.RedemptionValue};
}

// A coupon security of a shape the entries take, drawn from the seeded
// generator: every frequency and basis, maturities from a month to thirty
// years, month ends among them; a regular schedule, an odd first period
// (short or long) or an odd last one, in proportions 6 : 2 : 2. The yields
// and prices for them are the caller's.
inline OrvSecurity MixedSecurity(Draw& draw) {
    static constexpr int frequencies[] = {1, 2, 4, 12};
    OrvSecurity s{};
    s.frequency = draw.OneOf(frequencies);
    s.basis = draw.Int(0, 4);
    s.rate = draw.Int(0, 1200) / 100.0;
    s.redemption = draw.Percent(80) ? 100 : draw.Int(9500, 10500) / 100.0;
    const int step = 12 / s.frequency;
    const civil::CivilDate settle = civil::FromNumber(draw.ValidDate(2000, 2030));
    const long settleDay = civil::DaysFromCivil(settle);
    const auto dateAfter = [&](long days) {
        return civil::ToNumber(civil::CivilFromDays(settleDay + days));
    };
    s.settlement = civil::ToNumber(settle);
    const int shape = draw.Int(0, 9);
    if (shape < 6) { // regular
        s.maturity = dateAfter(draw.Int(1, 30 * 365));
    } else if (shape < 8) { // odd first, short or long: the settlement inside it
        const civil::CivilDate first = civil::FromNumber(dateAfter(draw.Int(1, 2 * step * 30)));
        s.issue = dateAfter(-draw.Int(1, 2 * step * 30));
        s.firstCoupon = civil::ToNumber(first);
        s.maturity = civil::ToNumber(
            civil::AddMonths(first, draw.Int(0, 60) * step, civil::MonthDay::LastIfLast));
    } else { // odd last: the last coupon before the settlement, maturity after
        s.lastCoupon = dateAfter(-draw.Int(1, step * 30));
        s.maturity = dateAfter(draw.Int(1, 2 * step * 30));
    }
    return s;
}

} // namespace orvane::test
