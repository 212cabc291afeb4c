// The whole program with its real dialogs: the splash first, then the
// calculator in the Municipal mode; Exit and the close command end it with 0.
#include "program.h"
#include "script.h"

#include "orvane/business_days.hpp"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace orvane;

namespace {

TEST(Program, SplashFirstThenMunicipalAndExitGivesZero) {
    TProgram program;
    TOrvMain& main = program.OrvMain();
    auto* coupon = main.findChild<QLineEdit*>("fCoupon");
    auto* mode = main.findChild<QComboBox*>("fMode");
    auto* exit = main.findChild<QPushButton*>("fExitBtn");
    ASSERT_TRUE(coupon && mode && exit);
    QWidget& splash = program.SplashScreen();

    Script script;
    script.steps = {
        {[&] { return splash.isVisible(); },
         [&] {
             EXPECT_TRUE(main.isVisible()); // the splash stands over the shown window
             EXPECT_EQ(QApplication::activeModalWidget(), &splash);
             EXPECT_EQ(mode->currentIndex(), -1); // nothing reset or selected yet
             QTest::keyClick(splash.focusWidget(), Qt::Key_Return);
         }},
        {[&] { return !splash.isVisible() && main.focusWidget() == coupon; },
         [&] {
             EXPECT_EQ(mode->currentText(), "Municipal");
             QTest::mouseClick(exit, Qt::LeftButton);
         }},
    };
    EXPECT_EQ(script.Run(program), 0);
    EXPECT_FALSE(main.isVisible());
}

// About and Help come and go without a second splash; closing the window
// ends the program, the help viewer with it.
TEST(Program, AboutAndHelpThenCloseGivesZero) {
    TProgram program;
    TOrvMain& main = program.OrvMain();
    auto* about = main.findChild<QPushButton*>("fAboutBtn");
    auto* help = main.findChild<QPushButton*>("fHelpBtn");
    ASSERT_TRUE(about && help);
    QWidget& splash = program.SplashScreen();
    QWidget* aboutBox = TopLevel("AboutBox");
    ASSERT_NE(aboutBox, nullptr);
    int splashShown = 0;

    Script script;
    script.steps = {
        {[&] { return splash.isVisible(); },
         [&] {
             ++splashShown;
             QTest::keyClick(splash.focusWidget(), Qt::Key_Return);
         }},
        {[&] { return !splash.isVisible(); }, [&] { QTest::mouseClick(about, Qt::LeftButton); }},
        {[&] { return aboutBox->isVisible(); },
         [&] { QTest::keyClick(aboutBox->focusWidget(), Qt::Key_Return); }},
        {[&] { return !aboutBox->isVisible(); }, [&] { QTest::mouseClick(help, Qt::LeftButton); }},
        {[&] {
             return program.Dialogs().HelpViewer() && program.Dialogs().HelpViewer()->isVisible();
         },
         [&] {
             EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
             EXPECT_FALSE(splash.isVisible());
             main.close();
         }},
    };
    EXPECT_EQ(script.Run(program), 0);
    EXPECT_EQ(splashShown, 1);
    EXPECT_FALSE(program.Dialogs().HelpViewer() && program.Dialogs().HelpViewer()->isVisible());
}

// The program keeps the user's choice of settlement convention in the
// user's settings: a stored cash settlement settles the start-up reset today
// (or on the next open day of the SIFMA calendar), never three days on.
TEST(Program, StartUpSettlesByTheKeptConvention) {
    TProgram program;
    // A name of its own, so that no other test's program meets this setting.
    QCoreApplication::setApplicationName("orvane_kept_convention_test");
    const QString key = "Settlement/DefaultConvention";
    QtUserConfig config;
    QFile::remove(config.FilePath("closings.txt"));
    config.SetValue(key, "Cash");
    auto* settle = program.OrvMain().findChild<QLineEdit*>("fSettDate");
    auto* exit = program.OrvMain().findChild<QPushButton*>("fExitBtn");
    ASSERT_TRUE(settle && exit);
    auto expected = [] {
        const QDate today = QDate::currentDate();
        civil::CivilDate d;
        EXPECT_EQ(SettlementDate({today.year(), today.month(), today.day()}, 0,
                                 BusinessCalendar::SifmaUs, {}, d),
                  Status::Ok);
        return QString("%1/%2/%3")
            .arg(d.month, 2, 10, QChar(' '))
            .arg(d.day, 2, 10, QChar(' '))
            .arg(d.year % 100, 2, 10, QChar('0'));
    };
    const QString before = expected();
    QWidget& splash = program.SplashScreen();
    Script script;
    script.steps = {
        {[&] { return splash.isVisible(); },
         [&] { QTest::keyClick(splash.focusWidget(), Qt::Key_Return); }},
        {[&] { return !splash.isVisible(); },
         [&] {
             // (a run across midnight may see either day)
             const QString shown = settle->text().trimmed();
             EXPECT_TRUE(shown == before.trimmed() || shown == expected().trimmed())
                 << shown.toStdString();
             QTest::mouseClick(exit, Qt::LeftButton);
         }},
    };
    EXPECT_EQ(script.Run(program), 0);
    config.SetValue(key, QString());
    QCoreApplication::setApplicationName("Orvane");
}

} // namespace
