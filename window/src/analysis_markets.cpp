// SPDX-License-Identifier: GPL-3.0-or-later
// The Treasury and MSRB tab: the bond's price and yield by the documented
// formulas, by Treasury's auction formula and by Rule G-33, side by side
// where each applies, with where G-33 and the main window's municipal
// arithmetic part for the bond; and the municipal yield to worst with the
// rule that picked its row. Each figure is the desk's.
#include "analysis_design.h"
#include "analysis_figure.h"
#include "analysis_schedule.h"
#include "analysis_text.h"
#include "analysis_window.h"
#include "design.h"
#include "orvane/desk/text.h"
#include "orvane/window/status_words.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace orvane {

using namespace analysis_ui;

namespace {

constexpr int Narrow = 76; // three figures beside a caption, within the narrowest page

const char* const kMethodNames[desk::kMethods] = {"Documented", "Treasury", "MSRB G-33"};
// As a screen reader names each figure.
const char* const kMethodWords[desk::kMethods] = {"by the documented formulas",
                                                  "by Treasury's auction formula", "by G-33"};
const char* const kCellNames[desk::kMethods][3] = {
    {"AnalysisStreetPrice", "AnalysisStreetAccrued", "AnalysisStreetYield"},
    {"AnalysisTreasuryPrice", "AnalysisTreasuryAccrued", "AnalysisTreasuryYield"},
    {"AnalysisMsrbPrice", "AnalysisMsrbAccrued", "AnalysisMsrbYield"}};

QString RuleWords(WorstRule rule) {
    switch (rule) {
    case WorstRule::LowestPrice:
        return "the lowest price of the calls in whole and maturity";
    case WorstRule::NotCallable:
        return "only in-whole calls count, and there is none: to maturity";
    case WorstRule::AtOrBelowPar:
        return "at or below par: to maturity";
    case WorstRule::LowestYield:
        return "lowest of the premium calls, the par call and maturity";
    }
    return {};
}

QString CallWords(const desk::Call& c) {
    return QString("the call %1 on %2 at %3")
        .arg(Text(desk::CallKindName(c.Kind)), ShownDate(c.Date), FigureText(c.Price, 3));
}

QString RedemptionWords(const desk::Markets& k, int row) {
    const desk::Call& c = k.schedule[static_cast<std::size_t>(row)];
    return row == static_cast<int>(k.schedule.size()) - 1 ? "maturity on " + ShownDate(c.Date)
                                                          : CallWords(c);
}

// Where G-33 and the main window's municipal arithmetic part for the bond.
QString BesideWords(const desk::Markets& k) {
    const desk::MsrbBeside& b = *k.beside;
    const desk::MethodFigures& g33 = k.methods[static_cast<int>(desk::Method::Msrb)];
    const bool pricesSame = !g33.price || b.priceSameUnrounded;
    const bool yieldsSame = !g33.yield || b.yieldSameUnrounded;
    QStringList lines;
    if (pricesSame && yieldsSame && (g33.price || g33.yield)) {
        QStringList same;
        if (g33.price && b.mainPrice)
            same << "the price " + FigureText(*g33.price, 6) +
                        " before the main window cuts it to " + FigureText(*b.mainPrice, 3);
        if (g33.yield && b.mainYield)
            same << "the yield " + PercentText(*g33.yield, 6) +
                        " before the main window rounds it to " + PercentText(*b.mainYield, 3);
        return "G-33 and the main window's municipal arithmetic are one formula for this bond: " +
               Listed(same) + ".";
    }
    if (b.terms.Any())
        lines << "G-33 works on the Security Terms, the main window on its own terms.";
    if (b.commencement)
        lines << "Interest starts on " + ShownDate(b.commencement) +
                     ", after the settlement: G-33 prices the bond at that date and brings the "
                     "price back to the settlement (the Board's interpretation of 1986).";
    if (!b.terms.Any() && b.periodStart != 0 && b.msrbPeriodStart != 0) {
        const QString mine = ShownDate(b.periodStart) + " to " + ShownDate(b.periodEnd);
        const QString theirs = ShownDate(b.msrbPeriodStart) + " to " + ShownDate(b.msrbPeriodEnd);
        if (b.periodStart != b.msrbPeriodStart || b.periodEnd != b.msrbPeriodEnd)
            lines << "The main window's coupon period runs " + mine +
                         ", keeping the maturity's day; G-33's runs " + theirs + ".";
        if (b.mainPeriodDays != b.msrbPeriodDays)
            lines << QString("The main window counts its coupon period %1 as %2 days of "
                             "30/360; G-33 as %3 (E, 360 over the coupons a year), and the "
                             "days to the next coupon as E less the days accrued.")
                         .arg(mine, FigureText(b.mainPeriodDays, 0),
                              FigureText(b.msrbPeriodDays, 0));
    }
    if (g33.price && b.mainPriceUnrounded && !b.priceSameUnrounded)
        lines << "From the yield: G-33 " + FigureText(*g33.price, 6) + ", the main window " +
                     FigureText(b.mainPrice.value_or(*b.mainPriceUnrounded), 3) + " (" +
                     FigureText(*b.mainPriceUnrounded, 6) + " before its cut).";
    if (g33.yield && b.mainYieldUnrounded && !b.yieldSameUnrounded)
        lines << "From the price: G-33 " + PercentText(*g33.yield, 6) + ", the main window " +
                     PercentText(b.mainYield.value_or(*b.mainYieldUnrounded), 3) + " (" +
                     PercentText(*b.mainYieldUnrounded, 6) + " before its rounding).";
    return lines.join(' ');
}

} // namespace

