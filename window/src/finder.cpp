// SPDX-License-Identifier: GPL-3.0-or-later
#include "finder.h"

#include "master_text.h"
#include "orvane/store/csv.h"
#include "orvane/store/finder.h"
#include "orvane/window/master.h"
#include "orvane/window/modes.h"
#include "orvane/window/orvwin.h"

#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace orvane {

namespace {

// The calculator's mode names, which a mode cell of an imported file may hold.
std::vector<std::string_view> ModeNames() {
    std::vector<std::string_view> names;
    for (const ModeRow& m : kModes)
        names.push_back(m.name);
    return names;
}

} // namespace

TFinder::TFinder(TOrvMain& owner) : QWidget(&owner, Qt::Window), owner_(owner) {
    setObjectName("Finder");
    setWindowTitle("Find a Security");
    setAccessibleName("Find a Security");

    auto* wordsLabel = new QLabel("&Find:", this);
    words_ = new QLineEdit(this);
    words_->setObjectName("FinderWords");
    words_->setAccessibleName("Find");
    words_->setAccessibleDescription(
        "Part of the identifier, issuer or description, a maturity year or a coupon; each word "
        "narrows the list. Up and Down choose, Enter loads the bond, Escape closes.");
    wordsLabel->setBuddy(words_);
    words_->installEventFilter(this);

    list_ = new QTableWidget(0, 6, this);
    list_->setObjectName("FinderList");
    list_->setAccessibleName("Securities");
    list_->setHorizontalHeaderLabels(
        {"Identifier", "Issuer", "Description", "Coupon", "Maturity", "Mode"});
    list_->verticalHeader()->hide();
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setTabKeyNavigation(false);
    list_->installEventFilter(this);
    connect(list_, &QTableWidget::cellDoubleClicked, this, [this] { LoadChosen(); });

    count_ = new QLabel(this);
    count_->setObjectName("FinderCount");
    note_ = new QLabel(this);
    note_->setObjectName("FinderNote");
    note_->setWordWrap(true);
    report_ = new QPlainTextEdit(this);
    report_->setObjectName("FinderReport");
    report_->setAccessibleName("Import report");
    report_->setReadOnly(true);
    report_->setMaximumHeight(90);
    report_->hide();

    const struct {
        QPushButton** button;
        const char* name;
        const char* caption;
        void (TFinder::*click)();
    } buttons[] = {{&load_, "FinderLoad", "&Load", &TFinder::LoadChosen},
                   {&import_, "FinderImport", "&Import CSV...", &TFinder::ImportClick},
                   {&export_, "FinderExport", "E&xport CSV...", &TFinder::ExportClick},
                   {&remove_, "FinderRemove", "&Remove", &TFinder::RemoveClick},
                   {&close_, "FinderClose", "Close", &TFinder::Close}};
    auto* row = new QHBoxLayout;
    for (const auto& b : buttons) {
        *b.button = new QPushButton(b.caption, this);
        (*b.button)->setObjectName(b.name);
        (*b.button)->setAutoDefault(false);
        connect(*b.button, &QPushButton::clicked, this, b.click);
        row->addWidget(*b.button);
    }
    row->addStretch();

    auto* grid = new QGridLayout(this);
    grid->addWidget(wordsLabel, 0, 0);
    grid->addWidget(words_, 0, 1);
    grid->addWidget(list_, 1, 0, 1, 2);
    grid->addWidget(count_, 2, 0, 1, 2);
    grid->addWidget(note_, 3, 0, 1, 2);
    grid->addWidget(report_, 4, 0, 1, 2);
    grid->addLayout(row, 5, 0, 1, 2);
    setTabOrder(words_, list_);
    resize(760, 420);

    connect(words_, &QLineEdit::textChanged, this, [this] { Narrow(); });
    connect(&owner, &TOrvMain::MasterChanged, this, [this] {
        if (isVisible())
            Reload();
    });
}

void TFinder::Open() {
    Reload();
    ShowWithKeyboard(*this, owner_);
    words_->setFocus(Qt::OtherFocusReason);
    words_->selectAll();
}

void TFinder::Reload() {
    all_.clear();
    MasterFile* master = owner_.Master();
    if (master && master->Available()) {
        store::Result<std::vector<store::SecuritySummary>> listed = master->database->List();
        if (listed.outcome.ok())
            all_ = std::move(listed.value);
        else
            note_->setText(Words(listed.outcome.message));
    }
    Narrow();
}

void TFinder::Narrow() {
    shown_ = store::Narrow(all_, words_->text().toStdString());
    list_->setRowCount(0);
    list_->setRowCount(static_cast<int>(shown_.size()));
    for (int i = 0; i < static_cast<int>(shown_.size()); ++i) {
        const store::SecuritySummary& s = shown_[static_cast<std::size_t>(i)];
        const QString cells[] = {
            Words(s.id),          Words(s.issuer),
            Words(s.description), s.coupon ? QString::number(*s.coupon, 'f', 3) + "%" : QString(),
            FullDate(s.maturity), Words(s.mode)};
        for (int col = 0; col < 6; ++col)
            list_->setItem(i, col, new QTableWidgetItem(cells[col]));
    }
    list_->resizeColumnsToContents();
    list_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    if (!shown_.empty())
        list_->setCurrentCell(0, 0);
    count_->setText(all_.empty()
                        ? QString("The security master holds no securities yet.")
                        : QString("%1 of %2 securities").arg(shown_.size()).arg(all_.size()));
    load_->setEnabled(!shown_.empty());
    remove_->setEnabled(!shown_.empty());
}

