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
    st.PrimaryCalc = true;
    RestoreResultColors();
    st.CommandKey = KeyY;
    DispatchCalc();
}

void Orvwin::fCalcPxBtnClick() {
    st.PrimaryCalc = true;
    RestoreResultColors();
    st.CommandKey = KeyP;
    DispatchCalc();
}

// In T-Bills/BA the button stands beside the discount rate.
void Orvwin::fCalcYldToCallBtnClick() {
    st.PrimaryCalc = true;
    RestoreResultColors();
    st.CommandKey = st.BondClass == 'B' ? KeyD : KeyE;
    DispatchCalc();
}

void Orvwin::fCalcPxToCallBtnClick() {
    st.PrimaryCalc = true;
    RestoreResultColors();
    st.CommandKey = KeyI;
    DispatchCalc();
}

void Orvwin::DispatchCalc() {
    if (IsCommandKey(st.CommandKey)) {
        st.PrimaryCalc = true;
        RestoreResultColors();
        st.FreshEntry = true;
    }
    const int key = st.CommandKey;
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
    emit form.StateChanged();
}

// The engine says why it could not work with the entries; nothing on the
// window changes.
bool Orvwin::EngineOk(Status s, Redemption to, char solve) {
    if (s == Status::Ok)
        return true;
    services.boxes.Warning(StatusWords(s, solve == 'P' ? Asked::FromYield : Asked::FromPrice, to));
    return false;
}

void Orvwin::ShowResult(EntryEdit& field, double value, int decimals, bool resultColor) {
    const QString text = Percent(value, decimals);
    if (resultColor)
        SetTextColor(field, ResultTextColor);
    field.setText(text);
}

void Orvwin::SaveShownValues() {
    st.ShownCurrentYield = st.CurrentYield;
    st.ShownAccrued = st.AccruedInterest;
    st.ShownDuration = st.Duration;
}

