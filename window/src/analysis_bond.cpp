// The Analysis window's figures for a coupon bond: the call schedule with
// yield and price to worst, risk from the cash flows, the workings of the
// main window's calculation and the municipal de minimis threshold.
#include "analysis_figure.h"
#include "analysis_text.h"
#include "analysis_window.h"
#include "design.h"
#include "orvane/window/calc_state.h"
#include "orvane/window/modes.h"
#include "orvane/window/status_words.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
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

QString BondLine(const SecurityState& st, const ModeRow& mode) {
    QStringList parts;
    if (st.CouponSet)
        parts << PercentText(st.Coupon, 3) + " coupon";
    if (st.MaturitySet)
        parts << "maturity " + ShownDate(st.MaturityDate);
    if (st.CallDateSet && st.CallPriceSet)
        parts << "call " + ShownDate(st.CallDate) + " at " + FigureText(st.CallPrice, 3);
    parts << "settlement " + ShownDate(st.SettleDate);
    return ModeName(mode) + ": " + parts.join(", ");
}

QString Capitalised(QString s) {
    if (!s.isEmpty())
        s[0] = s[0].toUpper();
    return s;
}

} // namespace

TAnalysis::Shown TAnalysis::FillBond(const OnMain& on) {
    const SecurityState& st = on.security;
    security_->setText(BondLine(st, on.row));
    QStringList missing;
    if (!st.CouponSet)
        missing << "the coupon";
    if (!st.MaturitySet)
        missing << "the maturity date";
    if (!st.YieldSet && !st.PriceSet)
        missing << "a yield or a price";
    if (!missing.isEmpty()) {
        Needs("Still needed on the main window: " + Listed(missing) + ".");
        return {};
    }
    // To maturity, on the accrual date the main window's own calculation uses.
    const BondTerms b{on.scale.Packed(st.SettleDate),   st.Coupon,
                      on.scale.Packed(st.MaturityDate), 100,
                      PackDate(st.AccrualDate),         on.row.bond.value_or(kUnnamedBondClass)};
    int flows = 0;
    if (const Status s = BondCashFlowCount(b, flows); s != Status::Ok) {
        Needs(StatusWords(s, Asked::FromYield));
        return {};
    }

    // The main window's call first, then the rows added here; the selection
    // stays on the added row it was on.
    const QList<QTableWidgetItem*> selected = calls_.table->selectedItems();
    const int keep = selected.isEmpty() ? -1 : selected.front()->row() - firstAdded_;
    std::vector<CallRow> calls;
    if (st.CallDateSet && st.CallPriceSet)
        calls.push_back({on.scale.Packed(st.CallDate), st.CallPrice});
    firstAdded_ = static_cast<int>(calls.size());
    calls.insert(calls.end(), added_.begin(), added_.end());

    WorstRows byYield, byPrice;
    byYield.rows.resize(calls.size() + 1);
    byPrice.rows.resize(calls.size() + 1);
    if ((byYield.asked = st.PriceSet))
        byYield.result = YieldToWorst(b, st.Price, calls, byYield.rows, byYield.worst);
    if ((byPrice.asked = st.YieldSet))
        byPrice.result = PriceToWorst(b, st.Yield, calls, byPrice.rows, byPrice.worst);
    FillCalls(on, calls, byYield, byPrice);
    if (keep >= 0 && keep < static_cast<int>(added_.size()))
        calls_.table->selectRow(firstAdded_ + keep);
    else
        calls_.table->clearSelection();
    FillRisk(on, b, byPrice);

    double price = 0;
    const bool priced = FillWorkings(on, b, price);
    TicketFigures ticket{security_->text(),
                         ShownDate(st.SettleDate),
                         priced ? FigureText(price, on.mode.Decimals) : QString(),
                         Status::Ok,
                         st.PriceSet ? Asked::FromPrice : Asked::FromYield,
                         {}};
    if (priced)
        ticket.result = BondTicket(b, price, face_, ticket.amounts);
    FillTicket(ticket);
    const bool municipal = on.row.mode == CalcMode::Municipal;
    if (municipal)
        FillDeMinimis(b, priced, price, on.mode.Decimals);
    FillTerms(on, b);
    return {.calls = true,
            .risk = true,
            .ticket = true,
            .workings = true,
            .deMinimis = municipal,
            .terms = true};
}

