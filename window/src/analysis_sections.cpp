// SPDX-License-Identifier: GPL-3.0-or-later
// The Analysis window's sections for the securities: the call schedule, risk
// and cash flows, the ticket, the workings, de minimis, bills and notes. Each
// is a group box of captions and figures that its Fill writes.
#include "analysis_design.h"
#include "analysis_figure.h"
#include "analysis_text.h"
#include "analysis_window.h"
#include "blotter_entry.h"
#include "design.h"
#include "orvane/desk/text.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace orvane {

using namespace analysis_ui;

void TAnalysis::BuildCallSection() {
    CallSection& s = calls_;
    s.box = Section(this, "AnalysisCallBox", "Call Schedule and Yield to Worst");
    auto* v = new QVBoxLayout(s.box);
    s.inputs = Line(s.box, "AnalysisCallInputs");
    v->addWidget(s.inputs);

    s.table = Table(s.box, "AnalysisCalls", "Call schedule",
                    {"Redemption", "Date", "At", "Yield", "Price"}, {84, 74, 56, 76, 76});
    v->addWidget(s.table);

    // A call to add: its date, price and kind, then the buttons, a row each.
    auto* entry = new QHBoxLayout;
    QLabel* caption = Caption(s.box, "Ca&ll");
    s.date = Entry(s.box, "AnalysisCallDate", "mm/dd/yy", 80);
    caption->setBuddy(s.date);
    s.price = Entry(s.box, "AnalysisCallPrice", "price", 60);
    s.kind = new QComboBox(s.box);
    s.kind->setObjectName("AnalysisCallKind");
    s.kind->setFont(Arial(12, false));
    for (const desk::CallKind k : {desk::CallKind::InWhole, desk::CallKind::InPart,
                                   desk::CallKind::SinkingFund, desk::CallKind::Extraordinary})
        s.kind->addItem(QString::fromStdString(desk::CallKindName(k)));
    s.kind->setAccessibleName("Kind of call to add");
    s.date->setAccessibleName("Call date to add");
    s.price->setAccessibleName("Call price to add");
    entry->addWidget(caption);
    entry->addWidget(s.date);
    entry->addWidget(Caption(s.box, "at"));
    entry->addWidget(s.price);
    entry->addStretch();
    v->addLayout(entry);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(s.kind);
    s.add = Button(s.box, "AnalysisAddCall", "&Add Call");
    s.remove = Button(s.box, "AnalysisRemoveCall", "Re&move Call");
    s.remove->setEnabled(false);
    buttons->addWidget(s.add);
    buttons->addWidget(s.remove);
    buttons->addStretch();
    v->addLayout(buttons);
    QLabel* hint = Line(s.box, "AnalysisCallHint");
    hint->setText("The first row is the main window's call date and call price, when both are "
                  "entered. Calls added here stay with the bond until Clear All or a new maturity "
                  "before them.");
    v->addWidget(hint);
    s.note = Line(s.box, "AnalysisCallNote");
    s.yieldToWorst = Line(s.box, "AnalysisYieldToWorst");
    s.priceToWorst = Line(s.box, "AnalysisPriceToWorst");
    for (QLabel* l : {s.yieldToWorst, s.priceToWorst})
        l->setFont(Arial(12, true));
    v->addWidget(s.note);
    v->addWidget(s.yieldToWorst);
    v->addWidget(s.priceToWorst);

    connect(s.add, &QPushButton::clicked, this, &TAnalysis::AddCallClick);
    connect(s.date, &QLineEdit::returnPressed, this, &TAnalysis::AddCallClick);
    connect(s.price, &QLineEdit::returnPressed, this, &TAnalysis::AddCallClick);
    connect(s.remove, &QPushButton::clicked, this, &TAnalysis::RemoveCallClick);
    connect(s.table, &QTableWidget::itemSelectionChanged, this, &TAnalysis::CallSelectionChanged);
    connect(s.table->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
            &TAnalysis::FitCallRows);
}

