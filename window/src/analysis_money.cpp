// The Analysis window's figures for bills and notes, and the trade ticket
// that bonds and notes share.
#include "analysis_figure.h"
#include "analysis_text.h"
#include "analysis_window.h"
#include "orvane/desk/text.h"
#include "orvane/securities.hpp"
#include "orvane/window/calc_state.h"
#include "orvane/window/modes.h"
#include "orvane/window/orvwin.h"
#include "orvane/window/status_words.h"

#include <QLabel>

namespace orvane {

namespace {

// The main window's settlement, maturity and (for a note) issue date with
// four-digit years, as its calculation takes them.
struct Dated {
    std::int32_t settlement, maturity, issue;
};

Dated FourDigit(const SecurityState& st, const DateScale& scale) {
    const std::int32_t settlement = civil::ToNumber(scale.Civil(st.SettleDate));
    return {settlement, civil::ToNumber(scale.Civil(st.MaturityDate)),
            NearDate(st.CallDate, settlement / 10000)};
}

} // namespace

TAnalysis::Shown TAnalysis::FillBill(const OnMain& on) {
    const SecurityState& st = on.security;
    const Dated dated = FourDigit(st, on.scale);
    QStringList parts;
    if (st.MaturitySet)
        parts << "maturity " + ShownDate(dated.maturity);
    parts << "settlement " + ShownDate(dated.settlement);
    security_->setText(ModeName(on.row) + ": " + parts.join(", "));
    QStringList missing;
    if (!st.MaturitySet)
        missing << "the maturity date";
    if (!st.PriceSet && !st.YieldSet && !st.YldToCallSet)
        missing << "a price, a yield or a discount rate";
    if (!missing.isEmpty()) {
        Needs("Still needed on the main window: " + Listed(missing) + ".");
        return {};
    }
    const PackedDate settle = on.scale.Packed(st.SettleDate),
                     maturity = on.scale.Packed(st.MaturityDate);
    double price = st.Price;
    Status result = Status::Ok;
    QString from = "the main window's price";
    if (!st.PriceSet) {
        // The price as the main window's price calculation finds it: from the
        // yield before the discount rate (YieldToCall holds the rate here).
        const double rate = st.YieldSet ? 0 : st.YieldToCall, yield = st.YieldSet ? st.Yield : 0;
        BillResult bill;
        result = BillCalc(settle, maturity, 100, BillSolve::Price, rate, yield, 0, bill);
        price = result == Status::Ok ? bill.Price : 0;
        from = st.YieldSet ? "the price that the main window's yield gives"
                           : "the price that the main window's discount rate gives";
    }
    BillFigures f;
    if (result == Status::Ok)
        result = BillYields(settle, maturity, price, f);
    const Asked asked = st.PriceSet ? Asked::FromPrice : Asked::FromYield;
    if (result == Status::BadDates) {
        Needs(StatusWords(result, asked));
        return {};
    }
    BillSection& s = bill_;
    const bool ok = result == Status::Ok;
    s.price->setText(ok ? FigureText(price, 7) : QString());
    s.days->setText(ok ? FigureText(f.Days, 0) : QString());
    s.discountRate->setText(ok ? PercentText(f.DiscountRate, 3) : QString());
    s.yield->setText(ok ? PercentText(f.Yield, 6) : QString());
    s.equivalent->setText(ok ? PercentText(f.EquivalentYield, 6) : QString());
    s.note->setText(ok ? "From " + from +
                             ". The bond-equivalent yield counts a 365-day year: simple interest "
                             "up to 182 days, beyond them the first half-year compounded, as "
                             "Treasury quotes do."
                       : StatusWords(result, asked));
    return {.bill = true};
}

TAnalysis::Shown TAnalysis::FillNote(const OnMain& on) {
    const SecurityState& st = on.security;
    const Dated dated = FourDigit(st, on.scale);
    QStringList parts;
    if (st.CouponSet)
        parts << "rate " + PercentText(st.Coupon, 3);
    if (st.CallDateSet)
        parts << "issue " + ShownDate(dated.issue);
    if (st.MaturitySet)
        parts << "maturity " + ShownDate(dated.maturity);
    parts << "settlement " + ShownDate(dated.settlement);
    security_->setText(ModeName(on.row) + ": " + parts.join(", "));
    QStringList missing;
    if (!st.CouponSet)
        missing << "the rate";
    if (!st.MaturitySet)
        missing << "the maturity date";
    if (!st.CallDateSet)
        missing << "the issue date";
    if (!st.YieldSet && !st.PriceSet)
        missing << "a yield or a price";
    if (!missing.isEmpty()) {
        Needs("Still needed on the main window: " + Listed(missing) + ".");
        return {};
    }
    // CallDate holds the issue date in the note modes.
    const PackedDate settle = on.scale.Packed(st.SettleDate),
                     maturity = on.scale.Packed(st.MaturityDate),
                     issue = on.scale.Packed(st.CallDate);
    double price = st.Price;
    const std::optional<NoteConvention> note = on.row.note;
    Status result = note ? Status::Ok : Status::BadLetter;
    if (note && !st.PriceSet) {
        NoteResult n;
        result =
            NoteCalc(settle, st.Coupon, maturity, issue, NoteSolve::Price, *note, 0, st.Yield, n);
        price = result == Status::Ok ? n.Price : 0;
    }
    NoteFigures f;
    if (result == Status::Ok)
        result = NoteTicket(settle, st.Coupon, maturity, issue, *note, price, face_, f);
    const Asked asked = st.PriceSet ? Asked::FromPrice : Asked::FromYield;
    if (result == Status::BadDates) {
        Needs(StatusWords(result, asked));
        return {};
    }
    NoteSection& s = note_;
    const bool ok = result == Status::Ok;
    const QString basis = Text(DayCountName(f.Basis));
    auto days = [ok](double d) { return ok ? FigureText(d, 0) + " days" : QString(); };
    s.basis->setText(ok ? basis + ", " + FigureText(f.YearDays, 0) + "-day year" : QString());
    s.settleToMaturity->setText(days(f.SettleToMaturity));
    s.issueToMaturity->setText(days(f.IssueToMaturity));
    s.issueToSettle->setText(days(f.IssueToSettle));
    s.yield->setText(ok ? PercentText(f.Yield, 3) : QString());
    s.accrued->setText(ok ? "$" + FigureText(f.Accrued, 2) : QString());
    s.note->setText(
        ok ? QString("At the price %1%2. The note repays 100 plus its interest from "
                     "issue to maturity.")
                 .arg(FigureText(price, 3))
                 .arg(st.PriceSet ? " of the main window" : ", which the main window's yield gives")
           : StatusWords(result, asked));
    TicketLines ticket{security_->text(),
                       QString(),
                       ShownDate(dated.settlement),
                       FigureText(price, 3),
                       result,
                       asked,
                       f.Amounts};
    if (!st.PriceSet && result != Status::Ok)
        ticket.price.clear();
    FillTicket(ticket);
    return {.ticket = true, .note = true};
}

void TAnalysis::FillTicket(const TicketLines& t) {
    TicketSection& s = ticket_;
    ticketText_.clear();
    ticketFigures_.reset();
    for (TFigure* f : {s.price, s.principal, s.total})
        f->SetOutOfDate(t.outOfDate && !t.price.isEmpty());
    TFigure* const amounts[] = {s.principal, s.accrued, s.total};
    s.price->setText(t.price);
    if (t.price.isEmpty() || t.result != Status::Ok) {
        for (TFigure* l : amounts)
            l->clear();
        s.note->setText(t.price.isEmpty() ? "The ticket needs a price on the main window."
                                          : StatusWords(t.result, t.asked));
        return;
    }
    s.principal->setText(MoneyText(t.amounts.Principal));
    s.accrued->setText(MoneyText(t.amounts.Accrued));
    s.total->setText(MoneyText(t.amounts.Total));
    s.note->setText("Accrued interest on the whole face, rounded once to the cent.");
    ticketText_ =
        Text(desk::TicketText(t.security.toStdString(), t.terms.toStdString(),
                              t.settlement.toStdString(), t.price.toStdString(), t.amounts));
    store::TradeRecord figures;
    figures.description = t.security.toStdString();
    figures.price = t.price.toDouble(); // as the ticket shows it
    figures.face = t.amounts.Face;
    figures.principal = t.amounts.Principal;
    figures.accrued = t.amounts.Accrued;
    figures.total = t.amounts.Total;
    ticketFigures_ = figures;
}

} // namespace orvane
