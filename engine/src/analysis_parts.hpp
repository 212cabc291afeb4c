// SPDX-License-Identifier: MIT
#pragma once

#include "orvane/analysis.hpp"
#include "orvane/numeric.hpp"

#include <cmath>
#include <cstddef>
#include <span>

// What the bond's and the coupon security's analysis entries share: the money
// of a ticket to the cent, the sums behind risk from discounted cash flows,
// and the pick of the worst row of a call schedule.
namespace orvane::analysis_parts {

using ld = long double;

// Money to the cent, a half away from zero.
inline Status Cents(ld x, double& out) {
    const ld scaled = x * 100;
    if (!FitsLong(scaled + (scaled < 0 ? -1 : 1)))
        return Status::OutOfRange;
    out = static_cast<double>(IntPart(scaled + (scaled < 0 ? -0.5L : 0.5L)) / 100);
    return Status::Ok;
}

// Principal and accrued interest for the face, each to the cent, and their total.
inline Status TicketAmounts(ld principal, ld accrued, double face, Ticket& t) {
    Ticket out{face, 0, 0, 0};
    if (!std::isfinite(face))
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

// Payments discounted at compound interest, r a period: the full price and
// the first two moments of their times, t in periods.
struct FlowSums {
    ld logDiscount; // -ln(1 + r)
    ld pv = 0, tpv = 0, ttpv = 0;

    explicit FlowSums(ld r) : logDiscount(-std::log1p(r)) {}
    // The discount of a payment t periods away.
    ld Discount(ld t) const { return std::exp(logDiscount * t); }
    // The flow's present value.
    ld Add(ld t, ld flow) { return Add(t, flow, Discount(t)); }
    // The same with its discount worked out by the caller.
    ld Add(ld t, ld flow, ld discount) {
        const ld pv_k = flow * discount;
        pv += pv_k;
        tpv += t * pv_k;
        ttpv += t * (t + 1) * pv_k;
        return pv_k;
    }
};

// Durations in years, convexity in years squared, DV01 per 1,000 of face, at
// `frequency` periods a year.
inline Status RiskOf(const FlowSums& s, ld r, int frequency, RiskFigures& risk) {
    if (!(s.pv > 0))
        return Status::OutOfRange;
    const ld f = frequency;
    const ld macaulay = s.tpv / s.pv / f, modified = macaulay / (1 + r);
    RiskFigures out{static_cast<double>(s.pv), static_cast<double>(macaulay),
                    static_cast<double>(modified),
                    static_cast<double>(s.ttpv / s.pv / (f * f * (1 + r) * (1 + r))),
                    static_cast<double>(modified * s.pv * 10 / 10000)};
    for (const double v : {out.FullPrice, out.Macaulay, out.Modified, out.Convexity, out.Dv01})
        if (!std::isfinite(v))
            return Status::OutOfRange;
    risk = out;
    return Status::Ok;
}

// A call schedule's rows: one per call, then the maturity, each worked out by
// the entry's own calculation, and the worst of the rows whose Result is Ok
// and that `weighed(i)` lets in (the maturity always): the lowest yield (or
// price), the earlier date on a tie. `maturity()` gives the maturity's row
// and `toCall(call)` a call's; `key` a row's date as a number that sorts as
// the calendar does. The maturity row's refusal is the whole schedule's.
template <class Call, class Maturity, class ToCall, class DateKey, class Weighed>
Status RowsToEachDate(std::span<const Call> calls, std::span<ToDateRow> rows, bool yields,
                      Maturity maturity, ToCall toCall, DateKey key, Weighed weighed, int& worst) {
    if (rows.size() < calls.size() + 1)
        return Status::OutOfRange;
    const ToDateRow m = maturity();
    if (m.Result != Status::Ok)
        return m.Result;
    const std::size_t last = calls.size();
    rows[last] = m;
    for (std::size_t i = 0; i < last; ++i)
        rows[i] = toCall(calls[i]);
    std::size_t w = last;
    auto figure = [yields](const ToDateRow& r) { return yields ? r.Yield : r.Price; };
    for (std::size_t i = 0; i < last; ++i) {
        if (rows[i].Result != Status::Ok || !weighed(i))
            continue;
        const double a = figure(rows[i]), b = figure(rows[w]);
        if (a < b || (a == b && key(rows[i].Date) < key(rows[w].Date)))
            w = i;
    }
    worst = static_cast<int>(w);
    return Status::Ok;
}

// Every call weighed.
template <class Call, class Maturity, class ToCall, class DateKey>
Status RowsToEachDate(std::span<const Call> calls, std::span<ToDateRow> rows, bool yields,
                      Maturity maturity, ToCall toCall, DateKey key, int& worst) {
    return RowsToEachDate(
        calls, rows, yields, maturity, toCall, key, [](std::size_t) { return true; }, worst);
}

} // namespace orvane::analysis_parts
