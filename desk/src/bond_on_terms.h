// SPDX-License-Identifier: MIT
#pragma once

#include "orvane/desk/analysis.h"
#include "orvane/security_analysis.hpp"

#include <optional>
#include <vector>

// The bond of a set of terms as the figures are worked on it: on the main
// window's own terms, the bond's entries' record; on others, the coupon
// security's. Both are kept, for the Security Terms section sets the two
// side by side.
namespace orvane::desk {

// The decimals of a price on the Security Terms, as their section shows it
// and a ticket on them trades.
inline constexpr int kTermsDecimals = 6;

struct BondOnTerms {
    explicit BondOnTerms(const Terms& terms);

    const Terms& t;
    const bool own; // the main window's own terms
    BondTerms main; // to maturity, on the calculator's two-digit dates
    Security security;
    std::vector<Call> schedule; // the main window's call, then the added ones
    std::vector<CallRow> calls; // the same for the engine's entries of the bond in force
    // What the bond is worked from: the main window's yield and price, or on
    // other terms its yield and the price that gives.
    std::optional<double> yield, price;

    Status Dates() const;
    int Decimals() const; // of the mode's prices and yields
};

// A price on the Security Terms, to the decimals shown.
double RoundedForTicket(double price);

TermsFigures TermsOf(const BondOnTerms& bond);
WorkingsFigures WorkingsOf(const BondOnTerms& bond);
TicketFigures TicketOf(const BondOnTerms& bond, const WorkingsFigures& w, double face);
DeMinimisFigures DeMinimisOf(const BondOnTerms& bond, const TicketFigures& ticket);

} // namespace orvane::desk
