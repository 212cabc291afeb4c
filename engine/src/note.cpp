#include "orvane/numeric.hpp"
#include "orvane/securities.hpp"

#include <cmath>
#include <optional>

namespace orvane {

namespace {

using ld = long double;

struct NoteDays {
    double dsm, dim, dis, basis; // settlement-maturity, issue-maturity, issue-settlement
};

NoteDays NoteDayCounts(const EngineState& s, const NoteConvention& note) {
    return {CountDays(note.Days, s.Settle, s.Redeem), CountDays(note.Days, s.NoteIssue, s.Redeem),
            CountDays(note.Days, s.NoteIssue, s.Settle), note.YearDays};
}

// Raises a date by 100 years when its two-digit year puts it before `earlier`.
void AfterInCentury(DateRec& d, DateRec earlier) {
    if (PackDate(d) < PackDate(earlier))
        d.Year = static_cast<std::int16_t>(d.Year + 100);
}

} // namespace

Status NoteCalc(EngineState& s, PackedDate settle, double rate, PackedDate maturity,
                PackedDate issue, char solve, const NoteConvention& note, double& price,
                double& yield, double& accrued) {
    s = EngineState{};
    s.Settle = UnpackDate(settle);
    s.Redeem = UnpackDate(maturity);
    s.NoteIssue = UnpackDate(issue);
    s.SolveLetter = solve;
    if (!IsPackedDate(settle) || !IsPackedDate(maturity) || !IsPackedDate(issue))
        return Status::BadDates;
    AfterInCentury(s.Settle, s.NoteIssue);
    AfterInCentury(s.Redeem, s.Settle);
    const NoteDays d = NoteDayCounts(s, note);
    if (!(d.dsm > 0))
        return Status::BadDates;

    double p = price, y = yield;
    const ld b = d.basis;
    if (solve == 'P') {
        const double v = static_cast<double>(
            (d.dim / b * rate + 100) / (d.dsm / b * yield / 100 + 1) - d.dis / b * rate);
        const std::optional<double> cut =
            RoundToDecimals(v, 1, {3, RoundingMode::TowardZero, kTenThousandth});
        if (!cut)
            return Status::OutOfRange;
        p = *cut;
    } else {
        const ld u = d.dim / b * rate / 100 + 1; // value at maturity per 1 of principal
        const ld w = price / 100.0L + d.dis / b * rate / 100; // paid: price plus accrued
        if (!(w > 0))
            return Status::BadPrice;
        const double v = static_cast<double>((u - w) / w * b / d.dsm);
        const std::optional<double> rounded =
            RoundToDecimals(v, 100, {3, RoundingMode::NearestEven, kHundredThousandth});
        if (!rounded)
            return Status::OutOfRange;
        y = *rounded;
    }
    const double a = static_cast<double>(d.dis / b * rate * 10);
    if (!std::isfinite(p) || !std::isfinite(y) || !std::isfinite(a))
        return Status::OutOfRange;
    price = p;
    yield = y;
    accrued = a;
    return Status::Ok;
}

} // namespace orvane
