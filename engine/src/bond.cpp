#include "orvane/numeric.hpp"
#include "orvane/securities.hpp"

#include <cmath>
#include <limits>
#include <optional>

namespace orvane {

namespace {

using ld = long double;

constexpr ld kTolerance = 1e-10L;
constexpr int kMaxIterations = 1000;

// The caller's in/out values; written back only when the call succeeds.
struct BondFigures {
    const BondConvention& conv;
    double coupon, yield, price, currentYield, accrued, duration;
    // ln of the last discount base, for the duration's power of the same base.
    double base = std::numeric_limits<double>::quiet_NaN(); // none yet
    ld lnBase = 0;
    bool periodsFromPrevCoupon = false; // Periods counted from the previous coupon date
};

bool Finite(ld x) {
    return std::isfinite(x);
}

// Interest accrued to settlement inside the price, per 1,000.
void AccruedForPrice(EngineState& s, const BondFigures& f) {
    if (f.conv.AccruesOn360DayYear)
        s.PriceAccrued = static_cast<double>(static_cast<ld>(f.coupon) / 360 *
                                             Days360(s.PrevCoupon, s.Settle) * 10);
    else
        s.PriceAccrued =
            static_cast<double>(static_cast<ld>(f.coupon) / 2 * s.AccruedDays / s.PeriodDays * 10);
}

// The accrued-interest output: for class M from the caller's accrual date.
void AccruedForOutput(EngineState& s, BondFigures& f) {
    if (f.conv.AccruesOn360DayYear)
        f.accrued = static_cast<double>(static_cast<ld>(f.coupon) / 360 *
                                        Days360(s.AccrualStart, s.Settle) * 10);
    else
        f.accrued =
            static_cast<double>(static_cast<ld>(f.coupon) / 2 * s.AccruedDays / s.PeriodDays * 10);
}

// Puts the accrual date on the settlement's century scale. PeriodCount raises
// a settlement in 00 against a coupon in 99; an accrual date typed in 00 goes
// with it. An accrual date in 99 against a settlement in 00 is a century back.
void AlignAccrualStart(EngineState& s, DateRec settle_given) {
    if (s.Settle.Year > settle_given.Year && PackDate(s.AccrualStart) <= PackDate(settle_given))
        s.AccrualStart.Year = static_cast<std::int16_t>(s.AccrualStart.Year + 100);
    else if (PackDate(s.AccrualStart) > PackDate(s.Settle) &&
             s.AccrualStart.Year - s.Settle.Year >= 50)
        s.AccrualStart.Year = static_cast<std::int16_t>(s.AccrualStart.Year - 100);
}

// The next coupon is the redemption: simple interest over the rest of the period.
bool InLastPeriod(const EngineState& s) {
    return PackDate(s.NextCoupon) == PackDate(s.Redeem);
}

void OnePeriodPrice(EngineState& s, BondFigures& f) {
    const ld a = s.AccruedDays, e = s.PeriodDays, c = s.HalfCoupon, y = s.PeriodYield;
    s.WorkPrice = static_cast<double>((s.RedeemValue + c) / ((e - a) / e * y + 1) - a / e * c);
    AccruedForOutput(s, f);
}

// False when 1 + y is not a positive base for the discount factors.
bool MultiPeriodPrice(EngineState& s, BondFigures& f) {
    const ld y = s.PeriodYield, c = s.HalfCoupon;
    if (!(1 + y > 0))
        return false;
    // n is a double of at least 1 here, so its whole and fractional parts and
    // n - 1 are exact in double: truncating with SSE gives TruncToLong's and
    // FracPart's values without the x87 mode switches.
    const double n = s.Periods;
    const auto whole = static_cast<std::int64_t>(n);
    const auto whole_less_one = static_cast<std::int64_t>(n - 1.0);
    f.base = static_cast<double>(1 + y);
    f.lnBase = std::log(static_cast<ld>(f.base)); // one ln for the powers of this base
    const double p1 = PowerFromLog(f.lnBase, static_cast<double>(whole));
    const double p2 = PowerFromLog(f.lnBase, static_cast<double>(whole_less_one));
    const double p3 = PowerFromLog(f.lnBase, n - static_cast<double>(whole));
    const double t1 = static_cast<double>((s.RedeemValue + c) / p1);
    // At a yield of 0 the annuity of the coupons between is their plain sum.
    const double t2 = y == 0 ? static_cast<double>(whole_less_one * c)
                             : static_cast<double>((1 - 1 / static_cast<ld>(p2)) * c / y);
    // No coupon to add when the settlement is on, or zero days after, a coupon date.
    const double t3 = s.SettleOnCoupon || s.AccruedDays == 0 ? 0 : s.HalfCoupon;
    AccruedForPrice(s, f);
    s.WorkPrice = static_cast<double>(static_cast<ld>(t1) + t2 + t3);
    s.WorkPrice = static_cast<double>(static_cast<ld>(s.WorkPrice) / p3);
    s.WorkPrice = static_cast<double>(static_cast<ld>(s.WorkPrice) - s.PriceAccrued / 10.0L);
    AccruedForOutput(s, f);
    return true;
}

// The half-year yield as an annual percent.
Status RoundYield(const EngineState& s, BondFigures& f) {
    const std::optional<double> y = RoundToDecimals(s.PeriodYield, 200, f.conv.Yield);
    if (!y)
        return Status::OutOfRange;
    f.yield = *y;
    return Status::Ok;
}

Status SolvePrice(EngineState& s, BondFigures& f, DateRec settle_given) {
    s.Periods = PeriodCount(s, s.Settle, s.PrevCoupon, s.Redeem, f.conv.PeriodDays);
    f.periodsFromPrevCoupon = true;
    AlignAccrualStart(s, settle_given);
    s.PeriodYield = static_cast<double>(f.yield / 200.0L);
    if (InLastPeriod(s))
        OnePeriodPrice(s, f);
    else if (!MultiPeriodPrice(s, f))
        return Status::OutOfRange;
    if (f.conv.Price) {
        const std::optional<double> p = RoundToDecimals(s.WorkPrice, 1, *f.conv.Price);
        if (!p)
            return Status::OutOfRange;
        f.price = *p;
    }
    return Status::Ok;
}

Status OnePeriodYield(EngineState& s, BondFigures& f) {
    const ld a = s.AccruedDays, e = s.PeriodDays, c = s.HalfCoupon;
    if (!(e - a > 0)) // zero days to redemption: every yield gives the same price
        return Status::NoYield;
    const double x = static_cast<double>(f.price / 100.0L + a / e * c / 100);
    if (!(x > 0))
        return Status::BadPrice;
    s.PeriodYield =
        static_cast<double>(((s.RedeemValue / 100.0L + c / 100) - x) / x * (e / (e - a)));
    if (const Status st = RoundYield(s, f); st != Status::Ok)
        return st;
    AccruedForOutput(s, f);
    return Status::Ok;
}

// Secant steps from two trial yields until both prices and yields agree.
Status SecantYield(EngineState& s, BondFigures& f) {
    for (int i = 0;; ++i) {
        const bool more = std::fabs(s.TargetPrice - static_cast<ld>(s.PriceB)) > kTolerance ||
                          std::fabs(s.TargetPrice - static_cast<ld>(s.PriceA)) > kTolerance ||
                          std::fabs(static_cast<ld>(s.YieldA) - s.YieldB) > kTolerance;
        if (!more)
            return Status::Ok;
        if (i == kMaxIterations || s.PriceA == s.PriceB)
            return Status::NoYield;
        s.PeriodYield = static_cast<double>((static_cast<ld>(s.YieldA) - s.YieldB) *
                                                (static_cast<ld>(s.TargetPrice) - s.PriceB) /
                                                (static_cast<ld>(s.PriceA) - s.PriceB) +
                                            s.YieldB);
        s.YieldA = s.YieldB;
        s.PriceA = s.PriceB;
        if (!Finite(s.PeriodYield) || !MultiPeriodPrice(s, f) || !Finite(s.WorkPrice))
            return Status::NoYield;
        s.YieldB = s.PeriodYield;
        s.PriceB = s.WorkPrice;
    }
}

// The price at a trial yield, or NaN where there is none.
double PriceAt(EngineState& s, BondFigures& f, ld y) {
    s.PeriodYield = static_cast<double>(y);
    if (!MultiPeriodPrice(s, f) || !Finite(s.WorkPrice))
        return std::numeric_limits<double>::quiet_NaN();
    return s.WorkPrice;
}

// The secant's second start point assumes par at the coupon yield, which a
// short bond called above par is far from; there it can run away. Then the
// yield is found inside a bracket instead (regula falsi, Illinois variant):
// the price falls as the yield rises.
Status BracketedYield(EngineState& s, BondFigures& f) {
    const ld target = s.TargetPrice;
    ld lo = 0, hi = 0.1L;
    double p_lo = PriceAt(s, f, lo), p_hi = PriceAt(s, f, hi);
    for (int i = 0; i < 64 && Finite(p_lo) && p_lo < target; ++i)
        p_lo = PriceAt(s, f, lo = (lo - 1) / 2); // toward -1, where the price grows without end
    for (int i = 0; i < 64 && Finite(p_hi) && p_hi > target; ++i)
        p_hi = PriceAt(s, f, hi *= 2);
    if (!Finite(p_lo) || !Finite(p_hi) || p_lo < target || p_hi > target)
        return Status::NoYield;
    int side = 0;
    for (int i = 0; i < kMaxIterations; ++i) {
        const ld y = hi - (p_hi - target) * (hi - lo) / (static_cast<ld>(p_hi) - p_lo);
        const double p = PriceAt(s, f, y);
        if (!Finite(p))
            return Status::NoYield;
        if (std::fabs(target - p) <= kTolerance)
            return Status::Ok;
        if (p > target) {
            lo = y, p_lo = p;
            if (side == -1)
                p_hi = static_cast<double>(target + (p_hi - target) / 2);
            side = -1;
        } else {
            hi = y, p_hi = p;
            if (side == 1)
                p_lo = static_cast<double>(target + (p_lo - target) / 2);
            side = 1;
        }
    }
    return Status::NoYield;
}

Status SolveYield(EngineState& s, BondFigures& f, DateRec settle_given) {
    s.Periods = PeriodCount(s, s.Settle, s.PrevCoupon, s.Redeem, f.conv.PeriodDays);
    f.periodsFromPrevCoupon = true;
    AlignAccrualStart(s, settle_given);
    if (InLastPeriod(s))
        return OnePeriodYield(s, f);
    s.TargetPrice = f.price;
    s.PeriodYield = static_cast<double>((s.HalfCoupon + 2.0L) / 100);
    if (!MultiPeriodPrice(s, f))
        return Status::NoYield;
    s.YieldB = s.PeriodYield;
    s.PriceB = s.WorkPrice;
    s.YieldA = static_cast<double>(s.HalfCoupon / 100.0L);
    s.PriceA = 100;
    if (SecantYield(s, f) != Status::Ok && BracketedYield(s, f) != Status::Ok)
        return Status::NoYield;
    return RoundYield(s, f);
}

Status CurrentYieldCalc(BondFigures& f) {
    if (!(f.price > 0))
        return Status::BadPrice;
    const double x = static_cast<double>(f.coupon / static_cast<ld>(f.price) * 100);
    // Too large to scale, x is a whole number already (past 2^53): it stands.
    f.currentYield = RoundToDecimals(x, 1, {3, RoundingMode::TowardZero, 0}).value_or(x);
    return Status::Ok;
}

// Macaulay duration in closed form from the period count, in years.
Status DurationCalc(EngineState& s, BondFigures& f) {
    const double cp = static_cast<double>(f.coupon / 200.0L);
    const double yp = static_cast<double>(f.yield / 200.0L);
    // Accruing from the previous coupon date, the count is the one the price
    // made, from the same dates: it need not be made again.
    const double n = f.periodsFromPrevCoupon && PackDate(s.AccrualStart) == PackDate(s.PrevCoupon)
                         ? s.Periods
                         : PeriodCount(s, s.Settle, s.AccrualStart, s.Redeem, f.conv.PeriodDays);
    const ld c = cp, y = yp, nl = n;
    if (yp == 0) { // the limit as the yield goes to 0
        f.duration = static_cast<double>(nl * (1 + c * (nl + 1) / 2) / (1 + nl * c) / 2);
        return Status::Ok;
    }
    if (!(1 + y > 0))
        return Status::OutOfRange;
    const double base = static_cast<double>(1 + y);
    const double v = base == f.base ? PowerFromLog(f.lnBase, n) : Power(base, n);
    f.duration =
        static_cast<double>(((1 + y) / y - ((1 + y) + nl * (c - y)) / (c * v - (c - y))) / 2);
    return Status::Ok;
}

} // namespace

Status BondCalc(EngineState& s, PackedDate settle, double coupon, PackedDate redemption,
                double redemptionValue, PackedDate accrual, char solve, const BondConvention& bond,
                double& yield, double& price, double& currentYield, double& accrued,
                double& duration) {
    const DateRec settle_date = UnpackDate(settle), redeem_date = UnpackDate(redemption);
    if (!IsPackedDate(accrual) || RedemptionAfterSettlement(settle, redemption) != Status::Ok)
        return Status::BadDates;
    const char letter = static_cast<char>(solve >= 'a' && solve <= 'z' ? solve - 32 : solve);
    if (letter == 'Y' && !(price > 0))
        return Status::BadPrice;

    s = EngineState{};
    BondFigures f{bond, coupon, yield, price, currentYield, accrued, duration};
    s.PrevCoupon = UnpackDate(PrevCouponDate(s, settle, redemption));
    s.Settle = settle_date;
    s.Redeem = redeem_date;
    s.AccrualStart = UnpackDate(accrual);
    s.SolveLetter = solve;
    s.HalfCoupon = static_cast<double>(coupon / 2.0L);
    s.RedeemValue = redemptionValue;

    Status st = Status::Ok;
    if (letter == 'P')
        st = SolvePrice(s, f, settle_date);
    else if (letter == 'Y')
        st = SolveYield(s, f, settle_date);
    if (st != Status::Ok)
        return st;
    const std::optional<double> cents =
        RoundToDecimals(f.accrued, 1, {2, RoundingMode::NearestEven, 0});
    if (!cents)
        return Status::OutOfRange;
    f.accrued = *cents;
    if (st = CurrentYieldCalc(f); st != Status::Ok)
        return st;
    if (st = DurationCalc(s, f); st != Status::Ok)
        return st;
    for (const double v : {f.yield, f.price, f.currentYield, f.accrued, f.duration})
        if (!Finite(v))
            return Status::OutOfRange;
    yield = f.yield;
    price = f.price;
    currentYield = f.currentYield;
    accrued = f.accrued;
    duration = f.duration;
    return Status::Ok;
}

} // namespace orvane
