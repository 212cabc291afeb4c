// The Security Terms section: the main window's coupon bond (coupon,
// maturity, settlement, yield and price) priced on terms of the user's
// choosing here: the coupon frequency, the day-count basis, and an odd first
// or last period. Every figure comes from the engine's coupon-security
// formulas; beside them a line says which formula applied and how the
// figures stand to the main window's own calculation.
#include "analysis_design.h"
#include "analysis_figure.h"
#include "analysis_text.h"
#include "analysis_window.h"
#include "orvane/window/calc_state.h"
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
constexpr int kSemiannual = 1; // the item the section starts on

bool Entered(const DateRec& d) {
    return d.Month != 0;
}

std::int32_t Number(int year, const DateRec& d) {
    return civil::ToNumber({year, d.Month, d.Day});
}

QString Text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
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

// What in these terms is not the main window's: it prices semiannual coupons on
// the maturity's regular schedule, 30/360 (Treasury: actual days).
QStringList OtherTerms(const Security& s, const BondConvention& c) {
    const bool actual = c.PeriodDays == DayCount::ActualActual;
    QStringList other;
    if (s.Frequency != 2)
        other << QString(kFrequencyNames[s.Frequency == 1   ? 0
                                         : s.Frequency == 4 ? 2
                                                            : 3])
                         .toLower() +
                     " coupons";
    const Basis mainBasis = actual ? Basis::ActualActual : Basis::Us30_360;
    if (s.DayBasis != mainBasis)
        other << Text(BasisName(s.DayBasis)) + " days where " +
                     (actual ? "Treasury mode counts actual days (Actual/Actual)"
                             : "the main window counts 30/360");
    if (s.Issue != 0)
        other << "an odd first period";
    if (s.LastCoupon != 0)
        other << "an odd last period";
    return other;
}

