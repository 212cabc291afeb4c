// Start-up, the window's design, the tab order, mnemonics, the focus colours
// and the command buttons that calculate nothing.
#include "fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace orvane::test {
namespace {

using StartupTest = WindowTest;

const char* const EntryFields[] = {"fCoupon", "fMatDate",   "fYield",    "fPrice",   "fCallDate",
                                   "fCallPx", "fYldToCall", "fPxToCall", "fSettDate"};

TEST_F(StartupTest, SplashFirstThenResetMunicipalAndCoupon) {
    // While the splash is up nothing has been reset or chosen yet.
    QString settleDuringSplash = "unset";
    int modeDuringSplash = 99;
    dialogs.duringSplash = [&] {
        settleDuringSplash = Text("fSettDate");
        modeDuringSplash = qobject_cast<QComboBox*>(W("fMode"))->currentIndex();
    };
    Start();
    EXPECT_EQ(dialogs.splashes, 1);
    EXPECT_EQ(settleDuringSplash, "");
    EXPECT_EQ(modeDuringSplash, -1);
    EXPECT_EQ(Text("fSettDate"), DateText("05/20/24"));
    for (const char* f :
         {"fCoupon", "fMatDate", "fYield", "fPrice", "fCallDate", "fCallPx", "fYldToCall",
          "fPxToCall", "FCurrentYieldDisplay", "fAccruedIntDisplay", "fDurationDisplay", "fIADate"})
        EXPECT_EQ(Text(f), "") << f;
    EXPECT_EQ(InForce(Mode())->bond, kMunicipalBond);
    EXPECT_EQ(Mode().Decimals, 3);
    EXPECT_TRUE(Editing().FreshEntry);
    EXPECT_EQ(FocusedName(), QString("fCoupon"));
    EXPECT_EQ(qobject_cast<QComboBox*>(W("fMode"))->currentText(), "Municipal");
    EXPECT_EQ(Win().windowTitle(), "Orvane");
    Screenshot("main.png");
}

// A desktop that never activates a new window (no window manager, or one that
// keeps a program started from a terminal from taking the focus): the first
// show alone greets the user and readies the window. No activation reaches
// the window here; the handler cannot have come from one.
TEST_F(StartupTest, FirstShowGreetsWithoutActivation) {
    struct NoActivation : QObject {
        bool eventFilter(QObject*, QEvent* e) override {
            return e->type() == QEvent::WindowActivate; // swallowed
        }
    } noActivation;
    Create();
    Win().installEventFilter(&noActivation);
    bool shownUnderSplash = false;
    dialogs.duringSplash = [&] { shownUnderSplash = Win().isVisible(); };
    Win().show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs.splashes == 1; }));
    EXPECT_TRUE(shownUnderSplash);
    EXPECT_EQ(Text("fSettDate"), DateText("05/20/24"));
    EXPECT_EQ(qobject_cast<QComboBox*>(W("fMode"))->currentText(), "Municipal");
    EXPECT_EQ(InForce(Mode())->bond, kMunicipalBond);
    EXPECT_EQ(Win().focusWidget(), W("fCoupon")); // the window's own focus, active or not

    // The window asked to be activated; once the platform grants it, the
    // coupon field is entered and the typical request gives its price.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Win()));
    EXPECT_EQ(FocusedName(), QString("fCoupon"));
    EXPECT_EQ(BackColor("fCoupon"), Lime);
    Into("fSettDate", "3/1/96{Tab}");
    Into("fCoupon", "8{Tab}");
    Keys("7/15/05{Tab}");
    Into("fYield", "7.5^P");
    EXPECT_EQ(Text("fPrice"), Pct("103.309"));
    EXPECT_EQ(dialogs.splashes, 1);
}

