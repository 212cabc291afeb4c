#pragma once

#include <string>

#include "orvane/text.hpp"

// A figure as the window shows it, without the blanks that pad it to 11.
inline std::string Shown(double x, int decimals) {
    std::string text = orvane::NumberText(x, decimals);
    return text.erase(0, text.find_first_not_of(' '));
}
