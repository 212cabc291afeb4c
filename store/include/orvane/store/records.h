// SPDX-License-Identifier: MIT
#pragma once

#include "orvane/security.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the security master keeps: a security as the desk typed it, and the
// trades of the blotter. Dates are YYYYMMDD numbers with four-digit years (0:
// none); times are UTC, ISO 8601 ("2026-12-28T14:03:05Z"), set by the store.
namespace orvane::store {

// How a call redeems the bond: all of it at the call price, part of it, by a
// sinking fund's schedule, or on an extraordinary event.
enum class CallKind : int { InWhole = 0, InPart = 1, SinkingFund = 2, Extraordinary = 3 };
inline constexpr int kCallKindCount = 4;

// "in-whole", "in-part", "sinking-fund", "extraordinary": the words of the
// calls cell of a CSV file and of the database.
std::string_view CallKindWord(CallKind kind);
std::optional<CallKind> ReadCallKind(std::string_view word);

struct CallEntry {
    std::int32_t date = 0; // YYYYMMDD
    double price = 100;    // per 100 of face
    CallKind kind = CallKind::InWhole;
    friend bool operator==(const CallEntry&, const CallEntry&) = default;
};

// The main window's entries as they stood, by field name ("coupon",
// "maturity", ...; the window names them), each its text exactly as shown.
// The settlement date is not among them: a loaded bond settles by the
// default convention.
using EntryTexts = std::vector<std::pair<std::string, std::string>>;

struct SecurityRecord {
    std::string id; // CUSIP or ISIN, upper case
    std::string description, issuer;
    std::string mode;             // the calculator mode by the mode list's name; empty: not given
    std::optional<double> coupon; // annual percent
    std::int32_t maturity = 0;
    std::vector<CallEntry> calls; // in date order
    // The security's terms.
    int frequency = 2;
    Basis basis = Basis::Us30_360;
    std::int32_t dated = 0, firstCoupon = 0, lastCoupon = 0;
    double redemption = 100;
    // The quote it was saved with, when one was entered.
    std::optional<double> yield, price;
    std::string notes;
    EntryTexts entries;
    std::string created, changed; // set by the store

    // The same bond: coupon, maturity, calls and terms alike (the names, the
    // quote, the notes and the entries' texts may differ).
    bool SameBond(const SecurityRecord& other) const;
};

// The row of the finder: enough to recognise a bond.
struct SecuritySummary {
    std::string id, description, issuer, mode;
    std::optional<double> coupon;
    std::int32_t maturity = 0;
};

enum class Side : int { Buy = 0, Sell = 1 };
std::string_view SideWord(Side side); // "buy", "sell"
std::optional<Side> ReadSide(std::string_view word);

// One ticket on the blotter. Money in dollars for the face, rounded to the
// cent as the ticket shows it; the price per 100, the yield in percent.
struct TradeRecord {
    std::int64_t number = 0; // given by the store
    std::string security;    // the identifier; empty for a bond not in the master
    std::string description; // the bond as the ticket named it
    Side side = Side::Buy;
    std::int32_t tradeDate = 0, settlement = 0;
    double face = 0, price = 0;
    std::optional<double> yield;
    double accrued = 0, principal = 0, total = 0;
    std::string convention;   // the settlement convention used ("T+1", ...)
    std::string counterparty; // free text
    std::string entered;      // set by the store
};

// Dates as ISO text ("2026-12-28") and back. ReadIsoDate gives 0 for a text
// that is no real day of a four-digit year.
std::string IsoDate(std::int32_t date);
std::int32_t ReadIsoDate(std::string_view text);

// A double in fixed notation, as short as reading it back to the same bits
// allows ("102", "4.75", "1000000", "0.1").
std::string ShortestText(double x);

} // namespace orvane::store
