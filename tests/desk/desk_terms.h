// SPDX-License-Identifier: MIT
#pragma once

#include "orvane/desk/analysis.h"
#include "orvane/schedule.hpp"

#include <optional>

// Terms as the main window hands them on: its two-digit entries placed on
// the four-digit scale as its bridge places them, with today in 2024 (the
// settlement near today, the maturity and call past it by the century rule),
// the accrual date derived as its maturity commit derives it.
namespace orvane::test {

inline const desk::ModeConvention kMunicipal{"Municipal", kMunicipalBond, true};
inline const desk::ModeConvention kCorporate{"Corporate", kMunicipalBond, false};
inline const desk::ModeConvention kAgency{"Agency", kAgencyBond, false};
inline const desk::ModeConvention kTreasury{"Treasury", kTreasuryBond, false};

struct Entered {
    PackedDate settle;
    double coupon;
    PackedDate maturity;
    std::optional<double> yield, price;
    PackedDate call = 0;
    double callPrice = 0;
};

// The year of two digits within fifty years of another; a date past the
// settlement by the calculator's century rule.
inline std::int32_t Near(PackedDate d, int around) {
    const int low = around - 49, yy = d / 10000 % 100;
    return d == 0 ? 0 : (low + ((yy - low) % 100 + 100) % 100) * 10000 + d % 10000;
}
inline std::int32_t Past(PackedDate d, std::int32_t settlement) {
    if (d == 0)
        return 0;
    const std::int32_t same = (settlement / 1000000 * 100 + d / 10000 % 100) * 10000 + d % 10000;
    return same < settlement ? same + 1000000 : same;
}

inline desk::Terms OnMain(const desk::ModeConvention& mode, const Entered& e) {
    const PackedDate accrual =
        PrevCouponDate(e.settle, e.call && !e.maturity ? e.call : e.maturity);
    struct {
        std::int32_t settlement, maturity, call, accrual;
    } d;
    d.settlement = Near(e.settle, 2024);
    d.maturity = Past(e.maturity, d.settlement);
    d.call = Past(e.call, d.settlement);
    d.accrual = Near(accrual, d.settlement / 10000);
    desk::Terms t;
    t.Mode = mode;
    t.Main.Settlement = d.settlement;
    t.Main.Coupon = e.coupon;
    t.Main.Maturity = d.maturity;
    t.Main.Accrual = d.accrual;
    t.Main.Yield = e.yield;
    t.Main.Price = e.price;
    if (e.call)
        t.Main.MainCall = desk::Call{d.call, e.callPrice, desk::CallKind::InWhole};
    return t;
}

// The same bond as the main window's calculation passes it to the engine.
inline BondTerms AsTheMainWindowPassesIt(const desk::ModeConvention& mode, const Entered& e) {
    return {e.settle,       e.coupon, e.maturity, 100, PrevCouponDate(e.settle, e.maturity),
            mode.Convention};
}

} // namespace orvane::test