// A single fixed border with the caption, the system menu and its close box,
// and a minimize box: no maximize box, and no button left to the desktop.
TEST_F(StartupTest, FrameHasNoMaximizeBox) {
    Start();
    const Qt::WindowFlags asked = Win().windowFlags();
    EXPECT_EQ(asked & Qt::WindowType_Mask, Qt::Window);
    EXPECT_EQ(Win().windowHandle()->flags(), asked);
    struct Case {
        Qt::WindowType hint;
        const char* what;
        bool wanted;
    } cases[] = {
        {Qt::CustomizeWindowHint, "only the hints asked for", true},
        {Qt::WindowTitleHint, "caption", true},
        {Qt::WindowSystemMenuHint, "system menu", true},
        {Qt::WindowCloseButtonHint, "close box", true},
        {Qt::WindowMinimizeButtonHint, "minimize box", true},
        {Qt::WindowMaximizeButtonHint, "maximize box", false},
        {Qt::WindowFullscreenButtonHint, "full-screen button", false},
        {Qt::WindowContextHelpButtonHint, "help button", false},
        {Qt::FramelessWindowHint, "no frame", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(asked.testFlag(c.hint), c.wanted) << c.what;
    EXPECT_EQ(Win().minimumSize(), Win().maximumSize()); // not resizable
}

TEST_F(StartupTest, LaterActivationsAboutAndHelpResetNothing) {
    Start();
    Into("fCoupon", "8{Tab}");
    Keys("7/15/05{Tab}");
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    Win().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Win()));
    Click("fAboutBtn");
    Click("fHelpBtn");
    EXPECT_EQ(dialogs.splashes, 1);
    EXPECT_EQ(dialogs.abouts, 1);
    EXPECT_EQ(dialogs.helps, 1);
    EXPECT_EQ(Text("fCoupon"), Pct("8.000"));
    EXPECT_EQ(Text("fMatDate"), DateText("07/15/05"));
    EXPECT_TRUE(Security().CouponSet);
    EXPECT_TRUE(Security().MaturitySet);
}

TEST_F(StartupTest, ControlsStandWhereTheDesignPutsThem) {
    Start();
    EXPECT_EQ(Win().size(), QSize(481, 290));
    struct Case {
        const char* name;
        QRect place; // left, top, width, height
        bool visible;
    } cases[] = {
        // entry fields and displays
        {"fSettDate", {134, 16, 88, 21}, true},
        {"fCoupon", {134, 64, 88, 20}, true},
        {"fMatDate", {134, 96, 88, 20}, true},
        {"fYield", {134, 128, 88, 20}, true},
        {"fPrice", {134, 160, 88, 20}, true},
        {"fCallDate", {134, 192, 88, 20}, true},
        {"fCallPx", {134, 224, 88, 20}, true},
        {"fIADate", {134, 256, 88, 20}, false},
        {"fYldToCall", {378, 128, 88, 20}, true},
        {"fPxToCall", {378, 160, 88, 20}, true},
        {"FCurrentYieldDisplay", {378, 64, 88, 20}, true},
        {"fAccruedIntDisplay", {378, 96, 88, 20}, true},
        {"fDurationDisplay", {378, 192, 88, 20}, true},
        {"fMode", {378, 16, 88, 23}, true},
        // labels
        {"fSettDateLbl", {19, 18, 102, 16}, true},
        {"fCouponLbl", {19, 66, 82, 16}, true},
        {"fMaturityLbl", {19, 98, 51, 16}, true},
        {"fYieldLbl", {51, 130, 56, 16}, true},
        {"fPriceLbl", {51, 162, 57, 16}, true},
        {"fCallDateLbl", {19, 194, 58, 16}, true},
        {"fCallPxLbl", {19, 226, 62, 16}, true},
        {"fIADateLbl", {19, 258, 105, 16}, false},
        {"fCalcModeLbl", {256, 18, 111, 16}, true},
        {"fCurrentYieldLbl", {256, 64, 83, 16}, true},
        {"fAccruedLbl", {256, 98, 95, 16}, true},
        {"fYldToCallLbl", {288, 130, 77, 16}, true},
        {"fPxToCallLbl", {288, 162, 78, 16}, true},
        {"fDurationLbl", {256, 194, 89, 16}, true},
        // buttons
        {"fCalcYldBtn", {19, 128, 28, 20}, true},
        {"fCalcPxBtn", {19, 160, 28, 20}, true},
        {"fCalcYldToCallBtn", {256, 128, 28, 20}, true},
        {"fCalcPxToCallBtn", {256, 160, 28, 20}, true},
        {"fClearAllBtn", {256, 224, 88, 20}, true},
        {"fExitBtn", {256, 256, 88, 20}, true},
        {"fHelpBtn", {378, 224, 88, 20}, true},
        {"fAboutBtn", {378, 256, 88, 20}, true},
    };
    for (const Case& c : cases) {
        QWidget* w = W(c.name);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->geometry(), c.place) << c.name;
        EXPECT_EQ(w->isVisible(), c.visible) << c.name;
    }
}

