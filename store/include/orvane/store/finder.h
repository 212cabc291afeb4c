// SPDX-License-Identifier: MIT
#pragma once

#include "orvane/store/records.h"

#include <span>
#include <string_view>
#include <vector>

// What the finder and the blotter work out from the rows they show.
namespace orvane::store {

// Whether a security answers the words typed into the finder. Every word
// must match: part of the identifier, the issuer or the description (any
// case), the start of the maturity's year ("20", "2031") or that year's last
// two digits ("31"), or the start of the coupon as three decimals show it
// ("4", "4.7", "4.750", "4.75%").
bool Matches(const SecuritySummary& s, std::string_view words);

// The rows that match, in their order.
std::vector<SecuritySummary> Narrow(std::span<const SecuritySummary> rows, std::string_view words);

// The blotter's totals for one security and side.
struct TradeTotal {
    std::string security; // the identifier, or the description of a bond not in the master
    Side side = Side::Buy;
    int trades = 0;
    double face = 0, principal = 0, accrued = 0, total = 0; // to the cent
};

// By security, in the order each first appears, buys before sells.
std::vector<TradeTotal> Totals(std::span<const TradeRecord> trades);

} // namespace orvane::store
