// SPDX-License-Identifier: MIT
#include "orvane/curve.hpp"

#include "orvane/numeric.hpp"
#include "orvane/security_analysis.hpp"

#include <cmath>
#include <optional>
#include <vector>

namespace orvane {

namespace {

using ld = long double;

constexpr int kWorkingPlaces = 9; // the change of a price that the class does not round

// `yield` moved by a number of basis points, worked in extended precision.
double Shifted(double yield, ld bp) {
    return static_cast<double>(yield + bp / 100);
}

CurvePoint PriceAt(const BondTerms& b, double yield) {
    CurvePoint p{yield, 0, Status::Ok};
    BondResult r;
    p.Result = BondCalc(b, BondSolve::Price, {.Yield = yield}, r);
    // A class that writes no price: BondCalc's working price.
    if (p.Result == Status::Ok)
        p.Price = b.Class.Price ? r.Figures.Price : r.Unrounded;
    return p;
}

CurvePoint SecurityAt(const Security& s, double yield) {
    CurvePoint p{yield, 0, Status::Ok};
    double accrued = 0;
    p.Result = SecurityPrice(s, yield, p.Price, accrued);
    if (p.Result != Status::Ok)
        p.Price = 0;
    return p;
}

// The lowest price over the calls and the maturity, by the bond's or the
// security's own entry.
template <class Bond, class ToWorst>
CurvePoint WorstAt(const Bond& b, std::span<const CallRow> calls, double yield, ToWorst toWorst) {
    CurvePoint p{yield, 0, Status::Ok};
    std::vector<ToDateRow> rows(calls.size() + 1);
    int worst = 0;
    p.Result = toWorst(b, yield, calls, rows, worst);
    if (p.Result == Status::Ok)
        p.Price = rows[static_cast<std::size_t>(worst)].Price;
    return p;
}

template <class Price>
Status Curve(double yield, double step_bp, std::span<CurvePoint> points, Price price) {
    if (points.empty() || !(step_bp > 0) || !std::isfinite(yield) || !std::isfinite(step_bp))
        return Status::BadArgument;
    const ld middle = (static_cast<ld>(points.size()) - 1) / 2;
    bool any = false;
    std::vector<CurvePoint> out(points.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        out[k] = price(Shifted(yield, (static_cast<ld>(k) - middle) * step_bp));
        any = any || out[k].Result == Status::Ok;
    }
    if (!any)
        return out[points.size() / 2].Result;
    std::copy(out.begin(), out.end(), points.begin());
    return Status::Ok;
}

// The shock table from one pricing: the change in `places` decimals, or
// unrounded for prices that carry no rounding.
template <class Price>
Status Shocks(double yield, std::span<ShockRow, kShiftsBp.size()> rows, std::optional<int> places,
              Price price) {
    const CurvePoint base = price(yield);
    if (base.Result != Status::Ok)
        return base.Result;
    std::array<ShockRow, kShiftsBp.size()> out{};
    for (std::size_t i = 0; i < kShiftsBp.size(); ++i) {
        ShockRow& row = out[i];
        row.ShiftBp = kShiftsBp[i];
        row.At = row.ShiftBp == 0 ? base : price(Shifted(yield, row.ShiftBp));
        if (row.At.Result != Status::Ok)
            continue;
        const ld change = static_cast<ld>(row.At.Price) - base.Price;
        if (!places) {
            row.Change = static_cast<double>(change);
            continue;
        }
        // Both prices carry `places` decimals: the change does too, to the bit.
        const auto rounded =
            RoundToDecimals(change, 1, {*places, RoundingMode::NearestEven, kNoBias});
        if (!rounded)
            row.At.Result = Status::OutOfRange;
        else
            row.Change = *rounded;
    }
    std::copy(out.begin(), out.end(), rows.begin());
    return Status::Ok;
}

} // namespace

Status PriceYieldCurve(const Security& s, double yield, double step_bp,
                       std::span<CurvePoint> points) {
    return Curve(yield, step_bp, points, [&s](double y) { return SecurityAt(s, y); });
}

Status PriceYieldCurve(const BondTerms& b, double yield, double step_bp,
                       std::span<CurvePoint> points) {
    return Curve(yield, step_bp, points, [&b](double y) { return PriceAt(b, y); });
}

Status PriceToWorstCurve(const BondTerms& b, std::span<const CallRow> calls, double yield,
                         double step_bp, std::span<CurvePoint> points) {
    return Curve(yield, step_bp, points,
                 [&](double y) { return WorstAt(b, calls, y, PriceToWorst); });
}

Status PriceToWorstCurve(const Security& s, std::span<const CallRow> calls, double yield,
                         double step_bp, std::span<CurvePoint> points) {
    return Curve(yield, step_bp, points,
                 [&](double y) { return WorstAt(s, calls, y, SecurityPriceToWorst); });
}

Status PriceShocks(const BondTerms& b, double yield, std::span<ShockRow, kShiftsBp.size()> rows) {
    const std::optional<int> places =
        b.Class.Price ? b.Class.Price->Places : std::optional<int>(kWorkingPlaces);
    return Shocks(yield, rows, places, [&b](double y) { return PriceAt(b, y); });
}

Status PriceShocks(const Security& s, double yield, std::span<ShockRow, kShiftsBp.size()> rows) {
    return Shocks(yield, rows, std::nullopt, [&s](double y) { return SecurityAt(s, y); });
}

} // namespace orvane
