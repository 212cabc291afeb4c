// SPDX-License-Identifier: GPL-3.0-or-later
#include "blotter.h"

#include "analysis_text.h"
#include "master_text.h"
#include "orvane/store/csv.h"
#include "orvane/store/finder.h"
#include "orvane/window/master.h"
#include "orvane/window/orvwin.h"

#include <QDateEdit>
#include <QDir>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace orvane {

namespace {

// A cell that sorts by its figure, not its text.
class FigureItem : public QTableWidgetItem {
public:
    FigureItem(const QString& text, double figure) : QTableWidgetItem(text) {
        setData(Qt::UserRole, figure);
        setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    bool operator<(const QTableWidgetItem& other) const override {
        return data(Qt::UserRole).toDouble() < other.data(Qt::UserRole).toDouble();
    }
};

QTableWidget* Table(QWidget* parent, const char* name, const QString& accessible,
                    const QStringList& heads) {
    auto* t = new QTableWidget(0, static_cast<int>(heads.size()), parent);
    t->setObjectName(name);
    t->setAccessibleName(accessible);
    t->setHorizontalHeaderLabels(heads);
    t->verticalHeader()->hide();
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setTabKeyNavigation(false);
    return t;
}

} // namespace

TBlotter::TBlotter(TOrvMain& owner) : QWidget(&owner, Qt::Window), owner_(owner) {
    setObjectName("Blotter");
    setWindowTitle("Blotter");
    setAccessibleName("Blotter");

    auto* dateLabel = new QLabel("Trade &date:", this);
    date_ = new QDateEdit(this);
    date_->setObjectName("BlotterDate");
    date_->setAccessibleName("Trade date");
    date_->setDisplayFormat("MM/dd/yyyy");
    date_->setCalendarPopup(true);
    date_->setDate(owner.Today());
    dateLabel->setBuddy(date_);
    connect(date_, &QDateEdit::dateChanged, this, [this] { Reload(); });

    trades_ = Table(this, "BlotterTrades", "Trades",
                    {"No.", "Entered", "Security", "Description", "Side", "Face", "Price", "Yield",
                     "Accrued", "Principal", "Total", "Settlement", "Convention", "Counterparty"});
    trades_->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    trades_->setSortingEnabled(true);
    totals_ = Table(this, "BlotterTotals", "Totals by security and side",
                    {"Security", "Side", "Trades", "Face", "Principal", "Accrued", "Total"});
    note_ = new QLabel(this);
    note_->setObjectName("BlotterNote");
    note_->setWordWrap(true);

    export_ = new QPushButton("E&xport CSV...", this);
    export_->setObjectName("BlotterExport");
    close_ = new QPushButton("Close", this);
    close_->setObjectName("BlotterClose");
    for (QPushButton* b : {export_, close_})
        b->setAutoDefault(false);
    connect(export_, &QPushButton::clicked, this, &TBlotter::ExportClick);
    connect(close_, &QPushButton::clicked, this, [this] { HandBack(*this, owner_); });

    auto* top = new QHBoxLayout;
    top->addWidget(dateLabel);
    top->addWidget(date_);
    top->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(export_);
    buttons->addStretch();
    buttons->addWidget(close_);
    auto* totalsLabel = new QLabel("&Totals by security and side:", this);
    totalsLabel->setBuddy(totals_);
    auto* tradesLabel = new QLabel("T&rades:", this);
    tradesLabel->setBuddy(trades_);
    auto* v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addWidget(tradesLabel);
    v->addWidget(trades_, 3);
    v->addWidget(totalsLabel);
    v->addWidget(totals_, 2);
    v->addWidget(note_);
    v->addLayout(buttons);
    resize(1000, 520);

    connect(&owner, &TOrvMain::TradeRecorded, this, [this] {
        if (isVisible())
            Reload();
    });
}

void TBlotter::Open() {
    Reload();
    ShowWithKeyboard(*this, owner_);
    date_->setFocus(Qt::OtherFocusReason);
}

std::int32_t TBlotter::Day() const {
    const QDate d = date_->date();
    return civil::ToNumber({d.year(), d.month(), d.day()});
}

void TBlotter::Reload() {
    shown_.clear();
    note_->clear();
    MasterFile* master = owner_.Master();
    if (master && master->Available()) {
        store::Result<std::vector<store::TradeRecord>> day = master->database->Trades(Day());
        if (day.outcome.ok())
            shown_ = std::move(day.value);
        else
            note_->setText(Words(day.outcome.message));
    }
    trades_->setSortingEnabled(false);
    trades_->setRowCount(0);
    trades_->setRowCount(static_cast<int>(shown_.size()));
    for (int i = 0; i < static_cast<int>(shown_.size()); ++i) {
        const store::TradeRecord& t = shown_[static_cast<std::size_t>(i)];
        const QString entered = Words(t.entered).mid(11, 8); // the time of day, UTC
        QTableWidgetItem* cells[] = {
            new FigureItem(QString::number(t.number), static_cast<double>(t.number)),
            new QTableWidgetItem(entered),
            new QTableWidgetItem(Words(t.security)),
            new QTableWidgetItem(Words(t.description)),
            new QTableWidgetItem(t.side == store::Side::Buy ? "Buy" : "Sell"),
            new FigureItem(MoneyText(t.face), t.face),
            new FigureItem(FigureText(t.price, 6), t.price),
            t.yield ? new FigureItem(PercentText(*t.yield, 6), *t.yield)
                    : new FigureItem(QString(), -1e300),
            new FigureItem(MoneyText(t.accrued), t.accrued),
            new FigureItem(MoneyText(t.principal), t.principal),
            new FigureItem(MoneyText(t.total), t.total),
            new QTableWidgetItem(FullDate(t.settlement)),
            new QTableWidgetItem(Words(t.convention)),
            new QTableWidgetItem(Words(t.counterparty))};
        for (int col = 0; col < static_cast<int>(std::size(cells)); ++col)
            trades_->setItem(i, col, cells[col]);
    }
    trades_->setSortingEnabled(true);
    trades_->resizeColumnsToContents();

    const std::vector<store::TradeTotal> totals = store::Totals(shown_);
    totals_->setRowCount(static_cast<int>(totals.size()));
    for (int i = 0; i < static_cast<int>(totals.size()); ++i) {
        const store::TradeTotal& t = totals[static_cast<std::size_t>(i)];
        QTableWidgetItem* cells[] = {
            new QTableWidgetItem(Words(t.security)),
            new QTableWidgetItem(t.side == store::Side::Buy ? "Buy" : "Sell"),
            new FigureItem(QString::number(t.trades), t.trades),
            new FigureItem(MoneyText(t.face), t.face),
            new FigureItem(MoneyText(t.principal), t.principal),
            new FigureItem(MoneyText(t.accrued), t.accrued),
            new FigureItem(MoneyText(t.total), t.total)};
        for (int col = 0; col < static_cast<int>(std::size(cells)); ++col)
            totals_->setItem(i, col, cells[col]);
    }
    totals_->resizeColumnsToContents();
    if (note_->text().isEmpty())
        note_->setText(shown_.empty()
                           ? QString("No trades on %1.").arg(FullDate(Day()))
                           : QString("%1 trades on %2.").arg(shown_.size()).arg(FullDate(Day())));
    export_->setEnabled(!shown_.empty());
}

void TBlotter::ExportClick() {
    MasterDialogs* ask = owner_.MasterQuestions();
    if (!ask || shown_.empty())
        return;
    const QDate d = date_->date();
    const QString path =
        ask->ChooseCsv(MasterDialogs::FileUse::Export, "Export the Blotter",
                       QDir::homePath() + "/blotter-" + d.toString("yyyy-MM-dd") + ".csv");
    if (path.isEmpty())
        return;
    const store::Outcome written =
        store::WriteWholeFile(path.toStdString(), store::TradesCsv(shown_));
    note_->setText(written.ok() ? QString("Exported %1 trades to %2.").arg(shown_.size()).arg(path)
                                : Words(written.message));
}

void TBlotter::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        HandBack(*this, owner_);
        return;
    }
    QWidget::keyPressEvent(e);
}

} // namespace orvane
