// SPDX-License-Identifier: GPL-3.0-or-later
// The blotter (Ctrl+B): the trades of a day from the master, sortable, with
// totals by security and side, and the day as CSV.
#include "fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace orvane::test {
namespace {

class BlotterTest : public WindowTest {
protected:
    void SetUp() override {
        clock.today = QDate(2026, 12, 28);
        file_ = std::make_unique<MasterFile>(MasterFile::Open(dir_.filePath("orvane.db")));
        master = file_.get();
    }
    void Add(const char* id, store::Side side, double face, double price, double accrued,
             std::int32_t day = 20261228) {
        store::TradeRecord t;
        t.security = id;
        t.description = id;
        t.side = side;
        t.tradeDate = day;
        t.settlement = day + 1;
        t.face = face;
        t.price = price;
        t.principal = face * price / 100;
        t.accrued = accrued;
        t.total = t.principal + accrued;
        t.convention = "T+1";
        ASSERT_TRUE(file_->database->AddTrade(t).outcome.ok());
    }
    QTableWidget* Table(const char* name) { return Win().findChild<QTableWidget*>(name); }
    QString Cell(const char* table, int row, int col) {
        const QTableWidgetItem* item = Table(table)->item(row, col);
        return item ? item->text() : QString();
    }
    QWidget* OpenBlotter() {
        Keys("^B");
        QWidget* b = Win().findChild<QWidget*>("Blotter");
        EXPECT_TRUE(b && QTest::qWaitFor([b] { return QApplication::activeWindow() == b; }));
        return b;
    }

