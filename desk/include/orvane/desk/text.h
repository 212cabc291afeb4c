// SPDX-License-Identifier: MIT
#pragma once

#include "orvane/analysis.hpp"
#include "orvane/desk/terms.h"

#include <cstdint>
#include <string>

// How the desk writes its figures: the main window's number text without its
// padding, money grouped in thousands, dates with four-digit years, and the
// lines that say which bond the figures are for.
namespace orvane::desk {

// NumberText(x, decimals) without the blanks; "too large to show" when the
// text would be cut.
std::string FigureText(double x, int decimals);
std::string PercentText(double x, int decimals); // with "%"
// Dollars and cents with thousands separators: 1,043,312.22.
std::string MoneyText(double x);
// m/d/yyyy; empty for no date.
std::string ShownDate(std::int32_t date);

std::string CallKindName(CallKind k); // "in whole", "in part", "sinking fund", "extraordinary"

// "Municipal: 8.000% coupon, maturity 7/15/2005, settlement 3/1/1996", with
// the main window's call when it has one.
std::string SecurityLine(const Terms& t);
// The Security Terms that are not the main window's, for instance "annual
// coupons, Actual/Actual, dated 10/15/2026, first coupon 6/15/2027"; empty on
// the main window's own terms.
std::string TermsLine(const Terms& t);

// A trade ticket as text, one caption and figure a line: the bond's lines
// (the first its title), then settlement, price, face and the money.
std::string TicketText(const std::string& title, const std::string& terms,
                       const std::string& settlement, const std::string& price,
                       const Ticket& amounts);

} // namespace orvane::desk
