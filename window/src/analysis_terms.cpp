// The Security Terms section: the bond's own coupon frequency, day-count
// basis and odd first or last period, which every section then works on, and
// the coupon-security formulas' figures on them: which formula applied and how
// they stand to the main window's own calculation.
#include "analysis_design.h"
#include "analysis_figure.h"
#include "analysis_text.h"
#include "analysis_window.h"
#include "design.h"
#include "orvane/window/calc_state.h"
#include "orvane/window/entry_dates.h"
#include "orvane/window/mode_words.h"
#include "orvane/window/orvwin.h"
#include "orvane/window/status_words.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace orvane {

using namespace analysis_ui;

namespace {

constexpr int kFrequencies[] = {1, 2, 4, 12};
const char* const kFrequencyNames[] = {"Annual", "Semiannual", "Quarterly", "Monthly"};

int FrequencyItem(int frequency) {
    for (int i = 0; i < 4; ++i)
        if (kFrequencies[i] == frequency)
            return i;
    return 1;
}

QString FormulaLine(const SecurityLayout& l) {
    switch (l.Form) {
    case Shape::Regular:
        return QString("Regular coupons: %1 to maturity, discounted at compound interest "
                       "(as PRICE and YIELD).")
            .arg(l.Coupons);
    case Shape::LastPeriod:
        return "Final regular period: the last coupon and the redemption discounted at simple "
               "interest (as PRICE and YIELD with one coupon left).";
    case Shape::OddFirstShort:
        return QString("Odd first period, short: interest from the dated date to the first "
                       "coupon, then %1 regular coupons (as ODDFPRICE and ODDFYIELD).")
            .arg(l.Coupons - 1);
    case Shape::OddFirstLong:
        return QString("Odd first period, long: %1 quasi-coupon periods from the dated date to "
                       "the first coupon, then %2 regular coupons (as ODDFPRICE and ODDFYIELD).")
            .arg(l.QuasiPeriods)
            .arg(l.Coupons - 1);
    case Shape::OddLastShort:
        return "Odd last period, short: from the last coupon to maturity at simple interest (as "
               "ODDLPRICE and ODDLYIELD).";
    case Shape::OddLastLong:
        return QString("Odd last period, long: %1 quasi-coupon periods from the last coupon to "
                       "maturity at simple interest (as ODDLPRICE and ODDLYIELD).")
            .arg(l.QuasiPeriods);
    }
    return {};
}

// Why the main window's figure is not this one though the terms are its own:
// which of its conventions part from these formulas for the bond shown.
QString ConventionNote(const BondConvention& c, const SecurityLayout& l, civil::CivilDate settle,
                       civil::CivilDate maturity) {
    const bool actualDays = c.PeriodDays == DayCount::ActualActual;
    const auto februaryEnd = [](civil::CivilDate d) {
        return d.month == 2 && civil::IsLastDayOfMonth(d);
    };
    QStringList parts;
    if (!actualDays &&
        (februaryEnd(l.PrevCoupon) || februaryEnd(settle) || februaryEnd(l.NextCoupon)))
        parts << "the main window's 30/360 has no February rule, where 30/360 US counts "
                 "February's last day as the 30th";
    if (actualDays && civil::IsLastDayOfMonth(maturity))
        parts << "Treasury mode counts the periods after the next coupon in 30/360 days over "
                 "180, no whole number before a month-end maturity";
    // Its coupon dates keep the maturity's day (30 October for 30 April): under
    // 30/360 that counts only in February, under actual days always.
    const bool keepsDay = civil::IsLastDayOfMonth(maturity) && maturity.day < 31;
    if (keepsDay && (actualDays || maturity.month == 2))
        parts << QString("the main window keeps the maturity's day, the %1th, on its coupon "
                         "dates, where these terms keep month ends")
                     .arg(maturity.day);
    if (parts.isEmpty())
        return "Its coupon schedule and day counts part from these formulas for this bond.";
    return "For this bond " + Listed(parts) + ".";
}

} // namespace

