// SPDX-License-Identifier: GPL-3.0-or-later
// The security master and the Analysis window: a bond saved with the calls
// added beside the main window's (each with its kind) and its Security Terms
// comes back with all of them; the ticket's Add to Blotter records the trade
// as the ticket shows it.
#include "analysis_fixture.h"

#include <QComboBox>
#include <QTemporaryDir>

namespace orvane::test {
namespace {

// Dollars and cents with thousands separators, as the ticket writes them.
QString MoneyLike(double x) {
    QString digits = QString::number(x, 'f', 2);
    for (qsizetype at = digits.indexOf('.') - 3; at > 0; at -= 3)
        digits.insert(at, ',');
    return digits;
}

class MasterDeskTest : public AnalysisTest {
protected:
    void SetUp() override {
        clock.today = QDate(2026, 12, 24); // settles Monday 12/28/26
        file_ = std::make_unique<MasterFile>(MasterFile::Open(dir_.filePath("orvane.db")));
        master = file_.get();
    }
    void TearDown() override {
        AnalysisTest::TearDown();
        file_.reset();
    }
    void Restart() {
        Stop();
        file_ = std::make_unique<MasterFile>(MasterFile::Open(dir_.filePath("orvane.db")));
        master = file_.get();
        Start();
    }
    store::Database& Db() { return *file_->database; }
    // What the Analysis window shows of the bond's terms: the call schedule's
    // rows and the Security Terms' choices and dates.
    QStringList Shown() {
        QStringList shown;
        for (int r = 0; r < Calls()->rowCount(); ++r)
            shown << Row(r).join(" | ");
        for (const char* c : {"AnalysisTermsFrequency", "AnalysisTermsBasis"})
            shown << In<QComboBox>(c)->currentText();
        for (const char* e :
             {"AnalysisTermsDated", "AnalysisTermsFirstCoupon", "AnalysisTermsLastCoupon"})
            shown << In<QLineEdit>(e)->text();
        return shown;
    }
    void Choose(const char* combo, int item) {
        auto* c = Reach<QComboBox>(combo);
        ASSERT_TRUE(c);
        c->setCurrentIndex(item);
    }
    // Ctrl+O, the words, Enter: the main window has the keyboard again.
    void Load(const QString& words) {
        BackToMain();
        Keys("^O");
        QWidget* finder = Win().findChild<QWidget*>("Finder");
        ASSERT_TRUE(finder);
        ASSERT_TRUE(QTest::qWaitFor([finder] { return QApplication::activeWindow() == finder; }));
        Keys(words + "{Enter}");
        BackToMain();
    }

