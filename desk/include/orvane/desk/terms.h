// SPDX-License-Identifier: MIT
#pragma once

#include "orvane/conventions.hpp"
#include "orvane/security.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The bond on the desk: everything a desk knows about the one coupon bond on
// the calculator, as plain values that can be kept and read back. The main
// window's entries, the convention of the mode they are worked in, the call
// schedule, and the Security Terms that may set the bond apart from the
// calculator's semiannual schedule. Dates are YYYYMMDD with four-digit years;
// 0 is no date.
namespace orvane::desk {

// How a call redeems the bond.
enum class CallKind : std::uint8_t { InWhole, InPart, SinkingFund, Extraordinary };

struct Call {
    std::int32_t Date = 0;
    double Price = 100; // per 100 of face
    CallKind Kind = CallKind::InWhole;
    friend bool operator==(const Call&, const Call&) = default;
};

// The calculation mode the main window works the bond in: its name as the
// mode list shows it and the convention it prices, accrues and rounds by.
struct ModeConvention {
    std::string Name;
    BondConvention Convention = kMunicipalBond;
    bool Municipal = false; // the de minimis threshold applies
    friend bool operator==(const ModeConvention&, const ModeConvention&) = default;
};

// The main window's entries as its own calculation takes them. A figure that
// is not entered (or not found by a calculation) is none.
struct MainEntries {
    std::int32_t Settlement = 0;
    std::optional<double> Coupon = std::nullopt;
    std::int32_t Maturity = 0;
    // The Int Accrued Date: the coupon date the main window's calculation
    // accrues from, as it derived it from the settlement and a redemption date.
    std::int32_t Accrual = 0;
    std::optional<double> Yield = std::nullopt, Price = std::nullopt;
    // The main window's call date and call price, when both are entered.
    std::optional<Call> MainCall = std::nullopt;
    friend bool operator==(const MainEntries&, const MainEntries&) = default;
};

// The bond's own coupon schedule and day count where they are not the
// calculator's: the coupons a year, the basis (none: the mode's own day
// count), and an odd first period (dated date and first coupon) or an odd
// last one (the last regular coupon before maturity).
struct SecurityTerms {
    int Frequency = 2;
    std::optional<Basis> DayBasis = std::nullopt;
    std::int32_t Dated = 0, FirstCoupon = 0, LastCoupon = 0;
    friend bool operator==(const SecurityTerms&, const SecurityTerms&) = default;
};

struct Terms {
    ModeConvention Mode;
    MainEntries Main;
    std::vector<Call> Calls; // added beside the main window's call
    SecurityTerms Security;
    friend bool operator==(const Terms&, const Terms&) = default;
};

// The mode's own day count among the bases: 30/360 as 30/360 US, actual days
// as Actual/Actual.
Basis ModeBasis(const ModeConvention& mode);

// Which of the Security Terms set the bond apart from the main window's own:
// semiannual coupons, the mode's day count, no odd period.
struct Differences {
    bool frequency = false, basis = false, oddFirst = false, oddLast = false;
    bool Any() const { return frequency || basis || oddFirst || oddLast; }
    friend bool operator==(const Differences&, const Differences&) = default;
};
Differences DifferencesOf(const Terms& t);

// What a change of the main window's entries took away: the calls and the odd
// periods that no longer fit the bond.
struct Dropped {
    std::vector<Call> calls; // after the new maturity
    bool oddFirst = false;   // a dated date or first coupon after the new maturity
    bool oddLast = false;    // a last coupon on or after the new maturity
    std::int32_t dated = 0, firstCoupon = 0, lastCoupon = 0; // as they were
    bool Any() const { return !calls.empty() || oddFirst || oddLast; }
};

// New entries of the main window. When they move the maturity, the terms and
// calls that still fit the bond stay and the others go, named; a call added
// after an unchanged maturity stays (and is shown as after it).
Dropped Refit(Terms& t, const MainEntries& main);

// A new bond: the calls and the Security Terms go with the entries.
void Clear(Terms& t);

} // namespace orvane::desk