TEST_F(StartupTest, CaptionsAndFonts) {
    Start();
    struct Case {
        const char* name;
        const char* caption;
        int pixels;
        bool bold;
    } cases[] = {
        {"fSettDateLbl", "&Settlement Date", 13, true},
        {"fCouponLbl", "&Coupon/Rate", 13, true},
        {"fMaturityLbl", "&Maturity", 13, true},
        {"fYieldLbl", "&Yield      ", 13, true},
        {"fPriceLbl", "&Price      ", 13, true},
        {"fCallDateLbl", "Call &Date", 13, true},
        {"fCallPxLbl", "Call P&rice", 13, true},
        {"fIADateLbl", "I&nt Accrued Date", 13, true},
        {"fCalcModeLbl", "Calculation M&ode", 13, true},
        {"fCurrentYieldLbl", "Current Yield", 13, true},
        {"fAccruedLbl", "Accrued/$1,000", 13, true},
        {"fYldToCallLbl", "Yi&eld to Call", 13, true},
        {"fPxToCallLbl", "Pr&ice to Call", 13, true},
        {"fDurationLbl", "Duration (Yrs.)", 13, true},
        {"fCalcYldBtn", " Calc", 12, true},
        {"fCalcPxBtn", " Calc", 12, true},
        {"fCalcYldToCallBtn", " Calc", 11, true},
        {"fCalcPxToCallBtn", " Calc", 12, true},
        {"fClearAllBtn", "C&lear All", 13, true},
        {"fExitBtn", "E&xit", 13, true},
        {"fHelpBtn", "&Help", 13, true},
        {"fAboutBtn", "&About", 13, true},
    };
    for (const Case& c : cases) {
        QWidget* w = W(c.name);
        const QString caption = qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                                         : qobject_cast<QPushButton*>(w)->text();
        EXPECT_EQ(caption, c.caption) << c.name;
        EXPECT_EQ(w->font().pixelSize(), c.pixels) << c.name;
        EXPECT_EQ(w->font().bold(), c.bold) << c.name;
        EXPECT_EQ(w->font().family(), "Arial") << c.name;
    }
    for (const char* f : {"fCoupon", "fSettDate", "fYldToCall", "fDurationDisplay", "fMode"}) {
        EXPECT_EQ(W(f)->font().pixelSize(), 12) << f;
        EXPECT_FALSE(W(f)->font().bold()) << f;
    }
    auto* mode = qobject_cast<QComboBox*>(W("fMode"));
    QStringList items;
    for (int i = 0; i < mode->count(); ++i)
        items << mode->itemText(i);
    EXPECT_EQ(items, QStringList({"Municipal", "Corporate", "Agency", "Treasury", "T-Bills/BA",
                                  "Note 30/360", "Note Act/360", "Note Act/365"}));
    EXPECT_EQ(Win().palette().color(QPalette::Window), QColor(192, 192, 192));
}

TEST_F(StartupTest, AccessibleNamesAreTheCaptions) {
    Start();
    struct Case {
        const char* name;
        const char* accessible;
    } cases[] = {
        {"fSettDate", "Settlement Date"},
        {"fCoupon", "Coupon/Rate"},
        {"fMatDate", "Maturity"},
        {"fYield", "Yield"},
        {"fPrice", "Price"},
        {"fCallDate", "Call Date"},
        {"fCallPx", "Call Price"},
        {"fYldToCall", "Yield to Call"},
        {"fPxToCall", "Price to Call"},
        {"FCurrentYieldDisplay", "Current Yield"},
        {"fAccruedIntDisplay", "Accrued/$1,000"},
        {"fDurationDisplay", "Duration (Yrs.)"},
        {"fMode", "Calculation Mode"},
    };
    for (const Case& c : cases) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(W(c.name));
        ASSERT_TRUE(a) << c.name;
        EXPECT_EQ(a->text(QAccessible::Name), c.accessible) << c.name;
    }
}

TEST_F(StartupTest, TabGoesRoundTheEntryFieldsOnly) {
    Start();
    QStringList forward, backward;
    for (int i = 0; i < 9; ++i) {
        Keys("{Tab}");
        forward << Focused()->objectName();
    }
    EXPECT_EQ(forward, QStringList({"fMatDate", "fYield", "fPrice", "fCallDate", "fCallPx",
                                    "fYldToCall", "fPxToCall", "fSettDate", "fCoupon"}));
    for (int i = 0; i < 9; ++i) {
        Keys("{BackTab}");
        backward << Focused()->objectName();
    }
    EXPECT_EQ(backward, QStringList({"fSettDate", "fPxToCall", "fYldToCall", "fCallPx", "fCallDate",
                                     "fPrice", "fYield", "fMatDate", "fCoupon"}));
}