    QTemporaryDir dir_;
    std::unique_ptr<MasterFile> file_;
};

// A callable bond with an odd first period and calls of three kinds: the
// master keeps every term, and the bond loads with every term it had.
TEST_F(MasterDeskTest, CallsAndSecurityTermsSavedAndLoaded) {
    Start();
    Enter({{"fCoupon", "4.75{Tab}"},
           {"fMatDate", "6/15/36{Tab}"},
           {"fCallDate", "6/15/31{Tab}"},
           {"fCallPx", "102{Tab}"},
           {"fYield", "4.6^P"}});
    PressF2();
    Choose("AnalysisCallKind", 1); // in part
    AddCall("6/15/33", "101");
    Choose("AnalysisCallKind", 2); // sinking fund
    AddCall("6/15/34", "100");
    AnalysisDate("AnalysisTermsDated", "10/15/26");
    AnalysisDate("AnalysisTermsFirstCoupon", "6/15/27");
    Choose("AnalysisTermsBasis", static_cast<int>(Basis::ActualActual));
    const QStringList before = Shown();
    ASSERT_EQ(Calls()->rowCount(), 4); // the main window's call, two added, the maturity

    BackToMain();
    questions.ExpectSaveAs({"13063AHV9", "State of California", "CA GO 4.75% 2036", ""});
    Keys("^S");
    const store::SecurityRecord r = Db().Find("13063AHV9").value;
    const std::vector<store::CallEntry> calls = {{20310615, 102, store::CallKind::InWhole},
                                                 {20330615, 101, store::CallKind::InPart},
                                                 {20340615, 100, store::CallKind::SinkingFund}};
    EXPECT_EQ(r.calls, calls);
    EXPECT_EQ(r.frequency, 2);
    EXPECT_EQ(r.basis, Basis::ActualActual);
    EXPECT_EQ(r.dated, 20261015);
    EXPECT_EQ(r.firstCoupon, 20270615);
    EXPECT_EQ(r.lastCoupon, 0);

    Restart();
    Load("cal");
    EXPECT_EQ(Text("fCallDate"), DateText("06/15/31"));
    EXPECT_EQ(Text("fCallPx"), Pct("102.000"));
    PressF2();
    EXPECT_EQ(Shown(), before);
}

// A bond from a file: a first call in whole goes to the main window, the
// others (and any call of another kind) to the Analysis window; the terms
// as the file gives them.
TEST_F(MasterDeskTest, FileBondSpreadsItsCalls) {
    store::SecurityRecord r;
    r.id = "912810QT8";
    r.mode = "Corporate";
    r.coupon = 3.125;
    r.maturity = 20411115;
    r.frequency = 4;
    r.yield = 4.5;
    r.calls = {{20361115, 100.5, store::CallKind::InWhole},
               {20381115, 100, store::CallKind::Extraordinary}};
    store::SecurityRecord s = r;
    s.id = "13063AHV9";
    s.frequency = 2;
    s.calls = {{20361115, 101, store::CallKind::InPart}};
    const store::SecurityRecord both[] = {r, s};
    ASSERT_TRUE(Db().SaveAll(both).outcome.ok());
    Start();
    Load("912810QT8");
    EXPECT_EQ(Text("fCallDate"), "    11/15/2036");
    EXPECT_EQ(Text("fCallPx"), Pct("100.500"));
    PressF2();
    ASSERT_EQ(Calls()->rowCount(), 3); // the main window's call, the one added, the maturity
    EXPECT_EQ(Row(1).mid(0, 3), QStringList({"Extraordinary", "11/15/2038", "100.000"}));
    EXPECT_EQ(In<QComboBox>("AnalysisTermsFrequency")->currentText(), "Quarterly");

    Load("13063AHV9");
    EXPECT_EQ(Text("fCallDate"), "");
    ASSERT_EQ(Calls()->rowCount(), 2);
    EXPECT_EQ(Row(0).mid(0, 3), QStringList({"In part", "11/15/2036", "101.000"}));
    EXPECT_EQ(In<QComboBox>("AnalysisTermsFrequency")->currentText(), "Semiannual");
}

// Add to Blotter records the ticket as it shows it, traded today for the
// main window's settlement by the convention that gives it.
TEST_F(MasterDeskTest, AddToBlotterRecordsTheTicket) {
    Start();
    Enter({{"fCoupon", "5{Tab}"}, {"fMatDate", "11/1/36{Tab}"}, {"fYield", "4.6^P"}});
    questions.ExpectSaveAs({"13063AHV9", "State of California", "CA GO 5% 2036", ""});
    Keys("^S");
    PressF2();
    Choose("BlotterSide", 1);
    auto* counterparty = Reach<QLineEdit>("BlotterCounterparty");
    QTest::keyClicks(counterparty, "Dealer, Inc.");
    ClickIn("BlotterAdd");
    const auto day = Db().Trades(20261224);
    ASSERT_EQ(day.value.size(), 1u);
    const store::TradeRecord& t = day.value[0];
    EXPECT_EQ(t.security, "13063AHV9");
    EXPECT_EQ(t.description, "CA GO 5% 2036");
    EXPECT_EQ(t.side, store::Side::Sell);
    EXPECT_EQ(t.settlement, 20261228);
    EXPECT_EQ(t.convention, "Classic (3 days)");
    EXPECT_EQ(t.counterparty, "Dealer, Inc.");
    EXPECT_EQ(t.face, 1000000);
    EXPECT_EQ(t.yield, 4.6);
    EXPECT_EQ(QString::number(t.price, 'f', 3), LabelText("AnalysisTicketPrice"));
    EXPECT_EQ(MoneyLike(t.principal), LabelText("AnalysisPrincipal"));
    EXPECT_EQ(MoneyLike(t.accrued), LabelText("AnalysisTicketAccrued"));
    EXPECT_EQ(MoneyLike(t.total), LabelText("AnalysisTotal"));
    EXPECT_EQ(LabelText("BlotterAdded"),
              QString("Trade %1 recorded: sold 1,000,000.00 of 13063AHV9 at %2 for settlement "
                      "on 12/28/2026.")
                  .arg(t.number)
                  .arg(LabelText("AnalysisTicketPrice")));
}

} // namespace
} // namespace orvane::test
