// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "orvane/store/records.h"

#include <QWidget>
#include <vector>

class QDateEdit;
class QLabel;
class QPushButton;
class QTableWidget;

// The blotter (Ctrl+B): the trades of one trade date, today's to start with,
// sortable by any column, the totals of face and money by security and side
// below them, and the day as CSV.
namespace orvane {

class TOrvMain;

class TBlotter : public QWidget {
    Q_OBJECT
public:
    explicit TBlotter(TOrvMain& owner);

    // Reads the day's trades again, then shows the window (or brings it to
    // the front) with the keyboard in it.
    void Open();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Reload();
    void ExportClick();
    std::int32_t Day() const;

    TOrvMain& owner_;
    QDateEdit* date_;
    QTableWidget *trades_, *totals_;
    QLabel* note_;
    QPushButton *export_, *close_;
    std::vector<store::TradeRecord> shown_;
};

} // namespace orvane
