#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "orvane/securities.hpp"
#include "shown.hpp"

using namespace orvane;

namespace {

struct BondCase {
    const char* name;
    PackedDate settle;
    double coupon;
    PackedDate redemption;
    double redemptionValue;
    PackedDate accrual;
    char solve, classLetter;
    double yieldIn, priceIn;
    // Expected as the window shows them: yield and price with the class's
    // decimals (M 3, A and G 6), current yield 3, accrued 2, duration 3.
    // nullptr: not checked.
    const char *yield, *price, *currentYield, *accrued, *duration;
};

int Decimals(char classLetter) {
    return classLetter == 'M' ? 3 : 6;
}

void CheckBond(const BondCase& c) {
    SCOPED_TRACE(c.name);
    const BondTerms b{c.settle,          c.coupon,  c.redemption,
                      c.redemptionValue, c.accrual, BondCalcConvention(c.classLetter)};
    BondResult r;
    ASSERT_EQ(
        BondCalc(b, BondSolveFromLetter(c.solve), {.Yield = c.yieldIn, .Price = c.priceIn}, r),
        Status::Ok);
    const auto [yield, price, currentYield, accrued, duration] = r.Figures;
    const int d = Decimals(c.classLetter);
    if (c.yield) {
        EXPECT_EQ(Shown(yield, d), c.yield);
    }
    if (c.price) {
        EXPECT_EQ(Shown(price, d), c.price);
    }
    if (c.currentYield) {
        EXPECT_EQ(Shown(currentYield, 3), c.currentYield);
    }
    if (c.accrued) {
        EXPECT_EQ(Shown(accrued, 2), c.accrued);
    }
    if (c.duration) {
        EXPECT_EQ(Shown(duration, 3), c.duration);
    }
    // the given side of the solve is left as it was
    const char solve = static_cast<char>(std::toupper(static_cast<unsigned char>(c.solve)));
    if (solve == 'P') {
        EXPECT_EQ(yield, c.yieldIn);
    }
    if (solve == 'Y') {
        EXPECT_EQ(price, c.priceIn);
    }
}

} // namespace

// Durations and current yields are those of the closed forms (duration from
// the period count, current yield truncated to 3 decimals).
TEST(Bond, WorkedValues) {
    const BondCase cases[] = {
        // first example: 8 % 05/07/15 settled 96/03/01 at 7.5, each class
        {"M price", 960301, 8, 50715, 100, 960115, 'P', 'M', 7.5, 0, nullptr, "103.309", "7.743",
         "10.22", "6.815"},
        {"M yield", 960301, 8, 50715, 100, 960115, 'Y', 'M', 0, 103.309, "7.500", nullptr, "7.743",
         "10.22", "6.815"},
        {"A price", 960301, 8, 50715, 100, 960115, 'P', 'A', 7.5, 0, nullptr, "103.309053", "7.743",
         "10.22", "6.815"},
        {"A yield", 960301, 8, 50715, 100, 960115, 'Y', 'A', 0, 103.309053, "7.500000", nullptr,
         nullptr, nullptr, nullptr},
        {"G price", 960301, 8, 50715, 100, 960115, 'P', 'G', 7.5, 0, nullptr, "103.309501", "7.743",
         "10.11", "6.816"},
        {"G yield", 960301, 8, 50715, 100, 960115, 'Y', 'G', 0, 103.309501, "7.500000", nullptr,
         nullptr, "10.11", nullptr},
        {"lower-case p", 960301, 8, 50715, 100, 960115, 'p', 'M', 7.5, 0, nullptr, "103.309",
         nullptr, nullptr, nullptr},
        {"lower-case y", 960301, 8, 50715, 100, 960115, 'y', 'M', 0, 103.309, "7.500", nullptr,
         nullptr, nullptr, nullptr},
        // settlement on a coupon date: no coupon added, par at the coupon rate
        {"on a coupon date", 960115, 8, 50715, 100, 960115, 'P', 'M', 8, 0, nullptr, "100.000",
         "8.000", "0.00", "6.830"},
        // one period or less: simple interest, and its inverse
        {"one period price", 960301, 8, 960715, 100, 960115, 'P', 'M', 7.5, 0, nullptr, "100.153",
         "7.987", "10.22", "0.374"},
        {"one period yield", 960301, 8, 960715, 100, 960115, 'Y', 'M', 0, 100.153, "7.501", nullptr,
         nullptr, "10.22", nullptr},
        // the accrual date moves the shown accrued interest and the duration only
        {"accrual 95/12/01", 960301, 8, 50715, 100, 951201, 'P', 'M', 7.5, 0, nullptr, "103.309",
         "7.743", "20.00", "6.778"},
        // settlement raised into the next century against its previous coupon
        {"settled 00/01/10", 110, 8, 50715, 100, 990715, 'P', 'M', 7.5, 0, nullptr, "102.222",
         "7.826", "38.89", "4.577"},
        // to a call at 102
        {"to call price", 960301, 8, 10715, 102, 960115, 'P', 'M', 7.5, 0, nullptr, "103.510",
         "7.728", "10.22", "4.482"},
        {"to call yield", 960301, 8, 10715, 102, 960115, 'Y', 'M', 0, 103.510, "7.500", nullptr,
         nullptr, nullptr, nullptr},
        // yield to a call under a year and a half away, at a call premium
        {"near call at 103.25", 991117, 6.875, 902, 103.25, 990902, 'Y', 'A', 0, 103.227372,
         "6.670000", nullptr, nullptr, "14.32", nullptr},
        {"near call at 104.625", 800919, 5, 811031, 104.625, 800430, 'Y', 'M', 0, 97.732, "11.224",
         nullptr, nullptr, "19.31", nullptr},
        // neither solve: price and yield as given, side results still filled
        {"no solve", 960301, 8, 50715, 100, 960115, 'X', 'M', 7.5, 103.309, "7.500", "103.309",
         "7.743", nullptr, "6.815"},
        // a class A price beyond the 32-bit range of the scaled rounding
        {"price above 2147.48", 960301, 90, 250715, 100, 960115, 'P', 'A', 1, 0, nullptr,
         "2360.317569", "3.813", "115.00", nullptr},
        // a zero coupon bond: duration n / 2
        {"zero coupon", 960301, 0, 50715, 100, 960115, 'P', 'M', 7.5, 0, nullptr, "50.154", "0.000",
         "0.00", "9.372"},
    };
    for (const auto& c : cases)
        CheckBond(c);
}

