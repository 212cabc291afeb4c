#include "orvane/schedule.hpp"

namespace orvane {

namespace {

// Moves a coupon candidate by six months (+6 or -6), carrying the year; the
// day is not clamped while stepping.
void StepSixMonths(DateRec& d, int months) {
    d.Month = static_cast<std::int16_t>(d.Month + months);
    if (d.Month > 12) {
        d.Month = static_cast<std::int16_t>(d.Month - 12);
        ++d.Year;
    } else if (d.Month < 1) {
        d.Month = static_cast<std::int16_t>(d.Month + 12);
        --d.Year;
    }
}

// Coupon months pair up as {1, 7}, {2, 8} ... {6, 12}.
bool SameCouponPair(int a, int b) {
    return (a - b) % 6 == 0;
}

} // namespace

bool IsValidDate(DateRec d) {
    return d.Year >= 0 && d.Year <= 199 && civil::IsValid(d.Year, d.Month, d.Day, kTwoDigitYears);
}

bool IsPackedDate(PackedDate p) {
    return p >= 0 && p <= 1991231 && IsValidDate(UnpackDate(p));
}

Status RedemptionAfterSettlement(PackedDate settle, PackedDate redemption, DateRec* raised) {
    if (!IsPackedDate(settle) || !IsPackedDate(redemption))
        return Status::BadDates;
    const DateRec a = UnpackDate(settle);
    DateRec c = UnpackDate(redemption);
    if (ActualDays(a, c) < 0)
        c.Year = static_cast<std::int16_t>(c.Year + 100);
    if (!(ActualDays(a, c) > 0))
        return Status::BadDates;
    if (raised != nullptr)
        *raised = c;
    return Status::Ok;
}

void MaturityIsMonthEnd(EngineState& s) {
    s.MaturityMonthEnd = s.Redeem.Day == MonthLength(s.Redeem.Year, s.Redeem.Month);
}

void SettleIsCouponDate(EngineState& s) {
    s.SettleOnCoupon = false;
    if (!SameCouponPair(s.Settle.Month, s.Redeem.Month))
        return;
    // A redemption day of 29 to 31 pays on the last day of a shorter month.
    DateRec coupon{s.Settle.Year, s.Settle.Month, s.Redeem.Day};
    ClampCouponDay(coupon);
    const bool last_day = s.Settle.Day == MonthLength(s.Settle.Year, s.Settle.Month);
    s.SettleOnCoupon = s.Settle.Day == coupon.Day || (s.MaturityMonthEnd && last_day);
}

void ClampCouponDay(DateRec& d) {
    const int last = MonthLength(d.Year, d.Month);
    if (d.Day > last)
        d.Day = static_cast<std::int16_t>(last);
}

PackedDate PrevCouponDate(EngineState& s, PackedDate settle, PackedDate redemption) {
    s.Redeem = UnpackDate(redemption);
    s.Settle = UnpackDate(settle);
    MaturityIsMonthEnd(s);
    SettleIsCouponDate(s);
    if (s.SettleOnCoupon)
        return settle;
    DateRec c{s.Settle.Year, s.Redeem.Month, s.Redeem.Day};
    while (PackDate(c) > PackDate(s.Settle)) {
        StepSixMonths(c, -6);
        if (c.Year < 0) { // crossed back from year 00 into the previous century
            c.Year = static_cast<std::int16_t>(c.Year + 100);
            s.Settle.Year = static_cast<std::int16_t>(s.Settle.Year + 100);
        }
    }
    // Go forward while the next candidate still lies on or before settlement.
    // The dates are compared, not a 30/360 count, whose day-31 rule would skip
    // a coupon (redemption day 30, settlement on a 31st).
    for (;;) {
        DateRec later = c;
        StepSixMonths(later, 6);
        if (PackDate(later) > PackDate(s.Settle))
            break;
        c = later;
    }
    ClampCouponDay(c);
    return PackDate(c);
}

PackedDate NextCouponDate(EngineState& s, PackedDate settle, PackedDate redemption) {
    s.Settle = UnpackDate(settle);
    s.Redeem = UnpackDate(redemption);
    MaturityIsMonthEnd(s);
    SettleIsCouponDate(s);
    DateRec n{s.Settle.Year, s.Redeem.Month, s.Redeem.Day};
    while (PackDate(s.Settle) >= PackDate(n))
        StepSixMonths(n, 6); // a year past 99 becomes 100 and more
    for (;;) {
        DateRec earlier = n;
        StepSixMonths(earlier, -6);
        if (PackDate(earlier) <= PackDate(s.Settle))
            break;
        n = earlier;
    }
    DateRec next = n;
    ClampCouponDay(next);
    // Month-end partners (31 March and 30 September): the clamped candidate
    // can be the settlement itself; the coupon after it is six months on.
    if (s.SettleOnCoupon && PackDate(next) == PackDate(s.Settle)) {
        StepSixMonths(n, 6);
        next = n;
        ClampCouponDay(next);
    }
    return PackDate(next);
}

double PeriodCount(EngineState& s, DateRec a, DateRec b, DateRec c, DayCount days) {
    // Packed dates on one century scale compare as the calendar does.
    if (PackDate(a) < PackDate(b))
        a.Year = static_cast<std::int16_t>(a.Year + 100);
    if (PackDate(c) < PackDate(a))
        c.Year = static_cast<std::int16_t>(c.Year + 100);
    s.NextCoupon = UnpackDate(NextCouponDate(s, PackDate(a), PackDate(c)));
    if (PackDate(s.NextCoupon) < PackDate(a))
        s.NextCoupon.Year = static_cast<std::int16_t>(s.NextCoupon.Year + 100);
    s.AccruedDays = CountDays(days, b, a);
    s.PeriodDays = CountDays(days, b, s.NextCoupon);
    // Whole half-years from the next coupon to redemption, counted in months so
    // that a coupon clamped to the end of February leaves no fraction.
    const int months = (c.Year * 12 + c.Month) - (s.NextCoupon.Year * 12 + s.NextCoupon.Month);
    const double whole = static_cast<double>(months / 6);
    // A settlement zero days before its next coupon has no fraction left; it
    // gains no extra whole period either.
    // Counted from an accrual date zero days before the next coupon (the 30th
    // before a coupon on the 31st), no fraction is left either.
    const long double fraction =
        s.PeriodDays == 0 && s.AccruedDays == 0
            ? 0
            : (static_cast<long double>(s.PeriodDays) - s.AccruedDays) / s.PeriodDays;
    return static_cast<double>(fraction + whole);
}

} // namespace orvane
