#include "orvane/analysis.hpp"

#include "analysis_parts.hpp"

#include "orvane/numeric.hpp"
#include <cmath>

namespace orvane {

namespace {

using namespace analysis_parts;

bool Finite(ld x) {
    return std::isfinite(x);
}

// The period count behind a price, as BondCalc makes it: from the previous
// coupon date. Refused when it has no days, or more payments than a schedule
// may hold.
struct Schedule {
    CouponPeriods n;
    double halfCoupon; // per period, stored as BondCalc stores it
};

Status PricingSchedule(const BondTerms& b, Schedule& out) {
    if (const Status st = RedemptionAfterSettlement(b.Settle, b.Redemption); st != Status::Ok)
        return st;
    const DateRec prev = UnpackDate(PrevCouponDate(b.Settle, b.Redemption));
    const CouponPeriods n =
        PeriodCount(UnpackDate(b.Settle), prev, UnpackDate(b.Redemption), b.Class.PeriodDays);
    if (!(n.PeriodDays > 0) || !Finite(n.Periods) || n.WholePeriods() >= kMaxCashFlows)
        return Status::OutOfRange;
    out = {n, static_cast<double>(b.Coupon / 2.0L)};
    return Status::Ok;
}

// The k-th coupon date after the next one, on the redemption's day where the
// month has it.
DateRec CouponAfterNext(const CouponPeriods& n, int k) {
    if (k == 0)
        return n.NextCoupon;
    const int months = n.NextCoupon.Month - 1 + 6 * k;
    DateRec d{static_cast<std::int16_t>(n.NextCoupon.Year + months / 12),
              static_cast<std::int16_t>(months % 12 + 1), n.Redeem.Day};
    ClampCouponDay(d);
    return d;
}

// A redemption date on BondCalc's century scale: before the settlement, it is
// in the next century.
PackedDate OnSettleScale(PackedDate d, PackedDate settle) {
    return ActualDays(UnpackDate(settle), UnpackDate(d)) < 0 ? d + 1000000 : d;
}

// One row per date, the maturity last, each from its own BondCalc call.
Status ToWorst(const BondTerms& b, BondSolve solve, double given, std::span<const CallRow> calls,
               std::span<ToDateRow> rows, int& worst) {
    const bool yields = solve == BondSolve::Yield;
    auto row = [&](PackedDate date, double value) {
        ToDateRow r{date, value, Status::Ok, 0, 0};
        BondTerms to = b;
        to.Redemption = date;
        to.RedemptionValue = value;
        BondResult result;
        r.Result =
            BondCalc(to, solve, {.Yield = yields ? 0 : given, .Price = yields ? given : 0}, result);
        if (r.Result == Status::Ok) {
            r.Yield = result.Figures.Yield;
            r.Price = result.Figures.Price;
        }
        return r;
    };
    // A call after the maturity is no call: a two-digit call date that has
    // passed would otherwise be taken for one a century on.
    const PackedDate end = OnSettleScale(b.Redemption, b.Settle);
    auto toCall = [&](const CallRow& c) {
        const ToDateRow r = row(c.Date, c.Price);
        if (r.Result == Status::Ok && OnSettleScale(c.Date, b.Settle) > end)
            return ToDateRow{c.Date, c.Price, Status::BadDates, 0, 0};
        return r;
    };
    return RowsToEachDate(
        calls, rows, yields, [&] { return row(b.Redemption, b.RedemptionValue); }, toCall,
        [&b](PackedDate d) { return OnSettleScale(d, b.Settle); }, worst);
}

} // namespace

Status BondCashFlowCount(const BondTerms& b, int& count) {
    Schedule s;
    if (const Status st = PricingSchedule(b, s); st != Status::Ok)
        return st;
    count = s.n.WholePeriods() + 1;
    return Status::Ok;
}

Status BondCashFlows(const BondTerms& b, std::span<CashFlow> flows, int& count) {
    Schedule s;
    if (const Status st = PricingSchedule(b, s); st != Status::Ok)
        return st;
    const int whole = s.n.WholePeriods();
    if (flows.size() < static_cast<std::size_t>(whole) + 1)
        return Status::OutOfRange;
    // The price discounts the last payment over Periods and each one before
    // it a whole period less, so the first lies at the period fraction.
    for (int k = 0; k <= whole; ++k)
        flows[static_cast<std::size_t>(k)] = {
            PackDate(CouponAfterNext(s.n, k)),
            static_cast<double>(static_cast<ld>(s.n.Periods) - (whole - k)), s.halfCoupon,
            k == whole ? b.RedemptionValue : 0};
    count = whole + 1;
    return Status::Ok;
}

Status BondRisk(const BondTerms& b, double yield, RiskFigures& risk) {
    Schedule s;
    if (const Status st = PricingSchedule(b, s); st != Status::Ok)
        return st;
    const ld y = yield / 200.0L;
    if (!(1 + y > 0))
        return Status::OutOfRange;
    const ld n = s.n.Periods;
    const int whole = s.n.WholePeriods();
    FlowSums sums(y);
    for (int k = 0; k <= whole; ++k)
        sums.Add(n - (whole - k),
                 static_cast<ld>(s.halfCoupon) + (k == whole ? b.RedemptionValue : 0));
    return RiskOf(sums, y, 2, risk);
}

Status YieldToWorst(const BondTerms& b, double price, std::span<const CallRow> calls,
                    std::span<ToDateRow> rows, int& worst) {
    return ToWorst(b, BondSolve::Yield, price, calls, rows, worst);
}

Status PriceToWorst(const BondTerms& b, double yield, std::span<const CallRow> calls,
                    std::span<ToDateRow> rows, int& worst) {
    return ToWorst(b, BondSolve::Price, yield, calls, rows, worst);
}

Status BondWorkings(const BondTerms& b, BondSolve solve, double yield, double price, Workings& w) {
    BondResult r;
    if (const Status st = BondCalc(b, solve, {.Yield = yield, .Price = price}, r); st != Status::Ok)
        return st;
    Schedule s;
    if (const Status st = PricingSchedule(b, s); st != Status::Ok)
        return st;
    Workings out;
    out.PrevCoupon = PackDate(r.PrevCoupon);
    out.NextCoupon = PackDate(s.n.NextCoupon);
    out.AccruedDays = s.n.AccruedDays;
    out.PeriodDays = s.n.PeriodDays;
    // The accrual date to settlement, both on the century scale of the duration's count.
    out.AccrualDays = CountDays(b.Class.PeriodDays, r.AccrualStart, r.FromAccrual.Settle);
    out.Basis = b.Class.PeriodDays;
    out.Periods = s.n.Periods;
    out.OnePeriod = s.n.InLastPeriod();
    out.Rounding = BondRounding(b.Class);
    out.Unrounded = r.Unrounded;
    out.Yield = r.Figures.Yield;
    out.Price = r.Figures.Price;
    out.CurrentYield = r.Figures.CurrentYield;
    out.Accrued = r.Figures.Accrued;
    out.Duration = r.Figures.Duration;
    // A class that writes no price leaves BondCalc's working price unchecked.
    if (!Finite(out.Unrounded) || !Finite(out.AccrualDays))
        return Status::OutOfRange;
    w = out;
    return Status::Ok;
}

Status BondTicket(const BondTerms& b, double price, double face, Ticket& t) {
    if (!(price > 0))
        return Status::BadPrice;
    // Any yield serves: the call is for the accrual date as BondCalc aligns it.
    BondResult r;
    if (const Status st = BondCalc(b, BondSolve::Price, {.Yield = b.Coupon}, r); st != Status::Ok)
        return st;
    Schedule s;
    if (const Status st = PricingSchedule(b, s); st != Status::Ok)
        return st;
    // BondCalc's accrued interest per 100, before its rounding to the cent per
    // 1,000: a large face is not to multiply that rounding.
    const ld per100 = b.Class.AccruesOn360DayYear
                          ? b.Coupon / 360.0L * Days360(r.AccrualStart, r.FromAccrual.Settle)
                          : b.Coupon / 2.0L * s.n.AccruedDays / s.n.PeriodDays;
    return TicketAmounts(price / 100.0L * face, per100 / 100 * face, face, t);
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

Status BillYields(PackedDate settle, PackedDate maturity, double price, BillFigures& f) {
    if (!(price > 0))
        return Status::BadPrice;
    BillResult bill;
    if (const Status st = BillCalc(settle, maturity, 100, BillSolve::Yield, 0, 0, price, bill);
        st != Status::Ok)
        return st;
    const double p = bill.Price, rate = bill.DiscountRate, yield = bill.Yield;
    const ld days = bill.Days, t = days / 365, loss = (p - 100.0L) / p;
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

Status NoteTicket(PackedDate settle, double rate, PackedDate maturity, PackedDate issue,
                  const NoteConvention& note, double price, double face, NoteFigures& f) {
    if (!(price > 0))
        return Status::BadPrice;
    NoteResult n;
    if (const Status st =
            NoteCalc(settle, rate, maturity, issue, NoteSolve::Yield, note, price, 0, n);
        st != Status::Ok)
        return st;
    NoteFigures out;
    out.Yield = n.Yield;
    out.Accrued = n.Accrued;
    // NoteCalc's day counts, on the dates as it raised them into one century.
    out.SettleToMaturity = n.SettleToMaturity;
    out.IssueToMaturity = n.IssueToMaturity;
    out.IssueToSettle = n.IssueToSettle;
    out.Basis = note.Days;
    out.YearDays = note.YearDays;
    if (const Status st =
            TicketAmounts(price / 100.0L * face, out.Accrued / 1000.0L * face, face, out.Amounts);
        st != Status::Ok)
        return st;
    f = out;
    return Status::Ok;
}

} // namespace orvane
