// SPDX-License-Identifier: GPL-3.0-or-later
// The bond on screen and the security master: Ctrl+S saves it (the
// identifier and a description asked the first time, a Yes or No before a
// different bond under the same identifier is replaced), and a bond found in
// the master comes back as if typed again, field by field, after a Clear All
// in its mode, so that the settlement is the default convention's.
#include "analysis_window.h"
#include "blotter.h"
#include "finder.h"
#include "master_text.h"
#include "orvane/store/identifier.h"
#include "orvane/text.hpp"
#include "orvane/window/entry_dates.h"
#include "orvane/window/master.h"
#include "orvwin_p.h"

#include <QDate>
#include <QStringList>

namespace orvane {

namespace {

// The entries a bond is saved with, in the order a user types them (the
// tab order), each by the name the master keeps it under.
struct EntryName {
    Field field;
    const char* name;
    bool SecurityState::*flag;
};
constexpr EntryName kEntries[] = {
    {Field::Coupon, "coupon", &SecurityState::CouponSet},
    {Field::MatDate, "maturity", &SecurityState::MaturitySet},
    {Field::Yield, "yield", &SecurityState::YieldSet},
    {Field::Price, "price", &SecurityState::PriceSet},
    {Field::CallDate, "call_date", &SecurityState::CallDateSet},
    {Field::CallPx, "call_price", &SecurityState::CallPriceSet},
    {Field::YldToCall, "yield_to_call", &SecurityState::YldToCallSet},
    {Field::PxToCall, "price_to_call", &SecurityState::PxToCallSet},
};

bool Shows(const ModeLayout& l, Field f) {
    switch (f) {
    case Field::Coupon:
        return l.coupon;
    case Field::CallDate:
        return l.callDate;
    case Field::CallPx:
        return l.callPrice;
    case Field::YldToCall:
        return l.yieldToCall;
    case Field::PxToCall:
        return l.priceToCall;
    default:
        return true;
    }
}

// The bases by the day counts of the modes' conventions.
Basis BasisOf(DayCount d) {
    switch (d) {
    case DayCount::ActualActual:
        return Basis::ActualActual;
    case DayCount::Actual360:
        return Basis::Actual360;
    case DayCount::Actual365:
        return Basis::Actual365;
    case DayCount::Thirty360:
        break;
    }
    return Basis::Us30_360;
}

std::int32_t Number(civil::CivilDate d) {
    return civil::ToNumber(d);
}

// The kinds of call, the same four in the master and on the desk.
static_assert(static_cast<int>(store::CallKind::InWhole) ==
              static_cast<int>(desk::CallKind::InWhole));
static_assert(static_cast<int>(store::CallKind::InPart) ==
              static_cast<int>(desk::CallKind::InPart));
static_assert(static_cast<int>(store::CallKind::SinkingFund) ==
              static_cast<int>(desk::CallKind::SinkingFund));
static_assert(static_cast<int>(store::CallKind::Extraordinary) ==
              static_cast<int>(desk::CallKind::Extraordinary));

desk::CallKind DeskKind(store::CallKind k) {
    return static_cast<desk::CallKind>(k);
}

store::CallKind MasterKind(desk::CallKind k) {
    return static_cast<store::CallKind>(k);
}

// Whether the first call of a saved bond goes into the main window's call
// fields: it does when it was saved from them, or, for a bond from a file,
// when it calls the bond in whole (the main window's call does).
bool MainTakesFirstCall(const store::SecurityRecord& r, const ModeRow& row) {
    if (row.kind != SecurityKind::CouponBond || r.calls.empty())
        return false;
    if (r.entries.empty())
        return r.calls.front().kind == store::CallKind::InWhole;
    for (const auto& [name, text] : r.entries)
        if (name == "call_date")
            return true;
    return false;
}

// m/d/yyyy, as a user types a date that no century rule moves.
QString TypedDate(std::int32_t date) {
    const civil::CivilDate d = civil::FromNumber(date);
    return QString("%1/%2/%3").arg(d.month).arg(d.day).arg(d.year);
}

QString Typed(double x) {
    return QString::fromStdString(store::ShortestText(x));
}

// A field's figure as its text reads.
std::optional<double> ShownFigure(const QString& text) {
    std::string work = text.left(15).toStdString();
    if (!work.empty() && work.back() == '%')
        work.pop_back();
    TrimLeadingBlanks(work);
    const NumberRead read = ReadNumber(work);
    return read.error == 0 ? std::optional<double>(read.value) : std::nullopt;
}

const ModeRow* ModeNamed(const std::string& name) {
    for (const ModeRow& m : kModes)
        if (m.name == name)
            return &m;
    return nullptr;
}

// "Municipal 5.000% 11/1/2036": the mode, the coupon, the maturity.
std::string PlainDescription(const store::SecurityRecord& r) {
    QStringList words{Words(r.mode)};
    if (r.coupon)
        words << QString::number(*r.coupon, 'f', 3) + "%";
    if (r.maturity) {
        const civil::CivilDate m = civil::FromNumber(r.maturity);
        words << QString("%1/%2/%3").arg(m.month).arg(m.day).arg(m.year);
    }
    return words.join(' ').toStdString();
}

} // namespace

store::SecurityRecord Orvwin::BondOnScreen() const {
    store::SecurityRecord r;
    const ModeRow& row = *FindMode(mode_.LastMode);
    const ModeLayout layout = LayoutOf(row.kind);
    r.mode = std::string(row.name);
    if (inMaster_) {
        r.id = inMaster_->id;
        r.description = inMaster_->description;
        r.issuer = inMaster_->issuer;
        r.notes = inMaster_->notes;
    }
    // A bill's yield, price and discount rate exclude one another as
    // entries; after a calculation two may count, and only one is kept: the
    // price, else the yield.
    const auto kept = [&](const EntryName& e) {
        if (!(security_.*e.flag) || !Shows(layout, e.field))
            return false;
        if (row.kind != SecurityKind::Bill)
            return true;
        if (e.field == Field::Yield)
            return !security_.PriceSet;
        if (e.field == Field::YldToCall)
            return !security_.PriceSet && !security_.YieldSet;
        return true;
    };
    for (const EntryName& e : kEntries)
        if (kept(e))
            r.entries.emplace_back(e.name, Edit(e.field).text().toStdString());

    const DateScale scale(security_.SettleDate, services.clock.Today().year());
    if (security_.CouponSet && layout.coupon)
        r.coupon = ShownFigure(c.fCoupon->text());
    if (security_.MaturitySet)
        r.maturity = Number(scale.Civil(security_.MaturityDate));
    // The quote as the fields show it: a bill's discount rate stays among
    // the entries alone.
    if (security_.YieldSet && (row.kind != SecurityKind::Bill || !security_.PriceSet))
        r.yield = ShownFigure(c.fYield->text());
    if (security_.PriceSet)
        r.price = ShownFigure(c.fPrice->text());
    if (row.bond) {
        if (security_.CallDateSet && security_.CallPriceSet) {
            const std::optional<double> price = ShownFigure(c.fCallPx->text());
            r.calls.push_back({Number(scale.Civil(security_.CallDate)), price.value_or(0),
                               store::CallKind::InWhole});
        }
        // The main window's own terms.
        r.basis = BasisOf(row.bond->PeriodDays);
    } else if (row.note) {
        // The issue date, from which interest runs: near the settlement.
        const DateRec issue = security_.CallDate;
        if (security_.CallDateSet)
            r.dated = HasFourDigitYear(issue)
                          ? Number({issue.Year, issue.Month, issue.Day})
                          : Number({NearYear(issue.Year, scale.Century() + scale.Settlement().Year),
                                    issue.Month, issue.Day});
        r.basis = BasisOf(row.note->Days);
    } else {
        r.basis = Basis::Actual360;
    }
    return r;
}

// As a user would: the mode chosen, Clear All, then each entry typed into
// its field and committed, in the tab order. Without the texts (a bond from
// a CSV file) the entries are typed from the figures.
void Orvwin::LoadBond(const store::SecurityRecord& r) {
    // The entry being edited gives way to the bond loaded.
    if (entered_) {
        SetFieldColors(Edit(*entered_), NormalTextColor, NormalBackColor);
        entered_.reset();
    }
    if (const ModeRow* m = ModeNamed(r.mode))
        c.fMode->setCurrentIndex(static_cast<int>(m->mode));
    ApplyMode();
    ClearAll();
    ApplyMode();
    const ModeRow& row = *FindMode(mode_.LastMode);
    const ModeLayout layout = LayoutOf(row.kind);

    // A date saved with two digits of its year is read again against the
    // settlement of today: where that would move it into another century,
    // the date goes in with its four digits, as the master has it.
    const DateScale scale(security_.SettleDate, services.clock.Today().year());
    const auto dateText = [&](const QString& text, std::int32_t saved, bool redemption) {
        std::string work = text.left(15).toStdString();
        TrimLeadingBlanks(work);
        DateRec d;
        if (saved == 0 || ParseEntryDate(work, d, nullptr) != 0)
            return text;
        const std::int32_t now =
            redemption || HasFourDigitYear(d)
                ? Number(redemption ? scale.Civil(d) : civil::CivilDate{d.Year, d.Month, d.Day})
                : Number({NearYear(d.Year, scale.Century() + scale.Settlement().Year), d.Month,
                          d.Day});
        return now == saved ? text : TypedDate(saved);
    };
    std::vector<std::pair<Field, QString>> typed;
    if (!r.entries.empty()) {
        for (const EntryName& e : kEntries)
            for (const auto& [name, text] : r.entries) {
                if (name != e.name)
                    continue;
                QString shown = Words(text);
                if (e.field == Field::MatDate)
                    shown = dateText(shown, r.maturity, true);
                else if (e.field == Field::CallDate && row.kind == SecurityKind::CouponBond &&
                         !r.calls.empty())
                    shown = dateText(shown, r.calls.front().date, true);
                else if (e.field == Field::CallDate && row.kind == SecurityKind::Note)
                    shown = dateText(shown, r.dated, false);
                typed.emplace_back(e.field, shown);
            }
    } else {
        if (r.coupon)
            typed.emplace_back(Field::Coupon, Typed(*r.coupon));
        if (r.maturity)
            typed.emplace_back(Field::MatDate, TypedDate(r.maturity));
        if (r.yield)
            typed.emplace_back(Field::Yield, Typed(*r.yield));
        else if (r.price)
            typed.emplace_back(Field::Price, Typed(*r.price));
        if (MainTakesFirstCall(r, row)) {
            typed.emplace_back(Field::CallDate, TypedDate(r.calls.front().date));
            typed.emplace_back(Field::CallPx, Typed(r.calls.front().price));
        } else if (row.kind == SecurityKind::Note && r.dated) {
            typed.emplace_back(Field::CallDate, TypedDate(r.dated));
        }
    }
    for (const auto& [field, text] : typed) {
        if (!Shows(layout, field))
            continue;
        Edit(field).setText(text);
        FieldExit(field);
    }
    inMaster_ = r;
    ShowMasterTitle();
    Edit(row.first).setFocus(Qt::OtherFocusReason);
    emit form.StateChanged();
}

void Orvwin::ShowMasterTitle() {
    form.setWindowTitle(inMaster_ ? "Orvane - " + Words(inMaster_->id) : QString("Orvane"));
}

void Orvwin::SaveBond() {
    if (!MasterOrSay("The bond is not saved"))
        return;
    MasterFile* master = services.master;
    // As a command key: what is typed in the field being edited counts. A
    // field with nothing typed since its last commit or calculation is left
    // as it shows.
    if (entered_ && !editing_.FreshEntry) {
        editing_.EntryError = 0;
        FieldExit(*entered_);
        if (editing_.EntryError != 0)
            return;
    }
    if (!security_.MaturitySet) {
        services.boxes.Plain("Maturity needed to save the bond");
        return;
    }
    store::Database& db = *master->database;
    store::SecurityRecord bond = form.BondOnScreen(); // with the desk's calls and terms
    bool asked = false;
    if (bond.id.empty()) {
        if (!services.masterDialogs)
            return;
        MasterDialogs::SaveAs fields;
        fields.description = Words(PlainDescription(bond));
        // Asked again, as the user left it, until the identifier reads.
        for (;;) {
            if (!services.masterDialogs->AskSaveAs(fields))
                return;
            const store::IdentifierCheck id = store::CheckIdentifier(fields.id.toStdString());
            if (id.ok) {
                bond.id = id.id;
                break;
            }
            services.boxes.Warning(Words(id.message));
        }
        bond.issuer = fields.issuer.trimmed().toStdString();
        bond.description = fields.description.trimmed().toStdString();
        bond.notes = fields.notes.toStdString();
        asked = true;
    }
    const store::Result<store::SecurityRecord> saved = db.Find(bond.id);
    if (saved.outcome.ok()) {
        const store::SecurityRecord& was = saved.value;
        if (!asked) { // the names kept as the master has them
            bond.issuer = was.issuer;
            bond.description = was.description;
            bond.notes = was.notes;
        }
        if (!was.SameBond(bond) &&
            (!services.masterDialogs ||
             !services.masterDialogs->Confirm(
                 QString("%1 is saved as another bond: %2. Replace it with the bond on the "
                         "screen?")
                     .arg(Words(was.id),
                          Words(was.description.empty() ? was.issuer : was.description)))))
            return;
    } else if (saved.outcome.code != store::Code::NotFound) {
        services.boxes.Warning(Words(saved.outcome.message));
        return;
    }
    const store::Result<bool> done = db.Save(bond);
    if (!done.outcome.ok()) {
        services.boxes.Warning(Words(done.outcome.message));
        return;
    }
    inMaster_ = bond;
    ShowMasterTitle();
    emit form.MasterChanged();
}

std::int64_t Orvwin::AddTrade(store::TradeRecord& trade) {
    if (!MasterOrSay("The trade is not recorded"))
        return 0;
    // Under the master's identifier while the bond on screen is still the
    // one saved or loaded (its coupon and maturity unchanged), and its
    // description; else by the bond's mode, coupon and maturity.
    const store::SecurityRecord now = BondOnScreen();
    trade.security.clear();
    trade.description = PlainDescription(now);
    if (inMaster_ && now.coupon == inMaster_->coupon && now.maturity == inMaster_->maturity) {
        trade.security = inMaster_->id;
        if (!inMaster_->description.empty())
            trade.description = inMaster_->description;
    }
    const store::Result<std::int64_t> added = services.master->database->AddTrade(trade);
    if (!added.outcome.ok()) {
        services.boxes.Warning(Words(added.outcome.message));
        return 0;
    }
    emit form.TradeRecorded();
    return added.value;
}

bool Orvwin::MasterOrSay(const QString& undone) {
    if (services.master && services.master->Available())
        return true;
    services.boxes.Warning(undone + ": " +
                           (services.master && !services.master->problem.isEmpty()
                                ? services.master->problem
                                : QString("Orvane runs without a security master.")));
    return false;
}

std::int32_t Orvwin::SettlementNumber() const {
    const DateScale scale(security_.SettleDate, services.clock.Today().year());
    return Number(scale.Civil(security_.SettleDate));
}

void Orvwin::ShowMasterProblem() {
    if (services.master && !services.master->problem.isEmpty())
        services.boxes.Warning(services.master->problem);
}

} // namespace orvane

