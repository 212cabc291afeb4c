#pragma once

#include "orvane/calendar.hpp"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// What the calculator window knows about the security on screen, the mode it
// is worked in, and what its keyboard protocol keeps between keystrokes:
// three records, each with the handlers that write it.
namespace orvane {

enum class CalcMode : std::int16_t; // modes.h

// The ten entry fields, in the order of their snapshots (EditState::Saved).
enum class Field {
    SettDate,
    MatDate,
    CallDate,
    IADate,
    Coupon,
    Yield,
    Price,
    CallPx,
    YldToCall,
    PxToCall
};
inline constexpr int kFieldCount = 10;
static_assert(static_cast<int>(Field::PxToCall) + 1 == kFieldCount);

// The figures a calculation leaves on show: the three read-only displays, and
// the result field it wrote in the result colour (until the next
// RestoreResultColors, or until that field takes the focus).
enum class Figure : std::uint8_t {
    CurrentYield,
    Accrued,
    Duration,
    Yield,
    Price,
    YldToCall,
    PxToCall
};
inline constexpr int kFigureCount = 7;

// What a figure on show was computed from: the mode whose convention it took,
// and the entry fields it read with their values as they then stood.
struct FigureSource {
    CalcMode mode{};
    std::uint16_t read = 0; // a bit per Field
    struct Value {
        DateRec date;      // of a date field
        double number = 0; // of a numeric field
    };
    std::array<Value, kFieldCount> values{}; // by Field, of those read
};

// The security: its figures, its dates and which of its inputs count as
// entered. Written by the commits of the fields, the calculations and the
// reset; the engine gets copies of it.
struct SecurityState {
    // Figures. Percentages as plain numbers, prices per 100.
    double Coupon = 0, Yield = 0, Price = 0, RedemptionValue = 0, CallPrice = 0;
    double CurrentYield = 0, YieldToCall = 0, PriceToCall = 0, AccruedInterest = 0, Duration = 0;
    // What the three read-only displays show: the requested calculation's side results.
    double ShownCurrentYield = 0, ShownAccrued = 0, ShownDuration = 0;
    // By Figure: what each figure on show was computed from; none when the
    // figure is not on show.
    std::array<std::optional<FigureSource>, kFigureCount> Computed;

    // Dates as typed: a two-digit year, or a four-digit one (entry_dates.h);
    // the accrual date as the schedule gave it, on the settlement's scale.
    // Each engine call packs the dates it takes.
    DateRec AccrualDate, SettleDate, CallDate, MaturityDate;
    // What a new settlement re-derives the accrual date from: ' ' nothing,
    // 'M' the maturity, 'C' the call date (no maturity entered).
    char RedemptionKind = 0;

    // One flag per input: does it count as entered?
    bool CouponSet = false, MaturitySet = false, YieldSet = false, PriceSet = false;
    bool CallDateSet = false, CallPriceSet = false, YldToCallSet = false, PxToCallSet = false;
};

// The mode in force. Written by the mode setups and the start-up.
struct ModeState {
    // The mode whose convention the calculations work by (modes.h); none
    // before the start-up sets up the first.
    std::optional<CalcMode> Class;
    std::int16_t Decimals = 0; // of yield, price, yield to call and price to call
    std::int16_t LastMode = 0; // fMode's item at the end of the last mode change
};

// A figure on show whose inputs are no longer what it was computed from: an
// entry it read now holds another value, or the mode in force works by
// another convention. False for a figure not on show.
bool OutOfDate(const SecurityState& security, const ModeState& mode, Figure figure);

// The editing protocol. Written by the fields' handlers, their commits and
// the calculation commands.
struct EditState {
    // What Escape and a refused commit put back into an entry field: its
    // value and text as they were when the field was last entered or
    // clicked, or took an entry. Each field has its own, so a commit of
    // another field (a picked date, a mode change's re-commits) never changes
    // what the field being edited gives back.
    struct Snapshot {
        DateRec date;      // of a date field
        double number = 0; // of a numeric field
        QString text;      // at most 15 characters
    };
    std::array<Snapshot, kFieldCount> Saved; // by Field
    QString WorkText;                        // scratch
    int CommandKey = 0;                      // last character typed, or a Calc button's code
    bool FreshEntry = false;                 // the next keystroke starts a new entry
    bool PrimaryCalc = false;                // the requested calculation, not the one it chains to
    std::int16_t EntryError = 0;
};

} // namespace orvane