    QTemporaryDir dir_;
    std::unique_ptr<MasterFile> file_;
};

TEST_F(BlotterTest, TheDaysTradesWithTotals) {
    Add("912810QT8", store::Side::Sell, 1000000, 88.5, 1200.25);
    Add("13063AHV9", store::Side::Buy, 250000, 101.125, 3125);
    Add("912810QT8", store::Side::Sell, 2000000, 88.25, 2400.5);
    Add("912810QT8", store::Side::Buy, 500000, 88.75, 600.13);
    Add("13063AHV9", store::Side::Buy, 100000, 101, 0, 20261229);
    Start();
    QWidget* blotter = OpenBlotter();
    EXPECT_EQ(FocusedName(), "BlotterDate");
    QTableWidget* trades = Table("BlotterTrades");
    ASSERT_EQ(trades->rowCount(), 4);
    EXPECT_EQ(Cell("BlotterTrades", 0, 2), "912810QT8");
    EXPECT_EQ(Cell("BlotterTrades", 0, 4), "Sell");
    EXPECT_EQ(Cell("BlotterTrades", 0, 5), "1,000,000.00");
    EXPECT_EQ(Cell("BlotterTrades", 0, 9), "885,000.00");
    EXPECT_EQ(Cell("BlotterTrades", 0, 10), "886,200.25");
    EXPECT_EQ(Cell("BlotterTrades", 0, 11), "12/29/2026");

    // Sorted by face, the largest first: by the figure, not the text.
    trades->sortItems(5, Qt::DescendingOrder);
    EXPECT_EQ(Cell("BlotterTrades", 0, 5), "2,000,000.00");
    EXPECT_EQ(Cell("BlotterTrades", 3, 5), "250,000.00");

    ASSERT_EQ(Table("BlotterTotals")->rowCount(), 3);
    const std::vector<std::vector<QString>> totals = {
        {"912810QT8", "Buy", "1", "500,000.00", "443,750.00", "600.13", "444,350.13"},
        {"912810QT8", "Sell", "2", "3,000,000.00", "2,650,000.00", "3,600.75", "2,653,600.75"},
        {"13063AHV9", "Buy", "1", "250,000.00", "252,812.50", "3,125.00", "255,937.50"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 7; ++c)
            EXPECT_EQ(Cell("BlotterTotals", r, c), totals[r][c]) << r << ", " << c;
    EXPECT_EQ(Win().findChild<QLabel*>("BlotterNote")->text(), "4 trades on 12/28/2026.");

    // Another day by its date.
    Win().findChild<QDateEdit*>("BlotterDate")->setDate(QDate(2026, 12, 29));
    EXPECT_EQ(trades->rowCount(), 1);
    Win().findChild<QDateEdit*>("BlotterDate")->setDate(QDate(2026, 12, 30));
    EXPECT_EQ(trades->rowCount(), 0);
    EXPECT_EQ(Win().findChild<QLabel*>("BlotterNote")->text(), "No trades on 12/30/2026.");
    EXPECT_LE(blotter->frameGeometry().width(), 1280);
    EXPECT_LE(blotter->frameGeometry().height(), 720);
    // Every control a Tab reaches has a name for screen readers.
    for (QWidget* w : blotter->findChildren<QWidget*>()) {
        if (w->focusPolicy() == Qt::NoFocus || !w->isVisible() || w->parentWidget() != blotter)
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        ASSERT_TRUE(a);
        EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << w->objectName().toStdString();
    }
    Keys("{Esc}");
    EXPECT_FALSE(blotter->isVisible());
}

TEST_F(BlotterTest, ExportsTheDay) {
    Add("13063AHV9", store::Side::Buy, 250000, 101.125, 3125);
    Start();
    OpenBlotter();
    const QString out = dir_.filePath("blotter.csv");
    questions.ExpectFile(out);
    Click("BlotterExport");
    EXPECT_EQ(Win().findChild<QLabel*>("BlotterNote")->text(), "Exported 1 trades to " + out + ".");
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString(f.readAll()).split('\n');
    EXPECT_EQ(lines[0], "number,trade_date,settlement,security,description,side,face,price,"
                        "yield,accrued,principal,total,convention,counterparty,entered");
    EXPECT_TRUE(lines[1].startsWith("1,2026-12-28,2026-12-29,13063AHV9,13063AHV9,buy,250000.00,"
                                    "101.125,,3125.00,252812.50,255937.50,T+1,,"))
        << lines[1].toStdString();
}

// A trade goes under the master's identifier while the bond on screen is
// the one saved; a bond not in the master, or changed since, under its
// description alone.
TEST_F(BlotterTest, TradeUnderTheBondsIdentifier) {
    Start();
    Into("fCoupon", "5{Tab}");
    Into("fMatDate", "11/1/36{Tab}");
    store::TradeRecord t;
    t.description = "(the ticket's words)";
    t.tradeDate = 20261228;
    t.settlement = 20261229;
    t.face = 100000;
    t.price = 101;
    t.principal = 101000;
    t.total = 101000;
    std::int64_t first = Win().AddTrade(t);
    EXPECT_GT(first, 0);

    questions.ExpectSaveAs({"13063AHV9", "State of California", "CA GO 5% 2036", ""});
    Keys("^S");
    const std::int64_t second = Win().AddTrade(t);
    Into("fCoupon", "5.25{Tab}");
    const std::int64_t third = Win().AddTrade(t);

    const auto day = file_->database->Trades(20261228);
    ASSERT_EQ(day.value.size(), 3u);
    EXPECT_EQ(day.value[0].number, first);
    EXPECT_EQ(day.value[0].security, "");
    EXPECT_EQ(day.value[0].description, "Municipal 5.000% 11/1/2036");
    EXPECT_EQ(day.value[1].number, second);
    EXPECT_EQ(day.value[1].security, "13063AHV9");
    EXPECT_EQ(day.value[1].description, "CA GO 5% 2036");
    EXPECT_EQ(day.value[2].number, third);
    EXPECT_EQ(day.value[2].security, "");
    EXPECT_EQ(day.value[2].description, "Municipal 5.250% 11/1/2036");
}

} // namespace
} // namespace orvane::test
