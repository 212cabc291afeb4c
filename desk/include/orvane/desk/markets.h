// SPDX-License-Identifier: MIT
#pragma once

#include "orvane/analysis.hpp"
#include "orvane/bill_rates.hpp"
#include "orvane/desk/analysis.h"
#include "orvane/desk/terms.h"
#include "orvane/msrb.hpp"
#include "orvane/status.hpp"
#include "orvane/treasury.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The bond on the desk by the markets' own formulas, beside the documented
// ones: Treasury's auction price (31 CFR 356, Appendix B), the municipal
// price and yield of MSRB Rule G-33 and the yield to worst of Rules G-15 and
// G-12, an inflation-protected security at its index ratio; and a bill's
// three rates. The calculator's own arithmetic is not changed by any of them:
// where G-33 and the main window's municipal figures part, the figures say
// where. Dates are YYYYMMDD.
namespace orvane::desk {

// The formulas, numbered as the C entries number them.
enum class Method : int {
    Street = 0,   // the documented formulas (PRICE, YIELD and the odd-period ones)
    Treasury = 1, // Appendix B, the price rounded to six decimals
    Msrb = 2,     // Rule G-33
};
inline constexpr int kMethods = 3;

// One formula's figures for the bond: the price and accrued interest from
// the main window's yield, the yield from its price.
struct MethodFigures {
    Method method = Method::Street;
    bool applies = false; // Treasury: Treasury-like terms; G-33: a municipal bond
    std::optional<double> price, accrued, yield;
    Status priced = Status::Ok, yielded = Status::Ok;
};

// Where G-33 and the calculator's own municipal arithmetic part for the bond
// on the desk, from the same yield and the same price.
struct MsrbBeside {
    // The main window's own calculation: its price (cut as it shows it) and
    // before the cut, and its yield (rounded) and before the rounding.
    std::optional<double> mainPrice, mainPriceUnrounded, mainYield, mainYieldUnrounded;
    // G-33's figures cut or rounded as the main window shows its own are the
    // main window's.
    bool priceAgrees = false, yieldAgrees = false;
    // Before the main window's rounding the two are one figure (to 1e-9).
    bool priceSameUnrounded = false, yieldSameUnrounded = false;
    // The coupon period that holds the settlement as each counts it: the
    // calculator its 30/360 days from the previous coupon to the next, G-33
    // 360 over the coupons a year (E), on the schedule of the Security Terms.
    std::int32_t periodStart = 0, periodEnd = 0, msrbPeriodStart = 0, msrbPeriodEnd = 0;
    double mainPeriodDays = 0, msrbPeriodDays = 0;
    // G-33 works on the Security Terms; the main window on its own terms.
    Differences terms;
    // Interest starts after the settlement: G-33 prices at its start and
    // brings that price back to the settlement (the 1986 interpretation).
    std::int32_t commencement = 0;
};

// The yield to worst as the municipal rules have a dealer state it.
struct MsrbWorstFigures {
    Worst byPrice; // prices from the yield: the price to worst, for a trade done on yield
    Worst byYield; // yields from the price: the yield to worst, for a trade done on price
    WorstRule priceRule = WorstRule::LowestPrice, yieldRule = WorstRule::LowestPrice;
    std::vector<int> notWeighed; // schedule rows of calls not in whole
};

// The CPI an inflation-protected security is worked from: the CPI-U of the
// third and second months before the settlement's month, typed for a
// settlement in the month `forMonth` (YYYYMM), and the reference CPI of the
// dated date.
struct CpiEntries {
    std::optional<double> threeMonthsBefore, twoMonthsBefore;
    std::int32_t forMonth = 0;
    std::optional<double> datedReference;
    friend bool operator==(const CpiEntries&, const CpiEntries&) = default;
};

// The settlement as it is now: the two months' CPI typed for a settlement in
// another month are taken off (true when they were).
bool RefitCpi(CpiEntries& cpi, std::int32_t settlement);

struct InflationOnDesk {
    std::int32_t thirdMonth = 0, secondMonth = 0; // YYYYMM of the two CPIs the settlement needs
    bool asked = false;                           // the main window has a yield to work at
    bool outOfDate = false;                       // that yield is out of date
    Status referenceResult = Status::Ok;
    std::optional<double> referenceCpi; // of the settlement
    Status result = Status::Ok;
    std::optional<InflationFigures> figures;
};

struct Markets {
    bool treasuryLike = false; // semiannual, Actual/Actual, no odd last period
    bool municipal = false;
    bool onDatedDate = false; // an original issue: settled on its dated date
    bool priceOutOfDate = false, yieldOutOfDate = false; // as the main window's yield and price
    std::array<MethodFigures, kMethods> methods;
    std::optional<MsrbBeside> beside;         // municipal bonds
    std::vector<Call> schedule;               // the call schedule's rows, then the maturity at 100
    std::optional<MsrbWorstFigures> worst;    // municipal bonds
    std::optional<InflationOnDesk> inflation; // Treasury-like bonds
};

// Nothing when the bond still needs a coupon, a maturity or a yield or price.
std::optional<Markets> MarketsOf(const Terms& t, const CpiEntries& cpi,
                                 const Freshness& given = {});

// A bill settled on `settlement`: the main window's price, or its discount
// rate when it has no price.
struct BillEntries {
    std::int32_t settlement = 0, maturity = 0;
    std::optional<double> price, discountRate;
};

struct BillQuotes {
    Status result = Status::Ok;
    bool fromDiscount = false; // the rates from Treasury's price of the discount rate
    BillRates rates;
    // Treasury's price of the main window's discount rate, to six decimals.
    std::optional<double> treasuryPrice;
    Status treasuryResult = Status::Ok;
};

BillQuotes BillQuotesOf(const BillEntries& bill);

} // namespace orvane::desk
