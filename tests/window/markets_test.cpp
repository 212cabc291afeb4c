// SPDX-License-Identifier: GPL-3.0-or-later
// The Treasury and MSRB tab and the bill's rates as a desk checks them: the
// published examples of 31 CFR Part 356, Appendix B, typed into the main
// window (and the Analysis window's entries) and read to their last printed
// digit; the municipal yield to worst passing over a call in part; figures
// out of date as the others are; the tab in the report the PDF is made of.
#include "analysis_fixture.h"
#include "orvane/window/export.h"
#include "pdf_text.h"

#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <algorithm>

namespace orvane::test {
namespace {

constexpr int kMarketsTab = 6; // the last tab

class MarketsTest : public AnalysisTest {
protected:
    // The Analysis window active, its Treasury and MSRB tab chosen by its letter.
    void ToMarketsTab() {
        Analysis()->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == Analysis(); }));
        Tabs()->tabBar()->setFocus(Qt::TabFocusReason);
        AltKey('y');
        ASSERT_EQ(Tabs()->tabText(Tabs()->currentIndex()), "Treasur&y and MSRB");
    }
    // A Treasury as the desk types it, priced from its yield.
    void EnterTreasury(const QString& settle, const QString& coupon, const QString& maturity,
                       const QString& yield) {
        ChooseMode(CalcMode::Treasury);
        Enter({{"fSettDate", settle + "{Tab}"},
               {"fCoupon", coupon + "{Tab}"},
               {"fMatDate", maturity + "{Tab}"},
               {"fYield", yield + "^P"}});
    }
    // The bill mode's settlement and maturity.
    void EnterBill(const QString& settle, const QString& maturity) {
        ChooseMode(CalcMode::Bills);
        Enter({{"fSettDate", settle + "{Tab}"}, {"fMatDate", maturity + "{Tab}"}});
    }
    // What a screen reader says of a figure beside its name and value.
    QString Description(const char* figure) {
        return QAccessible::queryAccessibleInterface(In<QWidget>(figure))
            ->text(QAccessible::Description);
    }
};

// II.A: an 8 3/4 % bond issued 5/15/1990, due 5/15/2020, auctioned at
// 8.84 %: Treasury's price 99.057893 (31 CFR 356, Appendix B, II.A), beside
// the documented formulas; the tab from the keyboard, each figure named.
TEST_F(MarketsTest, TreasuryExampleA) {
    Start();
    EnterTreasury("5/15/1990", "8.75", "5/15/2020", "8.84");
    PressF2();
    ToMarketsTab();
    ExpectFigures(
        {{"AnalysisTreasuryPrice", "99.057893"}, {"AnalysisTreasuryAccrued", "0.000000"}});
    EXPECT_TRUE(Visible("AnalysisStreetPrice"));
    EXPECT_FALSE(Visible("AnalysisMsrbPrice")); // G-33 for municipal bonds
    EXPECT_FALSE(Visible("AnalysisMsrbWorstBox"));
    EXPECT_TRUE(Visible("AnalysisInflationBox"));
    EXPECT_EQ(In<QWidget>("AnalysisTreasuryPrice")->accessibleName(),
              "Price by Treasury's auction formula");
    EXPECT_TRUE(LabelText("AnalysisMethodsNote")
                    .startsWith("Treasury's price and accrued interest "
                                "are rounded to six decimals"));
    // The yield back from the price the main window shows, to six decimals.
    Into("fPrice", "99.057893^Y");
    EXPECT_EQ(LabelText("AnalysisTreasuryYield"), "8.840000%");
}

