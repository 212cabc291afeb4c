// SPDX-License-Identifier: GPL-3.0-or-later
// Centuries shown: a two-digit redemption date that the century rule takes a
// century on, to more than fifty years, is said before the calculation and
// stops it; a four-digit year is taken as typed, never raised, and refused
// when it comes before the settlement.
#include "fixture.h"

#include "orvane/text.hpp"
#include "orvane/window/entry_dates.h"
#include "orvane_test/worked.hpp"

namespace orvane::test {
namespace {

// Corporate 4.75 % settled 12/28/26 (today is 5/16/24: the settlement's
// century is 2000).
std::vector<Input> Bond(const QString& maturity) {
    return {
        {"fSettDate", "12/28/26{Tab}"}, {"fCoupon", "4.75{Tab}"}, {"fMatDate", maturity + "{Tab}"}};
}

// The price the engine gives to dates on its century scale.
QString EnginePrice(PackedDate maturity, PackedDate settle = 261228, double coupon = 4.75,
                    double yield = 4.6) {
    BondResult r;
    EXPECT_EQ(BondCalc(orvane::test::Bond(settle, maturity, 'M', coupon), BondSolve::Price,
                       {.Yield = yield}, r),
              Status::Ok);
    return Pct(QString::fromStdString(NumberText(r.Figures.Price, 3)));
}

class CenturyTest : public WindowTest {};

TEST_F(CenturyTest, AMaturityRaisedPastFiftyYearsIsSaidAndStopsThePrice) {
    Start();
    ChooseMode(CalcMode::Corporate);
    Enter(Bond("6/1/26"));
    EXPECT_EQ(Text("fMatDate"), DateText("06/01/26"));
    ExpectWarning("Maturity 6/1/26 is taken as 6/1/2126, since it falls before the settlement "
                  "date 12/28/26, and the bond would then run more than 50 years. Enter 6/1/2126 "
                  "to price it so, or correct the date.");
    Into("fYield", "4.6^P");
    EXPECT_EQ(Text("fPrice"), "");
    EXPECT_FALSE(Security().PriceSet);
    EXPECT_EQ(Text("fAccruedIntDisplay"), "");
}

TEST_F(CenturyTest, AFourDigitMaturityIsPricedAsTyped) {
    Start();
    ChooseMode(CalcMode::Corporate);
    Enter(Bond("6/1/2126"));
    EXPECT_EQ(Text("fMatDate"), "     6/ 1/2126");
    EXPECT_EQ(Text("fIADate"), DateText("12/01/26"));
    Into("fYield", "4.6^P");
    EXPECT_EQ(Text("fPrice"), EnginePrice(1260601));
    EXPECT_EQ(Text("fPrice"), Pct("103.221"));
    // Passing through the field reads the four-digit text back as typed.
    Into("fMatDate", "{Tab}");
    EXPECT_EQ(Text("fMatDate"), "     6/ 1/2126");
    EXPECT_EQ(Security().MaturityDate, (DateRec{2126, 6, 1}));
    Into("fYield", "^P");
    EXPECT_EQ(Text("fPrice"), Pct("103.221"));
}

// No two-digit year reaches more than a century past the settlement; four
// digits do, to the engine's year 199.
TEST_F(CenturyTest, AFourDigitYearReachesPastTheNextCentury) {
    Start();
    Enter(Bond("6/1/2199"));
    Into("fYield", "4.6^P");
    EXPECT_EQ(Text("fPrice"), EnginePrice(1990601));
    EXPECT_NE(Text("fPrice"), EnginePrice(990601));
}

TEST_F(CenturyTest, AFourDigitYearBeforeTheSettlementIsRefused) {
    Start();
    Enter(Bond("6/1/2025"));
    ExpectWarning("The settlement date must come before the maturity date.");
    Into("fYield", "4.6^P");
    EXPECT_EQ(Text("fPrice"), "");
    EXPECT_FALSE(Security().PriceSet);
}

TEST_F(CenturyTest, AFourDigitYearPastTheEnginesReachIsRefused) {
    Start();
    Enter({{"fSettDate", "3/1/96{Tab}"}, {"fCoupon", "8{Tab}"}, {"fMatDate", "6/1/2126{Tab}"}});
    ExpectWarning("Maturity 6/1/2126 lies out of reach: from a settlement in 1996 the calculator "
                  "reaches to the end of 2099.");
    Into("fYield", "7.5^P");
    EXPECT_EQ(Text("fPrice"), "");
}

// The century rule as the design has it, still silent up to fifty years.
TEST_F(CenturyTest, TwoDigitYearsUpToFiftyYearsPriceAsBefore) {
    const struct {
        const char* maturity;
        QString price;
    } cases[] = {
        {"7/15/05", Pct("103.309")},                      // the first worked example, to 105
        {"3/1/46", EnginePrice(1460301, 960301, 8, 7.5)}, // fifty years to the day
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maturity);
        Start();
        Enter({{"fSettDate", "3/1/96{Tab}"},
               {"fCoupon", "8{Tab}"},
               {"fMatDate", QString(c.maturity) + "{Tab}"},
               {"fYield", "7.5^P"}});
        EXPECT_EQ(Text("fPrice"), c.price);
    }
}

TEST_F(CenturyTest, ACallDateRaisedPastFiftyYearsIsSaid) {
    Start();
    Enter({{"fSettDate", "12/28/26{Tab}"},
           {"fCoupon", "4.75{Tab}"},
           {"fCallDate", "6/1/26{Tab}"},
           {"fCallPx", "101{Tab}"}});
    ExpectWarning("Call date 6/1/26 is taken as 6/1/2126, since it falls before the settlement "
                  "date 12/28/26, and the call would then come more than 50 years on. Enter "
                  "6/1/2126 to price it so, or correct the date.");
    Into("fYldToCall", "4.6^I");
    EXPECT_EQ(Text("fPxToCall"), "");
}

TEST_F(CenturyTest, ABillRaisedPastFiftyYearsIsSaid) {
    Start();
    ChooseMode(CalcMode::Bills);
    Enter({{"fSettDate", "12/28/26{Tab}"}, {"fMatDate", "6/1/26{Tab}"}});
    ExpectWarning("Maturity 6/1/26 is taken as 6/1/2126, since it falls before the settlement "
                  "date 12/28/26, and the bill would then run more than 50 years. Enter 6/1/2126 "
                  "to price it so, or correct the date.");
    Into("fYield", "4.6^P");
    EXPECT_EQ(Text("fPrice"), "");
}

// A four-digit settlement is the same day as its two digits.
TEST_F(CenturyTest, AFourDigitSettlementPricesAsItsTwoDigits) {
    Start();
    Enter({{"fSettDate", "3/1/1996{Tab}"},
           {"fCoupon", "8{Tab}"},
           {"fMatDate", "7/15/05{Tab}"},
           {"fYield", "7.5^P"}});
    EXPECT_EQ(Text("fSettDate"), "     3/ 1/1996");
    EXPECT_EQ(Text("fPrice"), Pct("103.309"));
    EXPECT_EQ(Text("fAccruedIntDisplay"), "$" + Padded("10.22"));
}

// ParseDate's two-digit form untouched; four digits of 1900-2199, February
// by the calendar, refused with ParseDate's own messages.
TEST(ParseEntryDate, FourDigitYears) {
    const struct {
        const char* text;
        std::int16_t code;
        DateRec date;
    } cases[] = {
        {"7/4/96", 0, {96, 7, 4}},
        {" 7/ 4/96", 0, {96, 7, 4}},
        {"7/4/1996", 0, {1996, 7, 4}},
        {"07-04-2126", 0, {2126, 7, 4}},
        {"7/ 4/2126", 0, {2126, 7, 4}},
        {"2/29/2000", 0, {2000, 2, 29}},
        {"2/29/2100", 6, {}}, // no leap day in 2100, as there is in the two-digit year 00
        {"2/29/1900", 6, {}},
        {"2/30/2024", 5, {}},
        {"2/29/2023", 6, {}},
        {"4/31/2030", 4, {}},
        {"13/1/2026", 2, {}},
        {"1/32/2026", 3, {}},
        {"1/1/1899", 1, {}},
        {"1/1/2200", 1, {}},
        {"13/1/2200", 2, {}}, // the month's message comes after the year's, as for two digits
        {"7/4/19a6", 1, {}},
        {"7/4/199", 1, {}},
        {"7/4/19966", 1, {}},
        {"7/4/1/96", 1, {}},
    };
    for (const auto& c : cases) {
        DateRec d{1, 1, 1};
        EXPECT_EQ(ParseEntryDate(c.text, d, nullptr), c.code) << c.text;
        EXPECT_EQ(d, c.date) << c.text;
    }
}

} // namespace
} // namespace orvane::test
