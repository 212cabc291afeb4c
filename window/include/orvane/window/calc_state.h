#pragma once

#include "orvane/calendar.hpp"

#include <QString>
#include <array>
#include <cstdint>

// Everything the calculator window knows about the security on screen, and
// what its keyboard protocol needs between keystrokes. One record, shared by
// every handler of the window.
namespace orvane {

// The ten entry fields, in the order of their snapshots (CalcState::Saved).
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

struct CalcState {
    // Figures of the security. Percentages as plain numbers, prices per 100.
    double Coupon = 0, Yield = 0, Price = 0, RedemptionValue = 0, CallPrice = 0;
    double CurrentYield = 0, YieldToCall = 0, PriceToCall = 0, AccruedInterest = 0, Duration = 0;
    // What the three read-only displays show: the requested calculation's side results.
    double ShownCurrentYield = 0, ShownAccrued = 0, ShownDuration = 0;

    // Dates as typed (two-digit years) and their packed copies for the engine.
    DateRec AccrualDate, SettleDate, CallDate, MaturityDate;
    PackedDate AccrualPacked = 0, SettlePacked = 0, CallPacked = 0, MaturityPacked = 0;

    // One flag per input: does it count as entered?
    bool CouponSet = false, MaturitySet = false, YieldSet = false, PriceSet = false;
    bool CallDateSet = false, CallPriceSet = false, YldToCallSet = false, PxToCallSet = false;

    // The current mode.
    char BondClass = 0;        // M, A, G, B, N, O or P
    std::int16_t Decimals = 0; // of yield, price, yield to call and price to call
    std::int16_t LastMode = 0; // fMode's item at the end of the last mode change

    // The editing protocol. What Escape and a refused commit put back into an
    // entry field: its value and text as they were when the field was last
    // entered or clicked, or took an entry. Each field has its own, so a
    // commit of another field (a picked date, a mode change's re-commits)
    // never changes what the field being edited gives back.
    struct Snapshot {
        DateRec date;      // of a date field
        double number = 0; // of a numeric field
        QString text;      // at most 15 characters
    };
    // By field: settlement, maturity, call and accrual date, coupon, yield,
    // price, call price, yield to call, price to call.
    std::array<Snapshot, kFieldCount> Saved;
    QString WorkText;         // scratch
    int CommandKey = 0;       // last character typed, or a Calc button's code
    bool FreshEntry = false;  // the next keystroke starts a new entry
    bool PrimaryCalc = false; // the requested calculation, not the one it chains to
    std::int16_t EntryError = 0;
    char RedemptionKind =
        0; // ' ', 'M' (maturity) or 'C' (call date): what a new settlement re-derives from
};

} // namespace orvane
