// SPDX-License-Identifier: GPL-3.0-or-later
// The Analysis window on any screen: where it opens beside the main window,
// that it fits a 1280x720 and a 1366x768 screen without covering the main
// window's fields, that every tab is reached from the keyboard (Ctrl+Tab and
// its Alt mnemonic) and read in order, and a picture of each tab.
#include "analysis_fixture.h"
#include "orvane/window/analysis_place.h"

#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace orvane::test {
namespace {

// Where it opens, as frame rectangles; the least size 360x320.
TEST(AnalysisPlace, BesideTheMainWindowElseWhereItCoversNone) {
    const QSize least(360, 320);
    struct Case {
        const char* name;
        QRect screen, main;
        QSize wanted;
        QRect place;
    } cases[] = {
        {"a desk's screen: on the right, level with the main window",
         {0, 0, 1920, 1080},
         {719, 395, 481, 290},
         {560, 700},
         {1208, 380, 560, 700}},
        {"no room on the right: on the left",
         {0, 0, 1920, 1080},
         {1300, 395, 481, 290},
         {560, 700},
         {732, 380, 560, 700}},
        {"1280x720: the free strip on the right, as tall as the screen",
         {0, 0, 1280, 720},
         {399, 215, 481, 290},
         {560, 700},
         {888, 20, 392, 700}},
        {"1366x768", {0, 0, 1366, 768}, {442, 239, 481, 290}, {560, 700}, {931, 68, 435, 700}},
        {"a main window at the top: below it, the width it wants",
         {0, 0, 1280, 720},
         {399, 0, 481, 290},
         {560, 700},
         {399, 298, 560, 422}},
        {"a screen with no free part that large: the window at the least size",
         {0, 0, 640, 480},
         {80, 95, 481, 290},
         {560, 700},
         {80, 0, 560, 480}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect at = AnalysisPlace(c.screen, c.main, c.wanted, least);
        EXPECT_EQ(at, c.place);
        EXPECT_TRUE(c.screen.contains(at));
    }
}

// The tabs in the order the tab bar shows them.
enum Tab { PriceAndYield, Terms, RiskAndCashFlows, Ticket, Settlement, Workings };

class TabsTest : public AnalysisTest {
protected:
    // The main window moved to the middle of a screen, as a user drags it there.
    void OnScreen(const char* name) {
        QScreen* screen = nullptr;
        for (QScreen* s : QGuiApplication::screens())
            if (s->name().contains(name))
                screen = s;
        ASSERT_TRUE(screen) << name;
        const QRect room = screen->availableGeometry();
        Win().move(room.center() - Win().rect().center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return Win().screen() == screen; }));
    }
    // A bond with every section filled: a call, a price and a yield.
    void EnterFullBond() {
        EnterWorkedBond();
        EnterWorkedCall();
        Into("fYield", "7.5^P");
    }
    QString TabText(int t) { return Tabs()->tabText(t); }
    // The Analysis window active, as after a click into it.
    void IntoAnalysis() {
        Analysis()->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == Analysis(); }));
    }
};

// On each small screen the window stands on the screen, beside and clear of
// the main window, and each section of every tab can be scrolled into view.
TEST_F(TabsTest, FitsSmallScreens) {
    for (const char* screen : {"1280x720", "1366x768"}) {
        SCOPED_TRACE(screen);
        Start();
        OnScreen(screen);
        EnterFullBond();
        PressF2();
        const QRect room = Win().screen()->availableGeometry();
        const QRect at = Analysis()->frameGeometry();
        EXPECT_TRUE(room.contains(at))
            << at.x() << "," << at.y() << " " << at.width() << "x" << at.height();
        EXPECT_FALSE(at.intersects(Win().frameGeometry()));
        EXPECT_GE(at.width(), kAnalysisLeastSize.width());
        QDir dir(ORVANE_SCREENSHOT_DIR);
        dir.mkpath(".");
        EXPECT_TRUE(Analysis()->grab().save(dir.filePath(QString("analysis-%1.png").arg(screen))));
        for (int t = 0; t < Tabs()->count(); ++t) {
            auto* scroll = static_cast<QScrollArea*>(Tabs()->widget(t));
            for (QGroupBox* box : scroll->widget()->findChildren<QGroupBox*>()) {
                if (box->isHidden())
                    continue;
                SCOPED_TRACE(box->objectName().toStdString());
                Reach<QWidget>(box->objectName().toLatin1().constData());
                const QRect shown(box->mapTo(scroll->viewport(), QPoint(0, 0)), box->size());
                EXPECT_TRUE(scroll->viewport()->rect().intersects(shown));
                EXPECT_LE(box->minimumSizeHint().width(), scroll->viewport()->width());
            }
        }
    }
}

// On a desk's screen it stands on the right of the main window, large
// enough that no tab scrolls; the user can make it smaller.
TEST_F(TabsTest, BesideTheMainWindowOnADesk) {
    Start();
    EnterFullBond();
    PressF2();
    const QRect main = Win().frameGeometry(), at = Analysis()->frameGeometry();
    EXPECT_GT(at.left(), main.right());
    EXPECT_EQ(at.top(), main.top());
    for (int t = 0; t < Tabs()->count(); ++t) {
        SCOPED_TRACE(TabText(t).toStdString());
        Tabs()->setCurrentIndex(t);
        auto* scroll = static_cast<QScrollArea*>(Tabs()->widget(t));
        QCoreApplication::processEvents();
        EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    }
    Analysis()->resize(kAnalysisLeastSize);
    EXPECT_EQ(Analysis()->size(), kAnalysisLeastSize);
}