void TAnalysis::BuildRiskSection() {
    RiskSection& s = risk_;
    s.box = Section(this, "AnalysisRiskBox", "Risk");
    auto* grid = new QGridLayout(s.box);
    s.maturityHead = Caption(s.box, QString());
    s.worstHead = Caption(s.box, QString());
    for (QLabel* head : {s.maturityHead, s.worstHead}) {
        head->setFont(Arial(12, true));
        head->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    }
    grid->addWidget(s.maturityHead, 0, 1);
    grid->addWidget(s.worstHead, 0, 2);
    const char* captions[] = {"Macaulay duration (years)", "Modified duration (years)", "Convexity",
                              "DV01 per 1,000 of face", "Duration (Yrs.), closed form"};
    const char* names[][2] = {{"AnalysisMacaulay", "AnalysisMacaulayWorst"},
                              {"AnalysisModified", "AnalysisModifiedWorst"},
                              {"AnalysisConvexity", "AnalysisConvexityWorst"},
                              {"AnalysisDv01", "AnalysisDv01Worst"},
                              {"AnalysisClosedForm", "AnalysisClosedFormWorst"}};
    constexpr int Narrow = 84; // two figures beside a caption, within the narrowest page
    for (int r = 0; r < 5; ++r) {
        QLabel* caption = Caption(s.box, captions[r]);
        caption->setWordWrap(true);
        grid->addWidget(caption, r + 1, 0);
        for (int c = 0; c < 2; ++c) {
            s.cells[r][c] = new TFigure(
                s.box, names[r][c],
                QString(captions[r]) + (c == 0 ? ", to maturity" : ", to worst"), Narrow);
            grid->addWidget(s.cells[r][c], r + 1, c + 1, Qt::AlignRight);
        }
    }
    s.note = Line(s.box, "AnalysisRiskNote");
    grid->addWidget(s.note, 6, 0, 1, 3);
}

void TAnalysis::BuildFlowSection() {
    FlowSection& s = flows_;
    s.box = Section(this, "AnalysisFlowBox", "Cash Flows");
    auto* v = new QVBoxLayout(s.box);
    s.heading = Line(s.box, "AnalysisFlowHeading");
    v->addWidget(s.heading);
    s.table = Table(s.box, "AnalysisFlows", "Cash flows",
                    {"Date", "Interest", "Principal", "Present value"}, {80, 84, 76, 84});
    s.table->setMinimumHeight(180);
    v->addWidget(s.table);
}

void TAnalysis::BuildTicketSection() {
    TicketSection& s = ticket_;
    s.box = Section(this, "AnalysisTicketBox", "Trade Ticket");
    auto* grid = new QGridLayout(s.box);
    QLabel* faceCaption = Caption(s.box, "Face &amount");
    grid->addWidget(faceCaption, 0, 0);
    s.face = Entry(s.box, "AnalysisFace", QString(), 120);
    faceCaption->setBuddy(s.face);
    s.face->setAccessibleName("Face amount");
    s.face->setAlignment(Qt::AlignRight);
    s.face->setText(MoneyText(face_));
    grid->addWidget(s.face, 0, 1, Qt::AlignRight);
    s.price = FigureRow(grid, "Price", "AnalysisTicketPrice", 120);
    s.principal = FigureRow(grid, "Principal", "AnalysisPrincipal", 120);
    s.accrued = FigureRow(grid, "Accrued interest", "AnalysisTicketAccrued", 120);
    s.total = FigureRow(grid, "Total amount", "AnalysisTotal", 120);
    s.copy = Button(s.box, "AnalysisCopyTicket", "&Copy Ticket");
    grid->addWidget(s.copy, grid->rowCount(), 1, Qt::AlignRight);
    s.note = Line(s.box, "AnalysisTicketNote");
    grid->addWidget(s.note, grid->rowCount(), 0, 1, 2);
    BuildBlotterEntry();
    grid->addWidget(blotterEntry_, grid->rowCount(), 0, 1, 2);
    connect(s.face, &QLineEdit::editingFinished, this, &TAnalysis::FaceEditingFinished);
    connect(s.copy, &QPushButton::clicked, this, &TAnalysis::CopyTicketClick);
}

