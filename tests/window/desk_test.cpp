// SPDX-License-Identifier: GPL-3.0-or-later
// The bond on the desk through the real windows: every section of the
// Analysis window on the same terms, a new bond that starts clean, and a
// changed maturity that takes off what no longer fits, saying so.
#include "analysis_fixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

namespace orvane::test {
namespace {

class DeskTest : public AnalysisTest {
protected:
    // A figure's description as a screen reader gets it.
    QString Description(const char* name) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(In<QWidget>(name));
        return a ? a->text(QAccessible::Description) : QString("(none)");
    }
    // A trade date typed into the Settlement section, its settlement (regular
    // way) entered on the main window with the section's button.
    void SettleFromTheSection(const QString& trade) {
        AnalysisDate("AnalysisTradeDate", trade);
        ClickIn("AnalysisUseSettlement");
    }
    // The corporate bond with a long first coupon, as a desk enters it.
    void EnterLongFirstCoupon() {
        ChooseMode(CalcMode::Corporate);
        Enter({{"fSettDate", "12/28/26{Tab}"},
               {"fCoupon", "4.75{Tab}"},
               {"fMatDate", "6/15/36{Tab}"},
               {"fYield", "4.6^P"}});
        PressF2();
        AnalysisDate("AnalysisTermsDated", "10/15/26");
        AnalysisDate("AnalysisTermsFirstCoupon", "6/15/27");
    }
};

// The ticket, its copy and every other section accrue from the dated date:
// 9,631.94 on 1,000,000, as ODDFPRICE and ACCRINT have it, where the main
// window's own terms pay a coupon on 12/15/26 that this bond never pays.
TEST_F(DeskTest, TheOddFirstTicket) {
    Start();
    EnterLongFirstCoupon();
    EXPECT_EQ(Text("fPrice"), Pct("101.138")); // the main window's own terms, unchanged
    ExpectFigures({
        {"AnalysisTermsInForce",
         "Security Terms in force: dated 10/15/2026, first coupon 6/15/2027. Every figure here "
         "is on them; the main window's are on its own terms: semiannual coupons, 30/360 US, no "
         "odd period."},
        {"AnalysisTermsPrice", "101.122179"},
        {"AnalysisTermsAccrued", "0.963194"},
        {"AnalysisTicketPrice", "101.122179"},
        {"AnalysisPrincipal", "1,011,221.79"},
        {"AnalysisTicketAccrued", "9,631.94"},
        {"AnalysisTotal", "1,020,853.73"},
        {"AnalysisPriceToWorst", "Price to worst: 101.122179 to maturity on 6/15/2036"},
        {"AnalysisSolved", "The price to maturity from the yield 4.600%, on the Security Terms:"},
        {"AnalysisPrevCoupon", "12/15/2026"},
        {"AnalysisNextCoupon", "6/15/2027"},
        {"AnalysisAccrual", "0.4056 of a coupon from the dated date"},
        {"AnalysisClosedForm", ""},
    });
    EXPECT_TRUE(Visible("AnalysisTermsInForce"));
    EXPECT_EQ(Calls()->rowCount(), 1);
    QGuiApplication::clipboard()->clear();
    ClickIn("AnalysisCopyTicket");
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "Trade ticket\n"
              "Corporate: 4.750% coupon, maturity 6/15/2036, settlement 12/28/2026\n"
              "Terms: dated 10/15/2026, first coupon 6/15/2027\n"
              "Settlement date         12/28/2026\n"
              "Price                   101.122179\n"
              "Face amount           1,000,000.00\n"
              "Principal             1,011,221.79\n"
              "Accrued interest          9,631.94\n"
              "Total amount          1,020,853.73\n");

    // Back to the main window's own terms: its figures again.
    AnalysisDate("AnalysisTermsDated", "");
    AnalysisDate("AnalysisTermsFirstCoupon", "");
    EXPECT_FALSE(Visible("AnalysisTermsInForce"));
    ExpectFigures({{"AnalysisTicketPrice", "101.138"},
                   {"AnalysisTicketAccrued", "1,715.28"},
                   {"AnalysisClosedForm", Text("fDurationDisplay").trimmed()}});
}

// Clear All is a new bond: the calls added and the Security Terms go with the
// entries, and the next bond's yield to worst is its own.
TEST_F(DeskTest, ClearAllStartsANewBond) {
    Start();
    EnterLongFirstCoupon();
    AddCall("6/15/31", "100");
    auto* frequency = In<QComboBox>("AnalysisTermsFrequency");
    ASSERT_EQ(Calls()->rowCount(), 2);
    EXPECT_TRUE(LabelText("AnalysisYieldToWorst").endsWith("to the call on 6/15/2031 at 100.000"))
        << LabelText("AnalysisYieldToWorst").toStdString();

    Click("fClearAllBtn");
    EXPECT_EQ(In<QLineEdit>("AnalysisTermsDated")->text(), "");
    EXPECT_EQ(In<QLineEdit>("AnalysisTermsFirstCoupon")->text(), "");
    EXPECT_EQ(frequency->currentText(), "Semiannual");
    Enter({{"fSettDate", "12/28/26{Tab}"},
           {"fCoupon", "5{Tab}"},
           {"fMatDate", "5/15/40{Tab}"},
           {"fPrice", "98^Y"}});
    ASSERT_EQ(Calls()->rowCount(), 1);
    EXPECT_EQ(Row(0)[0], "Maturity");
    EXPECT_EQ(LabelText("AnalysisYieldToWorst").left(16), "Yield to worst: ");
    EXPECT_TRUE(LabelText("AnalysisYieldToWorst").endsWith("to maturity on 5/15/2040"));
    EXPECT_FALSE(Visible("AnalysisTermsInForce"));
    EXPECT_EQ(In<QLineEdit>("AnalysisTermsDated")->text(), "");
}

