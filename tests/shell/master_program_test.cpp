// SPDX-License-Identifier: GPL-3.0-or-later
// The security master in the whole program, with its real dialogs: where
// the file is, the Save Security dialog, a bond saved and found again after
// the program is closed and started anew, and a damaged file named in a box
// and left as it was.
#include "dialog_driver.h"
#include "masterdialogs.h"
#include "masterpath.h"
#include "script.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace orvane;

namespace {

TEST(MasterPath, CommandLineThenEnvironmentThenDataFolder) {
    struct Case {
        QStringList arguments;
        std::vector<std::pair<const char*, const char*>> environment;
        const char* path;
        const char* error;
    } cases[] = {
        {{"orvane"}, {{"HOME", "/home/desk"}}, "/home/desk/.local/share/Orvane/orvane.db", ""},
        {{"orvane"},
         {{"HOME", "/home/desk"}, {"XDG_DATA_HOME", "/data"}},
         "/data/Orvane/orvane.db",
         ""},
        // A relative data home is no data home.
        {{"orvane"},
         {{"HOME", "/home/desk"}, {"XDG_DATA_HOME", "data"}},
         "/home/desk/.local/share/Orvane/orvane.db",
         ""},
        {{"orvane"},
         {{"HOME", "/home/desk"}, {"ORVANE_DATABASE", "/desk/master.db"}},
         "/desk/master.db",
         ""},
        {{"orvane", "--database", "today.db"},
         {{"ORVANE_DATABASE", "/desk/master.db"}},
         "today.db",
         ""},
        {{"orvane", "--database=/x/y.db"}, {}, "/x/y.db", ""},
        {{"orvane", "--database"}, {}, "", "--database needs the path of the database file."},
        {{"orvane", "--database="}, {}, "", "--database needs the path of the database file."},
    };
    for (const Case& c : cases) {
        QProcessEnvironment env;
        for (const auto& [name, value] : c.environment)
            env.insert(name, value);
        const MasterPlace place = FindMasterPath(c.arguments, env);
        EXPECT_EQ(place.path.toStdString(), c.path) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(place.error.toStdString(), c.error);
    }
}

// A wrong check digit keeps the dialog open and names the right one; the
// identifier comes back in upper case.
TEST(SaveSecurityDialog, RefusesAWrongCheckDigit) {
    TSaveSecurity dialog;
    dialog.SetFields({"", "", "Municipal 5.000% 11/1/2036", ""});
    auto* id = dialog.findChild<QLineEdit*>("SaveSecurityId");
    auto* issuer = dialog.findChild<QLineEdit*>("SaveSecurityIssuer");
    auto* problem = dialog.findChild<QLabel*>("SaveSecurityProblem");
    ASSERT_TRUE(id && issuer && problem);
    const int result = ExecDriven(dialog, [&] {
        EXPECT_EQ(dialog.focusWidget(), id);
        QTest::keyClicks(id, "037833109");
        QTest::keyClick(id, Qt::Key_Tab);
        QTest::keyClicks(dialog.focusWidget(), "Apple Inc.");
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(problem->text(), "The check digit of 037833109 should be 0");
        EXPECT_EQ(dialog.focusWidget(), id);
        QTest::keyClicks(id, "us0378331005");
        QTest::keyClick(id, Qt::Key_Return);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    const MasterDialogs::SaveAs fields = dialog.Fields();
    EXPECT_EQ(fields.id, "US0378331005");
    EXPECT_EQ(fields.issuer, "Apple Inc.");
    EXPECT_EQ(fields.description, "Municipal 5.000% 11/1/2036");
}

// Each key to the control that has the keyboard when it is pressed.
void Type(const QString& keys) {
    for (const QChar c : keys)
        QTest::keyClicks(QApplication::focusWidget(), QString(c));
}
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// The first step of every run: the splash let go.
Script::Step PastTheSplash(TProgram& program) {
    return {[&program] { return program.SplashScreen().isVisible(); },
            [&program] { QTest::keyClick(program.SplashScreen().focusWidget(), Qt::Key_Return); }};
}

// Saved through the real dialog, the program ended and started again on the
// same file, the bond found by three letters of its issuer and loaded.
TEST(MasterProgram, SavedThenFoundAfterARestart) {
    QTemporaryDir dir;
    const QString path = dir.filePath("orvane.db");
    QString coupon, maturity, call, callPrice, yield, price;
    {
        TProgram program(path);
        TOrvMain& main = program.OrvMain();
        auto* fCoupon = main.findChild<QLineEdit*>("fCoupon");
        Script script;
        script.steps = {
            PastTheSplash(program),
            {[&] { return KeyboardIn(fCoupon); },
             [&] {
                 Type("5\t11/1/36\t");
                 QTest::mouseClick(main.findChild<QLineEdit*>("fCallDate"), Qt::LeftButton);
                 Type("11/1/31\t102\t");
                 QTest::mouseClick(main.findChild<QLineEdit*>("fYield"), Qt::LeftButton);
                 Type("4.6");
                 Press(Qt::Key_P, Qt::ControlModifier);
                 Press(Qt::Key_S, Qt::ControlModifier); // the dialog's own loop runs in here
             }},
            {[&] {
                 QWidget* modal = QApplication::activeModalWidget();
                 return modal && modal->objectName() == "SaveSecurity" &&
                        QApplication::focusWidget() &&
                        QApplication::focusWidget()->window() == modal;
             },
             [&] {
                 Type("13063ahv9\tState of California\t");
                 Press(Qt::Key_Return);
             }},
            {[&] { return main.windowTitle() == "Orvane - 13063AHV9"; },
             [&] {
                 for (auto [name, text] : {std::pair{"fCoupon", &coupon},
                                           {"fMatDate", &maturity},
                                           {"fCallDate", &call},
                                           {"fCallPx", &callPrice},
                                           {"fYield", &yield},
                                           {"fPrice", &price}})
                     *text = main.findChild<QLineEdit*>(name)->text();
                 QTest::mouseClick(main.findChild<QPushButton*>("fExitBtn"), Qt::LeftButton);
             }},
        };
        EXPECT_EQ(script.Run(program), 0);
    }
    EXPECT_EQ(price.trimmed().isEmpty(), false);
    {
        TProgram program(path);
        TOrvMain& main = program.OrvMain();
        QWidget* finder = nullptr;
        Script script;
        script.steps = {
            PastTheSplash(program),
            {[&] { return !program.SplashScreen().isVisible() && main.isActiveWindow(); },
             [&] { Press(Qt::Key_O, Qt::ControlModifier); }},
            {[&] {
                 finder = TopLevel("Finder");
                 return finder && QApplication::activeWindow() == finder &&
                        QApplication::focusWidget() &&
                        QApplication::focusWidget()->objectName() == "FinderWords";
             },
             [&] {
                 Type("cal");
                 Press(Qt::Key_Return);
             }},
            {[&] { return !finder->isVisible() && QApplication::activeWindow() == &main; },
             [&] {
                 EXPECT_EQ(main.findChild<QLineEdit*>("fCoupon")->text(), coupon);
                 EXPECT_EQ(main.findChild<QLineEdit*>("fMatDate")->text(), maturity);
                 EXPECT_EQ(main.findChild<QLineEdit*>("fCallDate")->text(), call);
                 EXPECT_EQ(main.findChild<QLineEdit*>("fCallPx")->text(), callPrice);
                 EXPECT_EQ(main.findChild<QLineEdit*>("fYield")->text(), yield);
                 EXPECT_EQ(main.findChild<QLineEdit*>("fPrice")->text(), price);
                 EXPECT_EQ(main.windowTitle(), "Orvane - 13063AHV9");
                 main.close();
             }},
        };
        EXPECT_EQ(script.Run(program), 0);
    }
}

// A damaged file: the box names it after the greeting, the program runs
// without the master, and the file keeps every byte.
TEST(MasterProgram, DamagedFileNamedInABoxAndLeftAsItWas) {
    QTemporaryDir dir;
    const QString path = dir.filePath("orvane.db");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("SQLite format 3") + QByteArray(1, '\0') + QByteArray(4000, 'x'));
    }
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray was = before.readAll();
    before.close();
    TProgram program(path);
    EXPECT_FALSE(program.Master().Available());
    Script script;
    script.steps = {
        PastTheSplash(program),
        {[&] {
             auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
             return box != nullptr;
         },
         [&] {
             auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
             EXPECT_TRUE(box->text().contains(path)) << box->text().toStdString();
             EXPECT_TRUE(box->text().endsWith("Orvane runs without the security master: nothing "
                                              "can be saved or found."));
             QTest::keyClick(box, Qt::Key_Return);
         }},
        {[&] { return QApplication::activeModalWidget() == nullptr; },
         [&] { program.OrvMain().close(); }},
    };
    EXPECT_EQ(script.Run(program), 0);
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), was);
}

