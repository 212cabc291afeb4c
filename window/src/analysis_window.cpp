// The Analysis window at work: where it opens, when it looks at the main
// window again, and its own entries: the call rows added for this session,
// the face amount of the ticket and the copy to the clipboard.
#include "analysis_window.h"
#include "analysis_text.h"
#include "orvane/text.hpp"
#include "orvane/window/calc_state.h"
#include "orvane/window/modes.h"
#include "orvane/window/orvwin.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <algorithm>

namespace orvane {

namespace {

constexpr double MaxFace = 1e9; // keeps every amount of the ticket within its text

} // namespace

void TAnalysis::Open() {
    Refresh();
    if (!placed_) {
        // Beside the main window, on the right where the screen has room.
        placed_ = true;
        adjustSize();
        const QRect main = owner_.frameGeometry();
        QPoint at(main.right() + 12, main.top());
        if (const QScreen* screen = owner_.screen()) {
            const QRect room = screen->availableGeometry();
            if (at.x() + width() > room.right())
                at.setX(std::max(room.left(), main.left() - width() - 12));
            at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() - height())));
        }
        move(at);
    }
    if (isVisible())
        raise();
    else
        show();
}

void TAnalysis::MainStateChanged() {
    if (isVisible())
        Refresh();
}

void TAnalysis::Refresh() {
    const ModeState& m = owner_.Mode();
    const ModeRow* mode = m.Class ? FindMode(m.LastMode) : nullptr;
    needs_->clear();
    Shown shown;
    const SecurityState& st = owner_.Security();
    const DateScale scale(st.SettleDate, owner_.Today().year());
    if (!mode) {
        security_->setText("Analysis");
        Needs("Choose a calculation mode on the main window.");
    } else if (mode->kind == SecurityKind::CouponBond) {
        shown = FillBond({st, m, *mode, scale});
    } else if (mode->kind == SecurityKind::Bill) {
        shown = FillBill({st, m, *mode, scale});
    } else {
        shown = FillNote({st, m, *mode, scale});
    }
    // Only what changes is shown or hidden, so that a focused entry keeps the focus.
    for (QLabel* l : {needs_, calls_.note})
        l->setVisible(!l->text().isEmpty());
    calls_.box->setVisible(shown.calls);
    risk_.box->setVisible(shown.risk);
    ticket_.box->setVisible(shown.ticket);
    workings_.box->setVisible(shown.workings);
    deMinimis_.box->setVisible(shown.deMinimis);
    bill_.box->setVisible(shown.bill);
    note_.box->setVisible(shown.note);
    terms_.box->setVisible(shown.terms);
    ticket_.copy->setEnabled(shown.ticket && !ticketText_.isEmpty());
    FillSettlement();
}

void TAnalysis::Needs(const QString& line) {
    needs_->setText(line);
}

// ---- The entries of the Analysis window itself ----

void TAnalysis::AddCallClick() {
    const std::string dateText = calls_.date->text().trimmed().toStdString();
    DateRec date;
    const std::int16_t code = ParseDate(dateText, date, nullptr);
    if (code != 0) {
        calls_.note->setText(
            "Call date refused: " +
            QString::fromUtf8(ParseDateMessage(code).data(),
                              static_cast<qsizetype>(ParseDateMessage(code).size())));
        calls_.note->show();
        calls_.date->setFocus(Qt::OtherFocusReason);
        return;
    }
    QString priceText = calls_.price->text().trimmed();
    if (priceText.endsWith('%'))
        priceText.chop(1);
    const NumberRead price = ReadNumber(priceText.toStdString());
    if (priceText.isEmpty() || price.error != 0 || !(price.value > 0)) {
        calls_.note->setText("Call price refused: enter a price per 100 of face above 0.");
        calls_.note->show();
        calls_.price->setFocus(Qt::OtherFocusReason);
        return;
    }
    added_.push_back({PackDate(date), price.value});
    calls_.date->clear();
    calls_.price->clear();
    calls_.note->clear();
    calls_.date->setFocus(Qt::OtherFocusReason);
    Refresh();
}

void TAnalysis::RemoveCallClick() {
    const int index = calls_.table->currentRow() - firstAdded_;
    if (index < 0 || index >= static_cast<int>(added_.size()))
        return;
    added_.erase(added_.begin() + index);
    calls_.table->clearSelection();
    Refresh();
}

void TAnalysis::CallSelectionChanged() {
    const QList<QTableWidgetItem*> selected = calls_.table->selectedItems();
    const int index = selected.isEmpty() ? -1 : selected.front()->row() - firstAdded_;
    calls_.remove->setEnabled(index >= 0 && index < static_cast<int>(added_.size()));
}

void TAnalysis::FaceEditingFinished() {
    QString text = ticket_.face->text();
    text.remove(',');
    const NumberRead face = ReadNumber(text.trimmed().toStdString());
    if (text.trimmed().isEmpty() || face.error != 0 || !(face.value > 0) || face.value > MaxFace) {
        ticket_.face->setText(MoneyText(face_));
        ticket_.note->setText("Face amount refused: enter an amount above 0, up to " +
                              MoneyText(MaxFace) + ".");
        return;
    }
    face_ = face.value;
    ticket_.face->setText(MoneyText(face_));
    ticket_.note->clear();
    Refresh();
}

void TAnalysis::CopyTicketClick() {
    if (!ticketText_.isEmpty())
        QGuiApplication::clipboard()->setText(ticketText_);
}

} // namespace orvane
