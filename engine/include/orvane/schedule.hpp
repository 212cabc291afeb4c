#pragma once

#include "orvane/calendar.hpp"
#include "orvane/conventions.hpp"
#include "orvane/status.hpp"

// The semiannual coupon schedule, generated six months at a time from the
// redemption date's month and day; never stored.
namespace orvane {

// The working record of one engine call. Each entry point fills it afresh;
// the formulas read what earlier steps left (Settle and Redeem as raised by
// PeriodCount, SettleOnCoupon as recomputed by it).
struct EngineState {
    DateRec Settle, Redeem, AccrualStart, PrevCoupon, NextCoupon, NoteIssue;
    double AccruedDays = 0, PeriodDays = 0;
    bool MaturityMonthEnd = false, SettleOnCoupon = false;
    char SolveLetter = 0;
    double HalfCoupon = 0, RedeemValue = 0, PeriodYield = 0, Periods = 0;
    double WorkPrice = 0, PriceAccrued = 0, TargetPrice = 0;
    double YieldA = 0, PriceA = 0, YieldB = 0, PriceB = 0;
};

void MaturityIsMonthEnd(EngineState& s);
void SettleIsCouponDate(EngineState& s);
void ClampCouponDay(DateRec& d);

// Coupon date on or before settlement, and the first one after it.
PackedDate PrevCouponDate(EngineState& s, PackedDate settle, PackedDate redemption);
PackedDate NextCouponDate(EngineState& s, PackedDate settle, PackedDate redemption);

// Periods from settlement a to redemption c, accruing from b: the fraction of
// the current period still to run plus the whole half-years after it. The
// days of the period are counted by `days`.
double PeriodCount(EngineState& s, DateRec a, DateRec b, DateRec c, DayCount days);

// A date the engine can work with: a real calendar day, year 0..199.
bool IsValidDate(DateRec d);
// The same for a packed date, whose year must not wrap the 16-bit field.
bool IsPackedDate(PackedDate p);

// Both are packed dates and the redemption lies after the settlement, once a
// two-digit year before it is taken as the next century; else BadDates.
// `raised` (when given) receives the redemption on the settlement's scale.
Status RedemptionAfterSettlement(PackedDate settle, PackedDate redemption,
                                 DateRec* raised = nullptr);

} // namespace orvane
