// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program as a user at the keyboard drives it, for the tests that
// need programs of their own: two copies saving into one master at once, and
// a program killed right after it recorded a trade.
//
//   orvane_program_driver DATABASE save PREFIX COUNT
//   orvane_program_driver DATABASE trade
//
// save: types COUNT bonds, saving each with Ctrl+S through the Save Security
// dialog under a CUSIP that begins with the two characters of PREFIX, and
// writes "saved <CUSIP>" once the window shows it saved. Exit status 0 when
// every step ran.
// trade: types a bond, adds its ticket to the blotter from the Analysis
// window, writes "recorded <number>" once the ticket says so, and waits to be
// killed.
#include "script.h"

#include <orvane/store/identifier.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <cstdio>

using namespace orvane;

namespace {

void Type(const QString& keys) {
    for (const QChar c : keys)
        QTest::keyClicks(QApplication::focusWidget(), QString(c));
}

void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

std::string Cusip(const std::string& prefix, int n) {
    char first8[16];
    std::snprintf(first8, sizeof first8, "%.2s%06d", prefix.c_str(), n);
    return std::string(first8) + store::CusipCheckDigit(first8);
}

void Say(const QString& line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// The bonds typed and saved, one after the other, then Exit.
void SaveSteps(Script& script, TOrvMain& main, const std::string& prefix, int count) {
    auto* coupon = main.findChild<QLineEdit*>("fCoupon");
    auto* clearAll = main.findChild<QPushButton*>("fClearAllBtn");
    for (int n = 0; n < count; ++n) {
        const QString id = QString::fromStdString(Cusip(prefix, n));
        script.steps.push_back({[coupon] { return KeyboardIn(coupon); },
                                [n] {
                                    Type(QString("%1\t5/15/%2\t").arg(1 + n % 7).arg(30 + n % 20));
                                    Key(Qt::Key_S, Qt::ControlModifier);
                                }});
        script.steps.push_back({[] {
                                    QWidget* modal = QApplication::activeModalWidget();
                                    return modal && modal->objectName() == "SaveSecurity" &&
                                           QApplication::focusWidget() &&
                                           QApplication::focusWidget()->window() == modal;
                                },
                                [id] {
                                    Type(id + "\tDriver\t");
                                    Key(Qt::Key_Return);
                                }});
        script.steps.push_back({[&main, id] {
                                    return QApplication::activeModalWidget() == nullptr &&
                                           main.windowTitle() == "Orvane - " + id;
                                },
                                [clearAll, id] {
                                    Say("saved " + id);
                                    QTest::mouseClick(clearAll, Qt::LeftButton);
                                }});
    }
    script.steps.push_back({[coupon] { return KeyboardIn(coupon); }, [&main] { main.close(); }});
}

// A bond priced, its ticket added to the blotter, then nothing more.
void TradeSteps(Script& script, TOrvMain& main) {
    auto* coupon = main.findChild<QLineEdit*>("fCoupon");
    script.steps.push_back({[coupon] { return KeyboardIn(coupon); },
                            [&main] {
                                Type("5\t11/1/36\t");
                                QTest::mouseClick(main.findChild<QLineEdit*>("fYield"),
                                                  Qt::LeftButton);
                                Type("4.6");
                                Key(Qt::Key_P, Qt::ControlModifier);
                                Key(Qt::Key_F2);
                            }});
    script.steps.push_back({[&main] {
                                QWidget* analysis = main.findChild<QWidget*>("Analysis");
                                return analysis && analysis->isVisible();
                            },
                            [&main] {
                                main.findChild<QTabWidget*>("AnalysisTabs")->setCurrentIndex(3);
                                QTest::mouseClick(main.findChild<QPushButton*>("BlotterAdd"),
                                                  Qt::LeftButton);
                            }});
    script.steps.push_back(
        {[&main] {
             auto* added = main.findChild<QLabel*>("BlotterAdded");
             return added && added->text().startsWith("Trade ");
         },
         [&main] {
             Say("recorded " + main.findChild<QLabel*>("BlotterAdded")->text().section(' ', 1, 1));
         }});
    script.steps.push_back({[] { return false; }, [] {}}); // waits to be killed
}

} // namespace

int main(int argc, char** argv) {
    // The settings and configuration files of Qt's test folders, never the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    const bool trade = argc == 3 && QString(argv[2]) == "trade";
    const bool save = argc == 5 && QString(argv[2]) == "save";
    if (!trade && !save)
        return 2;
    TProgram program(argv[1]);
    TOrvMain& main = program.OrvMain();
    Script script;
    script.steps.push_back(
        {[&] { return program.SplashScreen().isVisible(); },
         [&] { QTest::keyClick(program.SplashScreen().focusWidget(), Qt::Key_Return); }});
    const std::string prefix = save ? argv[3] : "";
    if (save)
        SaveSteps(script, main, prefix, std::atoi(argv[4]));
    else
        TradeSteps(script, main);
    const int code = script.Play(program, 120000);
    if (script.timedOut) {
        // What held it up, for the test's log.
        QWidget* modal = QApplication::activeModalWidget();
        QWidget* focus = QApplication::focusWidget();
        std::fprintf(stderr, "driver %s: stopped at step %zu of %zu; modal %s; keyboard in %s\n",
                     argv[2], script.next, script.steps.size(),
                     modal ? qPrintable(modal->objectName() + " " + modal->windowTitle()) : "none",
                     focus ? qPrintable(focus->objectName()) : "nothing");
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            std::fprintf(stderr, "box: %s\n", qPrintable(box->text()));
    }
    return save && code == 0 && !script.timedOut && script.next == script.steps.size() ? 0 : 1;
}
