#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "orvane/engine.h"
#include "orvane/securities.hpp"

using namespace orvane;

// Inputs the engine cannot work with give a status, and then every output
// argument, given or not, is exactly as it was passed in.

namespace {

constexpr double kUnset = -987.654; // what the outputs hold before the call
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Same value, or both NaN: an argument left alone.
bool Untouched(double after, double before) {
    return after == before || (std::isnan(after) && std::isnan(before));
}

} // namespace

TEST(Status, Bond) {
    struct Case {
        const char* name;
        PackedDate settle;
        double coupon;
        PackedDate redemption, accrual;
        char solve, classLetter;
        double yield, price;
        Status status;
    } cases[] = {
        // no days between the dates, an order the century rule cannot repair
        {"equal dates", 960301, 8, 960301, 960115, 'P', 'M', 7.5, 0, Status::BadDates},
        {"redemption before a raised settlement", 1960301, 8, 50715, 1960115, 'P', 'M', 7.5, 0,
         Status::BadDates},
        // dates that are not calendar days
        {"month 13", 961301, 8, 50715, 960115, 'P', 'M', 7.5, 0, Status::BadDates},
        {"February 30", 960301, 8, 50230, 960115, 'P', 'M', 7.5, 0, Status::BadDates},
        {"accrual day 32", 960301, 8, 50715, 960132, 'P', 'M', 7.5, 0, Status::BadDates},
        {"negative", -960301, 8, 50715, 960115, 'P', 'M', 7.5, 0, Status::BadDates},
        {"year 200", 960301, 8, 2000715, 960115, 'P', 'M', 7.5, 0, Status::BadDates},
        // year 65632 would wrap the 16-bit year to 96: no packed date
        {"wrapped year", 656320301, 8, 50715, 960115, 'P', 'M', 7.5, 0, Status::BadDates},
        // a price that the yield or the current yield would divide by
        {"yield from price 0", 960301, 8, 50715, 960115, 'Y', 'M', 0, 0, Status::BadPrice},
        {"yield from price -5", 960301, 8, 50715, 960115, 'Y', 'A', 0, -5, Status::BadPrice},
        {"current yield of price 0", 960301, 8, 50715, 960115, 'X', 'M', 7.5, 0, Status::BadPrice},
        // no yield gives this price
        {"price 1e6", 960301, 8, 50715, 960115, 'Y', 'A', 0, 1e6, Status::NoYield},
        // results that are not finite
        {"coupon 1e308", 960301, 1e308, 50715, 960115, 'P', 'A', 7.5, 0, Status::OutOfRange},
        {"yield NaN", 960301, 8, 50715, 960115, 'P', 'M', kNaN, 0, Status::OutOfRange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double yield = c.yield, price = c.price, currentYield = kUnset, accrued = kUnset,
               duration = kUnset;
        EXPECT_EQ(::BondCalc(c.settle, c.coupon, c.redemption, 100, c.accrual, c.solve,
                             c.classLetter, &yield, &price, &currentYield, &accrued, &duration),
                  static_cast<int>(c.status));
        EXPECT_TRUE(Untouched(yield, c.yield)) << yield;
        EXPECT_TRUE(Untouched(price, c.price)) << price;
        EXPECT_EQ(currentYield, kUnset);
        EXPECT_EQ(accrued, kUnset);
        EXPECT_EQ(duration, kUnset);
    }
}

TEST(Status, Bill) {
    struct Case {
        const char* name;
        PackedDate settle, maturity;
        double face;
        char solve;
        double rate, yield, price;
        Status status;
    } cases[] = {
        {"equal dates", 960301, 960301, 100, 'Y', 5, 0, 0, Status::BadDates},
        {"maturity before a raised settlement", 1960301, 50530, 100, 'Y', 5, 0, 0,
         Status::BadDates},
        {"February 30", 960301, 960230, 100, 'Y', 5, 0, 0, Status::BadDates},
        {"month 0", 960001, 960530, 100, 'Y', 5, 0, 0, Status::BadDates},
        {"wrapped year", 960301, 656320530, 100, 'Y', 5, 0, 0, Status::BadDates},
        // the bill yield divides by the price, given or derived
        {"yield from price -1", 960301, 960530, 100, 'Y', 0, 0, -1, Status::BadPrice},
        {"rate and yield from price -1", 960301, 960530, 100, 'D', 0, 0, -1, Status::BadPrice},
        {"rate 400 prices at 0", 960301, 960530, 100, 'Y', 400, 0, 0, Status::BadPrice},
        {"price and yield from rate 400", 960301, 960530, 100, 'P', 400, 0, 0, Status::BadPrice},
        // results that are not finite
        {"rate NaN", 960301, 960530, 100, 'P', kNaN, 0, 0, Status::OutOfRange},
        {"face 0", 960301, 960530, 0, 'D', 0, 0, 98.75, Status::OutOfRange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double rate = c.rate, yield = c.yield, price = c.price;
        EXPECT_EQ(::BillCalc(c.settle, c.maturity, c.face, c.solve, 'B', &rate, &yield, &price),
                  static_cast<int>(c.status));
        EXPECT_TRUE(Untouched(rate, c.rate)) << rate;
        EXPECT_TRUE(Untouched(yield, c.yield)) << yield;
        EXPECT_TRUE(Untouched(price, c.price)) << price;
    }
}

TEST(Status, Note) {
    struct Case {
        const char* name;
        PackedDate settle;
        double rate;
        PackedDate maturity, issue;
        char solve, classLetter;
        double price, yield;
        Status status;
    } cases[] = {
        {"equal dates", 960715, 6, 960715, 960115, 'P', 'N', 0, 5.5, Status::BadDates},
        {"maturity before a raised settlement", 1960301, 6, 50715, 960115, 'P', 'N', 0, 5.5,
         Status::BadDates},
        {"issue February 30", 960301, 6, 960715, 960230, 'P', 'N', 0, 5.5, Status::BadDates},
        {"maturity April 31", 960301, 6, 960431, 960115, 'P', 'N', 0, 5.5, Status::BadDates},
        {"wrapped year", 960301, 6, 960715, 656320115, 'P', 'N', 0, 5.5, Status::BadDates},
        // class letters other than N, O and P
        {"class X", 960301, 6, 960715, 960115, 'P', 'X', 0, 5.5, Status::BadLetter},
        {"class n", 960301, 6, 960715, 960115, 'P', 'n', 0, 5.5, Status::BadLetter},
        {"class B", 960301, 6, 960715, 960115, 'Y', 'B', 100.166, 0, Status::BadLetter},
        // price 0 settled at issue: the amount paid is 0
        {"yield from price 0", 960301, 6, 960715, 960301, 'Y', 'N', 0, 0, Status::BadPrice},
        // accrued interest past the double range
        {"rate 1.7e308", 960301, 1.7e308, 960715, 960115, 'P', 'N', 0, 5.5, Status::OutOfRange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double price = c.price, yield = c.yield, accrued = kUnset;
        EXPECT_EQ(::NoteCalc(c.settle, c.rate, c.maturity, c.issue, c.solve, c.classLetter, &price,
                             &yield, &accrued),
                  static_cast<int>(c.status));
        EXPECT_TRUE(Untouched(price, c.price)) << price;
        EXPECT_TRUE(Untouched(yield, c.yield)) << yield;
        EXPECT_EQ(accrued, kUnset);
    }
}

// The exported coupon-date entry refuses dates that are not calendar days.
TEST(Status, PrevCouponDateEntry) {
    struct Case {
        std::int32_t settle, redemption;
        int status;
        std::int32_t result;
    } cases[] = {
        {960301, 50715, ORV_OK, 960115},       {110, 50715, ORV_OK, 990715},
        {961301, 50715, ORV_BAD_DATES, -1},    {960301, 50732, ORV_BAD_DATES, -1},
        {950229, 50715, ORV_BAD_DATES, -1},    {-960301, 50715, ORV_BAD_DATES, -1},
        {656320301, 50715, ORV_BAD_DATES, -1},
    };
    for (const auto& c : cases) {
        std::int32_t result = -1;
        EXPECT_EQ(::PrevCouponDate(c.settle, c.redemption, &result), c.status) << c.settle;
        EXPECT_EQ(result, c.result) << c.settle;
    }
}