void TAnalysis::BuildTermsSection() {
    TermsSection& s = terms_;
    s.box = Section(this, "AnalysisTermsBox", "Security Terms");
    auto* grid = new QGridLayout(s.box);
    constexpr int Wide = 130;
    auto choice = [&](const QString& caption, const char* name) {
        auto* c = new QComboBox(s.box);
        c->setObjectName(name);
        c->setFont(Arial(12, false));
        c->setFixedWidth(Wide);
        c->setAccessibleName(AccessibleCaption(caption));
        const int row = grid->rowCount();
        QLabel* label = Caption(s.box, caption);
        label->setBuddy(c);
        grid->addWidget(label, row, 0);
        grid->addWidget(c, row, 1, Qt::AlignRight);
        return c;
    };
    auto date = [&](const QString& caption, const char* name) {
        QLineEdit* e = Entry(s.box, name, "mm/dd/yy", Wide);
        e->setAccessibleName(AccessibleCaption(caption));
        const int row = grid->rowCount();
        QLabel* label = Caption(s.box, caption);
        label->setBuddy(e);
        grid->addWidget(label, row, 0);
        grid->addWidget(e, row, 1, Qt::AlignRight);
        return e;
    };
    s.frequency = choice("Coupon &frequency", "AnalysisTermsFrequency");
    for (const char* name : kFrequencyNames)
        s.frequency->addItem(name);
    s.frequency->setCurrentIndex(FrequencyItem(2));
    s.basis = choice("Day-count &basis", "AnalysisTermsBasis");
    for (int b = 0; b <= 4; ++b)
        s.basis->addItem(Text(BasisName(static_cast<Basis>(b))));
    s.dated = date("&Dated date", "AnalysisTermsDated");
    s.firstCoupon = date("F&irst coupon", "AnalysisTermsFirstCoupon");
    s.lastCoupon = date("&Last coupon", "AnalysisTermsLastCoupon");
    s.price = FigureRow(grid, "Price from the yield", "AnalysisTermsPrice");
    s.accrued = FigureRow(grid, "Accrued interest per 100", "AnalysisTermsAccrued");
    s.yield = FigureRow(grid, "Yield from the price", "AnalysisTermsYield");
    for (QLabel** line : {&s.formula, &s.agreement, &s.note}) {
        *line = Line(s.box, line == &s.formula     ? "AnalysisTermsFormula"
                            : line == &s.agreement ? "AnalysisTermsAgreement"
                                                   : "AnalysisTermsNote");
        grid->addWidget(*line, grid->rowCount(), 0, 1, 2);
    }
    connect(s.frequency, &QComboBox::currentIndexChanged, this, &TAnalysis::TermsChoiceChanged);
    connect(s.basis, &QComboBox::currentIndexChanged, this, &TAnalysis::TermsChoiceChanged);
    using T = desk::SecurityTerms;
    connect(s.dated, &QLineEdit::editingFinished, this,
            [this] { TermsDateFinished(terms_.dated, &T::Dated, "Dated date"); });
    connect(s.firstCoupon, &QLineEdit::editingFinished, this,
            [this] { TermsDateFinished(terms_.firstCoupon, &T::FirstCoupon, "First coupon"); });
    connect(s.lastCoupon, &QLineEdit::editingFinished, this,
            [this] { TermsDateFinished(terms_.lastCoupon, &T::LastCoupon, "Last coupon"); });
}

// An empty entry is no date; a date that does not parse leaves the entry as
// it was, and the note says why. A two-digit year is placed near the settlement.
void TAnalysis::TermsDateFinished(QLineEdit* entry, std::int32_t desk::SecurityTerms::*date,
                                  const QString& what) {
    if (!entry->isModified())
        return; // the date as shown, with its four-digit year: nothing new
    entry->setModified(false);
    const QString text = entry->text().trimmed();
    std::int32_t placed = 0;
    if (!text.isEmpty()) {
        DateRec parsed{};
        const std::int16_t code = ParseEntryDate(text.toStdString(), parsed, nullptr);
        if (code != 0) {
            entry->setText(ShownDate(bond_.Security.*date));
            terms_.note->setText(what + " refused: " + Text(ParseDateMessage(code)));
            return;
        }
        placed = NearDate(parsed, bond_.Main.Settlement / 10000);
    }
    bond_.Security.*date = placed;
    entry->setText(ShownDate(placed));
    terms_.note->clear();
    Refresh();
}