void TAnalysis::BuildMethodSection() {
    MethodSection& s = methods_;
    s.box = Section(this, "AnalysisMethodsBox", "Price and Yield by Market Formula");
    // The words above and below the figures, wrapped to the section's width.
    auto* v = new QVBoxLayout(s.box);
    s.inputs = Line(s.box, "AnalysisMethodsInputs");
    v->addWidget(s.inputs);
    auto* grid = new QGridLayout;
    v->addLayout(grid);
    const char* heads[] = {"Price", "Accrued", "Yield"};
    for (int c = 0; c < 3; ++c) {
        QLabel* head = Caption(s.box, heads[c]);
        head->setFont(Arial(12, true));
        head->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        grid->addWidget(head, 0, c + 1);
    }
    const char* what[] = {"Price", "Accrued interest", "Yield"};
    for (int m = 0; m < desk::kMethods; ++m) {
        s.names[m] = Caption(s.box, kMethodNames[m]);
        grid->addWidget(s.names[m], m + 1, 0);
        for (int c = 0; c < 3; ++c) {
            s.cells[m][c] = new TFigure(s.box, kCellNames[m][c],
                                        QString(what[c]) + " " + kMethodWords[m], Narrow);
            grid->addWidget(s.cells[m][c], m + 1, c + 1, Qt::AlignRight);
        }
    }
    for (QLabel** line : {&s.refusals, &s.beside, &s.note}) {
        *line = Line(s.box, line == &s.refusals ? "AnalysisMethodsRefused"
                            : line == &s.beside ? "AnalysisMsrbBeside"
                                                : "AnalysisMethodsNote");
        v->addWidget(*line);
    }
}

void TAnalysis::BuildMsrbWorstSection() {
    MsrbWorstSection& s = msrbWorst_;
    s.box = Section(this, "AnalysisMsrbWorstBox", "Municipal Yield to Worst (MSRB)");
    auto* v = new QVBoxLayout(s.box);
    s.table = Table(s.box, "AnalysisMsrbRows", "Call schedule under G-33",
                    {"Redemption", "Date", "At", "Yield", "Price"}, {84, 74, 56, 76, 76});
    v->addWidget(s.table);
    connect(s.table->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { FitRows(*msrbWorst_.table); });
    auto* grid = new QGridLayout;
    s.price = FigureRow(grid, "Price to worst, done on yield", "AnalysisMsrbPriceToWorst");
    s.yield = FigureRow(grid, "Yield to worst, done on price", "AnalysisMsrbYieldToWorst");
    v->addLayout(grid);
    s.priceRule = Line(s.box, "AnalysisMsrbPriceRule");
    s.yieldRule = Line(s.box, "AnalysisMsrbYieldRule");
    s.passed = Line(s.box, "AnalysisMsrbPassed");
    for (QLabel* l : {s.priceRule, s.yieldRule, s.passed})
        v->addWidget(l);
}

TAnalysis::Shown TAnalysis::FillMarkets(const desk::Markets& k) {
    FillMethods(k);
    if (k.worst)
        FillMsrbWorst(k);
    if (k.inflation)
        FillInflation(*k.inflation);
    return {
        .markets = true, .msrbWorst = k.worst.has_value(), .inflation = k.inflation.has_value()};
}