void TAnalysis::BuildWorkingsSection() {
    WorkingsSection& s = workings_;
    s.box = Section(this, "AnalysisWorkingsBox", "Workings");
    auto* grid = new QGridLayout(s.box);
    s.solved = Line(s.box, "AnalysisSolved");
    grid->addWidget(s.solved, 0, 0, 1, 2);
    constexpr int Wide = 190;
    s.prevCoupon = FigureRow(grid, "Previous coupon", "AnalysisPrevCoupon");
    s.nextCoupon = FigureRow(grid, "Next coupon", "AnalysisNextCoupon");
    s.accruedDays = FigureRow(grid, "Days in the period", "AnalysisAccruedDays", Wide);
    s.accrual = FigureRow(grid, "Accrued interest", "AnalysisAccrual", Wide);
    s.periods = FigureRow(grid, "Periods", "AnalysisPeriods");
    s.formula = FigureRow(grid, "Formula", "AnalysisFormula", Wide);
    s.rounding = FigureRow(grid, "Rounding", "AnalysisRounding", Wide);
    s.note = Line(s.box, "AnalysisWorkingsNote");
    grid->addWidget(s.note, grid->rowCount(), 0, 1, 2);
}

void TAnalysis::BuildDeMinimisSection() {
    DeMinimisSection& s = deMinimis_;
    s.box = Section(this, "AnalysisDeMinimisBox", "De Minimis");
    auto* grid = new QGridLayout(s.box);
    s.threshold = FigureRow(grid, "Threshold price", "AnalysisDeMinimis");
    s.rule = Line(s.box, "AnalysisDeMinimisRule");
    s.flag = Line(s.box, "AnalysisDeMinimisFlag");
    s.flag->setFont(Arial(12, true));
    grid->addWidget(s.rule, grid->rowCount(), 0, 1, 2);
    grid->addWidget(s.flag, grid->rowCount(), 0, 1, 2);
}

void TAnalysis::BuildBillSection() {
    BillSection& s = bill_;
    s.box = Section(this, "AnalysisBillBox", "Bill Yields");
    auto* grid = new QGridLayout(s.box);
    s.price = FigureRow(grid, "Price", "AnalysisBillPrice");
    s.days = FigureRow(grid, "Days to maturity (actual)", "AnalysisBillDays");
    s.discountRate = FigureRow(grid, "Discount rate, 360-day year", "AnalysisBillDiscountRate");
    s.yield = FigureRow(grid, "Yield, 360-day year", "AnalysisBillYield");
    s.equivalent = FigureRow(grid, "Bond-equivalent yield, 365-day year", "AnalysisBillEquivalent");
    s.note = Line(s.box, "AnalysisBillNote");
    grid->addWidget(s.note, grid->rowCount(), 0, 1, 2);
}

void TAnalysis::BuildNoteSection() {
    NoteSection& s = note_;
    s.box = Section(this, "AnalysisNoteBox", "Note Days and Yield");
    auto* grid = new QGridLayout(s.box);
    s.basis = FigureRow(grid, "Day count", "AnalysisNoteBasis", 190);
    s.settleToMaturity = FigureRow(grid, "Settlement to maturity", "AnalysisNoteSettleToMaturity");
    s.issueToMaturity = FigureRow(grid, "Issue to maturity", "AnalysisNoteIssueToMaturity");
    s.issueToSettle = FigureRow(grid, "Issue to settlement", "AnalysisNoteIssueToSettle");
    s.yield = FigureRow(grid, "Yield at the price", "AnalysisNoteYield");
    s.accrued = FigureRow(grid, "Accrued/$1,000", "AnalysisNoteAccrued");
    s.note = Line(s.box, "AnalysisNoteNote");
    grid->addWidget(s.note, grid->rowCount(), 0, 1, 2);
}

} // namespace orvane