// Ctrl+Tab goes through the tabs a bond has in order and round again,
// Ctrl+Shift+Tab back; Alt and a tab's letter go straight to it; the keyboard
// stays in the window.
TEST_F(TabsTest, EveryTabFromTheKeyboard) {
    Start();
    EnterFullBond();
    PressF2();
    IntoAnalysis();
    const QStringList tabs = {"&Price and Yield", "&Terms",      "&Risk and Cash Flows",
                              "Tic&ket",          "&Settlement", "&Workings"};
    ASSERT_EQ(Tabs()->count(), tabs.size());
    for (int t = 0; t < Tabs()->count(); ++t) {
        EXPECT_EQ(TabText(t), tabs[t]);
        EXPECT_TRUE(Tabs()->isTabVisible(t));
    }
    Reach<QLineEdit>("AnalysisCallDate")->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(FocusedName(), QString("AnalysisCallDate")) << QApplication::activeWindow();
    for (int step = 1; step <= tabs.size(); ++step) {
        QTest::keyClick(Focused(), Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(Tabs()->currentIndex(), step % tabs.size()) << step;
        EXPECT_TRUE(Analysis()->isAncestorOf(Focused()));
    }
    QTest::keyClick(Focused(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Tabs()->currentIndex(), tabs.size() - 1);

    const struct {
        char letter;
        int tab;
    } mnemonics[] = {{'t', Terms},      {'r', RiskAndCashFlows}, {'k', Ticket},
                     {'s', Settlement}, {'w', Workings},         {'p', PriceAndYield}};
    for (const auto& m : mnemonics) {
        SCOPED_TRACE(m.letter);
        AltKey(m.letter);
        EXPECT_EQ(Tabs()->currentIndex(), m.tab);
        EXPECT_TRUE(Analysis()->isAncestorOf(Focused()));
    }
    // A section's own mnemonic on the tab shown: Alt+M is Remove Call's, not a tab's.
    AltKey('a');
    EXPECT_EQ(Tabs()->currentIndex(), static_cast<int>(PriceAndYield));
}

// Tab reads each page as it reads: from the tab bar down the page, each
// row left to right.
TEST_F(TabsTest, TabOrderIsReadingOrder) {
    Start();
    EnterFullBond();
    PressF2();
    IntoAnalysis();
    const struct {
        int tab;
        QStringList order;
    } pages[] = {
        {PriceAndYield,
         {"AnalysisCalls", "AnalysisCallDate", "AnalysisCallPrice", "AnalysisCallKind",
          "AnalysisAddCall"}},
        {Terms,
         {"AnalysisTermsFrequency", "AnalysisTermsBasis", "AnalysisTermsDated",
          "AnalysisTermsFirstCoupon", "AnalysisTermsLastCoupon"}},
        {RiskAndCashFlows, {"AnalysisFlows"}},
        {Ticket, {"AnalysisFace", "AnalysisCopyTicket"}},
        {Settlement,
         {"AnalysisTradeDate", "AnalysisConvention", "AnalysisUseSettlement",
          "AnalysisDefaultConvention"}},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(TabText(p.tab).toStdString());
        auto* bar = Tabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(p.tab).center());
        bar->setFocus(Qt::TabFocusReason);
        QStringList reached;
        for (int i = 0; i < p.order.size(); ++i) {
            QTest::keyClick(Focused(), Qt::Key_Tab);
            reached << FocusedName();
        }
        EXPECT_EQ(reached, p.order);
    }
}

// For a reviewer: each tab of the window for a bond with a call and a call
// added, and what each shows, read back through its widgets.
TEST_F(TabsTest, ScreenshotOfEachTab) {
    Start();
    EnterFullBond();
    PressF2();
    AddCall("7/15/99", "101");
    const struct {
        int tab;
        const char* file;
        std::vector<Figure> shows;
    } tabs[] = {
        {PriceAndYield,
         "analysis-price-and-yield.png",
         {{"AnalysisYieldToWorst", "Yield to worst: 7.142% to the call on 7/15/1999 at 101.000"},
          {"AnalysisDeMinimis", "97.750"}}},
        {Terms, "analysis-terms.png", {{"AnalysisTermsPrice", "103.309053"}}},
        {RiskAndCashFlows,
         "analysis-risk-and-cash-flows.png",
         {{"AnalysisMacaulay", "6.751"}, {"AnalysisConvexity", "54.918"}}},
        {Ticket, "analysis-ticket.png", {{"AnalysisTotal", "1,043,312.22"}}},
        {Settlement, "analysis-settlement.png", {{"AnalysisSettlementDate", "5/17/2024"}}},
        {Workings, "analysis-workings.png", {{"AnalysisRounding", "103.309053 cut to 103.309"}}},
    };
    QDir dir(ORVANE_SCREENSHOT_DIR);
    dir.mkpath(".");
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.file);
        auto* bar = Tabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(t.tab).center());
        ASSERT_EQ(Tabs()->currentIndex(), t.tab);
        for (const Figure& f : t.shows) {
            EXPECT_EQ(LabelText(f.first), f.second) << f.first;
            EXPECT_TRUE(In<QWidget>(f.first)->isVisible()) << f.first;
        }
        QCoreApplication::processEvents();
        EXPECT_TRUE(Analysis()->grab().save(dir.filePath(t.file)));
    }
    EXPECT_EQ(Calls()->rowCount(), 3);
    EXPECT_EQ(In<QTableWidget>("AnalysisFlows")->rowCount(), 19);
}

} // namespace
} // namespace orvane::test