// Two copies of the program at once, each saving its own bonds through the
// Save Security dialog: every bond each one saved is in the master.
TEST(MasterProgram, TwoCopiesSavingAtOnceBothKeepTheirRows) {
    QTemporaryDir dir;
    const QString path = dir.filePath("orvane.db");
    QProcess a, b;
    for (QProcess* p : {&a, &b}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }
    a.start(ORVANE_PROGRAM_DRIVER, {path, "save", "AA", "12"});
    b.start(ORVANE_PROGRAM_DRIVER, {path, "save", "BB", "12"});
    // Generous: a guard against a hang, not a measure of speed.
    ASSERT_TRUE(a.waitForFinished(300000));
    ASSERT_TRUE(b.waitForFinished(300000));
    EXPECT_EQ(a.exitCode(), 0);
    EXPECT_EQ(b.exitCode(), 0);
    QStringList saved;
    for (QProcess* p : {&a, &b})
        for (const QString& line : QString(p->readAllStandardOutput()).split('\n'))
            if (line.startsWith("saved "))
                saved << line.mid(6);
    EXPECT_EQ(saved.size(), 24);
    store::Opened opened = store::Database::Open(path.toStdString());
    ASSERT_TRUE(opened.outcome.ok()) << opened.outcome.message;
    const auto listed = opened.database->List();
    ASSERT_TRUE(listed.outcome.ok());
    QStringList kept;
    for (const store::SecuritySummary& s : listed.value)
        kept << QString::fromStdString(s.id);
    saved.sort();
    EXPECT_EQ(kept, saved);
}

