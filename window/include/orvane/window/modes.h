#pragma once

#include "orvane/conventions.hpp"
#include "orvane/window/calc_state.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The calculation modes: which kind of security is on the window, the
// convention the engine works it by, how many decimals its figures show, which
// controls it shows, and when choosing it starts afresh. The main window, the
// Analysis window and the tests read them here and nowhere else.
namespace orvane {

// In the order of the mode list: a mode's value is its item index there.
enum class CalcMode : std::int16_t {
    Municipal,
    Corporate,
    Agency,
    Treasury,
    Bills,
    Note30360,
    NoteAct360,
    NoteAct365,
};
inline constexpr int kModeCount = 8;

// What a mode calculates: price and yield to maturity and to a call; a
// discount instrument's rate, yield and price; a note that pays its interest
// at maturity.
enum class SecurityKind : std::uint8_t { CouponBond, Bill, Note };

// Whether choosing a mode clears every entry first, by the mode in force until
// then (LastMode, an item index; -1 before any mode was applied): when that
// one stands after, before, or anywhere but `than` in the list, or never.
enum class ClearsWhen : std::uint8_t { Never, LastAfter, LastBefore, LastNot };

struct ModeRow {
    CalcMode mode;
    std::string_view name; // as the mode list shows it
    SecurityKind kind;
    // The engine's convention: a coupon bond's class (its day count and
    // rounding), a note's day count and year. A bill has the one rule of
    // BillCalc and no convention to choose.
    std::optional<BondConvention> bond;
    std::optional<NoteConvention> note;
    std::int16_t decimals; // of yield, price, yield to call and price to call
    ClearsWhen clears;
    CalcMode than;
    Field first;           // where the focus goes once the mode is set up
    bool readsAccrualBack; // Treasury accrues on actual days from the date the holder shows
};

// Mode, name, kind, convention, decimals, when it clears (and than which),
// the first field, and whether it reads the accrual date back. Coupon bonds
// keep their entries among themselves; entering the bill mode, or "Note
// 30/360" from a bond or the bill, starts afresh; the other two note modes
// never clear. Municipal and Corporate are one calculation by two names.
inline constexpr ModeRow kModes[kModeCount] = {
    {CalcMode::Municipal, "Municipal", SecurityKind::CouponBond, kMunicipalBond, std::nullopt, 3,
     ClearsWhen::LastAfter, CalcMode::Treasury, Field::Coupon, false},
    {CalcMode::Corporate, "Corporate", SecurityKind::CouponBond, kMunicipalBond, std::nullopt, 3,
     ClearsWhen::LastAfter, CalcMode::Treasury, Field::Coupon, false},
    {CalcMode::Agency, "Agency", SecurityKind::CouponBond, kAgencyBond, std::nullopt, 6,
     ClearsWhen::LastAfter, CalcMode::Treasury, Field::Coupon, false},
    {CalcMode::Treasury, "Treasury", SecurityKind::CouponBond, kTreasuryBond, std::nullopt, 6,
     ClearsWhen::LastAfter, CalcMode::Treasury, Field::Coupon, true},
    {CalcMode::Bills, "T-Bills/BA", SecurityKind::Bill, std::nullopt, std::nullopt, 7,
     ClearsWhen::LastNot, CalcMode::Bills, Field::MatDate, false},
    {CalcMode::Note30360, "Note 30/360", SecurityKind::Note, std::nullopt, kNote30360, 3,
     ClearsWhen::LastBefore, CalcMode::Note30360, Field::Coupon, false},
    {CalcMode::NoteAct360, "Note Act/360", SecurityKind::Note, std::nullopt, kNoteActual360, 3,
     ClearsWhen::Never, CalcMode::NoteAct360, Field::Coupon, false},
    {CalcMode::NoteAct365, "Note Act/365", SecurityKind::Note, std::nullopt, kNoteActual365, 3,
     ClearsWhen::Never, CalcMode::NoteAct365, Field::Coupon, false},
};

// Each row in its place, with the convention of its kind; a bond mode shows
// its figures with the decimals its class rounds them to.
static_assert([] {
    for (int i = 0; i < kModeCount; ++i) {
        const ModeRow& m = kModes[i];
        if (static_cast<int>(m.mode) != i ||
            m.bond.has_value() != (m.kind == SecurityKind::CouponBond) ||
            m.note.has_value() != (m.kind == SecurityKind::Note))
            return false;
        if (m.bond && (m.bond->Yield.Places != m.decimals || !m.bond->Price ||
                       m.bond->Price->Places != m.decimals))
            return false;
    }
    return true;
}());

constexpr const ModeRow& ModeOf(CalcMode m) {
    return kModes[static_cast<int>(m)];
}

// The row of a mode list item index; none for -1 (no item chosen) or any
// other index outside the list.
constexpr const ModeRow* FindMode(int index) {
    return index >= 0 && index < kModeCount ? &kModes[index] : nullptr;
}

// The row whose convention is in force; none before the first mode is set up.
constexpr const ModeRow* InForce(const ModeState& m) {
    return m.Class ? &ModeOf(*m.Class) : nullptr;
}

// Two modes that work a security alike: the same kind and convention
// (Municipal and Corporate).
constexpr bool SameConvention(const ModeRow& a, const ModeRow& b) {
    return a.kind == b.kind && a.bond == b.bond && a.note == b.note;
}

constexpr bool ClearsAfter(const ModeRow& row, int lastMode) {
    const int than = static_cast<int>(row.than);
    switch (row.clears) {
    case ClearsWhen::Never:
        return false;
    case ClearsWhen::LastAfter:
        return lastMode > than;
    case ClearsWhen::LastBefore:
        return lastMode < than;
    case ClearsWhen::LastNot:
        return lastMode != than;
    }
    return false;
}

// The controls a kind of security shows; a label always goes with its field,
// a Calc button with the result it calculates. The settlement, maturity,
// yield and price, the mode list and the command buttons always show; the
// interest-accrued date holder never does.
struct ModeLayout {
    bool coupon, callDate, callPrice, currentYield, accrued, yieldToCall, priceToCall, duration;
    // nullptr: the caption is left as it is (its field is hidden).
    const char* callDateCaption;
    const char* yieldToCallCaption;
    // Whether the hidden controls go before the shown ones: a focused control
    // that is hidden hands the focus on to the next one shown at that moment.
    bool hidesFirst;
};

constexpr ModeLayout LayoutOf(SecurityKind kind) {
    switch (kind) {
    case SecurityKind::CouponBond:
        break;
    case SecurityKind::Bill: // the yield to call field holds the discount rate
        return {.coupon = false,
                .callDate = false,
                .callPrice = false,
                .currentYield = false,
                .accrued = false,
                .yieldToCall = true,
                .priceToCall = false,
                .duration = false,
                .callDateCaption = nullptr,
                .yieldToCallCaption = "&Disc Rate",
                .hidesFirst = true};
    case SecurityKind::Note: // the call date field holds the issue date
        return {.coupon = true,
                .callDate = true,
                .callPrice = false,
                .currentYield = false,
                .accrued = true,
                .yieldToCall = false,
                .priceToCall = false,
                .duration = false,
                .callDateCaption = "Issue &Date",
                .yieldToCallCaption = nullptr,
                .hidesFirst = false};
    }
    return {.coupon = true,
            .callDate = true,
            .callPrice = true,
            .currentYield = true,
            .accrued = true,
            .yieldToCall = true,
            .priceToCall = true,
            .duration = true,
            .callDateCaption = "Call &Date",
            .yieldToCallCaption = "Yi&eld to Call",
            .hidesFirst = false};
}

} // namespace orvane
