// SPDX-License-Identifier: MIT
#pragma once

#include "orvane/civil.hpp"
#include "orvane/engine.h"
#include "orvane_test/draw.hpp"

namespace orvane::test {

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
        s.maturity =
            civil::ToNumber(civil::AddMonthsKeepingMonthEnd(first, draw.Int(0, 60) * step));
    } else { // odd last: the last coupon before the settlement, maturity after
        s.lastCoupon = dateAfter(-draw.Int(1, step * 30));
        s.maturity = dateAfter(draw.Int(1, 2 * step * 30));
    }
    return s;
}

} // namespace orvane::test