// The faults the coupon schedule rules mend; 8 % at 8 must be par.
TEST(Bond, ScheduleFaults) {
    const BondCase cases[] = {
        // coupon date by the clamped redemption day: no extra coupon (not 104.000)
        {"05/11/30 settled 96/05/30", 960530, 8, 51130, 100, 960530, 'P', 'M', 8, 0, nullptr,
         "100.000", nullptr, "0.00", nullptr},
        {"05/08/30 settled 95/02/28", 950228, 8, 50830, 100, 950228, 'P', 'M', 8, 0, nullptr,
         "100.000", nullptr, "0.00", nullptr},
        // previous coupon 06/07/30, zero days before the settlement (not 104.000)
        {"32/01/30 settled 06/07/31", 60731, 8, 320130, 100, 60730, 'P', 'M', 8, 0, nullptr,
         "100.000", nullptr, "0.00", nullptr},
        // zero-length period: the next coupon is the one after the settlement
        {"05/03/31 settled 96/09/30", 960930, 8, 50331, 100, 960930, 'P', 'M', 8, 0, nullptr,
         "100.000", nullptr, "0.00", nullptr},
        // zero days before the next coupon: 19 periods, not 20
        {"38/07/31 settled 29/01/30", 290130, 8, 380731, 100, 280731, 'P', 'M', 8, 0, nullptr,
         "100.000", nullptr, "40.00", "6.830"},
        // the same, accruing from the settlement itself: the duration's count
        // from it has no days in its period and no fraction (was 0 / 0)
        {"38/07/31 settled 29/01/30, accrual 29/01/30", 290130, 8, 380731, 100, 290130, 'P', 'M', 8,
         0, nullptr, "100.000", nullptr, "0.00", "6.830"},
        // exactly one period but not the last coupon: the multi-period formula
        {"05/07/31 settled 05/01/30", 50130, 8, 50731, 100, 40731, 'P', 'M', 7.5, 0, nullptr,
         "100.240", nullptr, "40.00", nullptr},
        // whole periods whole after a coupon clamped to February (not 103.056983)
        {"05/08/31 settled 97/01/10 price", 970110, 8, 50831, 100, 960831, 'P', 'G', 7.5, 0,
         nullptr, "103.122025", "7.757", "29.17", nullptr},
        {"05/08/31 settled 97/01/10 yield", 970110, 8, 50831, 100, 960831, 'Y', 'G', 0, 103.122025,
         "7.500000", nullptr, nullptr, nullptr, nullptr},
    };
    for (const auto& c : cases)
        CheckBond(c);
}

