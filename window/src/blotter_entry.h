// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "orvane/store/records.h"

#include <QWidget>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The ticket's way onto the blotter: the side, a counterparty and "Add to
// Blotter", which records the trade as the ticket shows it, and a line that
// says what was recorded.
namespace orvane {

class TOrvMain;

class TBlotterEntry : public QWidget {
    Q_OBJECT
public:
    // `ticket`: the trade as the ticket shows it now (face, price, the
    // money, the trade and settlement dates, the convention), or none when
    // it has no price to trade at.
    using TicketNow = std::function<std::optional<store::TradeRecord>()>;
    TBlotterEntry(QWidget* parent, TOrvMain& owner, TicketNow ticket);

    QComboBox* Side() const { return side_; }
    QLineEdit* Counterparty() const { return counterparty_; }
    QPushButton* Add() const { return add_; }

private:
    void AddClick();

    TOrvMain& owner_;
    TicketNow ticket_;
    QComboBox* side_;
    QLineEdit* counterparty_;
    QPushButton* add_;
    QLabel* note_;
};

} // namespace orvane
