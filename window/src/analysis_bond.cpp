// The Analysis window's figures for a coupon bond, as the bond on the desk
// has them: the call schedule with yield and price to worst, risk and the
// cash flows, the workings of the price and the municipal de minimis
// threshold. Each section is written from the desk's figures alone.
#include "analysis_figure.h"
#include "analysis_text.h"
#include "analysis_window.h"
#include "design.h"
#include "orvane/desk/text.h"
#include "orvane/window/calc_state.h"
#include "orvane/window/modes.h"
#include "orvane/window/status_words.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>

namespace orvane {

namespace {

// Which duration is which, with the figures to maturity when there are any.
QString RiskNote(const QString& macaulay, const QString& modified, const QString& closed) {
    if (macaulay.isEmpty() || closed.isEmpty())
        return "Macaulay and modified duration, convexity and DV01 follow the bond's cash "
               "flows, each discounted to its own date. The main window's Duration (Yrs.) is "
               "the closed-form figure from the period count: between coupon dates the two "
               "durations differ.";
    return QString("Macaulay duration %1 and modified duration %2, convexity and DV01 follow the "
                   "bond's cash flows, each discounted to its own date. The main window's "
                   "Duration (Yrs.), %3, is the closed-form figure from the period count: "
                   "between coupon dates the two durations differ.")
        .arg(macaulay, modified, closed);
}

QString RiskNoteOnTerms(int frequency) {
    return QString("Macaulay and modified duration, convexity and DV01 follow the bond's cash "
                   "flows on the Security Terms, each discounted to its own date at the yield "
                   "compounded %1 a year. The main window's Duration (Yrs.) is its closed-form "
                   "figure on its own terms.")
        .arg(frequency == 1   ? "once"
             : frequency == 2 ? "twice"
                              : QString("%1 times").arg(frequency));
}

QString Capitalised(QString s) {
    if (!s.isEmpty())
        s[0] = s[0].toUpper();
    return s;
}

// The odd period the Security Terms hold, for the words of a refusal.
OddPeriod OddOf(const desk::Differences& d) {
    return d.oddFirst && d.oddLast ? OddPeriod::Both
           : d.oddFirst            ? OddPeriod::First
           : d.oddLast             ? OddPeriod::Last
                                   : OddPeriod::None;
}

} // namespace

TAnalysis::Shown TAnalysis::FillBond(const OnMain& on) {
    TakeMainEntries(on);
    ShowTermsChoices();
    security_->setText(Text(desk::SecurityLine(bond_)));
    dropNote_->setText(dropped_);
    const desk::Analysis a =
        desk::Analyse(bond_, face_,
                      {.yieldOutOfDate = OutOfDate(on.security, on.mode, Figure::Yield),
                       .priceOutOfDate = OutOfDate(on.security, on.mode, Figure::Price)});
    if (a.differ.Any())
        differ_->setText("Security Terms in force: " + Text(desk::TermsLine(bond_)) +
                         ". Every figure here is on them; the main window's are on its own "
                         "terms: semiannual coupons, " +
                         Text(BasisName(desk::ModeBasis(bond_.Mode))) + ", no odd period.");
    QStringList missing;
    if (a.needs.coupon)
        missing << "the coupon";
    if (a.needs.maturity)
        missing << "the maturity date";
    if (a.needs.yieldOrPrice)
        missing << "a yield or a price";
    if (!missing.isEmpty()) {
        Needs("Still needed on the main window: " + Listed(missing) + ".");
        return {};
    }
    if (a.dates != Status::Ok) {
        if (a.own) {
            Needs(StatusWords(a.dates, Asked::FromYield));
            return {};
        }
        // Other terms that cannot be laid out: the Security Terms stay to be mended.
        Needs(TermsStatusWords(a.dates, Asked::FromYield, OddOf(a.differ)));
        FillTerms(a, on.row);
        return {.terms = true};
    }
    FillCalls(a);
    FillRisk(a);
    FillFlows(a);
    FillWorkings(a);
    const desk::TicketFigures& t = a.ticket;
    FillTicket({security_->text(), Text(desk::TermsLine(bond_)), ShownDate(bond_.Main.Settlement),
                t.price ? FigureText(*t.price, t.decimals) : QString(), t.result,
                t.fromPrice ? Asked::FromPrice : Asked::FromYield, t.amounts, t.outOfDate});
    if (a.deMinimis)
        FillDeMinimis(*a.deMinimis);
    FillTerms(a, on.row);
    return {.calls = true,
            .risk = true,
            .ticket = true,
            .workings = true,
            .deMinimis = a.deMinimis.has_value(),
            .terms = true};
}

void TAnalysis::FillCalls(const desk::Analysis& a) {
    const desk::Worked& given = a.worked;
    const desk::Schedule& schedule = a.schedule;
    const QString yields =
        schedule.byYield.asked
            ? "yields from the price " + FigureText(*given.price, given.priceDecimals)
            : "yields need a price on the main window";
    const QString prices =
        schedule.byPrice.asked
            ? "prices from the yield " + PercentText(*given.yield, given.yieldDecimals)
            : "prices need a yield on the main window";
    calls_.inputs->setText(Capitalised(yields) + ", " + prices +
                           (a.own ? ", each as the main window's own calculation to that date."
                                  : ", each on the Security Terms to that date."));

    // The selection stays on the added row it was on.
    QTableWidget& table = *calls_.table;
    const QList<QTableWidgetItem*> selected = table.selectedItems();
    const int keep = selected.isEmpty() ? -1 : selected.front()->row() - firstAdded_;
    firstAdded_ = schedule.firstAdded;
    const int rows = static_cast<int>(schedule.rows.size());
    table.setRowCount(rows);
    auto cell = [&table](int r, int c, const QString& text, bool worst) {
        QTableWidgetItem* item = table.item(r, c);
        if (!item) {
            item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            item->setTextAlignment((c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            table.setItem(r, c, item);
        }
        item->setText(text);
        QFont f = table.font();
        f.setBold(worst);
        item->setFont(f);
        item->setForeground(worst ? ResultTextColor : NormalTextColor);
    };
    // A row's own refusal in a word or two; the whole column's is said below the table.
    auto figure = [&given](const desk::Worst& w, int r, bool yield) {
        if (!w.asked || w.result != Status::Ok)
            return QString();
        const ToDateRow& row = w.rows[static_cast<std::size_t>(r)];
        if (row.Result != Status::Ok)
            return StatusWords(row.Result, Asked::ScheduleRow);
        return yield ? PercentText(row.Yield, given.yieldDecimals)
                     : FigureText(row.Price, given.priceDecimals);
    };
    auto isWorst = [](const desk::Worst& w, int r) {
        return w.asked && w.result == Status::Ok && w.worst == r;
    };
    FitCallRows();
    for (int r = 0; r < rows; ++r) {
        const desk::Call& row = schedule.rows[static_cast<std::size_t>(r)];
        const QString kind = r == rows - 1     ? QString("Maturity")
                             : r < firstAdded_ ? QString("Call")
                                               : Capitalised(Text(desk::CallKindName(row.Kind)));
        cell(r, 0, kind, false);
        cell(r, 1, ShownDate(row.Date), false);
        cell(r, 2, FigureText(row.Price, 3), false);
        cell(r, 3, figure(schedule.byYield, r, true), isWorst(schedule.byYield, r));
        cell(r, 4, figure(schedule.byPrice, r, false), isWorst(schedule.byPrice, r));
        for (const auto& [c, w] :
             {std::pair{3, &schedule.byYield}, std::pair{4, &schedule.byPrice}})
            SetOutOfDate(*table.item(r, c), w->outOfDate,
                         isWorst(*w, r) ? ResultTextColor : NormalTextColor);
    }
    if (keep >= 0 && keep < static_cast<int>(bond_.Calls.size()))
        table.selectRow(firstAdded_ + keep);
    else
        table.clearSelection();

    auto worstLine = [&given](const desk::Worst& w, const QString& what, const QString& needs,
                              bool yield) {
        if (!w.asked)
            return what + ": needs " + needs + " on the main window.";
        if (w.result != Status::Ok)
            return what + ": " + StatusWords(w.result, yield ? Asked::FromPrice : Asked::FromYield);
        const ToDateRow& row = w.rows[static_cast<std::size_t>(w.worst)];
        const QString figure = yield ? PercentText(row.Yield, given.yieldDecimals)
                                     : FigureText(row.Price, given.priceDecimals);
        if (w.worst == static_cast<int>(w.rows.size()) - 1)
            return what + ": " + figure + " to maturity on " + ShownDate(row.Date);
        return what + ": " + figure + " to the call on " + ShownDate(row.Date) + " at " +
               FigureText(row.RedemptionValue, 3);
    };
    calls_.yieldToWorst->setText(worstLine(schedule.byYield, "Yield to worst", "a price", true));
    calls_.priceToWorst->setText(worstLine(schedule.byPrice, "Price to worst", "a yield", false));
    SetOutOfDate(*calls_.yieldToWorst, schedule.byYield.outOfDate);
    SetOutOfDate(*calls_.priceToWorst, schedule.byPrice.outOfDate);
    SetOutOfDate(*calls_.inputs, schedule.byYield.outOfDate || schedule.byPrice.outOfDate);
}

// The table grows with the schedule up to eight rows, then scrolls; a
// window too narrow for its columns scrolls it sideways below the rows.
void TAnalysis::FitCallRows() {
    QTableWidget& table = *calls_.table;
    const QScrollBar* sideways = table.horizontalScrollBar();
    table.setFixedHeight(table.horizontalHeader()->height() + 2 * table.frameWidth() +
                         std::min(table.rowCount(), 8) *
                             table.verticalHeader()->defaultSectionSize() +
                         (sideways->maximum() > 0 ? sideways->sizeHint().height() : 0));
}

void TAnalysis::FillRisk(const desk::Analysis& a) {
    RiskSection& s = risk_;
    const desk::Risk& r = a.risk;
    for (auto& row : s.cells)
        for (TFigure* cell : row)
            cell->SetOutOfDate(r.asked && r.outOfDate);
    auto clear = [&s](int c) {
        for (auto& row : s.cells)
            row[c]->clear();
    };
    if (!r.asked) {
        s.box->setTitle("Risk");
        s.maturityHead->setText("To maturity");
        s.worstHead->setText("To worst");
        clear(0);
        clear(1);
        s.note->setText("Risk needs a yield on the main window. " +
                        (a.own ? RiskNote({}, {}, {}) : RiskNoteOnTerms(a.flows.frequency)));
        return;
    }
    s.box->setTitle("Risk at the Yield " + PercentText(r.yield, a.worked.yieldDecimals));
    // Cash-flow figures and the closed form, at the main window's yield, to one date.
    auto fill = [&s](int c, const desk::RiskColumn& col) {
        const bool ok = col.result == Status::Ok;
        s.cells[0][c]->setText(ok ? FigureText(col.figures.Macaulay, 3) : QString());
        s.cells[1][c]->setText(ok ? FigureText(col.figures.Modified, 3) : QString());
        s.cells[2][c]->setText(ok ? FigureText(col.figures.Convexity, 3) : QString());
        s.cells[3][c]->setText(ok ? FigureText(col.figures.Dv01, 4) : QString());
        s.cells[4][c]->setText(col.closedForm ? FigureText(*col.closedForm, 3) : QString());
        return ok ? col.closedResult : col.result;
    };
    s.maturityHead->setText("To maturity " + ShownDate(r.maturity.to));
    Status problem = fill(0, r.maturity);
    if (r.worst) {
        s.worstHead->setText("To worst " + ShownDate(r.worst->to));
        const Status p = fill(1, *r.worst);
        if (problem == Status::Ok)
            problem = p;
    } else {
        s.worstHead->setText("To worst");
        clear(1);
        if (problem == Status::Ok)
            problem = r.worstResult;
    }
    const QString note =
        a.own ? RiskNote(s.cells[0][0]->text(), s.cells[1][0]->text(), s.cells[4][0]->text())
              : RiskNoteOnTerms(a.flows.frequency);
    s.note->setText(problem == Status::Ok ? note
                                          : StatusWords(problem, Asked::FromYield) + " " + note);
}

void TAnalysis::FillFlows(const desk::Analysis& a) {
    FlowSection& s = flows_;
    const desk::CashFlows& f = a.flows;
    const bool valued = !f.rows.empty() && f.rows.front().value;
    s.heading->setText(
        f.result != Status::Ok
            ? StatusWords(f.result, Asked::FromYield)
            : "Per 100 of face" +
                  (valued ? ", each present value at the yield " +
                                PercentText(*a.worked.yield, a.worked.yieldDecimals) + "."
                          : QString(". Their present values need a yield on the main window.")));
    QTableWidget& table = *s.table;
    table.setRowCount(static_cast<int>(f.rows.size()));
    for (int r = 0; r < table.rowCount(); ++r) {
        const desk::FlowRow& row = f.rows[static_cast<std::size_t>(r)];
        const QString texts[] = {ShownDate(row.date), FigureText(row.interest, 6),
                                 FigureText(row.principal, 3),
                                 row.value ? FigureText(*row.value, 6) : QString()};
        for (int c = 0; c < 4; ++c) {
            QTableWidgetItem* item = table.item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                table.setItem(r, c, item);
            }
            item->setText(texts[c]);
        }
        SetOutOfDate(*table.item(r, 3), f.valuesOutOfDate, NormalTextColor);
    }
}

// The calculation to maturity, run again to show its steps: the price from
// the yield when there is one, else the yield from the price.
void TAnalysis::FillWorkings(const desk::Analysis& a) {
    WorkingsSection& s = workings_;
    const desk::WorkingsFigures& w = a.workings;
    const bool price = w.solve == BondSolve::Price;
    s.solved->setText(
        (price ? "The price to maturity from the yield " +
                     PercentText(w.given, a.worked.yieldDecimals)
               : "The yield to maturity from the price " + FigureText(w.given, Decimals())) +
        (a.own ? ":" : ", on the Security Terms:"));
    TFigure* const figures[] = {s.prevCoupon, s.nextCoupon, s.accruedDays, s.accrual,
                                s.periods,    s.formula,    s.rounding};
    // The solved figure follows from the given one; the schedule from the dates.
    SetOutOfDate(*s.solved, w.outOfDate);
    s.rounding->SetOutOfDate(w.outOfDate);
    if (w.result != Status::Ok) {
        for (TFigure* l : figures)
            l->clear();
        s.note->setText(a.own ? StatusWords(w.result, price ? Asked::FromYield : Asked::FromPrice)
                              : TermsStatusWords(w.result,
                                                 price ? Asked::FromYield : Asked::FromPrice,
                                                 OddOf(a.differ)));
        return;
    }
    const BondConvention& convention = bond_.Mode.Convention;
    const std::int32_t settle = bond_.Main.Settlement;
    if (a.own) {
        const Workings& m = w.main;
        const QString basis = Text(DayCountName(m.Basis));
        s.prevCoupon->setText(ShownDate(NearDate(UnpackDate(m.PrevCoupon), settle / 10000)));
        s.nextCoupon->setText(ShownDate(NearDate(UnpackDate(m.NextCoupon), settle / 10000)));
        s.accruedDays->setText(FigureText(m.AccruedDays, 0) + " of " + FigureText(m.PeriodDays, 0) +
                               ", " + basis);
        // A convention on a 360-day year counts its accrued interest from the
        // accrual date; the others take the period's share of the half coupon.
        s.accrual->setText(convention.AccruesOn360DayYear
                               ? FigureText(m.AccrualDays, 0) + " days from " +
                                     ShownDate(bond_.Main.Accrual) + ", 30/360"
                               : FigureText(m.AccruedDays, 0) + "/" + FigureText(m.PeriodDays, 0) +
                                     " of the half coupon");
        s.periods->setText(FigureText(m.Periods, 4));
        s.formula->setText(m.OnePeriod ? "one period: simple interest"
                                       : "multi-period: compounded");
        const RoundingRule& rule = m.Rounding;
        if (price)
            s.rounding->setText(FigureText(m.Unrounded, rule.PriceDecimals + 3) +
                                (rule.PriceTruncated ? " cut to " : " rounded to ") +
                                FigureText(m.Price, rule.PriceDecimals));
        else
            s.rounding->setText(FigureText(m.Unrounded, rule.YieldDecimals + 3) + " rounded to " +
                                FigureText(m.Yield, rule.YieldDecimals));
        s.note->setText(QString("%1: prices %2 to %3 decimals, yields rounded to %4.")
                            .arg(Text(bond_.Mode.Name))
                            .arg(rule.PriceTruncated ? "cut (not rounded)" : "rounded")
                            .arg(rule.PriceDecimals)
                            .arg(rule.YieldDecimals));
        return;
    }
    const SecurityLayout& l = w.layout;
    const Security& sec = a.terms.security;
    const bool compound =
        l.Form == Shape::Regular || l.Form == Shape::OddFirstShort || l.Form == Shape::OddFirstLong;
    const bool oddFirst = l.Form == Shape::OddFirstShort || l.Form == Shape::OddFirstLong;
    s.prevCoupon->setText(ShownDate(civil::ToNumber(l.PrevCoupon)));
    s.nextCoupon->setText(ShownDate(civil::ToNumber(l.NextCoupon)));
    s.accruedDays->setText(FigureText(static_cast<double>(w.accruedDays), 0) + " of " +
                           FigureText(static_cast<double>(w.periodDays), 0) + ", " +
                           Text(BasisName(sec.DayBasis)));
    s.accrual->setText(FigureText(static_cast<double>(l.Accrued), 4) + " of a coupon from the " +
                       (oddFirst ? "dated date" : "previous coupon"));
    s.periods->setText(FigureText(static_cast<double>(compound ? l.ToNext : l.ToMaturity), 4));
    s.formula->setText(compound ? "to the next coupon: compounded"
                                : "final period: simple interest");
    s.rounding->setText(price ? FigureText(w.solved, 9) + ", not rounded"
                              : PercentText(w.solved, 9) + ", not rounded");
    s.note->setText("The coupon-security formulas round nothing; " + Text(bond_.Mode.Name) +
                    "'s rounding is the main window's, on its own terms.");
}

void TAnalysis::FillDeMinimis(const desk::DeMinimisFigures& d) {
    DeMinimisSection& s = deMinimis_;
    QPalette p = s.flag->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    if (d.result != Status::Ok) {
        s.threshold->clear();
        s.rule->setText(StatusWords(d.result, Asked::FromPrice));
        s.flag->clear();
        s.flag->setPalette(p);
        return;
    }
    s.threshold->setText(FigureText(d.threshold.Price, 3));
    s.rule->setText(QString("100 less 0.25 for each of the %1 full years from settlement to "
                            "maturity.")
                        .arg(d.threshold.FullYears));
    if (!d.price)
        s.flag->setText("Needs a price on the main window to compare.");
    else if (d.threshold.Below) {
        s.flag->setText("Below the de minimis threshold: at " + FigureText(*d.price, d.decimals) +
                        " the market discount is taxed as ordinary income.");
        p.setColor(QPalette::WindowText, QColor(160, 0, 0));
    } else {
        s.flag->setText("The price " + FigureText(*d.price, d.decimals) +
                        " is not below the threshold.");
    }
    s.flag->setPalette(p);
    s.flag->setAccessibleDescription(d.priceOutOfDate && d.price ? "out of date" : "");
}

} // namespace orvane
