// The Analysis window's Security Terms as a user meets them: the main
// window's bond on another frequency, basis or odd period, the formula that
// applied, and how the figures stand to the main window's own calculation.
#include "analysis_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <string>

namespace orvane::test {
namespace {

// What the section says once its terms are not the main window's: the line
// at the top names them.
const QString kOnTerms =
    "Every section of this window is on these terms; the main window's figures are on its own.";

class TermsTest : public AnalysisTest {
protected:
    // A bond on the main window, and a yield or a price with its Ctrl key.
    void EnterBond(const QString& settle, const QString& coupon, const QString& maturity) {
        Into("fSettDate", settle + "{Tab}");
        Into("fCoupon", coupon + "{Tab}");
        Into("fMatDate", maturity + "{Tab}");
    }
    // An item of a drop-down list picked with the keyboard, as a user without
    // a mouse picks it.
    void Choose(const char* name, const QString& item) {
        auto* c = Reach<QComboBox>(name);
        ASSERT_TRUE(c);
        c->setFocus(Qt::TabFocusReason);
        QTest::keyClick(c, Qt::Key_Home);
        for (int i = 0; i < c->count() && c->currentText() != item; ++i)
            QTest::keyClick(c, Qt::Key_Down);
        ASSERT_EQ(c->currentText(), item);
    }
};

// With the defaults (semiannual, 30/360 US, no odd period) an Agency bond
// prices as PRICE does, and as the main window does before its rounding.
TEST_F(TermsTest, DefaultsAgreeWithTheMainWindow) {
    Start();
    ChooseMode(CalcMode::Agency);
    EnterBond("2/15/08", "5.75", "11/15/17");
    Into("fYield", "6.5^P");
    PressF2();
    EXPECT_TRUE(Visible("AnalysisTermsBox"));
    EXPECT_EQ(In<QComboBox>("AnalysisTermsFrequency")->currentText(), "Semiannual");
    EXPECT_EQ(In<QComboBox>("AnalysisTermsBasis")->currentText(), "30/360 US");
    for (const char* date :
         {"AnalysisTermsDated", "AnalysisTermsFirstCoupon", "AnalysisTermsLastCoupon"})
        EXPECT_EQ(In<QLineEdit>(date)->text(), "") << date;
    EXPECT_EQ(LabelText("AnalysisTermsPrice"), "94.634362"); // PRICE: 94.6343616213221
    EXPECT_EQ(LabelText("AnalysisTermsAccrued"), "1.437500");
    EXPECT_EQ(LabelText("AnalysisTermsYield"),
              "6.500000%"); // from the main window's price 94.634362
    EXPECT_EQ(LabelText("AnalysisTermsFormula"),
              "Regular coupons: 20 to maturity, discounted at compound interest (as PRICE and "
              "YIELD).");
    EXPECT_EQ(LabelText("AnalysisTermsAgreement"),
              "Agrees with the main window's own calculation (price 94.634362 before its "
              "rounding). Agency then rounds price and yield to 6 decimals; its accrued interest "
              "is per 1,000 of face.");
    // Named for a screen reader.
    EXPECT_EQ(In<QComboBox>("AnalysisTermsBasis")->accessibleName(), "Day-count basis");
    EXPECT_EQ(In<QLineEdit>("AnalysisTermsDated")->accessibleName(), "Dated date");
    EXPECT_EQ(In<QLabel>("AnalysisTermsPrice")->accessibleName(), "Price from the yield");
}

// Where the main window's convention is not these terms', the line says which
// applies for the bond on screen.
TEST_F(TermsTest, SaysWhereTheMainWindowDiffers) {
    struct Case {
        CalcMode mode;
        const char *settle, *maturity, *basis;
        QString price; // PRICE's, as Gnumeric gives it
        QString agreement;
        QString inForce = ""; // the line at the top that names terms not the main window's
    } cases[] = {
        // Treasury counts actual days: at 30/360 US the terms are not its own
        {CalcMode::Treasury, "3/1/96", "7/15/05", "30/360 US", "103.309053", kOnTerms,
         "Security Terms in force: 30/360 US. Every figure here is on them; the main window's "
         "are on its own terms: semiannual coupons, Actual/Actual, no odd period."},
        // ...and at Actual/Actual they are: the first worked example
        {CalcMode::Treasury, "3/1/96", "7/15/05", "Actual/Actual", "103.309501",
         "Agrees with the main window's own calculation (price 103.309501 before its "
         "rounding). Treasury then rounds price and yield to 6 decimals; its accrued interest is "
         "per 1,000 of face."},
        // a month-end bond settled in February: the February rule parts the two
        {CalcMode::Municipal, "2/10/09", "8/31/19", "30/360 US", "103.638540",
         "The main window's own calculation gives price 103.634106 before its rounding. For "
         "this bond the main window's 30/360 has no February rule, where 30/360 US counts "
         "February's last day as the 30th."},
        // a maturity on 28 February: the main window's coupons fall on 28 August
        {CalcMode::Agency, "3/1/96", "2/28/05", "30/360 US", "103.207893",
         "The main window's own calculation gives price 103.226807 before its rounding. For "
         "this bond the main window's 30/360 has no February rule, where 30/360 US counts "
         "February's last day as the 30th and the main window keeps the maturity's day, the "
         "28th, on its coupon dates, where these terms keep month ends."},
        // a maturity on 30 April: Treasury's coupons fall on 30 October
        {CalcMode::Treasury, "3/1/96", "4/30/05", "Actual/Actual", "103.255266",
         "The main window's own calculation gives price 103.255086 before its rounding. For "
         "this bond Treasury mode counts the periods after the next coupon in 30/360 days over "
         "180, no whole number before a month-end maturity and the main window keeps the "
         "maturity's day, the 30th, on its coupon dates, where these terms keep month ends."},
        {CalcMode::Corporate, "2/10/09", "8/31/19", "Actual/360", "", kOnTerms,
         "Security Terms in force: Actual/360. Every figure here is on them; the main window's "
         "are on its own terms: semiannual coupons, 30/360 US, no odd period."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.agreement.left(40).toStdString());
        Start();
        ChooseMode(c.mode);
        EnterBond(c.settle, "8", c.maturity);
        Into("fYield", "7.5^P");
        PressF2();
        Choose("AnalysisTermsBasis", c.basis);
        if (!c.price.isEmpty()) {
            EXPECT_EQ(LabelText("AnalysisTermsPrice"), c.price);
        }
        EXPECT_EQ(LabelText("AnalysisTermsAgreement"), c.agreement);
        EXPECT_EQ(LabelText("AnalysisTermsInForce"), c.inForce);
        EXPECT_EQ(Visible("AnalysisTermsInForce"), !c.inForce.isEmpty());
    }
}

// The spreadsheet vendor's odd-period examples, entered as a user would: the
// main window's bond, then the frequency, basis and odd dates here.
TEST_F(TermsTest, OddPeriods) {
    struct Case {
        const char *settle, *coupon, *maturity;
        const char *dated, *first, *last;
        const char* basis;
        const char* given; // the main window's yield (^P) or price (^Y)
        const char* figure;
        QString value;
        QString formula;
    } cases[] = {
        {"11/11/08", "7.85", "3/1/21", "10/15/08", "3/1/09", "", "Actual/Actual", "6.25^P",
         "AnalysisTermsPrice", "113.597717", // ODDFPRICE: 113.597717474079
         "Odd first period, short: interest from the dated date to the first coupon, then 24 "
         "regular coupons (as ODDFPRICE and ODDFYIELD)."},
        {"11/11/08", "5.75", "3/1/21", "10/15/08", "3/1/09", "", "30/360 US", "84.5^Y",
         "AnalysisTermsYield", "7.724554%", // ODDFYIELD: 7.72455415972989 %
         "Odd first period, short: interest from the dated date to the first coupon, then 24 "
         "regular coupons (as ODDFPRICE and ODDFYIELD)."},
        {"2/7/08", "3.75", "6/15/08", "", "", "10/15/07", "30/360 US", "4.05^P",
         "AnalysisTermsPrice", "99.878286", // ODDLPRICE: 99.8782860147213
         "Odd last period, long: 2 quasi-coupon periods from the last coupon to maturity at "
         "simple interest (as ODDLPRICE and ODDLYIELD)."},
        {"4/20/08", "3.75", "6/15/08", "", "", "12/24/07", "30/360 US", "99.875^Y",
         "AnalysisTermsYield", "4.519224%", // ODDLYIELD: 4.51922356291692 %
         "Odd last period, short: from the last coupon to maturity at simple interest (as "
         "ODDLPRICE and ODDLYIELD)."},
        {"3/1/08", "8", "8/15/10", "9/20/07", "2/15/09", "", "Actual/Actual", "7^P",
         "AnalysisTermsFormula", "",
         "Odd first period, long: 3 quasi-coupon periods from the dated date to the first "
         "coupon, then 3 regular coupons (as ODDFPRICE and ODDFYIELD)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.figure) + " " + c.settle);
        Start();
        ChooseMode(CalcMode::Corporate);
        EnterBond(c.settle, c.coupon, c.maturity);
        Into(QString(c.given).endsWith("^P") ? "fYield" : "fPrice", c.given);
        PressF2();
        Choose("AnalysisTermsBasis", c.basis);
        AnalysisDate("AnalysisTermsDated", c.dated);
        AnalysisDate("AnalysisTermsFirstCoupon", c.first);
        AnalysisDate("AnalysisTermsLastCoupon", c.last);
        if (!c.value.isEmpty()) {
            EXPECT_EQ(LabelText(c.figure), c.value);
        }
        EXPECT_EQ(LabelText("AnalysisTermsFormula"), c.formula);
        EXPECT_EQ(LabelText("AnalysisTermsAgreement"), kOnTerms);
        EXPECT_TRUE(LabelText("AnalysisTermsInForce").startsWith("Security Terms in force: "));
        EXPECT_EQ(LabelText("AnalysisTermsNote"), "");
    }
}

// Quarterly and monthly coupons: the bond shown follows the frequency.
TEST_F(TermsTest, Frequencies) {
    Start();
    EnterBond("5/10/24", "6.5", "11/15/31");
    Into("fYield", "7.25^P");
    PressF2();
    Choose("AnalysisTermsFrequency", "Quarterly");
    EXPECT_EQ(LabelText("AnalysisTermsFormula"),
              "Regular coupons: 31 to maturity, discounted at compound interest (as PRICE and "
              "YIELD).");
    EXPECT_EQ(LabelText("AnalysisTermsAgreement"), kOnTerms);
    EXPECT_TRUE(LabelText("AnalysisTermsInForce")
                    .startsWith("Security Terms in force: quarterly coupons. Every figure here"));
    Choose("AnalysisTermsFrequency", "Monthly");
    EXPECT_EQ(LabelText("AnalysisTermsFormula"),
              "Regular coupons: 91 to maturity, discounted at compound interest (as PRICE and "
              "YIELD).");
    EXPECT_EQ(LabelText("AnalysisTermsAccrued"), "0.451389"); // 25 days of a 6.5 % monthly coupon
}

// Dates that cannot be taken: a text that is no date keeps the entry as it
// was; dates out of order say what order they need; and the main window is
// never touched.
TEST_F(TermsTest, RefusedDates) {
    Start();
    EnterBond("11/11/08", "5.75", "3/1/21");
    Into("fYield", "6^P");
    const QString price = Text("fPrice");
    PressF2();
    AnalysisDate("AnalysisTermsDated", "10/15/08");
    AnalysisDate("AnalysisTermsDated", "2/30/08");
    EXPECT_EQ(In<QLineEdit>("AnalysisTermsDated")->text(), "10/15/2008");
    EXPECT_EQ(LabelText("AnalysisTermsNote"),
              "Dated date refused: FEB ONLY HAS 29 DAYS IN A LEAP YEAR!");
    // half an odd first period
    EXPECT_EQ(LabelText("AnalysisTermsFormula"),
              "An odd first period needs both its dates, in this order: dated date, settlement, "
              "first coupon, maturity; and the first coupon on one of the maturity's coupon "
              "dates.");
    EXPECT_EQ(LabelText("AnalysisTermsPrice"), "");
    AnalysisDate("AnalysisTermsFirstCoupon", "3/2/09"); // off the schedule of 3/1
    EXPECT_EQ(LabelText("AnalysisTermsNote"), "");
    EXPECT_TRUE(LabelText("AnalysisTermsFormula").startsWith("An odd first period needs"));
    AnalysisDate("AnalysisTermsFirstCoupon", "3/1/09");
    EXPECT_TRUE(LabelText("AnalysisTermsFormula").startsWith("Odd first period, short"));
    AnalysisDate("AnalysisTermsLastCoupon", "9/1/20");
    EXPECT_EQ(LabelText("AnalysisTermsFormula"),
              "Enter a dated date and first coupon, or a last coupon: one odd period at a time.");
    AnalysisDate("AnalysisTermsDated", "");
    AnalysisDate("AnalysisTermsFirstCoupon", "");
    EXPECT_EQ(LabelText("AnalysisTermsFormula"),
              "The last coupon must come before the settlement, and the settlement before the "
              "maturity.");
    AnalysisDate("AnalysisTermsLastCoupon", "");
    EXPECT_TRUE(LabelText("AnalysisTermsFormula").startsWith("Regular coupons: 25 to maturity"));
    EXPECT_EQ(Text("fPrice"), price);
}

} // namespace
} // namespace orvane::test
