#include "orvane/analysis.hpp"

#include "orvane/numeric.hpp"
#include "orvane/securities.hpp"

#include <cmath>

namespace orvane {

namespace {

using ld = long double;

bool Finite(ld x) {
    return std::isfinite(x);
}

// Whole half-years from the next coupon to redemption: the coupons after the next one.
int WholePeriods(const EngineState& s) {
    return ((s.Redeem.Year * 12 + s.Redeem.Month) - (s.NextCoupon.Year * 12 + s.NextCoupon.Month)) /
           6;
}

// The period count behind a price, as BondCalc runs it: from the previous
// coupon date, leaving NextCoupon, AccruedDays, PeriodDays, Periods and the
// raised Settle and Redeem in the record.
Status PricingSchedule(EngineState& s, const BondTerms& b) {
    if (const Status st = RedemptionAfterSettlement(b.Settle, b.Redemption); st != Status::Ok)
        return st;
    s = EngineState{};
    s.PrevCoupon = UnpackDate(PrevCouponDate(s, b.Settle, b.Redemption));
    s.Settle = UnpackDate(b.Settle);
    s.Redeem = UnpackDate(b.Redemption);
    s.HalfCoupon = static_cast<double>(b.Coupon / 2.0L);
    s.RedeemValue = b.RedemptionValue;
    s.Periods = PeriodCount(s, s.Settle, s.PrevCoupon, s.Redeem, b.Class.PeriodDays);
    if (!(s.PeriodDays > 0) || !Finite(s.Periods) || WholePeriods(s) >= kMaxCashFlows)
        return Status::OutOfRange;
    return Status::Ok;
}

// The k-th coupon date after the next one, on the redemption's day where the
// month has it.
DateRec CouponAfterNext(const EngineState& s, int k) {
    if (k == 0)
        return s.NextCoupon;
    const int months = s.NextCoupon.Month - 1 + 6 * k;
    DateRec d{static_cast<std::int16_t>(s.NextCoupon.Year + months / 12),
              static_cast<std::int16_t>(months % 12 + 1), s.Redeem.Day};
    ClampCouponDay(d);
    return d;
}

// A redemption date on BondCalc's century scale: before the settlement, it is
// in the next century.
PackedDate OnSettleScale(PackedDate d, PackedDate settle) {
    return ActualDays(UnpackDate(settle), UnpackDate(d)) < 0 ? d + 1000000 : d;
}

// Money to the cent, a half away from zero.
Status Cents(ld x, double& out) {
    const ld scaled = x * 100;
    if (!FitsLong(scaled + (scaled < 0 ? -1 : 1)))
        return Status::OutOfRange;
    out = static_cast<double>(IntPart(scaled + (scaled < 0 ? -0.5L : 0.5L)) / 100);
    return Status::Ok;
}

Status Amounts(ld principal, ld accrued, double face, Ticket& t) {
    Ticket out{face, 0, 0, 0};
    if (!Finite(face))
        return Status::OutOfRange;
    if (const Status st = Cents(principal, out.Principal); st != Status::Ok)
        return st;
    if (const Status st = Cents(accrued, out.Accrued); st != Status::Ok)
        return st;
    if (const Status st = Cents(static_cast<ld>(out.Principal) + out.Accrued, out.Total);
        st != Status::Ok)
        return st;
    t = out;
    return Status::Ok;
}

// One row per date, the maturity last, each from its own BondCalc call.
Status ToWorst(EngineState& s, const BondTerms& b, char solve, double given,
               std::span<const CallRow> calls, std::span<ToDateRow> rows, int& worst) {
    if (rows.size() < calls.size() + 1)
        return Status::OutOfRange;
    auto row = [&](PackedDate date, double value) {
        ToDateRow r{date, value, Status::Ok, 0, 0};
        double yield = solve == 'Y' ? 0 : given, price = solve == 'Y' ? given : 0;
        double currentYield = 0, accrued = 0, duration = 0;
        r.Result = BondCalc(s, b.Settle, b.Coupon, date, value, b.Accrual, solve, b.Class, yield,
                            price, currentYield, accrued, duration);
        if (r.Result == Status::Ok) {
            r.Yield = yield;
            r.Price = price;
        }
        return r;
    };
    const ToDateRow maturity = row(b.Redemption, b.RedemptionValue);
    if (maturity.Result != Status::Ok)
        return maturity.Result;
    const std::size_t last = calls.size();
    rows[last] = maturity;
    // A call after the maturity is no call: a two-digit call date that has
    // passed would otherwise be taken for one a century on.
    const PackedDate end = OnSettleScale(b.Redemption, b.Settle);
    for (std::size_t i = 0; i < last; ++i) {
        rows[i] = row(calls[i].Date, calls[i].Price);
        if (rows[i].Result == Status::Ok && OnSettleScale(calls[i].Date, b.Settle) > end)
            rows[i] = {calls[i].Date, calls[i].Price, Status::BadDates, 0, 0};
    }
    std::size_t w = last;
    auto figure = [solve](const ToDateRow& r) { return solve == 'Y' ? r.Yield : r.Price; };
    for (std::size_t i = 0; i < last; ++i) {
        if (rows[i].Result != Status::Ok)
            continue;
        const double a = figure(rows[i]), m = figure(rows[w]);
        if (a < m || (a == m && OnSettleScale(rows[i].Date, b.Settle) <
                                    OnSettleScale(rows[w].Date, b.Settle)))
            w = i;
    }
    worst = static_cast<int>(w);
    return Status::Ok;
}

} // namespace

Status BondCashFlowCount(EngineState& s, const BondTerms& b, int& count) {
    if (const Status st = PricingSchedule(s, b); st != Status::Ok)
        return st;
    count = WholePeriods(s) + 1;
    return Status::Ok;
}

Status BondCashFlows(EngineState& s, const BondTerms& b, std::span<CashFlow> flows, int& count) {
    if (const Status st = PricingSchedule(s, b); st != Status::Ok)
        return st;
    const int whole = WholePeriods(s);
    if (flows.size() < static_cast<std::size_t>(whole) + 1)
        return Status::OutOfRange;
    // The price discounts the last payment over Periods and each one before
    // it a whole period less, so the first lies at the period fraction.
    for (int k = 0; k <= whole; ++k)
        flows[static_cast<std::size_t>(k)] = {
            PackDate(CouponAfterNext(s, k)),
            static_cast<double>(static_cast<ld>(s.Periods) - (whole - k)), s.HalfCoupon,
            k == whole ? s.RedeemValue : 0};
    count = whole + 1;
    return Status::Ok;
}

Status BondRisk(EngineState& s, const BondTerms& b, double yield, RiskFigures& risk) {
    if (const Status st = PricingSchedule(s, b); st != Status::Ok)
        return st;
    const ld y = yield / 200.0L;
    if (!(1 + y > 0))
        return Status::OutOfRange;
    const ld log_discount = -std::log1p(y), n = s.Periods;
    const int whole = WholePeriods(s);
    ld pv = 0, tpv = 0, ttpv = 0; // sums of the discounted flows, times t, times t(t + 1)
    for (int k = 0; k <= whole; ++k) {
        const ld t = n - (whole - k);
        const ld flow = static_cast<ld>(s.HalfCoupon) + (k == whole ? s.RedeemValue : 0);
        const ld pv_k = flow * std::exp(log_discount * t);
        pv += pv_k;
        tpv += t * pv_k;
        ttpv += t * (t + 1) * pv_k;
    }
    if (!(pv > 0))
        return Status::OutOfRange;
    const ld macaulay = tpv / pv / 2, modified = macaulay / (1 + y);
    RiskFigures r{static_cast<double>(pv), static_cast<double>(macaulay),
                  static_cast<double>(modified),
                  static_cast<double>(ttpv / pv / (4 * (1 + y) * (1 + y))),
                  static_cast<double>(modified * pv * 10 / 10000)};
    for (const double v : {r.FullPrice, r.Macaulay, r.Modified, r.Convexity, r.Dv01})
        if (!Finite(v))
            return Status::OutOfRange;
    risk = r;
    return Status::Ok;
}

Status YieldToWorst(EngineState& s, const BondTerms& b, double price,
                    std::span<const CallRow> calls, std::span<ToDateRow> rows, int& worst) {
    return ToWorst(s, b, 'Y', price, calls, rows, worst);
}

Status PriceToWorst(EngineState& s, const BondTerms& b, double yield,
                    std::span<const CallRow> calls, std::span<ToDateRow> rows, int& worst) {
    return ToWorst(s, b, 'P', yield, calls, rows, worst);
}

Status BondWorkings(EngineState& s, const BondTerms& b, char solve, double yield, double price,
                    Workings& w) {
    Workings out;
    out.Yield = yield;
    out.Price = price;
    if (const Status st =
            BondCalc(s, b.Settle, b.Coupon, b.Redemption, b.RedemptionValue, b.Accrual, solve,
                     b.Class, out.Yield, out.Price, out.CurrentYield, out.Accrued, out.Duration);
        st != Status::Ok)
        return st;
    const char letter = static_cast<char>(solve >= 'a' && solve <= 'z' ? solve - 32 : solve);
    out.Unrounded = letter == 'P' ? s.WorkPrice : letter == 'Y' ? s.PeriodYield * 200 : 0;
    // The accrual date and settlement as BondCalc aligned them on one century scale.
    out.AccrualDays = CountDays(b.Class.PeriodDays, s.AccrualStart, s.Settle);
    if (const Status st = PricingSchedule(s, b); st != Status::Ok)
        return st;
    out.PrevCoupon = PackDate(s.PrevCoupon);
    out.NextCoupon = PackDate(s.NextCoupon);
    out.AccruedDays = s.AccruedDays;
    out.PeriodDays = s.PeriodDays;
    out.Basis = b.Class.PeriodDays;
    out.Periods = s.Periods;
    out.OnePeriod = PackDate(s.NextCoupon) == PackDate(s.Redeem);
    out.Rounding = BondRounding(b.Class);
    // A class that writes no price leaves BondCalc's working price unchecked.
    if (!Finite(out.Unrounded) || !Finite(out.AccrualDays))
        return Status::OutOfRange;
    w = out;
    return Status::Ok;
}

Status BondTicket(EngineState& s, const BondTerms& b, double price, double face, Ticket& t) {
    if (!(price > 0))
        return Status::BadPrice;
    // Any yield serves: the call is for the accrual date as BondCalc aligns it.
    double yield = b.Coupon, p = 0, currentYield = 0, accrued = 0, duration = 0;
    if (const Status st =
            BondCalc(s, b.Settle, b.Coupon, b.Redemption, b.RedemptionValue, b.Accrual, 'P',
                     b.Class, yield, p, currentYield, accrued, duration);
        st != Status::Ok)
        return st;
    const DateRec start = s.AccrualStart, settle = s.Settle;
    if (const Status st = PricingSchedule(s, b); st != Status::Ok)
        return st;
    // BondCalc's accrued interest per 100, before its rounding to the cent per
    // 1,000: a large face is not to multiply that rounding.
    const ld per100 = b.Class.AccruesOn360DayYear ? b.Coupon / 360.0L * Days360(start, settle)
                                                  : b.Coupon / 2.0L * s.AccruedDays / s.PeriodDays;
    return Amounts(price / 100.0L * face, per100 / 100 * face, face, t);
}

Status DeMinimis(PackedDate settle, PackedDate maturity, double price, Threshold& t) {
    DateRec m;
    if (const Status st = RedemptionAfterSettlement(settle, maturity, &m); st != Status::Ok)
        return st;
    const DateRec a = UnpackDate(settle);
    const bool short_year = m.Month * 100 + m.Day < a.Month * 100 + a.Day;
    const int years = m.Year - a.Year - (short_year ? 1 : 0);
    const double threshold = static_cast<double>(100 - 0.25L * years);
    t = {years, threshold, price > 0 && price < threshold};
    return Status::Ok;
}

Status BillYields(EngineState& s, PackedDate settle, PackedDate maturity, double price,
                  BillFigures& f) {
    if (!(price > 0))
        return Status::BadPrice;
    double rate = 0, yield = 0, p = price;
    if (const Status st = BillCalc(s, settle, maturity, 100, 'Y', rate, yield, p); st != Status::Ok)
        return st;
    const ld days = ActualDays(s.Settle, s.Redeem), t = days / 365, loss = (p - 100.0L) / p;
    // Up to 182 days simple interest; beyond, the root of
    // P (1 + r/2)(1 + (t - 1/2) r) = 100, written -2c / (t + sqrt(t^2 - (2t - 1)c))
    // so that it does not cancel just past the half-year.
    const ld r = days <= 182 ? -loss / t : -2 * loss / (t + std::sqrt(t * t - (2 * t - 1) * loss));
    const BillFigures out{static_cast<double>(days), rate, yield, static_cast<double>(r * 100)};
    if (!Finite(out.EquivalentYield))
        return Status::OutOfRange;
    f = out;
    return Status::Ok;
}

Status NoteTicket(EngineState& s, PackedDate settle, double rate, PackedDate maturity,
                  PackedDate issue, const NoteConvention& note, double price, double face,
                  NoteFigures& f) {
    if (!(price > 0))
        return Status::BadPrice;
    NoteFigures out;
    double p = price;
    if (const Status st =
            NoteCalc(s, settle, rate, maturity, issue, 'Y', note, p, out.Yield, out.Accrued);
        st != Status::Ok)
        return st;
    // NoteCalc's day counts, on the dates as it raised them into one century.
    out.SettleToMaturity = CountDays(note.Days, s.Settle, s.Redeem);
    out.IssueToMaturity = CountDays(note.Days, s.NoteIssue, s.Redeem);
    out.IssueToSettle = CountDays(note.Days, s.NoteIssue, s.Settle);
    out.Basis = note.Days;
    out.YearDays = note.YearDays;
    if (const Status st =
            Amounts(price / 100.0L * face, out.Accrued / 1000.0L * face, face, out.Amounts);
        st != Status::Ok)
        return st;
    f = out;
    return Status::Ok;
}

} // namespace orvane
