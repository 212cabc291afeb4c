#include "orvane/numeric.hpp"

#include <cmath>

namespace orvane {

double Power(double b, double e) {
    return static_cast<double>(
        std::exp(std::log(static_cast<long double>(b)) * static_cast<long double>(e)));
}

} // namespace orvane