TEST_F(StartupTest, ButtonsListAndDisplaysTakeTheFocusOnlyWhenClicked) {
    Start();
    for (const char* name :
         {"FCurrentYieldDisplay", "fAccruedIntDisplay", "fDurationDisplay", "fCalcPxBtn"}) {
        EXPECT_EQ(W(name)->focusPolicy(), Qt::ClickFocus) << name;
        Into("fCoupon", "7.5");
        if (QString(name) == "fCalcPxBtn")
            ExpectPlain("         Coupon, Maturity && Yield needed to calculate Price");
        Click(name);
        EXPECT_EQ(FocusedName(), QString(name)) << name;
        // Leaving the field committed it.
        EXPECT_EQ(Text("fCoupon"), Pct("7.500")) << name;
    }
    EXPECT_EQ(W("fMode")->focusPolicy(), Qt::ClickFocus);
}

TEST_F(StartupTest, TabDoesNotSelectTheText) {
    Start();
    Into("fCoupon", "8{Tab}");
    for (int i = 0; i < 8; ++i)
        Keys("{Tab}");
    ASSERT_EQ(FocusedName(), QString("fCoupon"));
    EXPECT_EQ(F("fCoupon")->selectedText(), "");
}

TEST_F(StartupTest, MnemonicsFocusTheFieldOrPressTheButton) {
    Start();
    struct Case {
        char letter;
        const char* focuses;
    } cases[] = {{'s', "fSettDate"}, {'m', "fMatDate"}, {'y', "fYield"},     {'p', "fPrice"},
                 {'d', "fCallDate"}, {'r', "fCallPx"},  {'e', "fYldToCall"}, {'i', "fPxToCall"},
                 {'c', "fCoupon"},   {'o', "fMode"}};
    for (const Case& c : cases) {
        AltKey(c.letter);
        EXPECT_EQ(FocusedName(), QString(c.focuses)) << c.letter;
    }
    Into("fCoupon", "8{Tab}");
    AltKey('h');
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialogs.helps == 1; }));
    AltKey('a');
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialogs.abouts == 1; }));
    AltKey('l');
    EXPECT_TRUE(QTest::qWaitFor([&] { return Text("fCoupon").isEmpty(); }));
    AltKey('x');
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Win().isVisible(); }));
}

TEST_F(StartupTest, FocusColours) {
    Start();
    EXPECT_EQ(TextColor("fCoupon"), Black);
    EXPECT_EQ(BackColor("fCoupon"), Lime);
    for (const char* f : EntryFields) {
        if (QString(f) == "fCoupon")
            continue;
        EXPECT_EQ(TextColor(f), Lime) << f;
        EXPECT_EQ(BackColor(f), Black) << f;
    }
    Keys("{Tab}");
    EXPECT_EQ(TextColor("fCoupon"), Lime);
    EXPECT_EQ(BackColor("fCoupon"), Black);
    EXPECT_EQ(TextColor("fMatDate"), Black);
    EXPECT_EQ(BackColor("fMatDate"), Lime);
}

TEST_F(StartupTest, LabelsRunTheirFieldsClick) {
    Start();
    Click("fYieldLbl");
    EXPECT_EQ(FocusedName(), QString("fYield"));
    Click("fSettDateLbl");
    EXPECT_EQ(FocusedName(), QString("fSettDate"));
    EXPECT_EQ(BackColor("fSettDate"), Lime);
    EXPECT_EQ(BackColor("fYield"), Black);
}

TEST_F(StartupTest, ExitAndCloseEndTheWindow) {
    Start();
    Click("fExitBtn");
    EXPECT_FALSE(Win().isVisible());
    Start();
    Win().close();
    EXPECT_FALSE(Win().isVisible());
}

} // namespace
} // namespace orvane::test

namespace orvane::test {
namespace {

// The field refuses its entry while the Calc button is being pressed: the
// user lets go of the mouse on the warning box, and the button is not left
// pressed down nor clicked afterwards.
TEST_F(StartupTest, CalcButtonPressedWhileAFieldRefuses) {
    Start();
    Into("fPrice", "1..2");
    QWidget elsewhere;
    elsewhere.show();
    boxes.whileShown = [&] { QTest::mouseRelease(&elsewhere, Qt::LeftButton); };
    ExpectWarning("Invalid Price Entry");
    auto* button = qobject_cast<QPushButton*>(W("fCalcYldBtn"));
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    boxes.whileShown = nullptr;
    EXPECT_FALSE(button->isDown());
    EXPECT_EQ(FocusedName(), QString("fPrice"));
}

} // namespace
} // namespace orvane::test