// The program killed (SIGKILL) right after the ticket said the trade was
// recorded: the trade is on the blotter when the file is opened again.
TEST(MasterProgram, TradeOnTheBlotterSurvivesAKill) {
    QTemporaryDir dir;
    const QString path = dir.filePath("orvane.db");
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(ORVANE_PROGRAM_DRIVER, {path, "trade"});
    QString said;
    // Generous: a guard against a hang, not a measure of speed.
    while (!said.contains('\n') && p.waitForReadyRead(120000))
        said += p.readAllStandardOutput();
    p.kill(); // SIGKILL: no handler runs, nothing is closed
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitStatus(), QProcess::CrashExit);
    ASSERT_TRUE(said.startsWith("recorded ")) << said.toStdString();
    const std::int64_t number = said.mid(9).trimmed().toLongLong();
    EXPECT_GT(number, 0);

    store::Opened opened = store::Database::Open(path.toStdString());
    ASSERT_TRUE(opened.outcome.ok()) << opened.outcome.message;
    const QDate today = QDate::currentDate();
    std::vector<store::TradeRecord> trades;
    // (a run across midnight may have traded yesterday)
    for (const QDate d : {today, today.addDays(-1)}) {
        const auto day = opened.database->Trades(civil::ToNumber({d.year(), d.month(), d.day()}));
        ASSERT_TRUE(day.outcome.ok());
        trades.insert(trades.end(), day.value.begin(), day.value.end());
    }
    ASSERT_EQ(trades.size(), 1u);
    EXPECT_EQ(trades[0].number, number);
    EXPECT_EQ(trades[0].face, 1000000);
    EXPECT_EQ(trades[0].description, "Municipal 5.000% 11/1/2036");
}

} // namespace