void TAnalysis::TermsChoiceChanged() {
    bond_.Security.Frequency = kFrequencies[std::max(0, terms_.frequency->currentIndex())];
    bond_.Security.DayBasis = static_cast<Basis>(std::max(0, terms_.basis->currentIndex()));
    Refresh();
}

// The choices as the bond has them; the basis the mode's own until one is chosen.
void TAnalysis::ShowTermsChoices() {
    TermsSection& s = terms_;
    for (QComboBox* c : {s.frequency, s.basis})
        c->blockSignals(true);
    s.frequency->setCurrentIndex(FrequencyItem(bond_.Security.Frequency));
    s.basis->setCurrentIndex(
        static_cast<int>(bond_.Security.DayBasis.value_or(desk::ModeBasis(bond_.Mode))));
    for (QComboBox* c : {s.frequency, s.basis})
        c->blockSignals(false);
    const struct {
        QLineEdit* entry;
        std::int32_t date;
    } entries[] = {{s.dated, bond_.Security.Dated},
                   {s.firstCoupon, bond_.Security.FirstCoupon},
                   {s.lastCoupon, bond_.Security.LastCoupon}};
    for (const auto& e : entries)
        if (!e.entry->hasFocus())
            e.entry->setText(ShownDate(e.date));
}

void TAnalysis::FillTerms(const desk::Analysis& a, const ModeRow& row) {
    TermsSection& s = terms_;
    const desk::TermsFigures& f = a.terms;

    for (TFigure* fig : {s.price, s.accrued, s.yield})
        fig->clear();
    for (QLabel* l : {s.formula, s.agreement})
        l->clear();
    if (f.layoutResult != Status::Ok) {
        const desk::Differences& d = a.differ;
        const OddPeriod odd = d.oddFirst && d.oddLast ? OddPeriod::Both
                              : d.oddFirst            ? OddPeriod::First
                              : d.oddLast             ? OddPeriod::Last
                                                      : OddPeriod::None;
        s.formula->setText(TermsStatusWords(f.layoutResult, Asked::FromYield, odd));
        return;
    }
    s.formula->setText(FormulaLine(f.layout));
    s.price->SetOutOfDate(f.price && f.priceOutOfDate);
    s.yield->SetOutOfDate(f.yield && f.yieldOutOfDate);
    if (f.price)
        s.price->setText(FigureText(*f.price, 6));
    if (f.yield)
        s.yield->setText(PercentText(*f.yield, 6));
    if (f.accrued)
        s.accrued->setText(FigureText(*f.accrued, 6));
    if (f.priced != Status::Ok || f.yielded != Status::Ok) {
        s.agreement->setText(f.priced != Status::Ok
                                 ? TermsStatusWords(f.priced, Asked::FromYield, OddPeriod::None)
                                 : TermsStatusWords(f.yielded, Asked::FromPrice, OddPeriod::None));
        return;
    }
    if (!a.own) {
        s.agreement->setText("Every section of this window is on these terms; the main window's "
                             "figures are on its own.");
        return;
    }
    if (!f.mainUnrounded)
        return;
    const QString theirs = f.byPrice ? "price " + FigureText(*f.mainUnrounded, 6)
                                     : "yield " + PercentText(*f.mainUnrounded, 6);
    s.agreement->setText(f.agrees ? "Agrees with the main window's own calculation (" + theirs +
                                        " before its rounding). " + RoundingNote(row)
                                  : "The main window's own calculation gives " + theirs +
                                        " before its rounding. " +
                                        ConventionNote(bond_.Mode.Convention, f.layout,
                                                       civil::FromNumber(f.security.Settlement),
                                                       civil::FromNumber(f.security.Maturity)));
}

} // namespace orvane
