// SPDX-License-Identifier: MIT
#pragma once

#include "orvane/analysis.hpp"
#include "orvane/desk/terms.h"
#include "orvane/security.hpp"
#include "orvane/status.hpp"

#include <cstdint>
#include <optional>
#include <vector>

// Every figure of the Analysis window for the bond on the desk, from one set
// of terms. On the main window's own terms (semiannual coupons, the mode's
// day count, no odd period) each figure is the main window's calculation's,
// through the bond's entries; where the Security Terms set the bond apart,
// every section works on them, through the coupon security's. Dates are
// YYYYMMDD.
namespace orvane::desk {

// What the figures still need from the main window.
struct Needs {
    bool coupon = false, maturity = false, yieldOrPrice = false;
    bool Any() const { return coupon || maturity || yieldOrPrice; }
};

// The figures of each date of the call schedule from one given figure: the
// yields from a price, or the prices from a yield.
struct Worst {
    bool asked = false;     // the given figure is there
    bool outOfDate = false; // that figure was computed from entries that have changed since
    Status result = Status::Ok;
    std::vector<ToDateRow> rows; // by schedule row; dates YYYYMMDD
    int worst = -1;
};

// The call schedule: the main window's call (when both its date and price are
// entered), then the calls added beside it, then the maturity at 100.
struct Schedule {
    std::vector<Call> rows;
    int firstAdded = 0; // the row of the first added call
    Worst byYield;      // yields from the price
    Worst byPrice;      // prices from the yield
};

// Risk from the cash flows at the yield, to one redemption date.
struct RiskColumn {
    std::int32_t to = 0;
    Status result = Status::Ok;
    RiskFigures figures;
    // The main window's closed-form Duration (Yrs.) to the same date: on its
    // own terms only.
    std::optional<double> closedForm;
    Status closedResult = Status::Ok;
};

struct Risk {
    bool asked = false; // a yield to work at
    bool outOfDate = false;
    double yield = 0;
    RiskColumn maturity;
    std::optional<RiskColumn> worst; // to the date of the lowest price
    Status worstResult = Status::Ok; // why there is none
};

// The payments after the settlement, per 100 of face, and each one's present
// value at the yield.
struct FlowRow {
    std::int32_t date = 0;
    double periods = 0; // of the bond's frequency, from the settlement
    double interest = 0, principal = 0;
    std::optional<double> value;
};

struct CashFlows {
    Status result = Status::Ok;
    bool valuesOutOfDate = false; // the present values: the yield is out of date
    int frequency = 2;
    std::vector<FlowRow> rows;
};

// The money of a trade at the bond's price.
struct TicketFigures {
    std::optional<double> price; // none: no price to trade at
    int decimals = 0;            // as the price is shown
    bool fromPrice = false;      // the main window's price, not one from its yield
    // The price, the principal and the total (the accrued interest follows
    // the settlement alone).
    bool outOfDate = false;
    Status result = Status::Ok;
    Ticket amounts;
};

// The calculation behind the price (or the yield): the main window's own, or
// the coupon security's formula on the Security Terms.
struct WorkingsFigures {
    BondSolve solve = BondSolve::Price; // the price from the yield, else the yield from the price
    double given = 0;
    bool outOfDate = false;
    Status result = Status::Ok;
    bool own = true;
    Workings main;         // own terms
    SecurityLayout layout; // other terms
    double solved = 0;     // other terms: the price or yield, unrounded
    long accruedDays = 0;  // other terms: previous coupon (or dated date) to settlement
    long periodDays = 0;   // other terms: the coupon period that holds the settlement
    double couponDays = 0; // other terms: its length as the formulas divide by it
};

struct DeMinimisFigures {
    Status result = Status::Ok;
    Threshold threshold;
    std::optional<double> price; // compared against the threshold
    int decimals = 0;
    bool priceOutOfDate = false;
};

// The Security Terms section: the coupon-security formulas on the terms
// shown, and how they stand to the main window's own calculation.
struct TermsFigures {
    Security security;
    Status layoutResult = Status::Ok;
    SecurityLayout layout;
    std::optional<double> price, accrued, yield; // from the yield, and from the price
    bool priceOutOfDate = false, yieldOutOfDate = false;
    Status priced = Status::Ok, yielded = Status::Ok;
    // On the main window's own terms: its calculation before its rounding,
    // price from the yield (or yield from the price), and whether the
    // formulas agree with it.
    std::optional<double> mainUnrounded;
    bool byPrice = true;
    bool agrees = false;
};

// The figures the bond is worked from, and their decimals as shown: the main
// window's yield and price, or on other terms its yield and the price that
// gives (its price when it has no yield).
struct Worked {
    std::optional<double> yield, price;
    int yieldDecimals = 0, priceDecimals = 0;
};

struct Analysis {
    Needs needs;
    Differences differ; // the Security Terms in force that are not the main window's
    // The dates as the bond's formulas take them: Ok, or why they cannot (the
    // odd periods' order on other terms). Only with nothing needed and these
    // Ok are the sections below filled.
    Status dates = Status::Ok;
    bool Ready() const { return !needs.Any() && dates == Status::Ok; }
    bool own = true; // on the main window's own terms
    Worked worked;
    Schedule schedule;
    Risk risk;
    CashFlows flows;
    TicketFigures ticket;
    WorkingsFigures workings;
    std::optional<DeMinimisFigures> deMinimis; // municipal bonds
    TermsFigures terms;
};

// The coupon security of the terms (four-digit dates): the Security Terms,
// the main window's coupon and dates, redeemed at 100.
Security SecurityOf(const Terms& t);

// Which of the main window's given figures are results computed from
// entries that have changed since: the figures that follow from them are
// out of date too, until the main window computes them again.
struct Freshness {
    bool yieldOutOfDate = false, priceOutOfDate = false;
};

Analysis Analyse(const Terms& t, double face, const Freshness& given = {});

} // namespace orvane::desk
