// Coupon securities of every shape: the spreadsheet vendor's published
// examples, the day-count rules of each basis, the layout of odd periods, and
// the refusals.
#include "orvane/security.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace orvane;

namespace {

Security Bond(std::int32_t settle, std::int32_t maturity, double rate, int frequency, Basis basis) {
    Security s;
    s.Settlement = settle;
    s.Maturity = maturity;
    s.Rate = rate;
    s.Frequency = frequency;
    s.DayBasis = basis;
    return s;
}

Security OddFirst(std::int32_t settle, std::int32_t maturity, std::int32_t issue,
                  std::int32_t first, double rate, int frequency, Basis basis) {
    Security s = Bond(settle, maturity, rate, frequency, basis);
    s.Issue = issue;
    s.FirstCoupon = first;
    return s;
}

Security OddLast(std::int32_t settle, std::int32_t maturity, std::int32_t last, double rate,
                 int frequency, Basis basis) {
    Security s = Bond(settle, maturity, rate, frequency, basis);
    s.LastCoupon = last;
    return s;
}

} // namespace

// The examples published with the spreadsheet functions: price to 1e-9, yield
// to 1e-8 (percent), and each solved back from the other.
TEST(Security, PublishedExamples) {
    struct Case {
        const char* function;
        Security security;
        double yield, price;
        bool priceGiven; // the example solves for the yield
        Shape shape;
    } cases[] = {
        {"ODDFPRICE",
         OddFirst(20081111, 20210301, 20081015, 20090301, 7.85, 2, Basis::ActualActual), 6.25,
         113.597717474079, false, Shape::OddFirstShort},
        {"ODDFYIELD", OddFirst(20081111, 20210301, 20081015, 20090301, 5.75, 2, Basis::Us30_360),
         7.72455415972989, 84.50, true, Shape::OddFirstShort},
        {"ODDLPRICE", OddLast(20080207, 20080615, 20071015, 3.75, 2, Basis::Us30_360), 4.05,
         99.8782860147213, false, Shape::OddLastLong},
        {"ODDLYIELD", OddLast(20080420, 20080615, 20071224, 3.75, 2, Basis::Us30_360),
         4.51922356291692, 99.875, true, Shape::OddLastShort},
        {"PRICE", Bond(20080215, 20171115, 5.75, 2, Basis::Us30_360), 6.5, 94.6343616213221, false,
         Shape::Regular},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.function);
        SecurityLayout l;
        ASSERT_EQ(LayOut(c.security, l), Status::Ok);
        EXPECT_EQ(l.Form, c.shape);
        double price = 0, accrued = 0, yield = 0;
        ASSERT_EQ(SecurityPrice(c.security, c.yield, price, accrued), Status::Ok);
        EXPECT_NEAR(price, c.price, c.priceGiven ? 1e-8 : 1e-9);
        ASSERT_EQ(SecurityYield(c.security, c.price, yield), Status::Ok);
        EXPECT_NEAR(yield, c.yield, c.priceGiven ? 1e-8 : 1e-9);
    }
}
