#include <gtest/gtest.h>

#include <string>

#include "orvane/engine.h"
#include "orvane/securities.hpp"
#include "shown.hpp"

using namespace orvane;

// Discount rate, yield and price as the window shows them (3, 6 and 7
// decimals); nullptr: the value must come back exactly as it was passed in.
TEST(Bill, WorkedValues) {
    struct Case {
        const char* name;
        PackedDate settle, maturity;
        char solve, classLetter;
        double rateIn, yieldIn, priceIn;
        const char *rate, *yield, *price;
    } cases[] = {
        // 96/03/01 to 96/05/30: 90 days
        {"yield from rate", 960301, 960530, 'Y', 'B', 5, 0, 0, nullptr, "5.063291", "98.7500000"},
        {"yield from price", 960301, 960530, 'Y', 'B', 0, 0, 98.75, "5.000", "5.063291", nullptr},
        {"rate from price", 960301, 960530, 'D', 'B', 0, 0, 98.75, "5.000", "5.063291", nullptr},
        {"rate without price", 960301, 960530, 'D', 'B', 5, 0, 0, "5.000", nullptr, "98.7500000"},
        {"price from rate", 960301, 960530, 'P', 'B', 5, 0, 0, nullptr, "5.063291", "98.7500000"},
        {"price from yield", 960301, 960530, 'P', 'B', 0, 5.063291, 0, "5.000", nullptr,
         "98.7500000"},
        // a year of 365 days on a 360-day basis
        {"365 days", 960301, 970301, 'P', 'B', 5, 0, 0, nullptr, "5.267008", "94.9305556"},
        // the class letter has no effect; a lower-case solve letter does nothing
        {"class Q", 960301, 960530, 'P', 'Q', 5, 0, 0, nullptr, "5.063291", "98.7500000"},
        {"lower-case y", 960301, 960530, 'y', 'B', 5, 0, 98.75, nullptr, nullptr, nullptr},
        // a maturity in 00 against a settlement in 99 lies in the next century: 91 days
        {"99/11/01 to 00/01/31", 991101, 131, 'P', 'B', 5, 0, 0, nullptr, "5.064003", "98.7361111"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double rate = c.rateIn, yield = c.yieldIn, price = c.priceIn;
        ASSERT_EQ(
            ::BillCalc(c.settle, c.maturity, 100, c.solve, c.classLetter, &rate, &yield, &price),
            ORV_OK);
        if (c.rate)
            EXPECT_EQ(Shown(rate, 3), c.rate);
        else
            EXPECT_EQ(rate, c.rateIn);
        if (c.yield)
            EXPECT_EQ(Shown(yield, 6), c.yield);
        else
            EXPECT_EQ(yield, c.yieldIn);
        if (c.price)
            EXPECT_EQ(Shown(price, 7), c.price);
        else
            EXPECT_EQ(price, c.priceIn);
    }
}

// Price and yield as the window shows them (3 decimals); accrued interest
// per 1,000 to 4 decimals (it is not rounded). nullptr: passed in unchanged.
TEST(Note, WorkedValues) {
    struct Case {
        const char* name;
        PackedDate settle;
        double rate;
        PackedDate maturity, issue;
        char solve, classLetter;
        double priceIn, yieldIn;
        const char *price, *yield, *accrued;
    } cases[] = {
        // 6 % issued 96/01/15, due 96/07/15, settled 96/03/01, at 5.5 and back
        {"N price", 960301, 6, 960715, 960115, 'P', 'N', 0, 5.5, "100.166", nullptr, "7.6667"},
        {"N yield", 960301, 6, 960715, 960115, 'Y', 'N', 100.166, 0, nullptr, "5.503", "7.6667"},
        {"N other letter", 960301, 6, 960715, 960115, 'X', 'N', 100.166, 0, nullptr, "5.503",
         "7.6667"},
        {"O price", 960301, 6, 960715, 960115, 'P', 'O', 0, 5.5, "100.169", nullptr, "7.6667"},
        {"O yield", 960301, 6, 960715, 960115, 'Y', 'O', 100.169, 0, nullptr, "5.501", "7.6667"},
        {"P price", 960301, 6, 960715, 960115, 'P', 'P', 0, 5.5, "100.167", nullptr, "7.5616"},
        {"P yield", 960301, 6, 960715, 960115, 'Y', 'P', 100.167, 0, nullptr, "5.501", "7.5616"},
        // settlement on the issue date: nothing accrued
        {"settled at issue", 960301, 6, 960715, 960301, 'P', 'N', 0, 5.5, "100.182", nullptr,
         "0.0000"},
        // issue 99/10/15, settlement 00/03/01, maturity 00/07/15: each raised
        // into the next century when it falls before the one before it
        {"century N", 301, 6, 715, 991015, 'P', 'N', 0, 5.5, "100.136", nullptr, "22.6667"},
        {"century O", 301, 6, 715, 991015, 'P', 'O', 0, 5.5, "100.138", nullptr, "23.0000"},
        {"century P yield", 301, 6, 715, 991015, 'Y', 'P', 100.5, 0, nullptr, "4.533", "22.6849"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NoteResult r;
        ASSERT_EQ(NoteCalc(c.settle, c.rate, c.maturity, c.issue, NoteSolveFromLetter(c.solve),
                           *NoteConventionFromLetter(c.classLetter), c.priceIn, c.yieldIn, r),
                  Status::Ok);
        const auto [price, yield, accrued, dsm, dim, dis] = r;
        if (c.price)
            EXPECT_EQ(Shown(price, 3), c.price);
        else
            EXPECT_EQ(price, c.priceIn);
        if (c.yield)
            EXPECT_EQ(Shown(yield, 3), c.yield);
        else
            EXPECT_EQ(yield, c.yieldIn);
        EXPECT_EQ(Shown(accrued, 4), c.accrued);
    }
}