void Orvwin::ShowSideResults() {
    c.FCurrentYieldDisplay->setText(Percent(st.ShownCurrentYield, 3));
    c.fAccruedIntDisplay->setText(Dollars(st.ShownAccrued));
    c.fDurationDisplay->setText(QString::fromStdString(NumberText(st.ShownDuration, 3)));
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
bool Orvwin::BondInto(char solve, PackedDate redemption, double redemptionValue, Redemption to,
                      double& yield, double& price) {
    st.SettlePacked = PackDate(st.SettleDate);
    st.AccrualPacked = PackDate(st.AccrualDate);
    const BondTerms b{st.SettlePacked, st.Coupon,        redemption,
                      redemptionValue, st.AccrualPacked, BondCalcConvention(st.BondClass)};
    orvane::BondResult r; // the engine's, not the window's shown result
    const Status s = BondCalc(b, BondSolveFromLetter(solve),
                              {yield, price, st.CurrentYield, st.AccruedInterest, st.Duration}, r);
    const BondFigures& f = r.Figures;
    if (!EngineOk(s, to, solve) || !NotBelowZero({solve == 'P' ? f.Price : f.Yield}))
        return false;
    yield = f.Yield;
    price = f.Price;
    st.CurrentYield = f.CurrentYield;
    st.AccruedInterest = f.Accrued;
    st.Duration = f.Duration;
    return true;
}

// To maturity: redemption at 100, the accrual date of the maturity schedule.
bool Orvwin::BondFromMaturity(char solve, double& yield, double& price) {
    st.MaturityPacked = PackDate(st.MaturityDate);
    constexpr double Par = 100;
    if (!BondInto(solve, st.MaturityPacked, Par, Redemption::Maturity, yield, price))
        return false;
    st.RedemptionValue = Par;
    return true;
}

// To the call date (as the accrual derivation packed it), redeemed at the call price.
bool Orvwin::BondFromCall(char solve) {
    return BondInto(solve, st.CallPacked, st.CallPrice, Redemption::Call, st.YieldToCall,
                    st.PriceToCall);
}

// What the four coupon-bond calculations share once BondCalc has succeeded:
// the shown side results, the one chained calculation, then their own result.
bool Orvwin::FinishBondCalc(const BondPartner& partner, const BondResult& result) {
    if (st.PrimaryCalc)
        SaveShownValues();
    if (partner.when && st.PrimaryCalc) {
        st.PrimaryCalc = false;
        CopiedInput copy(partner.input, partner.inputFlag, partner.inputField, partner.copy);
        if (!(this->*partner.calc)())
            copy.TakeBack();
    }
    ShowResult(result.field, result.value, st.Decimals, st.CommandKey == result.code);
    result.flag = true;
    ShowSideResults();
    return true;
}

bool Orvwin::CalcBondPrice() {
    if (!(st.CouponSet && st.MaturitySet && st.YieldSet)) {
        services.boxes.Plain("         Coupon, Maturity && Yield needed to calculate Price");
        return false;
    }
    if (!BondFromMaturity('P', st.Yield, st.Price))
        return false;
    return FinishBondCalc({st.CallDateSet && st.CallPriceSet, st.YieldToCall, st.YldToCallSet,
                           *c.fYldToCall, st.Yield, &Orvwin::CalcPriceToCall},
                          {*c.fPrice, st.Price, KeyP, st.PriceSet});
}

bool Orvwin::CalcBondYield() {
    if (!(st.CouponSet && st.MaturitySet && st.PriceSet)) {
        services.boxes.Plain("                Coupon, Maturity && Price needed to calculate Yield");
        return false;
    }
    if (!BondFromMaturity('Y', st.Yield, st.Price))
        return false;
    return FinishBondCalc({st.CallDateSet && st.CallPriceSet, st.PriceToCall, st.PxToCallSet,
                           *c.fPxToCall, st.Price, &Orvwin::CalcYieldToCall},
                          {*c.fYield, st.Yield, KeyY, st.YieldSet});
}

bool Orvwin::CalcPriceToCall() {
    if (!(st.CouponSet && st.CallDateSet && st.CallPriceSet && st.YldToCallSet)) {
        services.boxes.Plain(
            "   Coupon, Call Date && Yield to Call needed to calculate Price to Call");
        return false;
    }
    if (!BondFromCall('P'))
        return false;
    return FinishBondCalc(
        {st.MaturitySet, st.Price, st.PriceSet, *c.fPrice, st.PriceToCall, &Orvwin::CalcBondYield},
        {*c.fPxToCall, st.PriceToCall, KeyI, st.PxToCallSet});
}

bool Orvwin::CalcYieldToCall() {
    if (!(st.CouponSet && st.CallDateSet && st.CallPriceSet && st.PxToCallSet)) {
        services.boxes.Plain(
            "   Coupon, Call Date && Price to Call needed to calculate Yield to Call");
        return false;
    }
    if (!BondFromCall('Y'))
        return false;
    return FinishBondCalc(
        {st.MaturitySet, st.Price, st.PriceSet, *c.fPrice, st.PriceToCall, &Orvwin::CalcBondYield},
        {*c.fYldToCall, st.YieldToCall, KeyE, st.YldToCallSet});
}

// ---- T-Bills/BA: YieldToCall holds the discount rate ----

// The solved value and one of the two others go to the engine as 0, so that it
// works from the remaining one; the state takes the results only when it succeeds.
bool Orvwin::BillCalcFor(char solve, bool zeroPrice, bool zeroYield, bool zeroRate,
                         EntryEdit& result) {
    const double rate = zeroRate ? 0 : st.YieldToCall;
    const double yield = zeroYield ? 0 : st.Yield;
    const double price = zeroPrice ? 0 : st.Price;
    st.MaturityPacked = PackDate(st.MaturityDate);
    st.SettlePacked = PackDate(st.SettleDate);
    constexpr double Face = 100;
    BillResult r;
    const Status s = BillCalc(st.SettlePacked, st.MaturityPacked, Face, BillSolveFromLetter(solve),
                              rate, yield, price, r);
    if (!EngineOk(s, Redemption::Maturity, solve) ||
        !NotBelowZero({r.DiscountRate, r.Yield, r.Price}))
        return false;
    st.YieldToCall = r.DiscountRate;
    st.Yield = r.Yield;
    st.Price = r.Price;
    c.fYield->setText(Percent(st.Yield, 6));
    c.fYldToCall->setText(Percent(st.YieldToCall, 3));
    c.fPrice->setText(Percent(st.Price, st.Decimals));
    SetTextColor(result, ResultTextColor);
    return true;
}

bool Orvwin::CalcBillYield() {
    if (!(st.MaturitySet && (st.PriceSet || st.YldToCallSet))) {
        services.boxes.Plain("Maturity && Price or Discount Rate needed to calculate Yield");
        return false;
    }
    if (!BillCalcFor('Y', st.YldToCallSet, true, !st.YldToCallSet, *c.fYield))
        return false;
    st.YieldSet = true;
    st.YldToCallSet = false;
    return true;
}

bool Orvwin::CalcBillPrice() {
    if (!(st.MaturitySet && (st.YieldSet || st.YldToCallSet))) {
        services.boxes.Plain("Maturity && Yield or Discount Rate needed to calculate Price");
        return false;
    }
    if (!BillCalcFor('P', true, !st.YieldSet, st.YieldSet, *c.fPrice))
        return false;
    st.YieldSet = false;
    st.YldToCallSet = true;
    st.PriceSet = true;
    return true;
}

bool Orvwin::CalcDiscountRate() {
    if (!(st.MaturitySet && (st.YieldSet || st.PriceSet))) {
        services.boxes.Plain("Maturity && Price or Yield needed to calculate Discount Rate");
        return false;
    }
    if (!BillCalcFor('D', !st.PriceSet, st.PriceSet, true, *c.fYldToCall))
        return false;
    st.YldToCallSet = true;
    st.PriceSet = true;
    st.YieldSet = false;
    return true;
}

// ---- Notes: CallDate holds the issue date ----

bool Orvwin::NoteCalcFor(char solve, EntryEdit& result) {
    st.MaturityPacked = PackDate(st.MaturityDate);
    st.SettlePacked = PackDate(st.SettleDate);
    st.CallPacked = PackDate(st.CallDate);
    const std::optional<NoteConvention> note = NoteConventionFromLetter(st.BondClass);
    NoteResult r;
    const Status s = note ? NoteCalc(st.SettlePacked, st.Coupon, st.MaturityPacked, st.CallPacked,
                                     NoteSolveFromLetter(solve), *note, st.Price, st.Yield, r)
                          : Status::BadLetter;
    if (!EngineOk(s, Redemption::Maturity, solve) ||
        !NotBelowZero({solve == 'P' ? r.Price : r.Yield}))
        return false;
    st.Price = r.Price;
    st.Yield = r.Yield;
    st.AccruedInterest = r.Accrued;
    ShowResult(result, solve == 'P' ? st.Price : st.Yield, 3, true);
    c.fAccruedIntDisplay->setText(Dollars(st.AccruedInterest));
    return true;
}

bool Orvwin::CalcNoteYield() {
    if (!(st.CouponSet && st.MaturitySet && st.PriceSet && st.CallDateSet)) {
        services.boxes.Plain("Rate, Maturity, Price & Issue Date needed to calculate Yield");
        return false;
    }
    if (!NoteCalcFor('Y', *c.fYield))
        return false;
    st.YieldSet = true;
    return true;
}

bool Orvwin::CalcNotePrice() {
    if (!(st.CouponSet && st.MaturitySet && st.YieldSet && st.CallDateSet)) {
        services.boxes.Plain("Rate, Maturity, Yield & Issue Date needed to calculate Price");
        return false;
    }
    if (!NoteCalcFor('P', *c.fPrice))
        return false;
    st.PriceSet = true;
    return true;
}

} // namespace orvane