namespace orvane {

MasterFile* TOrvMain::Master() const {
    return unit_->Master();
}

MasterDialogs* TOrvMain::MasterQuestions() const {
    return unit_->MasterQuestions();
}

// The main window's bond, with the calls added beside its own and the
// Security Terms of the bond on the desk.
store::SecurityRecord TOrvMain::BondOnScreen() const {
    store::SecurityRecord r = unit_->BondOnScreen();
    const ModeRow* row = FindMode(Mode().LastMode);
    if (!analysis_ || !row || row->kind != SecurityKind::CouponBond)
        return r;
    const desk::Terms& t = analysis_->BondNow();
    for (const desk::Call& c : t.Calls)
        r.calls.push_back({c.Date, c.Price, MasterKind(c.Kind)});
    r.frequency = t.Security.Frequency;
    if (t.Security.DayBasis)
        r.basis = *t.Security.DayBasis;
    r.dated = t.Security.Dated;
    r.firstCoupon = t.Security.FirstCoupon;
    r.lastCoupon = t.Security.LastCoupon;
    return r;
}

// The main window's entries as if typed again, then the calls beside its
// own and the Security Terms onto the desk.
void TOrvMain::LoadBond(const store::SecurityRecord& bond) {
    unit_->LoadBond(bond);
    const ModeRow* row = FindMode(Mode().LastMode);
    if (!row || row->kind != SecurityKind::CouponBond)
        return;
    std::vector<desk::Call> calls;
    for (std::size_t i = MainTakesFirstCall(bond, *row) ? 1 : 0; i < bond.calls.size(); ++i)
        calls.push_back({bond.calls[i].date, bond.calls[i].price, DeskKind(bond.calls[i].kind)});
    desk::SecurityTerms terms;
    terms.Frequency = bond.frequency;
    if (bond.basis != BasisOf(row->bond->PeriodDays))
        terms.DayBasis = bond.basis;
    terms.Dated = bond.dated;
    terms.FirstCoupon = bond.firstCoupon;
    terms.LastCoupon = bond.lastCoupon;
    if (calls.empty() && terms == desk::SecurityTerms{} && !analysis_)
        return; // nothing for the desk, and no desk yet
    if (!analysis_)
        analysis_ = new TAnalysis(*this);
    analysis_->SetBondOnDesk(std::move(calls), terms);
}

std::int32_t TOrvMain::SettlementNumber() const {
    return unit_->SettlementNumber();
}

const store::SecurityRecord* TOrvMain::InMaster() const {
    return unit_->InMaster();
}

std::int64_t TOrvMain::AddTrade(store::TradeRecord& trade) {
    return unit_->AddTrade(trade);
}

void TOrvMain::SaveRequested() {
    unit_->SaveBond();
}

void TOrvMain::FinderRequested() {
    if (!unit_->MasterOrSay("No security can be found"))
        return;
    if (!finder_)
        finder_ = new TFinder(*this);
    finder_->Open();
}

void TOrvMain::BlotterRequested() {
    if (!unit_->MasterOrSay("The blotter cannot be shown"))
        return;
    if (!blotter_)
        blotter_ = new TBlotter(*this);
    blotter_->Open();
}

} // namespace orvane
