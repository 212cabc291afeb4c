// Helpers shared by the analysis tests.
#pragma once

#include "orvane/analysis.hpp"
#include "orvane/text.hpp"

#include <string>

namespace analysis_test {

using namespace orvane;

// A figure as a field shows it, without the padding.
inline std::string Shown(double x, int decimals) {
    std::string t = NumberText(x, decimals);
    return t.substr(t.find_first_not_of(' '));
}

// Accruing from the previous coupon date unless told, as the window proposes.
inline BondTerms Bond(PackedDate settle, PackedDate redemption, char cls, double coupon = 8,
                      PackedDate accrual = 0) {
    if (accrual == 0 && IsValidDate(UnpackDate(settle)) && IsValidDate(UnpackDate(redemption)))
        accrual = PrevCouponDate(settle, redemption);
    return {
        settle, coupon, redemption, 100, accrual == 0 ? settle : accrual, BondCalcConvention(cls)};
}

} // namespace analysis_test