// A maturity moved before an added call takes the call off, and one moved
// before the first coupon takes the odd first period off, each said at the
// top; what still fits stays.
TEST_F(DeskTest, AnEarlierMaturityDropsWhatNoLongerFits) {
    Start();
    EnterLongFirstCoupon();
    AddCall("6/15/31", "102");
    AddCall("6/15/34", "101");
    ASSERT_EQ(Calls()->rowCount(), 3);

    Into("fMatDate", "6/15/33^P");
    EXPECT_EQ(LabelText("AnalysisDropped"),
              "The call on 6/15/2034 at 101.000 comes after the new maturity 6/15/2033 and was "
              "taken off the schedule.");
    EXPECT_TRUE(Visible("AnalysisDropped"));
    ASSERT_EQ(Calls()->rowCount(), 2);
    EXPECT_EQ(Row(0)[1], "6/15/2031");
    EXPECT_EQ(In<QLineEdit>("AnalysisTermsFirstCoupon")->text(), "6/15/2027");

    Into("fMatDate", "3/15/27^P");
    EXPECT_EQ(LabelText("AnalysisDropped"),
              "The call on 6/15/2031 at 102.000 comes after the new maturity 3/15/2027 and was "
              "taken off the schedule. The odd first period (dated 10/15/2026, first coupon "
              "6/15/2027) was taken off the Security Terms: it ends after the new maturity "
              "3/15/2027.");
    EXPECT_EQ(In<QLineEdit>("AnalysisTermsFirstCoupon")->text(), "");
    EXPECT_FALSE(Visible("AnalysisTermsInForce"));

    // It is said until the maturity moves again, and a move that takes
    // nothing off says nothing.
    Into("fYield", "4.5^P");
    EXPECT_TRUE(Visible("AnalysisDropped"));
    Into("fMatDate", "6/15/36^P");
    EXPECT_FALSE(Visible("AnalysisDropped"));
}

// A settlement set from the Settlement section after the price was
// computed: the main window keeps its price in the result colour, out of
// date, and every Analysis figure that follows from it is dimmed and read as
// out of date (the ticket's price, principal and total, the yields from the
// price), while those the new settlement gives afresh (the accrued interest)
// and those from the yield typed are not; the next calculation brings them
// all up to date.
TEST_F(DeskTest, FiguresFromAnOutOfDatePrice) {
    Start();
    EnterWorkedBond();
    Into("fYield", "7.5^P");
    PressF2();
    const char* fromPrice[] = {"AnalysisTicketPrice", "AnalysisPrincipal", "AnalysisTotal"};
    for (const char* f : fromPrice)
        EXPECT_EQ(Description(f), "") << f;

    SettleFromTheSection("4/29/96");           // regular way: 4/30/96
    EXPECT_EQ(Text("fPrice"), Pct("103.309")); // kept until the next calculation
    for (const char* f : fromPrice) {
        EXPECT_EQ(Description(f), "out of date") << f;
        EXPECT_EQ(In<QLabel>(f)->palette().color(QPalette::WindowText), QColor(0, 140, 0)) << f;
    }
    for (const char* f : {"AnalysisTicketAccrued", "AnalysisMacaulay", "AnalysisDv01"})
        EXPECT_EQ(Description(f), "") << f;
    EXPECT_EQ(LabelText("AnalysisTicketPrice"), "103.309");
    EXPECT_EQ(LabelText("AnalysisTicketAccrued"), "23,333.33"); // 105 days from 1/15/96
    EXPECT_EQ(In<QLabel>("AnalysisYieldToWorst")->accessibleDescription(), "out of date");
    EXPECT_EQ(In<QLabel>("AnalysisPriceToWorst")->accessibleDescription(), "");
    EXPECT_EQ(Calls()->item(0, 3)->data(Qt::AccessibleDescriptionRole).toString(), "out of date");

    Into("fYield", "^P");
    for (const char* f : fromPrice) {
        EXPECT_EQ(Description(f), "") << f;
        EXPECT_EQ(In<QLabel>(f)->palette().color(QPalette::WindowText), Lime) << f;
    }
    EXPECT_EQ(In<QLabel>("AnalysisYieldToWorst")->accessibleDescription(), "");
}

// A yield found from the price, then a new settlement: risk, the price to
// worst and the cash flows' present values follow from that yield, out of
// date; the ticket at the price typed is not.
TEST_F(DeskTest, FiguresFromAnOutOfDateYield) {
    Start();
    EnterWorkedBond();
    Into("fPrice", "101^Y");
    PressF2();
    EXPECT_EQ(Description("AnalysisMacaulay"), "");
    SettleFromTheSection("4/29/96");
    for (const char* f : {"AnalysisMacaulay", "AnalysisConvexity", "AnalysisClosedForm"})
        EXPECT_EQ(Description(f), "out of date") << f;
    EXPECT_EQ(Description("AnalysisTicketPrice"), "");
    EXPECT_EQ(In<QLabel>("AnalysisPriceToWorst")->accessibleDescription(), "out of date");
    auto* flows = In<QTableWidget>("AnalysisFlows");
    EXPECT_EQ(flows->item(0, 3)->data(Qt::AccessibleDescriptionRole).toString(), "out of date");
    EXPECT_EQ(flows->item(0, 1)->data(Qt::AccessibleDescriptionRole).toString(), "");
}

} // namespace
} // namespace orvane::test
