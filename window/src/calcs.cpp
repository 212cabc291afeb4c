// The calculation commands: the Calc buttons and command keys, the nine
// calculations with their chaining between maturity and call, and the
// read-only displays.
#include "orvane/securities.hpp"
#include "orvane/text.hpp"
#include "orvane/window/status_words.h"
#include "orvwin_p.h"

namespace orvane {

namespace {

constexpr int KeyD = 4, KeyE = 5, KeyI = 9, KeyP = 16, KeyY = 25;

QString Percent(double value, int decimals) {
    return QString::fromStdString(NumberText(value, decimals)) + "%";
}

QString Dollars(double value) {
    return "$" + QString::fromStdString(NumberText(value, 2));
}

} // namespace

void Orvwin::fCalcYldBtnClick() {
    editing_.PrimaryCalc = true;
    RestoreResultColors();
    editing_.CommandKey = KeyY;
    DispatchCalc();
}

void Orvwin::fCalcPxBtnClick() {
    editing_.PrimaryCalc = true;
    RestoreResultColors();
    editing_.CommandKey = KeyP;
    DispatchCalc();
}

// In T-Bills/BA the button stands beside the discount rate.
void Orvwin::fCalcYldToCallBtnClick() {
    editing_.PrimaryCalc = true;
    RestoreResultColors();
    editing_.CommandKey = InBillMode() ? KeyD : KeyE;
    DispatchCalc();
}

void Orvwin::fCalcPxToCallBtnClick() {
    editing_.PrimaryCalc = true;
    RestoreResultColors();
    editing_.CommandKey = KeyI;
    DispatchCalc();
}

void Orvwin::DispatchCalc() {
    if (IsCommandKey(editing_.CommandKey)) {
        editing_.PrimaryCalc = true;
        RestoreResultColors();
        editing_.FreshEntry = true;
    }
    const int key = editing_.CommandKey;
    if (const ModeRow* mode = FindMode(c.fMode->currentIndex())) {
        switch (mode->kind) {
        case SecurityKind::CouponBond:
            if (key == KeyY)
                CalcBondYield();
            else if (key == KeyP)
                CalcBondPrice();
            else if (key == KeyE)
                CalcYieldToCall();
            else if (key == KeyI)
                CalcPriceToCall();
            break;
        case SecurityKind::Bill:
            if (key == KeyY)
                CalcBillYield();
            else if (key == KeyP)
                CalcBillPrice();
            else if (key == KeyD)
                CalcDiscountRate();
            break;
        case SecurityKind::Note:
            if (key == KeyY)
                CalcNoteYield();
            else if (key == KeyP)
                CalcNotePrice();
            break;
        }
    }
    Changed();
}

// The engine says why it could not work with the entries; nothing on the
// window changes.
bool Orvwin::EngineOk(Status s, Redemption to, Asked asked) {
    if (s == Status::Ok)
        return true;
    services.boxes.Warning(StatusWords(s, asked, to));
    return false;
}

void Orvwin::ShowResult(EntryEdit& field, double value, int decimals, bool resultColor) {
    const QString text = Percent(value, decimals);
    if (resultColor)
        SetTextColor(field, ResultTextColor);
    field.setText(text);
}

void Orvwin::SaveShownValues() {
    security_.ShownCurrentYield = security_.CurrentYield;
    security_.ShownAccrued = security_.AccruedInterest;
    security_.ShownDuration = security_.Duration;
}

void Orvwin::ShowSideResults() {
    c.FCurrentYieldDisplay->setText(Percent(security_.ShownCurrentYield, 3));
    c.fAccruedIntDisplay->setText(Dollars(security_.ShownAccrued));
    c.fDurationDisplay->setText(QString::fromStdString(NumberText(security_.ShownDuration, 3)));
}

// ---- Coupon bonds ----

namespace {

// A chained calculation works from a copy of the primary one's result. Should
// the engine refuse the chained one, the copy is taken back, so that the
// partner field does not claim a figure nothing was computed from.
struct CopiedInput {
    double& value;
    bool& flag;
    EntryEdit& field;
    double oldValue;
    bool oldFlag;
    QString oldText;
    CopiedInput(double& v, bool& f, EntryEdit& e, double copy)
        : value(v), flag(f), field(e), oldValue(v), oldFlag(f), oldText(e.text()) {
        value = copy;
        field.setText(Percent(copy, 3));
        flag = true;
    }
    void TakeBack() {
        value = oldValue;
        flag = oldFlag;
        field.setText(oldText);
    }
};

} // namespace

// A figure below zero (a yield for a price above all the bond still pays, a
// bill bought above its face) is shown by no field: none would take it back
// as an entry.
bool Orvwin::NotBelowZero(std::initializer_list<double> shown) {
    for (const double v : shown)
        if (v < 0) {
            services.boxes.Warning("The result comes out below zero. Please check the entries.");
            return false;
        }
    return true;
}

// The engine works on copies; the state takes them only when it succeeds.
bool Orvwin::BondInto(BondSolve solve, PackedDate redemption, double redemptionValue, Redemption to,
                      double& yield, double& price) {
    const ModeRow* row = InForce(mode_);
    const BondTerms b{Scale().Packed(security_.SettleDate),
                      security_.Coupon,
                      redemption,
                      redemptionValue,
                      PackDate(security_.AccrualDate),
                      row && row->bond ? *row->bond : kUnnamedBondClass};
    orvane::BondResult r; // the engine's, not the window's shown result
    const Status s = BondCalc(
        b, solve,
        {yield, price, security_.CurrentYield, security_.AccruedInterest, security_.Duration}, r);
    const BondFigures& f = r.Figures;
    const bool toPrice = solve == BondSolve::Price;
    if (!EngineOk(s, to, toPrice ? Asked::FromYield : Asked::FromPrice) ||
        !NotBelowZero({toPrice ? f.Price : f.Yield}))
        return false;
    yield = f.Yield;
    price = f.Price;
    security_.CurrentYield = f.CurrentYield;
    security_.AccruedInterest = f.Accrued;
    security_.Duration = f.Duration;
    return true;
}

// To maturity: redemption at 100, the accrual date of the maturity schedule.
bool Orvwin::BondFromMaturity(BondSolve solve, double& yield, double& price) {
    if (!TakenAsMeant(Field::MatDate, Redemption::Maturity, SecurityKind::CouponBond))
        return false;
    constexpr double Par = 100;
    if (!BondInto(solve, Scale().Packed(security_.MaturityDate), Par, Redemption::Maturity, yield,
                  price))
        return false;
    security_.RedemptionValue = Par;
    return true;
}

// To the call date, redeemed at the call price.
bool Orvwin::BondFromCall(BondSolve solve) {
    if (!TakenAsMeant(Field::CallDate, Redemption::Call, SecurityKind::CouponBond))
        return false;
    return BondInto(solve, Scale().Packed(security_.CallDate), security_.CallPrice,
                    Redemption::Call, security_.YieldToCall, security_.PriceToCall);
}

// What the four coupon-bond calculations share once BondCalc has succeeded:
// the shown side results, the one chained calculation, then their own result.
bool Orvwin::FinishBondCalc(const BondPartner& partner, const BondResult& result) {
    const bool primary = editing_.PrimaryCalc;
    if (primary)
        SaveShownValues();
    if (partner.when && editing_.PrimaryCalc) {
        editing_.PrimaryCalc = false;
        CopiedInput copy(partner.input, partner.inputFlag, partner.inputField, partner.copy);
        if (!(this->*partner.calc)())
            copy.TakeBack();
    }
    const bool asked = editing_.CommandKey == result.code;
    ShowResult(Edit(result.field), result.value, mode_.Decimals, asked);
    result.flag = true;
    ShowSideResults();
    // The figures of the calculation asked for, and what they were solved from.
    const Field toMaturity[] = {Field::SettDate, Field::IADate, Field::Coupon, Field::MatDate,
                                result.given};
    const Field toCall[] = {Field::SettDate, Field::IADate, Field::Coupon,
                            Field::CallDate, Field::CallPx, result.given};
    const std::span<const Field> read =
        result.redemption == Field::MatDate ? std::span<const Field>(toMaturity) : toCall;
    if (primary)
        for (const Figure f : {Figure::CurrentYield, Figure::Accrued, Figure::Duration})
            Computed(f, read);
    if (asked)
        Computed(*ResultFigure(result.field), read);
    return true;
}

bool Orvwin::CalcBondPrice() {
    if (!(security_.CouponSet && security_.MaturitySet && security_.YieldSet)) {
        services.boxes.Plain("         Coupon, Maturity && Yield needed to calculate Price");
        return false;
    }
    if (!BondFromMaturity(BondSolve::Price, security_.Yield, security_.Price))
        return false;
    return FinishBondCalc(
        {security_.CallDateSet && security_.CallPriceSet, security_.YieldToCall,
         security_.YldToCallSet, *c.fYldToCall, security_.Yield, &Orvwin::CalcPriceToCall},
        {Field::Price, security_.Price, KeyP, security_.PriceSet, Field::MatDate, Field::Yield});
}

bool Orvwin::CalcBondYield() {
    if (!(security_.CouponSet && security_.MaturitySet && security_.PriceSet)) {
        services.boxes.Plain("                Coupon, Maturity && Price needed to calculate Yield");
        return false;
    }
    if (!BondFromMaturity(BondSolve::Yield, security_.Yield, security_.Price))
        return false;
    return FinishBondCalc(
        {security_.CallDateSet && security_.CallPriceSet, security_.PriceToCall,
         security_.PxToCallSet, *c.fPxToCall, security_.Price, &Orvwin::CalcYieldToCall},
        {Field::Yield, security_.Yield, KeyY, security_.YieldSet, Field::MatDate, Field::Price});
}

bool Orvwin::CalcPriceToCall() {
    if (!(security_.CouponSet && security_.CallDateSet && security_.CallPriceSet &&
          security_.YldToCallSet)) {
        services.boxes.Plain(
            "   Coupon, Call Date && Yield to Call needed to calculate Price to Call");
        return false;
    }
    if (!BondFromCall(BondSolve::Price))
        return false;
    return FinishBondCalc({security_.MaturitySet, security_.Price, security_.PriceSet, *c.fPrice,
                           security_.PriceToCall, &Orvwin::CalcBondYield},
                          {Field::PxToCall, security_.PriceToCall, KeyI, security_.PxToCallSet,
                           Field::CallDate, Field::YldToCall});
}

bool Orvwin::CalcYieldToCall() {
    if (!(security_.CouponSet && security_.CallDateSet && security_.CallPriceSet &&
          security_.PxToCallSet)) {
        services.boxes.Plain(
            "   Coupon, Call Date && Price to Call needed to calculate Yield to Call");
        return false;
    }
    if (!BondFromCall(BondSolve::Yield))
        return false;
    return FinishBondCalc({security_.MaturitySet, security_.Price, security_.PriceSet, *c.fPrice,
                           security_.PriceToCall, &Orvwin::CalcBondYield},
                          {Field::YldToCall, security_.YieldToCall, KeyE, security_.YldToCallSet,
                           Field::CallDate, Field::PxToCall});
}

// ---- T-Bills/BA: YieldToCall holds the discount rate ----

// The solved value and one of the two others go to the engine as 0, so that it
// works from the remaining one; the state takes the results only when it succeeds.
bool Orvwin::BillCalcFor(BillSolve solve, bool zeroPrice, bool zeroYield, bool zeroRate,
                         Field result, Field given) {
    if (!TakenAsMeant(Field::MatDate, Redemption::Maturity, SecurityKind::Bill))
        return false;
    const double rate = zeroRate ? 0 : security_.YieldToCall;
    const double yield = zeroYield ? 0 : security_.Yield;
    const double price = zeroPrice ? 0 : security_.Price;
    constexpr double Face = 100;
    BillResult r;
    const DateScale scale = Scale();
    const Status s =
        BillCalc(scale.Packed(security_.SettleDate), scale.Packed(security_.MaturityDate), Face,
                 solve, rate, yield, price, r);
    const Asked asked = solve == BillSolve::Price ? Asked::FromYield : Asked::FromPrice;
    if (!EngineOk(s, Redemption::Maturity, asked) ||
        !NotBelowZero({r.DiscountRate, r.Yield, r.Price}))
        return false;
    security_.YieldToCall = r.DiscountRate;
    security_.Yield = r.Yield;
    security_.Price = r.Price;
    c.fYield->setText(Percent(security_.Yield, 6));
    c.fYldToCall->setText(Percent(security_.YieldToCall, 3));
    c.fPrice->setText(Percent(security_.Price, mode_.Decimals));
    SetTextColor(Edit(result), ResultTextColor);
    const Field read[] = {Field::SettDate, Field::MatDate, given};
    Computed(*ResultFigure(result), read);
    return true;
}

bool Orvwin::CalcBillYield() {
    if (!(security_.MaturitySet && (security_.PriceSet || security_.YldToCallSet))) {
        services.boxes.Plain("Maturity && Price or Discount Rate needed to calculate Yield");
        return false;
    }
    if (!BillCalcFor(BillSolve::Yield, security_.YldToCallSet, true, !security_.YldToCallSet,
                     Field::Yield, security_.YldToCallSet ? Field::YldToCall : Field::Price))
        return false;
    security_.YieldSet = true;
    security_.YldToCallSet = false;
    return true;
}

bool Orvwin::CalcBillPrice() {
    if (!(security_.MaturitySet && (security_.YieldSet || security_.YldToCallSet))) {
        services.boxes.Plain("Maturity && Yield or Discount Rate needed to calculate Price");
        return false;
    }
    if (!BillCalcFor(BillSolve::Price, true, !security_.YieldSet, security_.YieldSet, Field::Price,
                     security_.YieldSet ? Field::Yield : Field::YldToCall))
        return false;
    security_.YieldSet = false;
    security_.YldToCallSet = true;
    security_.PriceSet = true;
    return true;
}

bool Orvwin::CalcDiscountRate() {
    if (!(security_.MaturitySet && (security_.YieldSet || security_.PriceSet))) {
        services.boxes.Plain("Maturity && Price or Yield needed to calculate Discount Rate");
        return false;
    }
    if (!BillCalcFor(BillSolve::Discount, !security_.PriceSet, security_.PriceSet, true,
                     Field::YldToCall, security_.PriceSet ? Field::Price : Field::Yield))
        return false;
    security_.YldToCallSet = true;
    security_.PriceSet = true;
    security_.YieldSet = false;
    return true;
}

// ---- Notes: CallDate holds the issue date ----

bool Orvwin::NoteCalcFor(NoteSolve solve, Field result, Field given) {
    if (!TakenAsMeant(Field::MatDate, Redemption::Maturity, SecurityKind::Note))
        return false;
    const ModeRow* row = InForce(mode_);
    const DateScale scale = Scale();
    NoteResult r;
    // The issue date stands in the call date field.
    const Status s =
        row && row->note
            ? NoteCalc(scale.Packed(security_.SettleDate), security_.Coupon,
                       scale.Packed(security_.MaturityDate), scale.Packed(security_.CallDate),
                       solve, *row->note, security_.Price, security_.Yield, r)
            : Status::BadLetter;
    const bool toPrice = solve == NoteSolve::Price;
    if (!EngineOk(s, Redemption::Maturity, toPrice ? Asked::FromYield : Asked::FromPrice) ||
        !NotBelowZero({toPrice ? r.Price : r.Yield}))
        return false;
    security_.Price = r.Price;
    security_.Yield = r.Yield;
    security_.AccruedInterest = r.Accrued;
    ShowResult(Edit(result), toPrice ? security_.Price : security_.Yield, 3, true);
    c.fAccruedIntDisplay->setText(Dollars(security_.AccruedInterest));
    const Field read[] = {Field::SettDate, Field::MatDate, Field::CallDate, Field::Coupon, given};
    Computed(*ResultFigure(result), read);
    Computed(Figure::Accrued, read);
    return true;
}

bool Orvwin::CalcNoteYield() {
    if (!(security_.CouponSet && security_.MaturitySet && security_.PriceSet &&
          security_.CallDateSet)) {
        services.boxes.Plain("Rate, Maturity, Price & Issue Date needed to calculate Yield");
        return false;
    }
    if (!NoteCalcFor(NoteSolve::Yield, Field::Yield, Field::Price))
        return false;
    security_.YieldSet = true;
    return true;
}

bool Orvwin::CalcNotePrice() {
    if (!(security_.CouponSet && security_.MaturitySet && security_.YieldSet &&
          security_.CallDateSet)) {
        services.boxes.Plain("Rate, Maturity, Yield & Issue Date needed to calculate Price");
        return false;
    }
    if (!NoteCalcFor(NoteSolve::Price, Field::Price, Field::Yield))
        return false;
    security_.PriceSet = true;
    return true;
}

} // namespace orvane
