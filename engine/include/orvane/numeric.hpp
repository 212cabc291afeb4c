#pragma once

#include <cstdint>

// Real-number routines whose exact behaviour every formula relies on.
// Intermediates are long double (x87 80-bit on x86-64).
namespace orvane {

// Integer part toward zero, as a real; no range limit.
constexpr long double IntPart(long double x) {
    if (x != x || x >= 9.2e18L || x <= -9.2e18L)
        return x; // NaN, or already an integer at this magnitude
    return static_cast<long double>(static_cast<std::int64_t>(x));
}

constexpr long double FracPart(long double x) {
    return x - IntPart(x);
}

// Toward zero. Works in 64 bits: callers keep |x| below 9.2e18.
constexpr std::int64_t TruncToLong(long double x) {
    return static_cast<std::int64_t>(x);
}

// Nearest, an exact half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
constexpr std::int64_t RoundToLong(long double x) {
    std::int64_t i = static_cast<std::int64_t>(x);
    const long double r = x - static_cast<long double>(i); // exact
    if (r > 0.5L || (r == 0.5L && (i & 1) != 0))
        ++i;
    else if (r < -0.5L || (r == -0.5L && (i & 1) != 0))
        --i;
    return i;
}

// True when RoundToLong / TruncToLong can take x without overflow.
constexpr bool FitsLong(long double x) {
    return x < 9.2e18L && x > -9.2e18L;
}

// exp(ln b * e) in extended precision, rounded to double; b > 0.
double Power(double b, double e);

// The same power from ln b worked out once, for several powers of one base:
// PowerFromLog(std::log((long double)b), e) == Power(b, e), to the bit.
double PowerFromLog(long double lnb, double e);

} // namespace orvane
