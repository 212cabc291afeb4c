// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace orvane::store {

// A decimal number filling the whole cell (blanks around it aside), finite.
bool ReadNumberCell(std::string_view cell, double& x);

} // namespace orvane::store
