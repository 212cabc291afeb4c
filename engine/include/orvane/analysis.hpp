#pragma once

#include "orvane/conventions.hpp"
#include "orvane/securities.hpp"
#include "orvane/status.hpp"

#include <span>
#include <string_view>

// Figures beside the calculator's own: the cash flows of a coupon bond, its
// risk, yield and price to worst over a call schedule, the workings of a
// BondCalc call, the trade ticket, the municipal de minimis threshold, the
// bond-equivalent yield of a bill and the day counts of a note. Every entry
// works from the results of the bond, bill and note calculations and keeps
// nothing; on any status but Ok no output is written.
namespace orvane {

// One payment after settlement, per 100 of face. Dates are on the engine's
// century scale: a year past 99 is 100 and more, so the dates sort as numbers.
struct CashFlow {
    PackedDate Date = 0;
    double Periods = 0;   // half-years from settlement, as the price discounts it
    double Interest = 0;  // the coupon
    double Principal = 0; // the redemption value on the last payment, else 0
};

// The payments on the engine's coupon schedule: every coupon after the
// settlement (the coupon of a settlement on a coupon date goes to the seller)
// and the redemption with the last one: never more than kMaxCashFlows.
constexpr int kMaxCashFlows = 400;
Status BondCashFlowCount(const BondTerms& b, int& count);
// OutOfRange, and nothing written, when `flows` holds fewer than the count.
Status BondCashFlows(const BondTerms& b, std::span<CashFlow> flows, int& count);

struct RiskFigures {
    double FullPrice = 0; // per 100: the cash flows discounted at the yield
    double Macaulay = 0;  // years
    double Modified = 0;  // years
    double Convexity = 0; // years squared
    double Dv01 = 0;      // fall of the full price per 1,000 of face for a rise of 0.01 %
};

// From the cash flows at an annual yield compounded twice a year, each
// discounted over its Periods. Unlike BondCalc's closed-form duration these
// follow the cash flows between coupon dates, and a bond in its last period
// is discounted at compound, not simple, interest.
Status BondRisk(const BondTerms& b, double yield, RiskFigures& risk);

// One redemption date of a call schedule and its price per 100.
struct CallRow {
    PackedDate Date = 0;
    double Price = 100;
};

// The figures to one redemption date, each from its own BondCalc call, as the
// window's calculation to the call makes it.
struct ToDateRow {
    PackedDate Date = 0;
    double RedemptionValue = 0;
    Status Result = Status::Ok; // this date's BondCalc status; BadDates for a call after maturity
    double Yield = 0;           // annual percent
    double Price = 0;           // per 100
};

// rows must hold calls.size() + 1: the calls in order, then the maturity (b's
// redemption date and value). The worst is the lowest yield (or price) among
// the rows whose Result is Ok, the earliest date on a tie; the entry's status
// is the maturity row's when that one fails.
Status YieldToWorst(const BondTerms& b, double price, std::span<const CallRow> calls,
                    std::span<ToDateRow> rows, int& worst);
Status PriceToWorst(const BondTerms& b, double yield, std::span<const CallRow> calls,
                    std::span<ToDateRow> rows, int& worst);

// How a bond class rounds BondCalc's results.
struct RoundingRule {
    int PriceDecimals = 0;       // 0: the class writes no price
    bool PriceTruncated = false; // class M truncates its price
    int YieldDecimals = 0;       // always rounded
};
constexpr RoundingRule BondRounding(const BondConvention& bond) {
    return {bond.Price ? bond.Price->Places : 0,
            bond.Price && bond.Price->Mode == RoundingMode::TowardZero, bond.Yield.Places};
}

// A BondCalc call and its workings: the schedule around the settlement, the
// period count and the formula behind the result.
struct Workings {
    PackedDate PrevCoupon = 0, NextCoupon = 0; // century scale as in CashFlow
    double AccruedDays = 0;                    // previous coupon to settlement
    double PeriodDays = 0;                     // previous coupon to next coupon
    double AccrualDays = 0; // accrual date to settlement (class M's accrued interest)
    DayCount Basis = DayCount::Thirty360;
    double Periods = 0;
    bool OnePeriod = false; // the next coupon is the redemption: simple interest
    RoundingRule Rounding;
    double Unrounded = 0; // the solved price or yield before its rounding
    // BondCalc's own results.
    double Yield = 0, Price = 0, CurrentYield = 0, Accrued = 0, Duration = 0;
};

Status BondWorkings(const BondTerms& b, BondSolve solve, double yield, double price, Workings& w);

// The money of a trade, each amount rounded to the cent.
struct Ticket {
    double Face = 0;
    double Principal = 0; // price / 100 x face
    double Accrued = 0;   // BondCalc's accrued interest, unrounded, for this face
    double Total = 0;     // principal + accrued
};

constexpr double kTicketFace = 1000000;

// A clean price per 100 for b, bought at face.
Status BondTicket(const BondTerms& b, double price, double face, Ticket& t);

struct Threshold {
    int FullYears = 0;
    double Price = 0;   // 100 less 0.25 for each full year to maturity
    bool Below = false; // the price lies below it (a price of 0 is not given)
};

// The municipal de minimis threshold: under it the market discount is taxed
// as income.
Status DeMinimis(PackedDate settle, PackedDate maturity, double price, Threshold& t);

struct BillFigures {
    double Days = 0;            // actual days, settlement to maturity
    double DiscountRate = 0;    // BillCalc's, 360-day year
    double Yield = 0;           // BillCalc's, 360-day year
    double EquivalentYield = 0; // bond-equivalent yield, 365-day year, unrounded
};

// A bill's price per 100: BillCalc's two rates and the bond-equivalent yield
// (simple interest for 182 days or less; beyond, a half-year compounded and
// the rest simple, the standard quadratic).
Status BillYields(PackedDate settle, PackedDate maturity, double price, BillFigures& f);

struct NoteFigures {
    double SettleToMaturity = 0, IssueToMaturity = 0, IssueToSettle = 0;
    DayCount Basis = DayCount::Thirty360;
    double YearDays = 0; // 360 or 365
    double Yield = 0;    // NoteCalc's yield from the price
    double Accrued = 0;  // NoteCalc's, per 1,000
    Ticket Amounts;      // for the face given
};

// A note's clean price per 100 and face: NoteCalc's yield and accrued
// interest, the day counts behind them and the money of the trade.
Status NoteTicket(PackedDate settle, double rate, PackedDate maturity, PackedDate issue,
                  const NoteConvention& note, double price, double face, NoteFigures& f);

} // namespace orvane
