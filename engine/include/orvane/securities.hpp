#pragma once

#include "orvane/schedule.hpp"
#include "orvane/status.hpp"

// Price and yield of the three kinds of security. On any status but Ok no
// output argument is written.
namespace orvane {

// Semiannual coupon bond. solve: 'P' price from yield, 'Y' yield from price
// (either case), other: neither.
Status BondCalc(EngineState& s, PackedDate settle, double coupon, PackedDate redemption,
                double redemptionValue, PackedDate accrual, char solve, const BondConvention& bond,
                double& yield, double& price, double& currentYield, double& accrued,
                double& duration);

// Discount bill. solve: 'Y', 'D' or 'P' (upper case only). A price or yield
// of exactly 0 means "not given".
Status BillCalc(EngineState& s, PackedDate settle, PackedDate maturity, double face, char solve,
                double& discountRate, double& yield, double& price);

// Interest-at-maturity note. solve 'P': price from yield, other: yield from price.
Status NoteCalc(EngineState& s, PackedDate settle, double rate, PackedDate maturity,
                PackedDate issue, char solve, const NoteConvention& note, double& price,
                double& yield, double& accrued);

} // namespace orvane
