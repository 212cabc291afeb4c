// SPDX-License-Identifier: GPL-3.0-or-later
#include "blotter_entry.h"

#include "analysis_text.h"
#include "master_text.h"
#include "orvane/window/orvwin.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orvane {

TBlotterEntry::TBlotterEntry(QWidget* parent, TOrvMain& owner, TicketNow ticket)
    : QWidget(parent), owner_(owner), ticket_(std::move(ticket)) {
    setObjectName("BlotterEntry");
    auto* sideLabel = new QLabel("Si&de:", this);
    side_ = new QComboBox(this);
    side_->setObjectName("BlotterSide");
    side_->setAccessibleName("Side");
    side_->addItems({"Buy", "Sell"});
    sideLabel->setBuddy(side_);
    auto* counterpartyLabel = new QLabel("Co&unterparty:", this);
    counterparty_ = new QLineEdit(this);
    counterparty_->setObjectName("BlotterCounterparty");
    counterparty_->setAccessibleName("Counterparty");
    counterpartyLabel->setBuddy(counterparty_);
    add_ = new QPushButton("Add to &Blotter", this);
    add_->setObjectName("BlotterAdd");
    add_->setAutoDefault(false);
    note_ = new QLabel(this);
    note_->setObjectName("BlotterAdded");
    note_->setWordWrap(true);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(sideLabel, 0, 0);
    grid->addWidget(side_, 0, 1);
    grid->addWidget(counterpartyLabel, 0, 2);
    grid->addWidget(counterparty_, 0, 3);
    grid->addWidget(add_, 0, 4);
    grid->addWidget(note_, 1, 0, 1, 5);
    setTabOrder(side_, counterparty_);
    setTabOrder(counterparty_, add_);
    connect(add_, &QPushButton::clicked, this, &TBlotterEntry::AddClick);
}

void TBlotterEntry::AddClick() {
    std::optional<store::TradeRecord> t = ticket_();
    if (!t) {
        note_->setText("Nothing recorded: the ticket has no price to trade at.");
        return;
    }
    t->side = side_->currentIndex() == 1 ? store::Side::Sell : store::Side::Buy;
    t->counterparty = counterparty_->text().trimmed().toStdString();
    const std::int64_t number = owner_.AddTrade(*t);
    if (number == 0) {
        note_->setText("Nothing recorded.");
        return;
    }
    const QString what = t->security.empty() ? Words(t->description) : Words(t->security);
    note_->setText(QString("Trade %1 recorded: %2 %3 of %4 at %5 for settlement on %6.")
                       .arg(number)
                       .arg(t->side == store::Side::Buy ? "bought" : "sold", MoneyText(t->face),
                            what, Words(store::ShortestText(t->price)), FullDate(t->settlement)));
}

} // namespace orvane
