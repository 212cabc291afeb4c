// The Analysis window as a screen reader gets it: every figure is named by
// its caption and read as the text it shows, the way the main window's
// displays are, and as it is now.
#include "analysis_fixture.h"

#include <QAccessible>
#include <QRegularExpression>
#include <functional>
#include <utility>

namespace orvane::test {
namespace {

using AnalysisAccessTest = AnalysisTest;

QAccessibleInterface* Access(QWidget* w) {
    return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
}

// The whole text behind the accessible text interface, or "(none)".
QString AccessibleText(QAccessibleInterface* a) {
    QAccessibleTextInterface* t = a ? a->textInterface() : nullptr;
    return t ? t->text(0, t->characterCount()) : QString("(none)");
}

// Each figure reads as a read-only text, like the main window's displays:
// the caption is its name, the figure as shown its value and its text.
TEST_F(AnalysisAccessTest, FiguresReadAsTheirCaptionAndShownText) {
    Start();
    EnterWorkedBond();
    Into("fYield", "7.5^P");
    PressF2();
    QAccessibleInterface* display = Access(W("fDurationDisplay"));
    ASSERT_TRUE(display);
    EXPECT_EQ(AccessibleText(display), Text("fDurationDisplay"));
    struct Case {
        const char* figure;
        const char* name;
        const char* shown;
    } cases[] = {
        // risk, to maturity and to worst
        {"AnalysisConvexity", "Convexity, to maturity", "54.918"},
        {"AnalysisConvexityWorst", "Convexity, to worst", "54.918"},
        {"AnalysisMacaulay", "Macaulay duration (years), to maturity", "6.751"},
        {"AnalysisDv01", "DV01 per 1,000 of face, to maturity", "0.6789"},
        {"AnalysisClosedFormWorst", "Duration (Yrs.), closed form, to worst", "6.815"},
        // the trade ticket
        {"AnalysisTicketPrice", "Price", "103.309"},
        {"AnalysisPrincipal", "Principal", "1,033,090.00"},
        {"AnalysisTicketAccrued", "Accrued interest", "10,222.22"},
        {"AnalysisTotal", "Total amount", "1,043,312.22"},
        // the workings
        {"AnalysisPrevCoupon", "Previous coupon", "1/15/1996"},
        {"AnalysisAccruedDays", "Days in the period", "46 of 180, 30/360"},
        {"AnalysisPeriods", "Periods", "18.7444"},
        {"AnalysisRounding", "Rounding", "103.309053 cut to 103.309"},
        // de minimis
        {"AnalysisDeMinimis", "Threshold price", "97.750"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.figure);
        ASSERT_EQ(LabelText(c.figure), c.shown);
        QAccessibleInterface* a = Access(In<QWidget>(c.figure));
        ASSERT_TRUE(a);
        EXPECT_EQ(a->text(QAccessible::Name), c.name);
        EXPECT_EQ(a->text(QAccessible::Value), c.shown);
        EXPECT_EQ(AccessibleText(a), c.shown);
        EXPECT_EQ(a->role(), display->role());
        EXPECT_TRUE(a->state().readOnly);
        EXPECT_FALSE(a->state().editable);
    }
    // Part of a figure, as a reader steps through it.
    QAccessibleTextInterface* t = Access(In<QWidget>("AnalysisPrincipal"))->textInterface();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->text(0, 5), "1,033");
    EXPECT_EQ(t->text(10, 99), "00");
}

// Whatever the security, no text of the window is kept from a reader: each
// label's text is its name, or the text of the figure that the name captions;
// the call schedule's cells read as shown.
TEST_F(AnalysisAccessTest, NoShownTextIsKeptFromAReader) {
    struct Case {
        const char* security;
        std::function<void()> enter;
    } cases[] = {
        {"bond with a call",
         [this] {
             EnterWorkedBond();
             EnterWorkedCall();
             Into("fYield", "7.5^P");
         }},
        {"bill",
         [this] {
             ChooseMode(CalcMode::Bills);
             Enter(WorkedBill());
             Into("fPrice", "98.75^Y");
         }},
        {"note",
         [this] {
             ChooseMode(CalcMode::Note30360);
             EnterWorkedNote();
         }},
        {"nothing entered", [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.security);
        Start();
        c.enter();
        PressF2();
        int read = 0;
        for (QLabel* l : Analysis()->findChildren<QLabel*>()) {
            if (!l->isVisible() || l->text().isEmpty())
                continue;
            QAccessibleInterface* a = Access(l);
            ASSERT_TRUE(a) << l->objectName().toStdString();
            // A caption's mnemonic marker is not read out: "&Trade date" is heard as "Trade date".
            QString caption = l->text();
            caption.replace(QRegularExpression("&(.)"), "\\1");
            const bool heard =
                a->text(QAccessible::Name) == caption ||
                (a->text(QAccessible::Value) == l->text() && AccessibleText(a) == l->text());
            EXPECT_TRUE(heard) << l->objectName().toStdString() << " shows \""
                               << l->text().toStdString() << "\", a reader gets \""
                               << a->text(QAccessible::Name).toStdString() << "\"";
            ++read;
        }
        EXPECT_GT(read, 0);
        QAccessibleTableInterface* table = Access(Calls())->tableInterface();
        ASSERT_TRUE(table);
        for (int r = 0; r < Calls()->rowCount(); ++r)
            for (int col = 0; col < Calls()->columnCount(); ++col)
                EXPECT_EQ(table->cellAt(r, col)->text(QAccessible::Name), Row(r)[col])
                    << r << ", " << col;
    }
}

// A figure's accessible text is the text it shows now, not the one it had
// when a reader first looked.
TEST_F(AnalysisAccessTest, FiguresReadFollowTheMainWindow) {
    Start();
    EnterWorkedBond();
    Into("fYield", "7.5^P");
    PressF2();
    QAccessibleInterface* price = Access(In<QWidget>("AnalysisTicketPrice"));
    QAccessibleInterface* convexity = Access(In<QWidget>("AnalysisConvexity"));
    ASSERT_EQ(AccessibleText(price), "103.309");
    ASSERT_EQ(AccessibleText(convexity), "54.918");
    Into("fPrice", "101^Y");
    for (auto [a, shown] : {std::pair{price, "101.000"}, std::pair{convexity, "54.370"}}) {
        EXPECT_EQ(a->text(QAccessible::Value), shown);
        EXPECT_EQ(AccessibleText(a), shown);
    }
    EXPECT_EQ(LabelText("AnalysisConvexity"), "54.370");
}

} // namespace
} // namespace orvane::test
