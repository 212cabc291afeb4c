// SPDX-License-Identifier: MIT
#pragma once

#include "orvane/calendar.hpp"

#include <cstdint>

// The desk's dates (YYYYMMDD, four-digit years) as the calculator's own
// arithmetic takes them, and back: on the settlement's century scale, where a
// year past 99 is the next century. 0 is no date.
namespace orvane::desk {

// The settlement, or a date near it such as the accrual date, as the
// calculator's entries pass it: its year's last two digits.
PackedDate TwoDigit(std::int32_t date);

// A redemption date after the settlement on the settlement's century scale:
// the years since the settlement's century began, 100 and more for the next.
PackedDate OnScale(std::int32_t date, std::int32_t settlement);

// A date the calculator's arithmetic gave on its century scale, on which the
// bond's redemption is `redeemed`: the redemption's date `redemption`
// (YYYYMMDD) sets the century.
std::int32_t FromCenturyScale(PackedDate d, PackedDate redeemed, std::int32_t redemption);

} // namespace orvane::desk
