// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "orvane/store/records.h"

#include <QWidget>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

// The finder over the security master (Ctrl+O): words typed narrow the list
// at every key (part of the identifier, issuer or description, the
// maturity's year, the coupon), Up and Down move through it, Enter loads the
// bond chosen into the main window and Escape closes. It also imports and
// exports the master as CSV and removes a security.
namespace orvane {

class TOrvMain;

class TFinder : public QWidget {
    Q_OBJECT
public:
    explicit TFinder(TOrvMain& owner);

    // Reads the master again, then shows the window (or brings it to the
    // front) with the keyboard in its words.
    void Open();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Reload();
    void Narrow();
    void LoadChosen();
    void ImportClick();
    void ExportClick();
    void RemoveClick();
    void Close();
    const store::SecuritySummary* Chosen() const;

    TOrvMain& owner_;
    QLineEdit* words_;
    QTableWidget* list_;
    QLabel *count_, *note_;
    QPlainTextEdit* report_;
    QPushButton *load_, *import_, *export_, *remove_, *close_;
    std::vector<store::SecuritySummary> all_, shown_;
};

} // namespace orvane