void TAnalysis::FillCalls(const OnMain& on, std::span<const CallRow> calls,
                          const WorstRows& byYield, const WorstRows& byPrice) {
    const SecurityState& st = on.security;
    const int decimals = on.mode.Decimals;
    const QString yields = byYield.asked ? "yields from the price " + FigureText(st.Price, decimals)
                                         : "yields need a price on the main window";
    const QString prices = byPrice.asked
                               ? "prices from the yield " + PercentText(st.Yield, decimals)
                               : "prices need a yield on the main window";
    calls_.inputs->setText(Capitalised(yields) + ", " + prices +
                           ", each as the main window's own calculation to that date.");

    QTableWidget& table = *calls_.table;
    const int rows = static_cast<int>(calls.size()) + 1;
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
    auto figure = [decimals](const WorstRows& w, int r, bool yield) {
        if (!w.asked || w.result != Status::Ok)
            return QString();
        const ToDateRow& row = w.rows[static_cast<std::size_t>(r)];
        if (row.Result != Status::Ok)
            return StatusWords(row.Result, Asked::ScheduleRow);
        return yield ? PercentText(row.Yield, decimals) : FigureText(row.Price, decimals);
    };
    auto isWorst = [](const WorstRows& w, int r) {
        return w.asked && w.result == Status::Ok && w.worst == r;
    };
    // The table grows with the schedule up to eight rows, then scrolls.
    table.setFixedHeight(table.horizontalHeader()->height() + 2 * table.frameWidth() +
                         std::min(rows, 8) * table.verticalHeader()->defaultSectionSize());
    for (int r = 0; r < rows; ++r) {
        const bool maturity = r == rows - 1;
        const CallRow row = maturity ? CallRow{on.scale.Packed(st.MaturityDate), 100}
                                     : calls[static_cast<std::size_t>(r)];
        cell(r, 0, maturity ? "Maturity" : r < firstAdded_ ? "Call" : "Added call", false);
        cell(r, 1, ShownDate(row.Date), false);
        cell(r, 2, FigureText(row.Price, 3), false);
        cell(r, 3, figure(byYield, r, true), isWorst(byYield, r));
        cell(r, 4, figure(byPrice, r, false), isWorst(byPrice, r));
    }

    auto worstLine = [decimals](const WorstRows& w, const QString& what, const QString& needs,
                                bool yield) {
        if (!w.asked)
            return what + ": needs " + needs + " on the main window.";
        if (w.result != Status::Ok)
            return what + ": " + StatusWords(w.result, yield ? Asked::FromPrice : Asked::FromYield);
        const ToDateRow& row = w.rows[static_cast<std::size_t>(w.worst)];
        const QString figure =
            yield ? PercentText(row.Yield, decimals) : FigureText(row.Price, decimals);
        if (w.worst == static_cast<int>(w.rows.size()) - 1)
            return what + ": " + figure + " to maturity on " + ShownDate(row.Date);
        return what + ": " + figure + " to the call on " + ShownDate(row.Date) + " at " +
               FigureText(row.RedemptionValue, 3);
    };
    calls_.yieldToWorst->setText(worstLine(byYield, "Yield to worst", "a price", true));
    calls_.priceToWorst->setText(worstLine(byPrice, "Price to worst", "a yield", false));
}

void TAnalysis::FillRisk(const OnMain& on, const BondTerms& b, const WorstRows& byPrice) {
    const SecurityState& st = on.security;
    RiskSection& s = risk_;
    auto clear = [&s](int c) {
        for (auto& row : s.cells)
            row[c]->clear();
    };
    if (!st.YieldSet) {
        s.box->setTitle("Risk");
        s.maturityHead->setText("To maturity");
        s.worstHead->setText("To worst");
        clear(0);
        clear(1);
        s.note->setText("Risk needs a yield on the main window. " + RiskNote({}, {}, {}));
        return;
    }
    s.box->setTitle("Risk at the Yield " + PercentText(st.Yield, on.mode.Decimals));
    // Cash-flow figures and the closed form, at the main window's yield, to one date.
    auto fill = [&](int c, const BondTerms& terms) {
        RiskFigures r;
        const Status risk = BondRisk(terms, st.Yield, r);
        Workings w;
        const Status closed = BondWorkings(terms, BondSolve::Price, st.Yield, 0, w);
        const bool ok = risk == Status::Ok;
        s.cells[0][c]->setText(ok ? FigureText(r.Macaulay, 3) : QString());
        s.cells[1][c]->setText(ok ? FigureText(r.Modified, 3) : QString());
        s.cells[2][c]->setText(ok ? FigureText(r.Convexity, 3) : QString());
        s.cells[3][c]->setText(ok ? FigureText(r.Dv01, 4) : QString());
        s.cells[4][c]->setText(closed == Status::Ok ? FigureText(w.Duration, 3) : QString());
        return ok ? closed : risk;
    };
    s.maturityHead->setText("To maturity " + ShownDate(b.Redemption));
    Status problem = fill(0, b);
    if (byPrice.result == Status::Ok) {
        const ToDateRow& row = byPrice.rows[static_cast<std::size_t>(byPrice.worst)];
        BondTerms worst = b;
        worst.Redemption = row.Date;
        worst.RedemptionValue = row.RedemptionValue;
        s.worstHead->setText("To worst " + ShownDate(row.Date));
        const Status p = fill(1, worst);
        if (problem == Status::Ok)
            problem = p;
    } else {
        s.worstHead->setText("To worst");
        clear(1);
        if (problem == Status::Ok)
            problem = byPrice.result;
    }
    const QString note =
        RiskNote(s.cells[0][0]->text(), s.cells[1][0]->text(), s.cells[4][0]->text());
    s.note->setText(problem == Status::Ok ? note
                                          : StatusWords(problem, Asked::FromYield) + " " + note);
}

