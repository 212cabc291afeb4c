// SPDX-License-Identifier: MIT
#include "orvane/desk/dates.h"

#include "orvane/civil.hpp"

namespace orvane::desk {

namespace {

PackedDate Packed(int year, const civil::CivilDate& c) {
    return PackDate({static_cast<std::int16_t>(year), static_cast<std::int16_t>(c.month),
                     static_cast<std::int16_t>(c.day)});
}

} // namespace

PackedDate TwoDigit(std::int32_t date) {
    const civil::CivilDate c = civil::FromNumber(date);
    return date == 0 ? 0 : Packed(c.year % 100, c);
}

PackedDate OnScale(std::int32_t date, std::int32_t settlement) {
    const civil::CivilDate c = civil::FromNumber(date);
    const int century = settlement / 10000 - settlement / 10000 % 100;
    return date == 0 ? 0 : Packed(c.year - century, c);
}

std::int32_t FromCenturyScale(PackedDate d, PackedDate redeemed, std::int32_t redemption) {
    return d + (redemption - redeemed); // whole centuries apart: the same month and day
}

} // namespace orvane::desk
