// SPDX-License-Identifier: MIT
// The analysis figures of a coupon security, from the layout its price is
// worked on: the payments are the ones the price discounts, on the schedule
// the layout steps, so that they and the risk stand for the same bond.
#include "orvane/security_analysis.hpp"

#include "analysis_parts.hpp"

#include <cmath>

namespace orvane {

namespace {

using namespace analysis_parts;

bool Compound(Shape s) {
    return s == Shape::Regular || s == Shape::OddFirstShort || s == Shape::OddFirstLong;
}

int FlowCount(const SecurityLayout& l) {
    return Compound(l.Form) ? l.Coupons : 1;
}

// The k-th of the payments still to come, k = 0 .. FlowCount - 1, without
// its date (the risk needs none).
CashFlow FlowAmounts(const Security& s, const SecurityLayout& l, int k) {
    const ld coupon = static_cast<ld>(s.Coupon) / s.Frequency;
    if (!Compound(l.Form))
        return {s.Maturity, static_cast<double>(l.ToMaturity),
                static_cast<double>(coupon * l.LastCoupon), s.RedemptionValue};
    const int last = l.Coupons - 1;
    return {0, static_cast<double>(l.ToNext + k),
            static_cast<double>(k == 0 ? coupon * l.FirstCoupon : coupon),
            k == last ? s.RedemptionValue : 0};
}

// The k-th of the payments with its date.
CashFlow Flow(const Security& s, const SecurityLayout& l, int k) {
    CashFlow f = FlowAmounts(s, l, k);
    if (Compound(l.Form)) {
        const int last = l.Coupons - 1;
        f.Date = civil::ToNumber(civil::AddMonths(civil::FromNumber(s.Maturity),
                                                  -(last - k) * (12 / s.Frequency), l.MonthEnd));
    }
    return f;
}

// The yield a period, as SecurityPrice discounts.
ld PerPeriod(double yield, int frequency) {
    return static_cast<ld>(yield) / 100 / frequency;
}

Status ToWorst(const Security& s, BondSolve solve, double given, std::span<const CallRow> calls,
               std::span<ToDateRow> rows, int& worst) {
    const bool yields = solve == BondSolve::Yield;
    auto row = [&](const Security& to) {
        ToDateRow r{to.Maturity, to.RedemptionValue, Status::Ok, 0, 0};
        double accrued = 0;
        r.Result =
            yields ? SecurityYield(to, given, r.Yield) : SecurityPrice(to, given, r.Price, accrued);
        if (r.Result != Status::Ok)
            r.Yield = r.Price = 0;
        else if (yields)
            r.Price = given;
        else
            r.Yield = given;
        return r;
    };
    auto toCall = [&](const CallRow& c) {
        Security to;
        const Status st = SecurityToCall(s, c.Date, c.Price, to);
        return st == Status::Ok ? row(to) : ToDateRow{c.Date, c.Price, st, 0, 0};
    };
    return RowsToEachDate(
        calls, rows, yields, [&] { return row(s); }, toCall, [](std::int32_t d) { return d; },
        worst);
}

} // namespace

Status SecurityCashFlowCount(const Security& s, int& count) {
    SecurityLayout l;
    if (const Status st = LayOut(s, l); st != Status::Ok)
        return st;
    count = FlowCount(l);
    return Status::Ok;
}

Status SecurityCashFlows(const Security& s, std::span<CashFlow> flows, int& count) {
    SecurityLayout l;
    if (const Status st = LayOut(s, l); st != Status::Ok)
        return st;
    const int n = FlowCount(l);
    if (flows.size() < static_cast<std::size_t>(n))
        return Status::OutOfRange;
    for (int k = 0; k < n; ++k)
        flows[static_cast<std::size_t>(k)] = Flow(s, l, k);
    count = n;
    return Status::Ok;
}

Status FlowValues(std::span<const CashFlow> flows, double yield, int frequency,
                  std::span<double> values) {
    if (!IsFrequency(frequency) || values.size() < flows.size())
        return Status::BadArgument;
    const ld r = PerPeriod(yield, frequency);
    if (!std::isfinite(r) || !(r > -1))
        return Status::OutOfRange;
    // Worked out twice, so that a refusal writes nothing.
    for (const bool write : {false, true}) {
        FlowSums sums(r);
        for (std::size_t k = 0; k < flows.size(); ++k) {
            const double v = static_cast<double>(sums.Add(
                flows[k].Periods, static_cast<ld>(flows[k].Interest) + flows[k].Principal));
            if (!std::isfinite(v))
                return Status::OutOfRange;
            if (write)
                values[k] = v;
        }
    }
    return Status::Ok;
}

Status SecurityRisk(const Security& s, double yield, RiskFigures& risk) {
    SecurityLayout l;
    if (const Status st = LayOut(s, l); st != Status::Ok)
        return st;
    const ld r = PerPeriod(yield, s.Frequency);
    if (!std::isfinite(r) || !(r > -1))
        return Status::OutOfRange;
    // Few exponentials a security: every payment after the first comes one
    // period after the one before, so its discount is the one before's times
    // 1/(1 + r), with an exponential of its own at every kStepsPerExp-th
    // payment, so that no schedule however long lets the steps' roundings
    // add up past a fraction of a double's last place.
    constexpr int kStepsPerExp = 256;
    FlowSums sums(r);
    const ld step = 1 / (1 + r);
    ld first = 0, discount = 0;
    for (int k = 0; k < FlowCount(l); ++k) {
        const CashFlow f = FlowAmounts(s, l, k);
        if (k == 0)
            first = f.Periods;
        discount = k % kStepsPerExp == 0 ? sums.Discount(first + k) : discount * step;
        sums.Add(f.Periods, static_cast<ld>(f.Interest) + f.Principal, discount);
    }
    return RiskOf(sums, r, s.Frequency, risk);
}

Status SecurityToCall(const Security& s, std::int32_t date, double price, Security& to) {
    if (date > s.Maturity)
        return Status::BadDates;
    Security out = s;
    out.Maturity = date;
    out.RedemptionValue = price;
    to = out;
    return Status::Ok;
}

Status SecurityYieldToWorst(const Security& s, double price, std::span<const CallRow> calls,
                            std::span<ToDateRow> rows, int& worst) {
    return ToWorst(s, BondSolve::Yield, price, calls, rows, worst);
}

Status SecurityPriceToWorst(const Security& s, double yield, std::span<const CallRow> calls,
                            std::span<ToDateRow> rows, int& worst) {
    return ToWorst(s, BondSolve::Price, yield, calls, rows, worst);
}

Status SecurityTicket(const Security& s, double price, double face, Ticket& t) {
    SecurityLayout l;
    if (const Status st = LayOut(s, l); st != Status::Ok)
        return st;
    if (!std::isfinite(price))
        return Status::OutOfRange;
    if (!(price > 0))
        return Status::BadPrice;
    // The accrued interest of the formulas per 100, before any rounding: a
    // large face is not to multiply a rounding.
    const ld per100 = static_cast<ld>(s.Coupon) / s.Frequency * l.Accrued;
    return TicketAmounts(price / 100.0L * face, per100 / 100 * face, face, t);
}

} // namespace orvane