// The main window's calculation to maturity, run again to show its steps: the
// price from the yield when there is one, else the yield from the price.
bool TAnalysis::FillWorkings(const OnMain& on, const BondTerms& b, double& price) {
    const SecurityState& st = on.security;
    WorkingsSection& s = workings_;
    const char solve = st.YieldSet ? 'P' : 'Y';
    s.solved->setText(solve == 'P' ? "The price to maturity from the yield " +
                                         PercentText(st.Yield, on.mode.Decimals) + ":"
                                   : "The yield to maturity from the price " +
                                         FigureText(st.Price, on.mode.Decimals) + ":");
    Workings w;
    const Status result = BondWorkings(b, BondSolveFromLetter(solve), st.Yield, st.Price, w);
    const bool solvedPrice = solve == 'P' && result == Status::Ok;
    price = st.PriceSet ? st.Price : w.Price;
    TFigure* const figures[] = {s.prevCoupon, s.nextCoupon, s.accruedDays, s.accrual,
                                s.periods,    s.formula,    s.rounding};
    if (result != Status::Ok) {
        for (TFigure* l : figures)
            l->clear();
        s.note->setText(StatusWords(result, solve == 'P' ? Asked::FromYield : Asked::FromPrice));
        return st.PriceSet;
    }
    const QString basis = QString::fromUtf8(DayCountName(w.Basis).data(),
                                            static_cast<qsizetype>(DayCountName(w.Basis).size()));
    s.prevCoupon->setText(ShownDate(w.PrevCoupon));
    s.nextCoupon->setText(ShownDate(w.NextCoupon));
    s.accruedDays->setText(FigureText(w.AccruedDays, 0) + " of " + FigureText(w.PeriodDays, 0) +
                           ", " + basis);
    // Class M counts its accrued interest from the accrual date over a 360-day
    // year; the others take the period's share of the half coupon.
    s.accrual->setText(on.row.bond && on.row.bond->AccruesOn360DayYear
                           ? FigureText(w.AccrualDays, 0) + " days from " +
                                 ShownDate(st.AccrualDate) + ", 30/360"
                           : FigureText(w.AccruedDays, 0) + "/" + FigureText(w.PeriodDays, 0) +
                                 " of the half coupon");
    s.periods->setText(FigureText(w.Periods, 4));
    s.formula->setText(w.OnePeriod ? "one period: simple interest" : "multi-period: compounded");
    const RoundingRule& rule = w.Rounding;
    if (solve == 'P')
        s.rounding->setText(FigureText(w.Unrounded, rule.PriceDecimals + 3) +
                            (rule.PriceTruncated ? " cut to " : " rounded to ") +
                            FigureText(w.Price, rule.PriceDecimals));
    else
        s.rounding->setText(FigureText(w.Unrounded, rule.YieldDecimals + 3) + " rounded to " +
                            FigureText(w.Yield, rule.YieldDecimals));
    s.note->setText(QString("%1: prices %2 to %3 decimals, yields rounded to %4.")
                        .arg(ModeName(on.row))
                        .arg(rule.PriceTruncated ? "cut (not rounded)" : "rounded")
                        .arg(rule.PriceDecimals)
                        .arg(rule.YieldDecimals));
    return st.PriceSet || solvedPrice;
}

void TAnalysis::FillDeMinimis(const BondTerms& b, bool priced, double price, int decimals) {
    DeMinimisSection& s = deMinimis_;
    Threshold t;
    const Status result = DeMinimis(b.Settle, b.Redemption, priced ? price : 0, t);
    QPalette p = s.flag->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    if (result != Status::Ok) {
        s.threshold->clear();
        s.rule->setText(StatusWords(result, Asked::FromPrice));
        s.flag->clear();
        s.flag->setPalette(p);
        return;
    }
    s.threshold->setText(FigureText(t.Price, 3));
    s.rule->setText(QString("100 less 0.25 for each of the %1 full years from settlement to "
                            "maturity.")
                        .arg(t.FullYears));
    const QString shown = FigureText(price, decimals);
    if (!priced)
        s.flag->setText("Needs a price on the main window to compare.");
    else if (t.Below) {
        s.flag->setText("Below the de minimis threshold: at " + shown +
                        " the market discount is taxed as ordinary income.");
        p.setColor(QPalette::WindowText, QColor(160, 0, 0));
    } else {
        s.flag->setText("The price " + shown + " is not below the threshold.");
    }
    s.flag->setPalette(p);
}

} // namespace orvane
