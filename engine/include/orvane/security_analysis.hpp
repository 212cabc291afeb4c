// SPDX-License-Identifier: MIT
#pragma once

#include "orvane/analysis.hpp"
#include "orvane/security.hpp"

#include <cstdint>
#include <span>

// The figures beside a coupon security's price on its own terms, as the bond's
// analysis entries give them beside BondCalc: its cash flows, its risk at its
// own frequency, the money of a trade, and the yield and price to each date of
// a call schedule with the worst of them. Dates are YYYYMMDD with four-digit
// years; on any status but Ok nothing is written.
namespace orvane {

// The payments after the settlement, per 100 of face, in the CashFlow record
// with YYYYMMDD dates and Periods counted in periods of the security's
// frequency: every coupon on its schedule (the first of an odd first period as
// large as that period's share of a coupon, the last of an odd last period
// paid with the redemption) and the redemption with the last. The compound
// shapes discount each over its Periods as the price does; the final period's
// one payment lies ToMaturity periods away.
Status SecurityCashFlowCount(const Security& s, int& count);
// OutOfRange, and nothing written, when `flows` holds fewer than the count.
Status SecurityCashFlows(const Security& s, std::span<CashFlow> flows, int& count);

// Each flow's present value at an annual yield in percent compounded
// `frequency` times a year, over its Periods: `values` holds one per flow.
// The sum is RiskFigures::FullPrice at that yield.
Status FlowValues(std::span<const CashFlow> flows, double yield, int frequency,
                  std::span<double> values);

// Risk from the cash flows at an annual yield compounded at the security's
// frequency: years, years squared and DV01 per 1,000 of face. Like BondRisk,
// the final period is discounted at compound interest too.
Status SecurityRisk(const Security& s, double yield, RiskFigures& risk);

// The security redeemed on a call date at the call price: the same coupons
// (an odd last period, which holds the settlement, then ends at the call).
// BadDates for a call after the maturity.
Status SecurityToCall(const Security& s, std::int32_t date, double price, Security& to);

// As YieldToWorst and PriceToWorst, on the security's terms: rows hold
// calls.size() + 1, the calls in order, then the maturity; each row its own
// SecurityYield or SecurityPrice call with its status; the worst is the
// lowest yield (or price) among the rows whose Result is Ok, the earlier date
// on a tie. The entry's status is the maturity row's when that one fails.
Status SecurityYieldToWorst(const Security& s, double price, std::span<const CallRow> calls,
                            std::span<ToDateRow> rows, int& worst);
Status SecurityPriceToWorst(const Security& s, double yield, std::span<const CallRow> calls,
                            std::span<ToDateRow> rows, int& worst);

// A clean price per 100 for the security, bought at face: the principal and
// the accrued interest of its formulas, each to the cent.
Status SecurityTicket(const Security& s, double price, double face, Ticket& t);

} // namespace orvane
