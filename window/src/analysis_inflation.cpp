// SPDX-License-Identifier: GPL-3.0-or-later
// The inflation-protected section: the CPI-U of the third and second months
// before the settlement's month and the dated date's reference CPI, typed
// here, and the figures at the index ratio they make (31 CFR 356, Appendix
// B, section III), at the main window's real yield.
#include "analysis_design.h"
#include "analysis_figure.h"
#include "analysis_text.h"
#include "analysis_window.h"
#include "orvane/text.hpp"
#include "orvane/window/status_words.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

namespace orvane {

using namespace analysis_ui;

namespace {

// "July 1998" of a YYYYMM month.
QString MonthWords(std::int32_t month) {
    return QLocale::c().monthName(month % 100, QLocale::LongFormat) + " " +
           QString::number(month / 100);
}

} // namespace

void TAnalysis::BuildInflationSection() {
    InflationSection& s = inflation_;
    s.box = Section(this, "AnalysisInflationBox", "Inflation-Protected (Treasury)");
    auto* v = new QVBoxLayout(s.box);
    auto* grid = new QGridLayout;
    v->addLayout(grid);
    auto entry = [&](QLabel*& caption, const QString& text, const char* name) {
        QLineEdit* e = Entry(s.box, name, "CPI", FigureWidth);
        e->setAlignment(Qt::AlignRight);
        const int row = grid->rowCount();
        caption = Caption(s.box, text);
        caption->setWordWrap(true); // a long month's name within the narrowest page
        caption->setBuddy(e);
        grid->addWidget(caption, row, 0);
        grid->addWidget(e, row, 1, Qt::AlignRight);
        return e;
    };
    s.third = entry(s.thirdCaption, "CPI-U, third m&onth before", "AnalysisCpiThird");
    s.second = entry(s.secondCaption, "CPI-U, seco&nd month before", "AnalysisCpiSecond");
    QLabel* datedCaption = nullptr;
    s.dated = entry(datedCaption, "Reference CPI of the &dated date", "AnalysisCpiDated");
    s.dated->setAccessibleName("Reference CPI of the dated date");
    s.reference = FigureRow(grid, "Reference CPI of the settlement", "AnalysisCpiReference");
    s.ratio = FigureRow(grid, "Index ratio", "AnalysisIndexRatio");
    s.price = FigureRow(grid, "Price (real)", "AnalysisInflationPrice");
    s.adjustedPrice = FigureRow(grid, "Adjusted price", "AnalysisInflationAdjustedPrice");
    s.accrued = FigureRow(grid, "Accrued interest (real)", "AnalysisInflationAccrued");
    s.adjustedAccrued =
        FigureRow(grid, "Adjusted accrued interest", "AnalysisInflationAdjustedAccrued");
    s.amount = FigureRow(grid, "Settlement amount per 100", "AnalysisInflationAmount");
    s.note = Line(s.box, "AnalysisInflationNote");
    v->addWidget(s.note); // below the grid, its words wrapped to the section's width
    using C = desk::CpiEntries;
    connect(s.third, &QLineEdit::editingFinished, this, [this] {
        CpiEditingFinished(inflation_.third, &C::threeMonthsBefore, true, "The third month's CPI");
    });
    connect(s.second, &QLineEdit::editingFinished, this, [this] {
        CpiEditingFinished(inflation_.second, &C::twoMonthsBefore, true, "The second month's CPI");
    });
    connect(s.dated, &QLineEdit::editingFinished, this, [this] {
        CpiEditingFinished(inflation_.dated, &C::datedReference, false,
                           "The dated date's reference CPI");
    });
}

// An empty entry is no CPI; one that is no number above 0 is refused and
// the entry shows what was there. The two months' CPI are the settlement
// month's.
void TAnalysis::CpiEditingFinished(QLineEdit* entry, std::optional<double> desk::CpiEntries::*cpi,
                                   bool monthly, const QString& what) {
    if (!entry->isModified())
        return;
    entry->setModified(false);
    const QString text = entry->text().trimmed();
    std::optional<double> value;
    if (!text.isEmpty()) {
        const NumberRead read = ReadNumber(text.toStdString());
        if (read.error != 0 || !(read.value > 0)) {
            entry->setText(cpi_.*cpi ? Text(store::ShortestText(*(cpi_.*cpi))) : QString());
            cpiDropped_ = what + " refused: enter an index above 0.";
            Refresh();
            return;
        }
        value = read.value;
    }
    cpi_.*cpi = value;
    if (monthly)
        cpi_.forMonth = bond_.Main.Settlement / 100;
    cpiDropped_.clear();
    Refresh();
}

void TAnalysis::FillInflation(const desk::InflationOnDesk& f) {
    InflationSection& s = inflation_;
    const QString third = MonthWords(f.thirdMonth), second = MonthWords(f.secondMonth);
    s.thirdCaption->setText("CPI-U, " + third + " (third m&onth before)");
    s.secondCaption->setText("CPI-U, " + second + " (seco&nd month before)");
    s.third->setAccessibleName("CPI-U of " + third + ", the third month before the settlement");
    s.second->setAccessibleName("CPI-U of " + second + ", the second month before the settlement");
    // The entries as the desk has them, but where the user is typing.
    const struct {
        QLineEdit* entry;
        std::optional<double> cpi;
    } entries[] = {{s.third, cpi_.threeMonthsBefore},
                   {s.second, cpi_.twoMonthsBefore},
                   {s.dated, cpi_.datedReference}};
    for (const auto& e : entries)
        if (!e.entry->hasFocus())
            e.entry->setText(e.cpi ? Text(store::ShortestText(*e.cpi)) : QString());

    const std::optional<InflationFigures>& fig = f.figures;
    s.reference->setText(f.referenceCpi ? FigureText(*f.referenceCpi, 5) : QString());
    TFigure* const atYield[] = {s.ratio,   s.price,           s.adjustedPrice,
                                s.accrued, s.adjustedAccrued, s.amount};
    const double values[] = {fig ? fig->IndexRatio : 0,      fig ? fig->Price : 0,
                             fig ? fig->AdjustedPrice : 0,   fig ? fig->Accrued : 0,
                             fig ? fig->AdjustedAccrued : 0, fig ? fig->SettlementAmount : 0};
    for (int i = 0; i < 6; ++i) {
        atYield[i]->SetOutOfDate(fig && i > 0 && f.outOfDate);
        atYield[i]->setText(fig ? FigureText(values[i], i == 0 ? 5 : 6) : QString());
    }
    QStringList note;
    if (!cpiDropped_.isEmpty())
        note << cpiDropped_;
    if (f.referenceResult != Status::Ok)
        note << StatusWords(f.referenceResult, Asked::FromYield);
    else if (!f.referenceCpi)
        note << "Type the CPI-U of " + third + " and " + second +
                    " for the settlement's reference CPI.";
    if (!cpi_.datedReference)
        note << "Type the dated date's reference CPI for the index ratio.";
    if (!f.asked)
        note << "The figures are priced from a real yield on the main window.";
    else if (f.result != Status::Ok)
        note << StatusWords(f.result, Asked::FromYield);
    if (fig)
        note << "The reference CPI is truncated to six decimals and rounded to five, the index "
                "ratio too; the price and accrued interest are Treasury's, the adjusted figures "
                "each times the ratio rounded to six, and the settlement amount their sum.";
    s.note->setText(note.join(' '));
}

} // namespace orvane