void TAnalysis::FillMethods(const desk::Markets& k) {
    MethodSection& s = methods_;
    const desk::MainEntries& m = bond_.Main;
    QStringList from;
    if (m.Yield)
        from << "prices from the yield " + PercentText(*m.Yield, Decimals());
    if (m.Price)
        from << "yields from the price " + FigureText(*m.Price, Decimals());
    s.inputs->setText(Capitalised(Listed(from)) + ", each on the bond's terms.");
    QStringList refused;
    for (int i = 0; i < desk::kMethods; ++i) {
        const desk::MethodFigures& f = k.methods[static_cast<std::size_t>(i)];
        s.names[i]->setVisible(f.applies);
        const std::optional<double> shown[] = {f.price, f.accrued, f.yield};
        for (int c = 0; c < 3; ++c) {
            TFigure* cell = s.cells[i][c];
            cell->setVisible(f.applies);
            cell->SetOutOfDate(shown[c] && (c == 2 ? k.yieldOutOfDate : k.priceOutOfDate));
            cell->setText(!shown[c] ? QString()
                          : c == 2  ? PercentText(*shown[c], 6)
                                    : FigureText(*shown[c], 6));
        }
        if (!f.applies)
            continue;
        const QString name = kMethodNames[i];
        if (i == 0 && k.onDatedDate && f.priced == Status::BadDates)
            refused << "The documented formulas take no settlement on the dated date; "
                       "Treasury's auction and G-33 price an original issue on it.";
        else if (f.priced != Status::Ok)
            refused << name + ": " + TermsStatusWords(f.priced, Asked::FromYield, OddPeriod::None);
        if (f.yielded != Status::Ok && !(i == 0 && k.onDatedDate))
            refused << name + ": " + TermsStatusWords(f.yielded, Asked::FromPrice, OddPeriod::None);
    }
    s.refusals->setText(refused.join(' '));
    s.beside->setText(k.beside ? BesideWords(k) : QString());
    QStringList note;
    if (k.treasuryLike)
        note << "Treasury's price and accrued interest are rounded to six decimals, as 31 CFR 356 "
                "Appendix B rounds them; the others are shown unrounded to six.";
    else
        note << "Treasury's formula is for semiannual Actual/Actual terms with no odd last "
                "period (Treasury mode); the figures are shown unrounded to six decimals.";
    if (!k.municipal)
        note << "G-33 is shown for the municipal mode.";
    s.note->setText(note.join(' '));
    for (QLabel* l : {s.refusals, s.beside})
        l->setVisible(!l->text().isEmpty());
}

void TAnalysis::FillMsrbWorst(const desk::Markets& k) {
    MsrbWorstSection& s = msrbWorst_;
    const desk::MsrbWorstFigures& w = *k.worst;
    QTableWidget& table = *s.table;
    const int rows = static_cast<int>(k.schedule.size());
    table.setRowCount(rows);
    FitRows(table);
    for (int r = 0; r < rows; ++r) {
        const desk::Call& c = k.schedule[static_cast<std::size_t>(r)];
        const bool passed =
            std::find(w.notWeighed.begin(), w.notWeighed.end(), r) != w.notWeighed.end();
        ScheduleRow(table, r,
                    r == rows - 1 ? QString("Maturity")
                                  : Capitalised(Text(desk::CallKindName(c.Kind))) +
                                        (passed ? ", not weighed" : ""),
                    c, {&w.byYield, 6}, {&w.byPrice, 6});
    }
    auto state = [&](const desk::Worst& worst, WorstRule rule, bool yield, TFigure* fig,
                     QLabel* line) {
        fig->clear();
        fig->SetOutOfDate(false);
        SetOutOfDate(*line, false);
        const QString what = yield ? "Yield to worst" : "Price to worst";
        if (!worst.asked) {
            line->setText(what + ": needs " + (yield ? "a price" : "a yield") +
                          " on the main window.");
            return;
        }
        if (worst.result != Status::Ok) {
            line->setText(what + ": " +
                          StatusWords(worst.result, yield ? Asked::FromPrice : Asked::FromYield));
            return;
        }
        const ToDateRow& row = worst.rows[static_cast<std::size_t>(worst.worst)];
        fig->setText(yield ? PercentText(row.Yield, 6) : FigureText(row.Price, 6));
        fig->SetOutOfDate(worst.outOfDate);
        line->setText(what + ": " + RedemptionWords(k, worst.worst) +
                      ". The rule: " + RuleWords(rule) + ".");
        SetOutOfDate(*line, worst.outOfDate);
    };
    state(w.byPrice, w.priceRule, false, s.price, s.priceRule);
    state(w.byYield, w.yieldRule, true, s.yield, s.yieldRule);
    QStringList passed;
    for (const int r : w.notWeighed)
        passed << CallWords(k.schedule[static_cast<std::size_t>(r)]);
    s.passed->setText(passed.isEmpty()
                          ? QString("Only in-whole calls count: a call in part, by sinking fund "
                                    "or extraordinary is never the worst.")
                          : "Not weighed: " + Listed(passed) + ". Only in-whole calls count.");
}

} // namespace orvane