// Why the main window's figure is not this one though the terms are its own:
// which of its conventions part from these formulas for the bond shown.
QString ConventionNote(const BondConvention& c, const SecurityLayout& l, civil::CivilDate settle,
                       civil::CivilDate maturity) {
    const bool actual = c.PeriodDays == DayCount::ActualActual;
    const auto februaryEnd = [](civil::CivilDate d) {
        return d.month == 2 && civil::IsLastDayOfMonth(d);
    };
    QStringList parts;
    if (!actual && (februaryEnd(l.PrevCoupon) || februaryEnd(settle) || februaryEnd(l.NextCoupon)))
        parts << "the main window's 30/360 has no February rule, where 30/360 US counts "
                 "February's last day as the 30th";
    if (actual && civil::IsLastDayOfMonth(maturity))
        parts << "Treasury mode counts the periods after the next coupon in 30/360 days over "
                 "180, no whole number before a month-end maturity";
    // Its coupon dates keep the maturity's day (30 October for 30 April): under
    // 30/360 that counts only in February, under actual days always.
    const bool keepsDay = civil::IsLastDayOfMonth(maturity) && maturity.day < 31;
    if (keepsDay && (actual || maturity.month == 2))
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
    s.box = Section(this, "AnalysisTermsBox", "Security Terms", RightWidth);
    auto* grid = new QGridLayout(s.box);
    constexpr int Wide = 130;
    auto choice = [&](const QString& caption, const char* name) {
        auto* c = new QComboBox(s.box);
        c->setObjectName(name);
        c->setFont(Arial(12, false));
        c->setFixedWidth(Wide);
        c->setAccessibleName(caption);
        const int row = grid->rowCount();
        QLabel* label = Caption(s.box, caption);
        label->setBuddy(c);
        grid->addWidget(label, row, 0);
        grid->addWidget(c, row, 1, Qt::AlignRight);
        return c;
    };
    auto date = [&](const QString& caption, const char* name) {
        QLineEdit* e = Entry(s.box, name, "mm/dd/yy", Wide);
        e->setAccessibleName(caption);
        const int row = grid->rowCount();
        QLabel* label = Caption(s.box, caption);
        label->setBuddy(e);
        grid->addWidget(label, row, 0);
        grid->addWidget(e, row, 1, Qt::AlignRight);
        return e;
    };
    s.frequency = choice("Coupon frequency", "AnalysisTermsFrequency");
    for (const char* name : kFrequencyNames)
        s.frequency->addItem(name);
    s.frequency->setCurrentIndex(kSemiannual);
    s.basis = choice("Day-count basis", "AnalysisTermsBasis");
    for (int b = 0; b <= 4; ++b)
        s.basis->addItem(Text(BasisName(static_cast<Basis>(b))));
    s.dated = date("Dated date", "AnalysisTermsDated");
    s.firstCoupon = date("First coupon", "AnalysisTermsFirstCoupon");
    s.lastCoupon = date("Last coupon", "AnalysisTermsLastCoupon");
    s.price = FigureRow(grid, "Price from the yield", "AnalysisTermsPrice");
    s.accrued = FigureRow(grid, "Accrued interest per 100", "AnalysisTermsAccrued");
    s.yield = FigureRow(grid, "Yield from the price", "AnalysisTermsYield");
    for (QLabel** line : {&s.formula, &s.agreement, &s.note}) {
        *line = Line(s.box,
                     line == &s.formula     ? "AnalysisTermsFormula"
                     : line == &s.agreement ? "AnalysisTermsAgreement"
                                            : "AnalysisTermsNote",
                     RightWidth - 24);
        grid->addWidget(*line, grid->rowCount(), 0, 1, 2);
    }
    connect(s.frequency, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
    connect(s.basis, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
    connect(s.dated, &QLineEdit::editingFinished, this,
            [this] { TermsDateFinished(terms_.dated, dated_, "Dated date"); });
    connect(s.firstCoupon, &QLineEdit::editingFinished, this,
            [this] { TermsDateFinished(terms_.firstCoupon, firstCoupon_, "First coupon"); });
    connect(s.lastCoupon, &QLineEdit::editingFinished, this,
            [this] { TermsDateFinished(terms_.lastCoupon, lastCoupon_, "Last coupon"); });
}

// An empty entry is no date; a date that does not parse leaves the entry as
// it was, and the note says why.
void TAnalysis::TermsDateFinished(QLineEdit* entry, DateRec& date, const QString& what) {
    const QString text = entry->text().trimmed();
    DateRec parsed{};
    if (!text.isEmpty()) {
        const std::int16_t code = ParseDate(text.toStdString(), parsed, nullptr);
        if (code != 0) {
            entry->setText(Entered(date) ? ShownDate(date) : QString());
            terms_.note->setText(what + " refused: " + Text(ParseDateMessage(code)));
            return;
        }
    }
    date = parsed;
    entry->setText(Entered(date) ? ShownDate(date) : QString());
    terms_.note->clear();
    Refresh();
}

void TAnalysis::FillTerms(const OnMain& on, const BondTerms& b) {
    const SecurityState& st = on.security;
    TermsSection& s = terms_;
    const civil::CivilDate settle = on.scale.Civil(st.SettleDate);
    const int settleYear = settle.year;
    Security sec;
    sec.Settlement = civil::ToNumber(settle);
    // The maturity after the settlement, as the main window's century rule has it.
    sec.Maturity = civil::ToNumber(on.scale.Civil(st.MaturityDate));
    auto near = [&](const DateRec& d) {
        return Entered(d) ? Number(NearYear(d.Year, settleYear), d) : 0;
    };
    sec.Issue = near(dated_);
    sec.FirstCoupon = near(firstCoupon_);
    sec.LastCoupon = near(lastCoupon_);
    sec.Frequency = kFrequencies[std::max(0, s.frequency->currentIndex())];
    sec.DayBasis = static_cast<Basis>(std::max(0, s.basis->currentIndex()));
    sec.Rate = st.Coupon;
    sec.Redemption = 100;

    for (TFigure* f : {s.price, s.accrued, s.yield})
        f->clear();
    for (QLabel* l : {s.formula, s.agreement})
        l->clear();
    SecurityLayout layout;
    if (const Status result = LayOut(sec, layout); result != Status::Ok) {
        const bool first = sec.Issue || sec.FirstCoupon, last = sec.LastCoupon;
        const OddPeriod odd = first && last ? OddPeriod::Both
                              : first       ? OddPeriod::First
                              : last        ? OddPeriod::Last
                                            : OddPeriod::None;
        s.formula->setText(TermsStatusWords(result, Asked::FromYield, odd));
        return;
    }
    s.formula->setText(FormulaLine(layout));

    // The price and accrued interest from the yield; the yield from the price.
    double price = 0, accrued = 0, yield = 0;
    Status priced = Status::Ok, yielded = Status::Ok;
    if (st.YieldSet) {
        priced = SecurityPrice(sec, st.Yield, price, accrued);
        s.price->setText(priced == Status::Ok ? FigureText(price, 6) : QString());
    }
    if (st.PriceSet) {
        yielded = SecurityYield(sec, st.Price, yield);
        s.yield->setText(yielded == Status::Ok ? PercentText(yield, 6) : QString());
        if (!st.YieldSet && yielded == Status::Ok)
            priced = SecurityPrice(sec, yield, price, accrued); // for the accrued interest
    }
    if ((st.YieldSet || st.PriceSet) && priced == Status::Ok)
        s.accrued->setText(FigureText(accrued, 6));
    if (priced != Status::Ok || yielded != Status::Ok) {
        s.agreement->setText(priced != Status::Ok
                                 ? TermsStatusWords(priced, Asked::FromYield, OddPeriod::None)
                                 : TermsStatusWords(yielded, Asked::FromPrice, OddPeriod::None));
        return;
    }

    // Beside the main window's own calculation, before its rounding.
    const BondConvention convention = on.row.bond.value_or(kUnnamedBondClass);
    const QStringList other = OtherTerms(sec, convention);
    if (!other.isEmpty()) {
        s.agreement->setText("Not the main window's terms: " + Listed(other) +
                             ", so its figures are not these.");
        return;
    }
    Workings w;
    const bool byPrice = st.YieldSet; // the price from the yield, else the yield from the price
    if (BondWorkings(b, byPrice ? BondSolve::Price : BondSolve::Yield, st.Yield, st.Price, w) !=
        Status::Ok)
        return;
    const double mine = byPrice ? price : yield;
    const bool agrees = std::abs(w.Unrounded - mine) <= (byPrice ? 1e-9 : 1e-8);
    const QString theirs =
        byPrice ? "price " + FigureText(w.Unrounded, 6) : "yield " + PercentText(w.Unrounded, 6);
    s.agreement->setText(
        agrees ? "Agrees with the main window's own calculation (" + theirs +
                     " before its rounding). " + RoundingNote(on.row)
               : "The main window's own calculation gives " + theirs + " before its rounding. " +
                     ConventionNote(convention, layout, civil::FromNumber(sec.Settlement),
                                    civil::FromNumber(sec.Maturity)));
}

} // namespace orvane
