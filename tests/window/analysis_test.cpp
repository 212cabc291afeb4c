// The Analysis window as a user meets it: F2 opens it from anywhere in the
// main window without calculating, it follows every calculation and commit,
// and it shows the engine's figures for the security on the main window.
#include "analysis_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <utility>

namespace orvane::test {
namespace {

// F2 in a field, on a display or after a button: the one Analysis window
// opens (or comes to the front) beside the main window, non-modal, and the
// main window calculates nothing, commits nothing and keeps its focus.
TEST_F(AnalysisTest, F2OpensItWithoutCalculatingOrChangingAField) {
    Start();
    EnterWorkedBond();
    Into("fYield", "7.5"); // typed, not committed
    const MainView before = Main();
    QTest::keyClick(Focused(), Qt::Key_F2);
    ASSERT_TRUE(Analysis());
    EXPECT_EQ(Main(), before);
    // Should the platform activate the new window, going there and back
    // commits nothing either.
    QCoreApplication::processEvents();
    BackToMain();
    EXPECT_TRUE(Analysis()->isVisible());
    EXPECT_TRUE(Analysis()->isWindow());
    EXPECT_EQ(Analysis()->parentWidget(), &Win());
    EXPECT_EQ(Analysis()->windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Main(), before);
    EXPECT_EQ(Text("fYield"), "7.5");
    EXPECT_EQ(FocusedName(), QString("fYield"));
    EXPECT_EQ(BackColor("fYield"), Lime); // still the field being edited
    EXPECT_EQ(LabelText("AnalysisNeeds"), "Still needed on the main window: a yield or a price.");

    // The typing goes on where it was, and the Analysis window follows the result.
    Keys("^P");
    EXPECT_EQ(Text("fPrice"), Pct("103.309"));
    EXPECT_FALSE(Visible("AnalysisNeeds"));
    EXPECT_EQ(LabelText("AnalysisTicketPrice"), "103.309");

    // From a display and after a Calc button, the same window comes to the front.
    for (const char* from : {"fDurationDisplay", "fCalcPxBtn"}) {
        SCOPED_TRACE(from);
        Click(from);
        const MainView now = Main();
        PressF2();
        EXPECT_EQ(Main(), now);
        EXPECT_EQ(Win().findChildren<QWidget*>("Analysis").size(), 1);
        EXPECT_TRUE(Analysis()->isVisible());
    }
    EXPECT_EQ(dialogs.helps + dialogs.abouts + dialogs.splashes, 1); // only the splash
}

// The road of a typical request, read off the Analysis window.
TEST_F(AnalysisTest, TypicalRequestFigures) {
    Start();
    EnterWorkedBond();
    Into("fYield", "7.5^P");
    PressF2();
    ExpectFigures({
        {"AnalysisSecurity", "Municipal: 8.000% coupon, maturity 7/15/2005, settlement 3/1/1996"},
        // the call schedule is the maturity alone
        {"AnalysisYieldToWorst", "Yield to worst: 7.500% to maturity on 7/15/2005"},
        {"AnalysisPriceToWorst", "Price to worst: 103.309 to maturity on 7/15/2005"},
        // risk from the cash flows beside the main window's closed form
        {"AnalysisMacaulay", "6.751"},
        {"AnalysisModified", "6.507"},
        {"AnalysisConvexity", "54.918"},
        {"AnalysisDv01", "0.6789"},
        {"AnalysisClosedForm", "6.815"},
        {"AnalysisMacaulayWorst", "6.751"},
        {"AnalysisClosedFormWorst", "6.815"},
        // the ticket for 1,000,000
        {"AnalysisTicketPrice", "103.309"},
        {"AnalysisPrincipal", "1,033,090.00"},
        {"AnalysisTicketAccrued", "10,222.22"},
        {"AnalysisTotal", "1,043,312.22"},
        // the workings of the price
        {"AnalysisSolved", "The price to maturity from the yield 7.500%:"},
        {"AnalysisPrevCoupon", "1/15/1996"},
        {"AnalysisNextCoupon", "7/15/1996"},
        {"AnalysisAccruedDays", "46 of 180, 30/360"},
        {"AnalysisAccrual", "46 days from 1/15/1996, 30/360"},
        {"AnalysisPeriods", "18.7444"},
        {"AnalysisFormula", "multi-period: compounded"},
        {"AnalysisRounding", "103.309053 cut to 103.309"},
        {"AnalysisWorkingsNote", "Municipal: prices cut (not rounded) to 3 decimals, yields "
                                 "rounded to 3."},
        // municipal de minimis
        {"AnalysisDeMinimis", "97.750"},
        {"AnalysisDeMinimisFlag", "The price 103.309 is not below the threshold."},
    });
    EXPECT_TRUE(LabelText("AnalysisRiskNote")
                    .startsWith("Macaulay duration 6.751 and modified duration 6.507, convexity "
                                "and DV01 follow the bond's cash flows"));
    EXPECT_TRUE(LabelText("AnalysisRiskNote")
                    .contains("The main window's Duration (Yrs.), 6.815, is the closed-form"));
    ASSERT_EQ(Calls()->rowCount(), 1);
    EXPECT_EQ(Row(0), QStringList({"Maturity", "7/15/2005", "100.000", "7.500%", "103.309"}));
    for (const char* box : {"AnalysisCallBox", "AnalysisRiskBox", "AnalysisTicketBox",
                            "AnalysisWorkingsBox", "AnalysisDeMinimisBox"})
        EXPECT_TRUE(Visible(box)) << box;
    for (const char* box : {"AnalysisBillBox", "AnalysisNoteBox"})
        EXPECT_FALSE(Visible(box)) << box;
    // The main window keeps its own figures.
    EXPECT_EQ(Text("fDurationDisplay"), Padded("6.815"));
}

// After every calculation, commit and mode change the window shows the
// security as the main window now has it.
TEST_F(AnalysisTest, FollowsTheMainWindowLive) {
    Start();
    PressF2();
    const QString needs = "Still needed on the main window: ";
    EXPECT_EQ(LabelText("AnalysisNeeds"),
              needs + "the coupon, the maturity date and a yield or a price.");
    EXPECT_FALSE(Visible("AnalysisCallBox"));
    EnterWorkedBond();
    EXPECT_EQ(LabelText("AnalysisNeeds"), needs + "a yield or a price.");
    Into("fYield", "7.5^P");
    EXPECT_EQ(LabelText("AnalysisMacaulay"), "6.751");

    // A yield from a new price: the workings still start from the yield,
    // the ticket takes the price.
    Into("fPrice", "101^Y");
    EXPECT_EQ(Text("fYield"), Pct("7.845"));
    EXPECT_EQ(LabelText("AnalysisSolved"), "The price to maturity from the yield 7.845%:");
    EXPECT_EQ(LabelText("AnalysisTicketPrice"), "101.000");
    EXPECT_EQ(LabelText("AnalysisPrincipal"), "1,010,000.00");
    EXPECT_EQ(LabelText("AnalysisYieldToWorst"), "Yield to worst: 7.845% to maturity on 7/15/2005");
    EXPECT_EQ(LabelText("AnalysisClosedForm"), Text("fDurationDisplay").trimmed());

    // Below the de minimis threshold, the plain flag.
    EXPECT_EQ(LabelText("AnalysisDeMinimisFlag"), "The price 101.000 is not below the threshold.");
    Into("fPrice", "97.5^Y");
    EXPECT_EQ(LabelText("AnalysisDeMinimis"), "97.750");
    EXPECT_EQ(LabelText("AnalysisDeMinimisFlag"), "Below the de minimis threshold: at 97.500 the "
                                                  "market discount is taxed as ordinary income.");

    // Another mode of the family: the class and its decimals; no de minimis.
    ChooseMode(CalcMode::Agency);
    EXPECT_EQ(LabelText("AnalysisTicketPrice"), "97.500000");
    EXPECT_EQ(LabelText("AnalysisWorkingsNote"),
              "Agency: prices rounded to 6 decimals, yields rounded to 6.");
    EXPECT_FALSE(Visible("AnalysisDeMinimisBox"));

    // A committed settlement alone moves the coupon period, typed or picked.
    Into("fSettDate", "5/1/96{Tab}");
    EXPECT_EQ(LabelText("AnalysisAccruedDays"), "106 of 180, 30/360");
    dialogs.pickResult = 1;
    dialogs.pickDate = QDate(1996, 6, 1);
    DoubleClick("fSettDate");
    EXPECT_EQ(Text("fSettDate"), DateText("06/01/96"));
    EXPECT_EQ(LabelText("AnalysisAccruedDays"), "136 of 180, 30/360");

    // Clear All leaves nothing to analyse.
    Click("fClearAllBtn");
    EXPECT_EQ(LabelText("AnalysisNeeds"),
              needs + "the coupon, the maturity date and a yield or a price.");
    EXPECT_FALSE(Visible("AnalysisRiskBox"));
    EXPECT_FALSE(Visible("AnalysisTicketBox"));
}

// Inputs still missing, or dates the engine cannot work with, in one line.
TEST_F(AnalysisTest, MissingInputsAreNamed) {
    const QString needs = "Still needed on the main window: ";
    struct Case {
        CalcMode mode;
        std::vector<Input> input;
        QString line;
    } cases[] = {
        {CalcMode::Municipal,
         {{"fCoupon", "8{Tab}"}, {"fPrice", "99{Tab}"}},
         needs + "the maturity date."},
        {CalcMode::Municipal,
         {{"fCoupon", "8{Tab}"}, {"fCallDate", "7/15/01{Tab}"}, {"fCallPx", "102{Tab}"}},
         needs + "the maturity date and a yield or a price."},
        {CalcMode::Municipal,
         {{"fSettDate", "3/1/96{Tab}"},
          {"fCoupon", "8{Tab}"},
          {"fMatDate", "3/1/96{Tab}"},
          {"fPrice", "99{Tab}"}},
         "The settlement date must come before the maturity date."},
        {CalcMode::Bills, {}, needs + "the maturity date and a price, a yield or a discount rate."},
        {CalcMode::Bills,
         {{"fMatDate", "5/30/96{Tab}"}},
         needs + "a price, a yield or a discount rate."},
        {CalcMode::Note30360,
         {{"fCoupon", "6{Tab}"}},
         needs + "the maturity date, the issue date and a yield or a price."},
        {CalcMode::NoteAct365,
         {{"fCoupon", "6{Tab}"}, {"fCallDate", "1/15/96{Tab}"}, {"fMatDate", "7/15/96{Tab}"}},
         needs + "a yield or a price."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        Start();
        if (c.mode != CalcMode::Municipal)
            ChooseMode(c.mode);
        Enter(c.input);
        PressF2();
        EXPECT_EQ(LabelText("AnalysisNeeds"), c.line);
        EXPECT_TRUE(Visible("AnalysisNeeds"));
        for (const char* box : {"AnalysisCallBox", "AnalysisRiskBox", "AnalysisTicketBox",
                                "AnalysisWorkingsBox", "AnalysisBillBox", "AnalysisNoteBox"})
            EXPECT_FALSE(Visible(box)) << box;
    }
}

// A refusal of the engine reads the same in the Analysis window as in the
// main window's warning for the same entries.
TEST_F(AnalysisTest, RefusalsReadAsOnTheMainWindow) {
    struct Case {
        const char* name;
        CalcMode mode;
        std::vector<Input> input; // the last one ends with Enter
        const char* figure;       // the Analysis window's line that says it
        const char* command;
        const char* words;
    } cases[] = {
        {.name = "a price that comes out below zero",
         .mode = CalcMode::Agency,
         .input = With(WorkedBond(), {{"fYield", "1000000{Enter}"}}),
         .figure = "AnalysisWorkingsNote",
         .command = "^P",
         .words = "The price comes out as zero or less. Please check the yield."},
        {.name = "a bill's price out of range",
         .mode = CalcMode::Bills,
         .input = With(WorkedBill(), {{"fYldToCall", "999999999999999{Enter}"}}),
         .figure = "AnalysisBillNote",
         .command = "^P",
         .words = "The result is out of range. Please check the entries."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        ChooseMode(c.mode);
        Enter(c.input);
        PressF2();
        EXPECT_EQ(LabelText(c.figure), c.words);
        ExpectWarning(c.words);
        Keys(c.command);
    }
}

// The main window's call is the first row; rows added here join it and can
// be taken away again; the main window does not change.
TEST_F(AnalysisTest, CallRowsAddedAndRemoved) {
    Start();
    EnterWorkedBond();
    EnterWorkedCall();
    Into("fYield", "7.5^P");
    PressF2();
    const MainView main = Main();
    ASSERT_EQ(Calls()->rowCount(), 2);
    EXPECT_EQ(Row(0), QStringList({"Call", "7/15/2001", "102.000", "7.545%", "103.510"}));
    EXPECT_EQ(Row(1), QStringList({"Maturity", "7/15/2005", "100.000", "7.500%", "103.309"}));
    EXPECT_EQ(LabelText("AnalysisYieldToWorst"), "Yield to worst: 7.500% to maturity on 7/15/2005");

    AddCall("7/15/99", "101");
    ASSERT_EQ(Calls()->rowCount(), 3);
    EXPECT_EQ(Row(1), QStringList({"In whole", "7/15/1999", "101.000", "7.142%", "102.231"}));
    EXPECT_EQ(LabelText("AnalysisYieldToWorst"),
              "Yield to worst: 7.142% to the call on 7/15/1999 at 101.000");
    EXPECT_EQ(LabelText("AnalysisPriceToWorst"),
              "Price to worst: 102.231 to the call on 7/15/1999 at 101.000");
    EXPECT_EQ(Calls()->item(1, 3)->foreground().color(), Yellow); // the worst, marked
    EXPECT_EQ(Calls()->item(2, 3)->foreground().color(), Lime);
    EXPECT_NE(LabelText("AnalysisMacaulayWorst"), LabelText("AnalysisMacaulay")); // risk to 7/15/99

    // A call that has passed gets no figures; refused entries are said and not added.
    AddCall("7/15/95", "103");
    ASSERT_EQ(Calls()->rowCount(), 4);
    EXPECT_EQ(Row(2), QStringList({"In whole", "7/15/1995", "103.000", "passed or after maturity",
                                   "passed or after maturity"}));
    struct Refused {
        const char *date, *price, *note;
    } refused[] = {
        {"13/1/99", "101", "Call date refused: mm CAN ONLY BE 1 TO 12!"},
        {"", "101", "Call date refused: INVALID Date FORMAT - PLEASE RE-ENTER!"},
        {"7/15/00", "0", "Call price refused: enter a price per 100 of face above 0."},
        {"7/15/00", "", "Call price refused: enter a price per 100 of face above 0."},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.note);
        AddCall(r.date, r.price);
        EXPECT_EQ(Calls()->rowCount(), 4);
        EXPECT_EQ(LabelText("AnalysisCallNote"), r.note);
        EXPECT_TRUE(Visible("AnalysisCallNote"));
    }

    // The main window's row cannot be removed; an added one can.
    auto* remove = Reach<QPushButton>("AnalysisRemoveCall");
    auto clickRow = [&](int r) {
        Reach<QWidget>("AnalysisCalls");
        const QRect cell = Calls()->visualItemRect(Calls()->item(r, 1));
        QTest::mouseClick(Calls()->viewport(), Qt::LeftButton, {}, cell.center());
    };
    clickRow(0);
    EXPECT_FALSE(remove->isEnabled());
    clickRow(1);
    EXPECT_TRUE(remove->isEnabled());
    ClickIn("AnalysisRemoveCall");
    ASSERT_EQ(Calls()->rowCount(), 3);
    EXPECT_EQ(Row(1)[1], "7/15/1995");
    EXPECT_EQ(LabelText("AnalysisYieldToWorst"), "Yield to worst: 7.500% to maturity on 7/15/2005");
    EXPECT_EQ(Main(), main);

    // The added rows stay with the window for the session, across a new calculation.
    Into("fYield", "8^P");
    EXPECT_EQ(Calls()->rowCount(), 3);
    EXPECT_EQ(Row(2)[0], "Maturity");
    EXPECT_EQ(Row(2)[3], "8.000%"); // the yield back from the price it gave
    EXPECT_EQ(Row(2)[4], Text("fPrice").trimmed().chopped(1));
}

// A click into the call date field while its first entry is typed, then an
// entry it refuses: the field shows what was typed before the click, which
// was never a call date. The Analysis window counts no call and finds
// nothing wrong with the accrual date; leaving the field enters the call.
TEST_F(AnalysisTest, ACallDateNeverAcceptedIsNoCall) {
    Start();
    EnterWorkedBond();
    Into("fCallPx", "102{Tab}");
    Into("fYield", "7.5{Tab}");
    PressF2();
    Into("fCallDate", "7/15/01");
    Click("fCallDate");
    ExpectWarning("INVALID Date FORMAT - PLEASE RE-ENTER!");
    Keys("5{Tab}");
    EXPECT_EQ(FocusedName(), QString("fCallDate"));
    EXPECT_EQ(Text("fCallDate"), "7/15/01");
    EXPECT_FALSE(Security().CallDateSet);
    ASSERT_EQ(Calls()->rowCount(), 1);
    EXPECT_EQ(Row(0), QStringList({"Maturity", "7/15/2005", "100.000", "", "103.309"}));
    ExpectFigures({{"AnalysisPriceToWorst", "Price to worst: 103.309 to maturity on 7/15/2005"},
                   {"AnalysisAccrual", "46 days from 1/15/1996, 30/360"},
                   {"AnalysisWorkingsNote",
                    "Municipal: prices cut (not rounded) to 3 decimals, yields rounded to 3."}});

    Keys("{Tab}");
    EXPECT_TRUE(Security().CallDateSet);
    ASSERT_EQ(Calls()->rowCount(), 2);
    EXPECT_EQ(Row(0), QStringList({"Call", "7/15/2001", "102.000", "", "103.510"}));
}

// The ticket for a face amount, and the text the copy button gives the clipboard.
TEST_F(AnalysisTest, TicketAndItsCopy) {
    Start();
    EnterWorkedBond();
    Into("fYield", "7.5^P");
    PressF2();
    QGuiApplication::clipboard()->clear();
    ClickIn("AnalysisCopyTicket");
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "Trade ticket\n"
              "Municipal: 8.000% coupon, maturity 7/15/2005, settlement 3/1/1996\n"
              "Settlement date           3/1/1996\n"
              "Price                      103.309\n"
              "Face amount           1,000,000.00\n"
              "Principal             1,033,090.00\n"
              "Accrued interest         10,222.22\n"
              "Total amount          1,043,312.22\n");

    auto* face = Reach<QLineEdit>("AnalysisFace");
    struct Case {
        const char* typed;
        const char *face, *principal, *accrued, *total;
        bool refused;
    } cases[] = {
        {.typed = "250,000",
         .face = "250,000.00",
         .principal = "258,272.50",
         .accrued = "2,555.56",
         .total = "260,828.06",
         .refused = false},
        {.typed = "0",
         .face = "250,000.00",
         .principal = "258,272.50",
         .accrued = "2,555.56",
         .total = "260,828.06",
         .refused = true},
        {.typed = "2e9",
         .face = "250,000.00",
         .principal = "258,272.50",
         .accrued = "2,555.56",
         .total = "260,828.06",
         .refused = true},
        {.typed = "5000",
         .face = "5,000.00",
         .principal = "5,165.45",
         .accrued = "51.11",
         .total = "5,216.56",
         .refused = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        face->selectAll();
        QTest::keyClicks(face, c.typed);
        QTest::keyClick(face, Qt::Key_Return);
        EXPECT_EQ(face->text(), c.face);
        ExpectFigures({{"AnalysisPrincipal", c.principal},
                       {"AnalysisTicketAccrued", c.accrued},
                       {"AnalysisTotal", c.total}});
        EXPECT_EQ(LabelText("AnalysisTicketNote").startsWith("Face amount refused"), c.refused);
    }
}

// T-Bills/BA: the bond-equivalent yield beside the 360-day figures, from the
// price or from the yield that gives it.
TEST_F(AnalysisTest, BillFigures) {
    struct Case {
        const char* name;
        std::vector<Input> input;
        const char *price, *from;
    } cases[] = {
        {.name = "from the price",
         .input = {{"fPrice", "98.75^Y"}},
         .price = "98.7500000",
         .from = "From the main window's price."},
        {.name = "from a yield alone",
         .input = {{"fYield", "5.063291{Tab}"}},
         .price = "98.7500000",
         .from = "From the price that the main window's yield gives."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        ChooseMode(CalcMode::Bills);
        Enter(With(WorkedBill(), c.input));
        PressF2();
        ExpectFigures({{"AnalysisSecurity", "T-Bills/BA: maturity 5/30/1996, settlement 3/1/1996"},
                       {"AnalysisBillPrice", c.price},
                       {"AnalysisBillDays", "90"},
                       {"AnalysisBillDiscountRate", "5.000%"},
                       {"AnalysisBillYield", "5.063291%"},
                       {"AnalysisBillEquivalent", "5.133615%"}});
        EXPECT_TRUE(LabelText("AnalysisBillNote").startsWith(c.from))
            << LabelText("AnalysisBillNote").toStdString();
        EXPECT_TRUE(Visible("AnalysisBillBox"));
        for (const char* box : {"AnalysisCallBox", "AnalysisTicketBox", "AnalysisNoteBox"})
            EXPECT_FALSE(Visible(box)) << box;
    }
}

// Notes: the three day counts with their basis, and the money for the face.
TEST_F(AnalysisTest, NoteFigures) {
    Start();
    ChooseMode(CalcMode::Note30360);
    EnterWorkedNote();
    PressF2();
    ExpectFigures({
        {"AnalysisSecurity",
         "Note 30/360: rate 6.000%, issue 1/15/1996, maturity 7/15/1996, settlement 3/1/1996"},
        {"AnalysisNoteBasis", "30/360, 360-day year"},
        {"AnalysisNoteSettleToMaturity", "134 days"},
        {"AnalysisNoteIssueToMaturity", "180 days"},
        {"AnalysisNoteIssueToSettle", "46 days"},
        {"AnalysisNoteYield", "5.503%"},
        {"AnalysisNoteAccrued", "$7.67"},
        {"AnalysisTicketPrice", "100.166"},
        {"AnalysisPrincipal", "1,001,660.00"},
        {"AnalysisTicketAccrued", "7,666.67"},
        {"AnalysisTotal", "1,009,326.67"},
    });
    // Another day count on the same note, live.
    ChooseMode(CalcMode::NoteAct365);
    Into("fYield", "5.5^P");
    ExpectFigures({{"AnalysisNoteBasis", "Actual/365, 365-day year"},
                   {"AnalysisNoteSettleToMaturity", "136 days"},
                   {"AnalysisTicketPrice", "100.167"},
                   {"AnalysisTotal", "1,009,231.64"}});
    EXPECT_FALSE(Visible("AnalysisCallBox"));
}

// For a reviewer: the main window after a typical request with a call, and
// the Analysis window beside it with one more call added.
TEST_F(AnalysisTest, ScreenshotBesideTheMainWindow) {
    Start();
    EnterWorkedBond();
    EnterWorkedCall();
    Into("fYield", "7.5^P");
    PressF2();
    AddCall("7/15/99", "101");
    BackToMain();
    EXPECT_EQ(FocusedName(), QString("fYield"));
    // The grown table has the window laid out again once the posted layout requests run.
    EXPECT_TRUE(QTest::qWaitFor([this] {
        return In<QLineEdit>("AnalysisCallDate")->geometry().top() > Calls()->geometry().bottom();
    }));
    const QPixmap main = Win().grab(), analysis = Analysis()->grab();
    constexpr int Margin = 16;
    QPixmap both(Margin * 3 + main.width() + analysis.width(),
                 Margin * 2 + std::max(main.height(), analysis.height()));
    both.fill(QColor(96, 96, 96));
    QPainter painter(&both);
    painter.drawPixmap(Margin, Margin, main);
    painter.drawPixmap(Margin * 2 + main.width(), Margin, analysis);
    painter.end();
    QDir dir(ORVANE_SCREENSHOT_DIR);
    dir.mkpath(".");
    EXPECT_TRUE(both.save(dir.filePath("main-with-analysis.png")));
}

} // namespace
} // namespace orvane::test