// The appendix's other auction examples (31 CFR 356, Appendix B, II.B to
// II.G and III.A) as a desk types them: the main window's Treasury entries,
// an odd first period's dated date and first coupon on the Security Terms;
// Treasury's price and accrued interest read to their last printed digit.
TEST_F(MarketsTest, TreasuryAuctionExamples) {
    struct Case {
        const char* source;
        const char *settle, *coupon, *maturity, *yield, *dated, *firstCoupon;
        const char *price, *accrued;
    } cases[] = {
        {"II.B", "4/2/1990", "8.5", "3/31/1992", "8.59", "4/2/1990", "9/30/1990", "99.838183",
         "0.000000"},
        {"II.C", "3/1/1990", "8.5", "5/15/1995", "8.53", "3/1/1990", "11/15/1990", "99.805118",
         "0.000000"},
        {"II.D", "11/29/1985", "9.5", "11/15/1995", "9.54", "", "", "99.730918", "0.367403"},
        {"II.E", "11/4/1985", "10.75", "8/15/2005", "10.47", "7/2/1985", "2/15/1986", "102.214586",
         "3.672798"},
        {"II.F", "8/15/1983", "10.5", "5/15/1991", "10.53", "5/16/1983", "11/15/1983", "99.777074",
         "2.596467"},
        {"II.G", "11/15/1988", "9.75", "12/15/1994", "9.79", "10/15/1988", "6/15/1989", "99.738045",
         "0.825820"},
        {"III.A", "1/15/1999", "3.875", "1/15/2009", "3.898", "", "", "99.811030", "0.000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        Start();
        EnterTreasury(c.settle, c.coupon, c.maturity, c.yield);
        PressF2();
        if (*c.dated) {
            AnalysisDate("AnalysisTermsDated", c.dated);
            AnalysisDate("AnalysisTermsFirstCoupon", c.firstCoupon);
        }
        ToMarketsTab();
        ExpectFigures({{"AnalysisTreasuryPrice", c.price}, {"AnalysisTreasuryAccrued", c.accrued}});
        Stop();
    }
}

// III.B: the 3 5/8 % inflation-protected note reopened 10/15/1998 at 3.65 %,
// its reference CPI from July and August 1998's CPI-U (163.2, 163.4), over
// the dated date's 161.55484, typed from the keyboard.
TEST_F(MarketsTest, InflationProtectedExampleIIIB) {
    Start();
    EnterTreasury("10/15/1998", "3.625", "1/15/2008", "3.65");
    PressF2();
    ToMarketsTab();
    EXPECT_EQ(In<QLineEdit>("AnalysisCpiThird")->accessibleName(),
              "CPI-U of July 1998, the third month before the settlement");
    AltKey('o');
    ASSERT_EQ(FocusedName(), QString("AnalysisCpiThird"));
    Keys("163.2{Tab}163.4{Tab}161.55484{Enter}");
    ExpectFigures({{"AnalysisCpiReference", "163.29032"},
                   {"AnalysisIndexRatio", "1.01074"},
                   {"AnalysisInflationPrice", "99.797017"},
                   {"AnalysisInflationAdjustedPrice", "100.868837"},
                   {"AnalysisInflationAccrued", "0.906250"},
                   {"AnalysisInflationAdjustedAccrued", "0.915983"},
                   {"AnalysisInflationAmount", "101.784820"}});
    EXPECT_EQ(In<QLineEdit>("AnalysisCpiSecond")->accessibleName(),
              "CPI-U of August 1998, the second month before the settlement");
    Screenshot(*Analysis(), "analysis-inflation-protected.png");

    // Another settlement month takes the two months' CPI off, and says so;
    // the dated date's stays.
    Into("fSettDate", "11/16/1998^P");
    EXPECT_EQ(In<QLineEdit>("AnalysisCpiThird")->text(), "");
    EXPECT_EQ(In<QLineEdit>("AnalysisCpiDated")->text(), "161.55484");
    EXPECT_EQ(LabelText("AnalysisCpiReference"), "");
    EXPECT_EQ(LabelText("AnalysisInflationPrice"), "");
    EXPECT_TRUE(LabelText("AnalysisInflationNote").contains("the two months' CPI typed"));
    EXPECT_TRUE(LabelText("AnalysisInflationNote").contains("August 1998 and September 1998"));
}

// The bill's three rates beside its own yields (Appendix B, VI): 90 days at
// 7.610 %, 98.097500; 182 days at 95.934567, 8.042 %; the 52-week bill
// 6/7/1990-6/6/1991 at 92.265000, investment rate 8.237 %; the 20-day cash
// management bill at 7.930 %, Treasury's price 99.559444 and 8.076 %.
TEST_F(MarketsTest, BillsThreeYields) {
    struct Case {
        const char* name;
        const char *settle, *maturity;
        std::vector<Input> given;
        std::vector<Figure> shown;
    } cases[] = {
        {"VI.A from the discount rate",
         "11/24/1989",
         "2/22/1990",
         {{"fYldToCall", "7.61{Enter}"}},
         {{"AnalysisBillDiscountRate", "7.610%"}, {"AnalysisBillTreasuryPrice", "98.097500"}}},
        {"VI.C from the price",
         "12/30/1982",
         "6/30/1983",
         {{"fPrice", "95.934567^D"}},
         {{"AnalysisBillDiscountRate", "8.042%"}}},
        {"VI.D.2 from the price",
         "6/7/1990",
         "6/6/1991",
         {{"fPrice", "92.265^D"}},
         {{"AnalysisBillDiscountRate", "7.650%"},
          {"AnalysisBillInvestment", "8.237%"},
          {"AnalysisBillMoneyMarket", "8.291%"},
          {"AnalysisBillTreasuryPrice", "92.265000"}}},
        {"VI.D.1 from the discount rate",
         "6/1/1990",
         "6/21/1990",
         {{"fYldToCall", "7.93{Enter}"}},
         {{"AnalysisBillDiscountRate", "7.930%"},
          {"AnalysisBillInvestment", "8.076%"},
          {"AnalysisBillMoneyMarket", "7.965%"},
          {"AnalysisBillTreasuryPrice", "99.559444"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        EnterBill(c.settle, c.maturity);
        Enter(c.given);
        PressF2();
        ExpectFigures(c.shown);
        EXPECT_TRUE(Visible("AnalysisBillInvestment"));
        EXPECT_FALSE(Tabs()->isTabVisible(kMarketsTab)); // for coupon bonds
        Stop();
    }
}

// The municipal worst passes over a call in part, however low its price:
// with the call in part on 11/1/2028 at par the price to worst is to the
// call in whole; the same call in whole is the worst.
TEST_F(MarketsTest, MunicipalWorstIgnoresACallInPart) {
    for (const int kind : {1, 0}) { // in part, then in whole
        SCOPED_TRACE(kind == 1 ? "in part" : "in whole");
        clock.today = QDate(2026, 12, 24);
        Start();
        Enter({{"fCoupon", "5{Tab}"},
               {"fMatDate", "11/1/36{Tab}"},
               {"fCallDate", "11/1/33{Tab}"},
               {"fCallPx", "100{Tab}"},
               {"fYield", "4.6^P"}});
        PressF2();
        Reach<QComboBox>("AnalysisCallKind")->setCurrentIndex(kind);
        AddCall("11/1/28", "100");
        ToMarketsTab();
        const QTableWidget* rows = In<QTableWidget>("AnalysisMsrbRows");
        ASSERT_EQ(rows->rowCount(), 3);
        if (kind == 1) {
            EXPECT_EQ(rows->item(1, 0)->text(), "In part, not weighed");
            EXPECT_EQ(LabelText("AnalysisMsrbPriceRule"),
                      "Price to worst: the call in whole on 11/1/2033 at 100.000. The rule: the "
                      "lowest price of the calls in whole and maturity.");
            EXPECT_EQ(LabelText("AnalysisMsrbPassed"),
                      "Not weighed: the call in part on 11/1/2028 at 100.000. Only in-whole "
                      "calls count.");
            // Its own price is lower than the one stated.
            EXPECT_LT(rows->item(1, 4)->text().toDouble(),
                      LabelText("AnalysisMsrbPriceToWorst").toDouble());
            EXPECT_EQ(LabelText("AnalysisMsrbPriceToWorst"), rows->item(0, 4)->text());
        } else {
            EXPECT_EQ(LabelText("AnalysisMsrbPriceRule"),
                      "Price to worst: the call in whole on 11/1/2028 at 100.000. The rule: the "
                      "lowest price of the calls in whole and maturity.");
            EXPECT_EQ(LabelText("AnalysisMsrbPriceToWorst"), rows->item(1, 4)->text());
        }
        // Done on price below par: to maturity, by its rule.
        Into("fPrice", "97.5^Y");
        EXPECT_EQ(LabelText("AnalysisMsrbYieldRule"),
                  "Yield to worst: maturity on 11/1/2036. The rule: at or below par: to maturity.");
        EXPECT_EQ(LabelText("AnalysisMsrbYieldToWorst"), rows->item(2, 3)->text());
        Stop();
    }
}

// G-33 and the main window's municipal arithmetic for the bond on screen:
// one formula on coupons of the 1st; on coupons of the 30th the main window
// counts the period through February as 178 days, and the figures part.
TEST_F(MarketsTest, MsrbBesideTheMainWindow) {
    clock.today = QDate(2034, 11, 9);
    Start();
    Enter({{"fSettDate", "11/15/2034{Tab}"},
           {"fCoupon", "5{Tab}"},
           {"fMatDate", "8/30/2035{Tab}"},
           {"fYield", "4.6^P"}});
    PressF2();
    const QString beside = LabelText("AnalysisMsrbBeside");
    EXPECT_TRUE(beside.contains("The main window counts its coupon period 8/30/2034 to 2/28/2035 "
                                "as 178 days of 30/360; G-33 as 180"))
        << beside.toStdString();
    EXPECT_TRUE(beside.contains("From the yield: G-33 " + LabelText("AnalysisMsrbPrice") +
                                ", the main window " + Text("fPrice").trimmed().chopped(1)))
        << beside.toStdString();

    Into("fMatDate", "11/1/2044^P");
    EXPECT_TRUE(LabelText("AnalysisMsrbBeside")
                    .startsWith("G-33 and the main window's municipal arithmetic are one formula "
                                "for this bond: the price " +
                                LabelText("AnalysisMsrbPrice")))
        << LabelText("AnalysisMsrbBeside").toStdString();
}

// A figure from a main window's result computed before the settlement
// moved (from the Settlement section) is dimmed and read as out of date,
// until the next calculation; the tab is in the report the PDF is written
// from.
TEST_F(MarketsTest, OutOfDateAndInTheReport) {
    Start();
    EnterTreasury("5/15/1990", "8.75", "5/15/2020", "8.84");
    Into("fPrice", "99.057893^Y"); // the yield a result
    PressF2();
    EXPECT_EQ(Description("AnalysisTreasuryPrice"), "");
    AnalysisDate("AnalysisTradeDate", "6/4/90");
    ClickIn("AnalysisUseSettlement");
    for (const char* figure :
         {"AnalysisTreasuryPrice", "AnalysisTreasuryAccrued", "AnalysisStreetPrice"})
        EXPECT_EQ(Description(figure), "out of date") << figure;
    EXPECT_EQ(Description("AnalysisTreasuryYield"), ""); // from the price as typed
    Into("fSettDate", "5/15/1990^Y");
    EXPECT_EQ(Description("AnalysisTreasuryPrice"), "");

    const AnalysisReport r = ReportOf(*Analysis());
    const ReportSection* methods = nullptr;
    for (const ReportSection& s : r.sections)
        if (s.title == "Price and Yield by Market Formula")
            methods = &s;
    ASSERT_TRUE(methods);
    EXPECT_NE(
        std::find(methods->figures.begin(), methods->figures.end(),
                  std::pair<QString, QString>("Price by Treasury's auction formula", "99.057893")),
        methods->figures.end());
    // And in the PDF's text.
    QTemporaryDir dir;
    QString error;
    ASSERT_TRUE(WriteAnalysisPdf(r, dir.filePath("a.pdf"), error)) << error.toStdString();
    QFile file(dir.filePath("a.pdf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = PdfText(file.readAll());
    for (const char* words :
         {"Price and Yield by Market Formula", "99.057893", "Inflation-Protected (Treasury)"})
        EXPECT_TRUE(text.contains(words)) << words;
}

} // namespace
} // namespace orvane::test
