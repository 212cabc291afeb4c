// The Analysis window's make-up: the security's lines at the top, then its
// sections on tabs in the main window's colours, each figure lime on black
// like its displays. A tab's page scrolls where the window is smaller than
// its sections; the window can be sized at will.
#include "analysis_design.h"
#include "analysis_figure.h"
#include "analysis_text.h"
#include "analysis_window.h"
#include "blotter_entry.h"
#include "design.h"
#include "orvane/window/analysis_place.h"
#include "orvane/window/orvwin.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace orvane {

namespace analysis_ui {

QFont Arial(int pixels, bool bold) {
    QFont f("Arial");
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QLabel* Caption(QWidget* parent, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setFont(Arial(12, false));
    return l;
}

// A line of words that wraps within its section.
QLabel* Line(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setFont(Arial(12, false));
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

QGroupBox* Section(QWidget* parent, const char* name, const QString& title) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(name);
    box->setFont(Arial(13, true));
    box->setMinimumWidth(SectionWidth);
    return box;
}

QLineEdit* Entry(QWidget* parent, const char* name, const QString& hint, int width) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setFont(Arial(12, false));
    e->setPlaceholderText(hint);
    e->setFixedWidth(width);
    return e;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setFont(Arial(12, true));
    b->setAutoDefault(false);
    return b;
}

QTableWidget* Table(QWidget* parent, const char* name, const QString& accessible,
                    const QStringList& headers, std::initializer_list<int> widths) {
    auto* t = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    t->setObjectName(name);
    t->setAccessibleName(accessible);
    t->setFont(Arial(12, false));
    t->setHorizontalHeaderLabels(headers);
    t->horizontalHeader()->setFont(Arial(12, true));
    t->verticalHeader()->hide();
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves on to the next control, the arrows move among the rows.
    t->setTabKeyNavigation(false);
    t->verticalHeader()->setDefaultSectionSize(20);
    int c = 0;
    for (const int w : widths)
        t->setColumnWidth(c++, w);
    t->horizontalHeader()->setStretchLastSection(true);
    t->setMinimumWidth(SectionWidth - 24);
    QPalette p = t->palette();
    p.setColor(QPalette::Base, NormalBackColor);
    p.setColor(QPalette::Text, NormalTextColor);
    t->setPalette(p);
    return t;
}

} // namespace analysis_ui

using namespace analysis_ui;

namespace {

// The tabs in their order, with the mnemonic of each.
constexpr const char* kTabNames[kAnalysisTabs] = {
    "&Price and Yield", "&Terms", "&Risk and Cash Flows", "Tic&ket", "&Settlement", "&Workings"};

} // namespace

TAnalysis::TAnalysis(TOrvMain& owner) : QWidget(&owner, Qt::Window), owner_(owner) {
    setObjectName("Analysis");
    setWindowTitle("Orvane Analysis");
    setWindowModality(Qt::NonModal);
    // It follows the main window: typing there goes on while it opens.
    setAttribute(Qt::WA_ShowWithoutActivating);
    QPalette silver = palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(silver);
    setAutoFillBackground(true);
    setFont(Arial(12, false));

    security_ = Line(this, "AnalysisSecurity");
    security_->setFont(Arial(13, true));
    needs_ = Line(this, "AnalysisNeeds");
    differ_ = Line(this, "AnalysisTermsInForce");
    differ_->setFont(Arial(12, true));
    dropNote_ = Line(this, "AnalysisDropped");

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("AnalysisTabs");
    tabs_->setFont(Arial(12, false));
    for (int t = 0; t < kAnalysisTabs; ++t) {
        auto* scroll = new QScrollArea(tabs_);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        auto* page = new QWidget(scroll);
        page->setObjectName(QString("AnalysisPage%1").arg(t));
        page->setFont(Arial(12, false));
        auto* column = new QVBoxLayout(page);
        column->addStretch();
        scroll->setWidget(page);
        pages_[t] = page;
        tabs_->addTab(scroll, kTabNames[t]);
    }
    tabs_->tabBar()->setAccessibleName("Analysis sections");

    BuildCallSection();
    BuildDeMinimisSection();
    BuildBillSection();
    BuildNoteSection();
    BuildTermsSection();
    BuildRiskSection();
    BuildFlowSection();
    BuildTicketSection();
    BuildSettlementSection();
    BuildWorkingsSection();
    const struct {
        AnalysisTab tab;
        std::initializer_list<QGroupBox*> boxes;
    } placed[] = {
        {AnalysisTab::PriceAndYield, {calls_.box, deMinimis_.box, bill_.box, note_.box}},
        {AnalysisTab::Terms, {terms_.box}},
        {AnalysisTab::RiskAndCashFlows, {risk_.box, flows_.box}},
        {AnalysisTab::Ticket, {ticket_.box}},
        {AnalysisTab::Settlement, {settlement_.box}},
        {AnalysisTab::Workings, {workings_.box}},
    };
    for (const auto& p : placed)
        for (QGroupBox* box : p.boxes)
            AddToTab(p.tab, box);
    SetTabOrder();

    auto* root = new QVBoxLayout(this);
    root->addWidget(security_);
    root->addWidget(needs_);
    root->addWidget(differ_);
    root->addWidget(dropNote_);
    root->addWidget(tabs_, 1);
    setMinimumSize(kAnalysisLeastSize);

    connect(tabs_, &QTabWidget::currentChanged, this, &TAnalysis::TabChanged);
    connect(&owner, &TOrvMain::StateChanged, this, &TAnalysis::MainStateChanged);
    connect(&owner, &TOrvMain::Cleared, this, &TAnalysis::MainCleared);
}

QWidget* TAnalysis::TabPage(AnalysisTab tab) const {
    return pages_[static_cast<int>(tab)];
}

void TAnalysis::AddToTab(AnalysisTab tab, QWidget* w) {
    auto* column = static_cast<QVBoxLayout*>(TabPage(tab)->layout());
    w->setParent(TabPage(tab));
    column->insertWidget(column->count() - 1, w); // before the stretch
}

void TAnalysis::ShowTab(AnalysisTab tab) {
    tabs_->setCurrentIndex(static_cast<int>(tab));
}

// Tab moves through a page in reading order: its sections top to bottom,
// each left to right and down, from the tab bar.
void TAnalysis::SetTabOrder() {
    const std::initializer_list<QWidget*> orders[] = {
        {tabs_->tabBar(), calls_.table, calls_.date, calls_.price, calls_.kind, calls_.add,
         calls_.remove},
        {tabs_->tabBar(), terms_.frequency, terms_.basis, terms_.dated, terms_.firstCoupon,
         terms_.lastCoupon},
        {tabs_->tabBar(), flows_.table},
        {tabs_->tabBar(), ticket_.face, ticket_.copy, blotterEntry_->Side(),
         blotterEntry_->Counterparty(), blotterEntry_->Add()},
        {tabs_->tabBar(), settlement_.trade, settlement_.convention, settlement_.use,
         settlement_.byDefault},
    };
    for (const auto& order : orders) {
        QWidget* before = nullptr;
        for (QWidget* w : order) {
            if (before)
                QWidget::setTabOrder(before, w);
            before = w;
        }
    }
}

// A page left behind keeps no focus: a tab chosen from the keyboard leaves it
// on the tab bar, from which Tab goes into the page.
void TAnalysis::TabChanged() {
    QWidget* focus = focusWidget();
    if (!focus || !focus->isVisible())
        tabs_->tabBar()->setFocus(Qt::TabFocusReason);
}

} // namespace orvane
