// SPDX-License-Identifier: MIT
// The bond's terms as a whole: which of them part from the main window's, and
// what a change of its entries, or a new bond, takes away.
#include "orvane/desk/terms.h"

#include <algorithm>

namespace orvane::desk {

Basis ModeBasis(const ModeConvention& mode) {
    return mode.Convention.PeriodDays == DayCount::ActualActual ? Basis::ActualActual
                                                                : Basis::Us30_360;
}

Differences DifferencesOf(const Terms& t) {
    const SecurityTerms& s = t.Security;
    return {.frequency = s.Frequency != 2,
            .basis = s.DayBasis && *s.DayBasis != ModeBasis(t.Mode),
            .oddFirst = s.Dated != 0 || s.FirstCoupon != 0,
            .oddLast = s.LastCoupon != 0};
}

Dropped Refit(Terms& t, const MainEntries& main) {
    const bool moved = main.Maturity != t.Main.Maturity;
    t.Main = main;
    Dropped d;
    const std::int32_t maturity = main.Maturity;
    if (!moved || maturity == 0)
        return d; // the same maturity, or none entered: nothing to measure against
    for (const Call& c : t.Calls)
        if (c.Date > maturity)
            d.calls.push_back(c);
    std::erase_if(t.Calls, [maturity](const Call& c) { return c.Date > maturity; });
    SecurityTerms& s = t.Security;
    if (s.FirstCoupon > maturity || s.Dated > maturity) {
        d.oddFirst = true;
        d.dated = s.Dated;
        d.firstCoupon = s.FirstCoupon;
        s.Dated = s.FirstCoupon = 0;
    }
    if (s.LastCoupon >= maturity) {
        d.oddLast = true;
        d.lastCoupon = s.LastCoupon;
        s.LastCoupon = 0;
    }
    return d;
}

void Clear(Terms& t) {
    t.Calls.clear();
    t.Security = {};
}

} // namespace orvane::desk