const store::SecuritySummary* TFinder::Chosen() const {
    const int row = list_->currentRow();
    if (row < 0 || row >= static_cast<int>(shown_.size()))
        return nullptr;
    return &shown_[static_cast<std::size_t>(row)];
}

void TFinder::LoadChosen() {
    const store::SecuritySummary* s = Chosen();
    MasterFile* master = owner_.Master();
    if (!s || !master || !master->Available())
        return;
    const store::Result<store::SecurityRecord> found = master->database->Find(s->id);
    if (!found.outcome.ok()) {
        note_->setText(Words(found.outcome.message));
        Reload();
        return;
    }
    owner_.LoadBond(found.value);
    HandBack(*this, owner_);
}

void TFinder::ImportClick() {
    MasterFile* master = owner_.Master();
    MasterDialogs* ask = owner_.MasterQuestions();
    if (!master || !master->Available() || !ask)
        return;
    const QString path = ask->ChooseCsv(MasterDialogs::FileUse::Import, "Import Securities",
                                        QDir::homePath() + "/securities.csv");
    if (path.isEmpty())
        return;
    const store::Result<std::string> text = store::ReadWholeFile(path.toStdString());
    report_->clear();
    report_->hide();
    if (!text.outcome.ok()) {
        note_->setText(Words(text.outcome.message));
        return;
    }
    const std::vector<std::string_view> modes = ModeNames();
    const store::ImportReport r = store::ImportSecurities(*master->database, text.value, modes);
    if (!r.outcome.ok()) {
        note_->setText("Nothing was imported from " + path + ": " + Words(r.outcome.message));
    } else {
        note_->setText(QString("Imported from %1: %2 added, %3 replaced, %4 refused.")
                           .arg(path)
                           .arg(r.added)
                           .arg(r.replaced)
                           .arg(r.refused));
    }
    if (!r.problems.empty()) {
        QStringList lines;
        for (const std::string& p : r.problems)
            lines << Words(p);
        report_->setPlainText(lines.join('\n'));
        report_->show();
    }
    Reload();
    words_->setFocus(Qt::OtherFocusReason);
}

void TFinder::ExportClick() {
    MasterFile* master = owner_.Master();
    MasterDialogs* ask = owner_.MasterQuestions();
    if (!master || !master->Available() || !ask)
        return;
    const QString path = ask->ChooseCsv(MasterDialogs::FileUse::Export, "Export Securities",
                                        QDir::homePath() + "/securities.csv");
    if (path.isEmpty())
        return;
    const store::Result<std::vector<store::SecurityRecord>> all = master->database->All();
    if (!all.outcome.ok()) {
        note_->setText(Words(all.outcome.message));
        return;
    }
    // Each row settles on the main window's settlement date, so that the
    // file prices as it is.
    const std::string csv = store::SecuritiesCsv(all.value, owner_.SettlementNumber());
    const store::Outcome written = store::WriteWholeFile(path.toStdString(), csv);
    note_->setText(written.ok()
                       ? QString("Exported %1 securities to %2.").arg(all.value.size()).arg(path)
                       : Words(written.message));
    words_->setFocus(Qt::OtherFocusReason);
}

void TFinder::RemoveClick() {
    const store::SecuritySummary* s = Chosen();
    MasterFile* master = owner_.Master();
    MasterDialogs* ask = owner_.MasterQuestions();
    if (!s || !master || !master->Available() || !ask)
        return;
    const std::string id = s->id;
    if (!ask->Confirm(
            QString("Remove %1 (%2) from the security master?")
                .arg(Words(id), Words(s->description.empty() ? s->issuer : s->description))))
        return;
    const store::Outcome removed = master->database->Remove(id);
    note_->setText(removed.ok() ? "Removed " + Words(id) + "." : Words(removed.message));
    Reload();
    words_->setFocus(Qt::OtherFocusReason);
}

void TFinder::Close() {
    HandBack(*this, owner_);
}

// In the words: Up, Down, Page Up and Page Down move through the list, Enter
// loads; in the list, Enter loads.
bool TFinder::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, e);
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        LoadChosen();
        return true;
    }
    if (watched == words_ && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down ||
                              k->key() == Qt::Key_PageUp || k->key() == Qt::Key_PageDown)) {
        QKeyEvent copy(QEvent::KeyPress, k->key(), k->modifiers());
        QCoreApplication::sendEvent(list_, &copy);
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

void TFinder::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        Close();
        return;
    }
    QWidget::keyPressEvent(e);
}

} // namespace orvane
