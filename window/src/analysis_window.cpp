// The Analysis window at work: where it opens, when it looks at the main
// window again, the bond on the desk it keeps from the main window's entries,
// and its own entries: the calls added here, the face amount of the ticket
// and the copy to the clipboard.
#include "analysis_window.h"
#include "analysis_text.h"
#include "orvane/desk/text.h"
#include "orvane/text.hpp"
#include "orvane/window/analysis_place.h"
#include "orvane/window/calc_state.h"
#include "orvane/window/entry_dates.h"
#include "orvane/window/modes.h"
#include "orvane/window/orvwin.h"

#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>

namespace orvane {

namespace {

constexpr double MaxFace = 1e9; // keeps every amount of the ticket within its text

// The mode as the desk knows it: its name and the convention it prices by.
desk::ModeConvention ModeOnDesk(const ModeRow& row) {
    return {ModeName(row).toStdString(), row.bond.value_or(kUnnamedBondClass),
            row.mode == CalcMode::Municipal};
}

// What a change of the main window's entries took off the bond, and why.
QString DroppedWords(const desk::Dropped& d, std::int32_t maturity) {
    QStringList lines;
    const QString after = "the new maturity " + ShownDate(maturity);
    if (!d.calls.empty()) {
        QStringList calls;
        for (const desk::Call& c : d.calls)
            calls << ShownDate(c.Date) + " at " + FigureText(c.Price, 3);
        const bool one = calls.size() == 1;
        lines << QString("The call%1 on %2 %3 after %4 and %5 taken off the schedule.")
                     .arg(one ? "" : "s", Listed(calls), one ? "comes" : "come", after,
                          one ? "was" : "were");
    }
    if (d.oddFirst)
        lines << QString("The odd first period (dated %1, first coupon %2) was taken off the "
                         "Security Terms: it ends after %3.")
                     .arg(ShownDate(d.dated), ShownDate(d.firstCoupon), after);
    if (d.oddLast)
        lines << QString("The last coupon %1 was taken off the Security Terms: it is not before "
                         "%2.")
                     .arg(ShownDate(d.lastCoupon), after);
    return lines.join(' ');
}

} // namespace

void TAnalysis::Open() {
    Refresh();
    if (!placed_) {
        // Beside the main window where the screen has room, else where it
        // covers none of its fields; the window manager's frame taken as
        // large as the main window's.
        placed_ = true;
        const QRect main = owner_.frameGeometry();
        const QSize frame = main.size() - owner_.geometry().size();
        const QSize wanted = WantedSize() + frame;
        QRect at(main.topRight() + QPoint(12, 0), wanted);
        if (const QScreen* screen = owner_.screen())
            at = AnalysisPlace(screen->availableGeometry(), main, wanted,
                               kAnalysisLeastSize + frame);
        resize(at.size() - frame);
        move(at.topLeft());
    }
    if (isVisible())
        raise();
    else
        show();
}

// Large enough for the longest tab as it is now, its sections unscrolled.
QSize TAnalysis::WantedSize() const {
    int width = 0, height = 0;
    for (const QWidget* page : pages_) {
        const QSize s = page->sizeHint();
        width = std::max(width, s.width());
        height = std::max(height, s.height());
    }
    const QMargins m = layout()->contentsMargins();
    const int spacing = layout()->spacing();
    const int frame = 2 * tabs_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    // Every tab's name shown, where the screen has room for them.
    width = std::max(width + frame + tabs_->style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                     tabs_->tabBar()->sizeHint().width() + frame) +
            m.left() + m.right();
    height += m.top() + m.bottom() + tabs_->tabBar()->sizeHint().height() + frame;
    for (const QLabel* l : {security_, needs_, differ_, dropNote_})
        if (!l->isHidden())
            height += l->heightForWidth(width - m.left() - m.right()) + spacing;
    return {width, height};
}

void TAnalysis::MainStateChanged() {
    if (isVisible())
        Refresh();
}

// A new bond: nothing of the last one's calls and terms stays.
void TAnalysis::MainCleared() {
    desk::Clear(bond_);
    dropped_.clear();
    if (isVisible())
        Refresh();
}

void TAnalysis::Refresh() {
    const ModeState& m = owner_.Mode();
    const ModeRow* mode = m.Class ? FindMode(m.LastMode) : nullptr;
    needs_->clear();
    differ_->clear();
    dropNote_->clear();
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
    for (QLabel* l : {needs_, differ_, dropNote_, calls_.note})
        l->setVisible(!l->text().isEmpty());
    ShowTabs(shown);
    calls_.box->setVisible(shown.calls);
    risk_.box->setVisible(shown.risk);
    flows_.box->setVisible(shown.risk);
    ticket_.box->setVisible(shown.ticket);
    workings_.box->setVisible(shown.workings);
    deMinimis_.box->setVisible(shown.deMinimis);
    bill_.box->setVisible(shown.bill);
    note_.box->setVisible(shown.note);
    terms_.box->setVisible(shown.terms);
    ticket_.copy->setEnabled(shown.ticket && !ticketText_.isEmpty());
    FillSettlement();
}

// The tabs a security has sections on; the first and the settlement always.
void TAnalysis::ShowTabs(const Shown& shown) {
    const bool visible[kAnalysisTabs] = {
        true, shown.terms, shown.risk, shown.ticket, true, shown.workings,
    };
    for (int t = 0; t < kAnalysisTabs; ++t)
        if (tabs_->isTabVisible(t) != visible[t])
            tabs_->setTabVisible(t, visible[t]);
}

void TAnalysis::Needs(const QString& line) {
    needs_->setText(line);
}

int TAnalysis::Decimals() const {
    return owner_.Mode().Decimals;
}

void TAnalysis::TakeMainEntries(const OnMain& on) {
    const SecurityState& st = on.security;
    const bool call = st.CallDateSet && st.CallPriceSet;
    // The dates as the main window's calculation takes them: the redemption
    // dates past the settlement by its century rule, the accrual date near it.
    const auto taken = [&on](DateRec d) { return civil::ToNumber(on.scale.Civil(d)); };
    struct {
        std::int32_t settlement, maturity, call, accrual;
    } d{taken(st.SettleDate), st.MaturitySet ? taken(st.MaturityDate) : 0,
        call ? taken(st.CallDate) : 0, 0};
    d.accrual = NearDate(st.AccrualDate, d.settlement / 10000);
    desk::MainEntries main;
    main.Settlement = d.settlement;
    if (st.CouponSet)
        main.Coupon = st.Coupon;
    main.Maturity = d.maturity;
    main.Accrual = d.accrual;
    if (st.YieldSet)
        main.Yield = st.Yield;
    if (st.PriceSet)
        main.Price = st.Price;
    if (call)
        main.MainCall = desk::Call{d.call, st.CallPrice, desk::CallKind::InWhole};
    bond_.Mode = ModeOnDesk(on.row);
    // What a new maturity took off is said until the maturity moves again.
    const bool moved = main.Maturity != bond_.Main.Maturity;
    const desk::Dropped dropped = desk::Refit(bond_, main);
    if (moved)
        dropped_ = DroppedWords(dropped, main.Maturity);
}

// ---- The entries of the Analysis window itself ----

void TAnalysis::AddCallClick() {
    const std::string dateText = calls_.date->text().trimmed().toStdString();
    DateRec date;
    const std::int16_t code = ParseEntryDate(dateText, date, nullptr);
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
    // A two-digit year is placed near the settlement, as the Security Terms'
    // dates are: a call that has passed is shown as passed.
    bond_.Calls.push_back({NearDate(date, bond_.Main.Settlement / 10000), price.value,
                           static_cast<desk::CallKind>(calls_.kind->currentIndex())});
    calls_.date->clear();
    calls_.price->clear();
    calls_.note->clear();
    calls_.date->setFocus(Qt::OtherFocusReason);
    Refresh();
}

void TAnalysis::RemoveCallClick() {
    const int index = calls_.table->currentRow() - firstAdded_;
    if (index < 0 || index >= static_cast<int>(bond_.Calls.size()))
        return;
    bond_.Calls.erase(bond_.Calls.begin() + index);
    calls_.table->clearSelection();
    Refresh();
}

void TAnalysis::CallSelectionChanged() {
    const QList<QTableWidgetItem*> selected = calls_.table->selectedItems();
    const int index = selected.isEmpty() ? -1 : selected.front()->row() - firstAdded_;
    calls_.remove->setEnabled(index >= 0 && index < static_cast<int>(bond_.Calls.size()));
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
