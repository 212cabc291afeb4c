#include "orvane/numeric.hpp"
#include "orvane/securities.hpp"

#include <cmath>
#include <optional>

namespace orvane {

namespace {

using ld = long double;

// The three figures of a bill; each operation reads what the one before wrote.
struct BillFigures {
    double face, days, rate, yield, price;
};

// Rounded to its decimals with the bills' bias; `per` as for RoundToDecimals.
Status Rounded(ld v, ld per, int places, double& out) {
    const std::optional<double> r =
        RoundToDecimals(v, per, {places, RoundingMode::NearestEven, kTenThousandth});
    if (!r)
        return Status::OutOfRange;
    out = *r;
    return Status::Ok;
}

// Yield on the price paid, 360-day year, 6 decimals.
Status BillYieldFromPrice(BillFigures& b) {
    if (!(b.price > 0))
        return Status::BadPrice;
    const ld v = (360 / static_cast<ld>(b.days)) * ((b.face - static_cast<ld>(b.price)) / b.price);
    return Rounded(v, 100, 6, b.yield);
}

// Price per 100 from the yield when one is given, else from the discount rate.
Status BillPriceFromRate(BillFigures& b) {
    const ld days = b.days;
    const ld v = b.yield == 0 ? b.face * (1 - days * (b.rate / 100.0L) / 360)
                              : 100 * (b.face / (days * b.yield / 360 + b.face));
    return Rounded(v, 1, 7, b.price);
}

// Bank discount rate on face value, 360-day year, 3 decimals.
Status BillDiscountFromPrice(BillFigures& b) {
    const ld v = 360 * (1 - b.price / static_cast<ld>(b.face)) / b.days;
    return Rounded(v, 100, 3, b.rate);
}

Status Then(Status first, Status (*next)(BillFigures&), BillFigures& b) {
    return first != Status::Ok ? first : next(b);
}

} // namespace

Status BillCalc(EngineState& s, PackedDate settle, PackedDate maturity, double face, char solve,
                double& discountRate, double& yield, double& price) {
    s = EngineState{};
    s.Settle = UnpackDate(settle);
    s.Redeem = UnpackDate(maturity);
    s.SolveLetter = solve;
    if (!IsPackedDate(settle) || !IsPackedDate(maturity))
        return Status::BadDates;
    // A maturity whose two-digit year lies before the settlement is in the next century.
    if (ActualDays(s.Settle, s.Redeem) < 0)
        s.Redeem.Year = static_cast<std::int16_t>(s.Redeem.Year + 100);
    BillFigures b{face, ActualDays(s.Settle, s.Redeem), discountRate, yield, price};
    if (!(b.days > 0))
        return Status::BadDates;

    Status st = Status::Ok;
    switch (solve) {
    case 'Y':
        st = b.price == 0 ? Then(BillPriceFromRate(b), BillYieldFromPrice, b)
                          : Then(BillYieldFromPrice(b), BillDiscountFromPrice, b);
        break;
    case 'D':
        st = b.price == 0 ? Then(BillPriceFromRate(b), BillDiscountFromPrice, b)
                          : Then(BillDiscountFromPrice(b), BillYieldFromPrice, b);
        break;
    case 'P':
        st = BillPriceFromRate(b);
        st = Then(st, b.yield == 0 ? BillYieldFromPrice : BillDiscountFromPrice, b);
        break;
    default:
        break;
    }
    if (st != Status::Ok)
        return st;
    if (!std::isfinite(b.rate) || !std::isfinite(b.yield) || !std::isfinite(b.price))
        return Status::OutOfRange;
    discountRate = b.rate;
    yield = b.yield;
    price = b.price;
    return Status::Ok;
}

} // namespace orvane