// The accrual date and the settlement on one century scale.
TEST(Bond, AccrualDateAcrossTheCentury) {
    const BondCase cases[] = {
        // settlement raised against its coupon 99/07/15; accrual 00/01/05 rises with it
        {"accrual 00/01/05", 110, 8, 50715, 100, 105, 'P', 'M', 7.5, 0, nullptr, "102.222", nullptr,
         "1.11", "4.733"},
        // to a call 03/01/15 (previous coupon 00/01/15) with the accrual date
        // 99/11/30 derived from a maturity 05/11/30: 101 days, not -8476.15
        {"accrual 99/11/30 to call", 311, 8.5, 30115, 102, 991130, 'P', 'M', 7.5, 0, nullptr,
         "104.124", nullptr, "23.85", "2.534"},
    };
    for (const auto& c : cases)
        CheckBond(c);
}

// A yield of 0 takes the limits of the annuity and the duration.
TEST(Bond, ZeroYield) {
    const BondCase cases[] = {
        {"M", 960301, 8, 50715, 100, 960115, 'P', 'M', 0, 0, nullptr, "174.977", "4.572", "10.22",
         "7.471"},
        {"A", 960301, 8, 50715, 100, 960115, 'P', 'A', 0, 0, nullptr, "174.977778", nullptr,
         nullptr, "7.471"},
        {"no solve", 960301, 8, 50715, 100, 960115, 'X', 'M', 0, 174.977, nullptr, nullptr, "4.572",
         nullptr, "7.471"},
    };
    for (const auto& c : cases)
        CheckBond(c);
}

// A deep premium needs more than a hundred secant steps.
TEST(Bond, DeepPremiumYield) {
    CheckBond({"10 % 40/03/26 settled 10/01/11", 100111, 10, 400326, 100, 90926, 'Y', 'A', 0,
               290.648, "1.795520", nullptr, "3.440", "29.17", "17.251"});
}

// Another solve letter rounds the accrued interest the caller passes in.
TEST(Bond, NoSolveRoundsTheGivenAccrued) {
    BondResult r;
    ASSERT_EQ(BondCalc({960301, 8, 50715, 100, 960115, kMunicipalBond}, BondSolve::Neither,
                       {.Yield = 7.5, .Price = 103.309, .Accrued = 10.2222}, r),
              Status::Ok);
    EXPECT_EQ(Shown(r.Figures.Accrued, 4), "10.2200");
    EXPECT_FALSE(r.Pricing.has_value()); // no price or yield: no count from the previous coupon
}

// The workings come back with the figures: the count the price discounts
// over, the one the duration takes from the accrual date, and the accrual
// date on the settlement's century scale.
TEST(Bond, ResultCarriesItsWorkings) {
    struct Case {
        const char* name;
        PackedDate settle, accrual;
        BondSolve solve;
        double yield, price;
        const char *pricing, *fromAccrual; // periods, 4 decimals
        DateRec accrualStart;
        const char* unrounded; // 5 decimals
    } cases[] = {
        // the first example: the duration reuses the price's count
        {"price",
         960301,
         960115,
         BondSolve::Price,
         7.5,
         0,
         "18.7444",
         "18.7444",
         {96, 1, 15},
         "103.30905"},
        {"yield",
         960301,
         960115,
         BondSolve::Yield,
         0,
         103.309,
         "18.7444",
         "18.7444",
         {96, 1, 15},
         "7.50001"},
        // an earlier accrual date: the duration counts from it
        {"accrual 95/12/01",
         960301,
         951201,
         BondSolve::Price,
         7.5,
         0,
         "18.7444",
         "18.5982",
         {95, 12, 1},
         "103.30905"},
        // an accrual date in 00 rises with a settlement raised against 99/07/15;
        // from it, 5 of the 10 days to the coupon of 00/01/15 are left
        {"settled 00/01/10",
         110,
         105,
         BondSolve::Price,
         7.5,
         0,
         "11.0278",
         "11.5000",
         {100, 1, 5},
         "102.22249"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BondResult r;
        ASSERT_EQ(BondCalc({c.settle, 8, 50715, 100, c.accrual, kMunicipalBond}, c.solve,
                           {.Yield = c.yield, .Price = c.price}, r),
                  Status::Ok);
        ASSERT_TRUE(r.Pricing.has_value());
        EXPECT_EQ(Shown(r.Pricing->Periods, 4), c.pricing);
        EXPECT_EQ(Shown(r.FromAccrual.Periods, 4), c.fromAccrual);
        EXPECT_EQ(r.AccrualStart, c.accrualStart);
        EXPECT_EQ(Shown(r.Unrounded, 5), c.unrounded);
    }
}
