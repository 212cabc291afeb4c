// The calculations as a user asks for them: command keys and Calc buttons,
// the figures shown, the result colour, the chaining between maturity and
// call, the missing-input messages and the engine's refusals.
#include "fixture.h"

#include <QTest>
#include <utility>

namespace orvane::test {
namespace {

using Input = std::pair<const char*, const char*>; // a field clicked, then keys typed
using Shown = std::pair<const char*, QString>;     // a field's text afterwards

struct Scenario {
    const char* name;
    CalcMode mode;
    std::vector<Input> input;
    std::vector<Shown> shown;
    std::vector<const char*> yellow; // the result fields in the result colour
};

class CalcTest : public WindowTest {
protected:
    void Run(const Scenario& s) {
        SCOPED_TRACE(s.name);
        Start();
        if (s.mode != CalcMode::Municipal)
            ChooseMode(s.mode);
        for (const Input& in : s.input)
            Into(in.first, in.second);
        for (const Shown& out : s.shown)
            EXPECT_EQ(Text(out.first), out.second) << out.first;
        for (const char* f : {"fPrice", "fYield", "fPxToCall", "fYldToCall"}) {
            const bool yellow = std::find_if(s.yellow.begin(), s.yellow.end(), [&](const char* y) {
                                    return QString(y) == f;
                                }) != s.yellow.end();
            EXPECT_EQ(TextColor(f) == Yellow, yellow) << f;
        }
    }
};

// The first example of the bond arithmetic: 8 % to 7/15/05, settled 3/1/96.
const std::vector<Input> Bond = {
    {"fSettDate", "3/1/96{Tab}"}, {"fCoupon", "8{Tab}"}, {"fMatDate", "7/15/05{Tab}"}};
const std::vector<Input> BondWithCall = {{"fSettDate", "3/1/96{Tab}"},
                                         {"fCoupon", "8{Tab}"},
                                         {"fMatDate", "7/15/05{Tab}"},
                                         {"fCallDate", "7/15/01{Tab}"},
                                         {"fCallPx", "102{Tab}"}};
const std::vector<Input> CallOnly = {{"fSettDate", "3/1/96{Tab}"},
                                     {"fCoupon", "8{Tab}"},
                                     {"fCallDate", "7/15/01{Tab}"},
                                     {"fCallPx", "102{Tab}"}};

std::vector<Input> With(std::vector<Input> base, std::initializer_list<Input> more) {
    base.insert(base.end(), more);
    return base;
}

// Coupon bonds: results with the mode's decimals, side results to maturity
// after a calculation to maturity and to the call after one to the call.
TEST_F(CalcTest, CouponBonds) {
    const Scenario cases[] = {
        {"the road of a typical request",
         CalcMode::Municipal,
         With(Bond, {{"fYield", "7.5^P"}}),
         {{"fPrice", Pct("103.309")},
          {"fYield", Pct("7.500")},
          {"FCurrentYieldDisplay", Pct("7.743")},
          {"fAccruedIntDisplay", "$" + Padded("10.22")},
          {"fDurationDisplay", Padded("6.815")},
          {"fYldToCall", ""},
          {"fPxToCall", ""}},
         {"fPrice"}},
        {"the Calc button beside the price",
         CalcMode::Municipal,
         With(Bond, {{"fYield", "7.5"}, {"fCalcPxBtn", ""}}),
         {{"fPrice", Pct("103.309")}, {"fDurationDisplay", Padded("6.815")}},
         {"fPrice"}},
        {"yield from price",
         CalcMode::Corporate,
         With(Bond, {{"fPrice", "103.309^Y"}}),
         {{"fYield", Pct("7.500")},
          {"FCurrentYieldDisplay", Pct("7.743")},
          {"fAccruedIntDisplay", "$" + Padded("10.22")}},
         {"fYield"}},
        {"Agency: the class M price before truncation, 6 decimals",
         CalcMode::Agency,
         With(Bond, {{"fYield", "7.5^P"}}),
         {{"fPrice", Pct("103.309053")},
          {"fYield", Pct("7.500000")},
          {"fAccruedIntDisplay", "$" + Padded("10.22")}},
         {"fPrice"}},
        {"Treasury: actual days",
         CalcMode::Treasury,
         With(Bond, {{"fYield", "7.5^P"}}),
         {{"fPrice", Pct("103.309501")}, {"fAccruedIntDisplay", "$" + Padded("10.11")}},
         {"fPrice"}},
        {"one period or less",
         CalcMode::Municipal,
         {{"fSettDate", "3/1/96{Tab}"},
          {"fCoupon", "8{Tab}"},
          {"fMatDate", "7/15/96{Tab}"},
          {"fYield", "7.5^P"}},
         {{"fPrice", Pct("100.153")}},
         {"fPrice"}},
        {"a price with call data fills both sides",
         CalcMode::Municipal,
         With(BondWithCall, {{"fYield", "7.5^P"}}),
         {{"fPrice", Pct("103.309")},
          {"fYldToCall", Pct("7.500")},
          {"fPxToCall", Pct("103.510")},
          {"FCurrentYieldDisplay", Pct("7.743")},
          {"fDurationDisplay", Padded("6.815")}},
         {"fPrice"}},
        {"a yield with call data fills both sides",
         CalcMode::Municipal,
         With(BondWithCall, {{"fPrice", "103.309^Y"}}),
         {{"fYield", Pct("7.500")},
          {"fPxToCall", Pct("103.309")},
          {"fYldToCall", Pct("7.545")},
          {"fDurationDisplay", Padded("6.815")}},
         {"fYield"}},
        {"price to call, then the yield to maturity at that price",
         CalcMode::Municipal,
         With(BondWithCall, {{"fYldToCall", "7.5^I"}}),
         {{"fPxToCall", Pct("103.510")},
          {"fPrice", Pct("103.510")},
          {"fYield", Pct("7.470")},
          {"FCurrentYieldDisplay", Pct("7.728")},
          {"fDurationDisplay", Padded("4.482")}},
         {"fPxToCall"}},
        {"yield to call from a price to call",
         CalcMode::Municipal,
         With(BondWithCall, {{"fPxToCall", "103.309"}, {"fCalcYldToCallBtn", ""}}),
         {{"fYldToCall", Pct("7.545")},
          {"fPrice", Pct("103.309")},
          {"fYield", Pct("7.500")},
          {"fDurationDisplay", Padded("4.481")}},
         {"fYldToCall"}},
        {"price to call without a maturity fills only its side",
         CalcMode::Municipal,
         With(CallOnly, {{"fYldToCall", "7.5"}, {"fCalcPxToCallBtn", ""}}),
         {{"fPxToCall", Pct("103.510")},
          {"fPrice", ""},
          {"fYield", ""},
          {"FCurrentYieldDisplay", Pct("7.728")}},
         {"fPxToCall"}},
    };
    for (const Scenario& s : cases)
        Run(s);
}

// T-Bills/BA: discount rate (3 decimals), yield (6) and price (7), each from
// one of the others; the solved one in the result colour.
TEST_F(CalcTest, BillsAndBankersAcceptances) {
    const std::vector<Input> Bill = {{"fSettDate", "3/1/96{Tab}"}, {"fMatDate", "5/30/96{Tab}"}};
    const Shown all[] = {
        {"fYldToCall", Pct("5.000")}, {"fYield", Pct("5.063291")}, {"fPrice", Pct("98.7500000")}};
    const Scenario cases[] = {
        {"price from the discount rate",
         CalcMode::Bills,
         With(Bill, {{"fYldToCall", "5^P"}}),
         {all, all + 3},
         {"fPrice"}},
        {"yield from the price",
         CalcMode::Bills,
         With(Bill, {{"fPrice", "98.75^Y"}}),
         {all, all + 3},
         {"fYield"}},
        {"discount rate from the price",
         CalcMode::Bills,
         With(Bill, {{"fPrice", "98.75^D"}}),
         {all, all + 3},
         {"fYldToCall"}},
        {"the Calc button beside the discount rate",
         CalcMode::Bills,
         With(Bill, {{"fPrice", "98.75"}, {"fCalcYldToCallBtn", ""}}),
         {all, all + 3},
         {"fYldToCall"}},
        {"price from the yield",
         CalcMode::Bills,
         With(Bill, {{"fYield", "5.063291^P"}}),
         {all, all + 3},
         {"fPrice"}},
        {"a year to maturity",
         CalcMode::Bills,
         {{"fSettDate", "3/1/96{Tab}"}, {"fMatDate", "3/1/97{Tab}"}, {"fYldToCall", "5^P"}},
         {{"fPrice", Pct("94.9305556")}, {"fYield", Pct("5.267008")}},
         {"fPrice"}},
    };
    for (const Scenario& s : cases)
        Run(s);
}

// Notes: rate 6 %, issued 1/15/96, maturing 7/15/96, settled 3/1/96.
TEST_F(CalcTest, InterestAtMaturityNotes) {
    const std::vector<Input> Note = {{"fSettDate", "3/1/96{Tab}"},
                                     {"fCoupon", "6{Tab}"},
                                     {"fMatDate", "7/15/96{Tab}"},
                                     {"fCallDate", "1/15/96{Tab}"}};
    const Scenario cases[] = {
        {"30/360 price",
         CalcMode::Note30360,
         With(Note, {{"fYield", "5.5^P"}}),
         {{"fPrice", Pct("100.166")}, {"fAccruedIntDisplay", "$" + Padded("7.67")}},
         {"fPrice"}},
        {"30/360 yield back from the truncated price",
         CalcMode::Note30360,
         With(Note, {{"fPrice", "100.166^Y"}}),
         {{"fYield", Pct("5.503")}},
         {"fYield"}},
        {"Act/360 price",
         CalcMode::NoteAct360,
         With(Note, {{"fYield", "5.5^P"}}),
         {{"fPrice", Pct("100.169")}},
         {"fPrice"}},
        {"Act/360 yield",
         CalcMode::NoteAct360,
         With(Note, {{"fPrice", "100.169^Y"}}),
         {{"fYield", Pct("5.501")}},
         {"fYield"}},
        {"Act/365 price",
         CalcMode::NoteAct365,
         With(Note, {{"fYield", "5.5^P"}}),
         {{"fPrice", Pct("100.167")}, {"fAccruedIntDisplay", "$" + Padded("7.56")}},
         {"fPrice"}},
        {"Act/365 yield by the Calc button",
         CalcMode::NoteAct365,
         With(Note, {{"fPrice", "100.167"}, {"fCalcYldBtn", ""}}),
         {{"fYield", Pct("5.501")}},
         {"fYield"}},
    };
    for (const Scenario& s : cases)
        Run(s);
}

TEST_F(CalcTest, TypicalRequestScreenshot) {
    Start();
    for (const Input& in : With(BondWithCall, {{"fYield", "7.5^P"}}))
        Into(in.first, in.second);
    EXPECT_TRUE(Security().PriceSet);
    EXPECT_TRUE(Security().YldToCallSet);
    EXPECT_TRUE(Security().PxToCallSet);
    EXPECT_EQ(Security().Price, 103.309);
    Screenshot("main-typical-request.png");
}

// A calculation without its inputs says what it needs, in a plain box, and
// changes nothing.
TEST_F(CalcTest, MissingInputsAreNamed) {
    const char* bondPrice = "         Coupon, Maturity && Yield needed to calculate Price";
    const char* bondYield = "                Coupon, Maturity && Price needed to calculate Yield";
    const char* toCallPrice =
        "   Coupon, Call Date && Yield to Call needed to calculate Price to Call";
    const char* toCallYield =
        "   Coupon, Call Date && Price to Call needed to calculate Yield to Call";
    struct Case {
        CalcMode mode;
        std::vector<Input> input; // the last one asks for the calculation
        const char* message;
    } cases[] = {
        {CalcMode::Municipal, {{"fCoupon", "^P"}}, bondPrice},
        {CalcMode::Municipal, {{"fCoupon", "^Y"}}, bondYield},
        {CalcMode::Municipal, {{"fCoupon", "^I"}}, toCallPrice},
        {CalcMode::Municipal, {{"fCoupon", "^E"}}, toCallYield},
        {CalcMode::Corporate, With(Bond, {{"fCalcPxBtn", ""}}), bondPrice},
        {CalcMode::Agency, With(Bond, {{"fCalcYldBtn", ""}}), bondYield},
        // the call price is required although the message does not name it
        {CalcMode::Municipal,
         {{"fCoupon", "8{Tab}"},
          {"fCallDate", "7/15/01{Tab}"},
          {"fYldToCall", "7.5"},
          {"fCalcPxToCallBtn", ""}},
         toCallPrice},
        {CalcMode::Treasury, {{"fCoupon", "8{Tab}"}, {"fCalcYldToCallBtn", ""}}, toCallYield},
        {CalcMode::Bills,
         {{"fMatDate", "^Y"}},
         "Maturity && Price or Discount Rate needed to calculate Yield"},
        {CalcMode::Bills,
         {{"fPrice", "98.75"}, {"fCalcPxBtn", ""}},
         "Maturity && Yield or Discount Rate needed to calculate Price"},
        {CalcMode::Bills,
         {{"fMatDate", "5/30/96^D"}},
         "Maturity && Price or Yield needed to calculate Discount Rate"},
        {CalcMode::Note30360,
         {{"fCoupon", "^Y"}},
         "Rate, Maturity, Price & Issue Date needed to calculate Yield"},
        // a note price without its rate
        {CalcMode::NoteAct360,
         {{"fMatDate", "7/15/96{Tab}"}, {"fCallDate", "1/15/96{Tab}"}, {"fYield", "5.5^P"}},
         "Rate, Maturity, Yield & Issue Date needed to calculate Price"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Start();
        if (c.mode != CalcMode::Municipal)
            ChooseMode(c.mode);
        for (std::size_t i = 0; i + 1 < c.input.size(); ++i)
            Into(c.input[i].first, c.input[i].second);
        ExpectPlain(c.message);
        Into(c.input.back().first, c.input.back().second);
        EXPECT_EQ(boxes.Pending(), 0u);
        EXPECT_FALSE(Security().PriceSet && Security().YieldSet);
        for (const char* f : {"fPrice", "fYield", "fPxToCall", "fYldToCall"})
            EXPECT_NE(TextColor(f), Yellow) << f;
    }
}

// Keys that ask for nothing in a mode commit the field and calculate nothing.
TEST_F(CalcTest, KeysWithoutACalculationInTheMode) {
    struct Case {
        CalcMode mode;
        const char* keys;
    } cases[] = {{CalcMode::Municipal, "^D"},  {CalcMode::Municipal, "{Enter}"},
                 {CalcMode::Bills, "^E"},      {CalcMode::Bills, "^I"},
                 {CalcMode::Note30360, "^E"},  {CalcMode::Note30360, "^I"},
                 {CalcMode::NoteAct365, "^D"}, {CalcMode::Municipal, "^Q"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Start();
        if (c.mode != CalcMode::Municipal)
            ChooseMode(c.mode);
        for (const Input& in :
             {Input{"fSettDate", "3/1/96{Tab}"}, Input{"fMatDate", "7/15/05{Tab}"},
              Input{"fYield", "7.5{Tab}"}, Input{"fPrice", "101"}})
            Into(in.first, in.second);
        Keys(c.keys); // no box may appear
        if (QString(c.keys) != "^Q") {
            EXPECT_EQ(Text("fPrice"), Pct(c.mode == CalcMode::Bills ? "101.0000000" : "101.000"));
            EXPECT_TRUE(Editing().FreshEntry);
        }
        for (const char* f : {"fPrice", "fYield", "fPxToCall", "fYldToCall"})
            EXPECT_NE(TextColor(f), Yellow) << f;
        EXPECT_EQ(FocusedName(), QString("fPrice"));
    }
}

// What the user sees and what the calculations work from.
struct Picture {
    std::vector<QString> texts;
    std::vector<QColor> colours;
    std::vector<bool> flags;
    std::vector<double> figures;
    bool operator==(const Picture&) const = default;
};

class EngineRefusalTest : public CalcTest {
protected:
    Picture Take() {
        Picture p;
        for (const char* f : {"fSettDate", "fCoupon", "fMatDate", "fYield", "fPrice", "fCallDate",
                              "fCallPx", "fYldToCall", "fPxToCall", "FCurrentYieldDisplay",
                              "fAccruedIntDisplay", "fDurationDisplay", "fIADate"}) {
            p.texts.push_back(Text(f));
            p.colours.push_back(TextColor(f));
        }
        const SecurityState& s = Security();
        p.flags = {s.CouponSet,   s.MaturitySet,  s.YieldSet,     s.PriceSet,
                   s.CallDateSet, s.CallPriceSet, s.YldToCallSet, s.PxToCallSet};
        p.figures = {s.Coupon,
                     s.Yield,
                     s.Price,
                     s.RedemptionValue,
                     s.CallPrice,
                     s.CurrentYield,
                     s.YieldToCall,
                     s.PriceToCall,
                     s.AccruedInterest,
                     s.Duration,
                     s.ShownCurrentYield,
                     s.ShownAccrued,
                     s.ShownDuration};
        return p;
    }
};

// When the engine cannot work with the entries, a warning says why in plain
// words and the window stays exactly as it was.
TEST_F(EngineRefusalTest, WarningAndNothingChanged) {
    struct Case {
        CalcMode mode;
        std::vector<Input> input; // the last field is committed with Enter...
        const char* command;      // ...and then asked for the calculation
        const char* warning;
    } cases[] = {
        {CalcMode::Municipal,
         {{"fSettDate", "7/15/05{Tab}"},
          {"fCoupon", "8{Tab}"},
          {"fMatDate", "7/15/05{Tab}"},
          {"fYield", "7.5{Enter}"}},
         "^P",
         "The settlement date must come before the maturity date."},
        {CalcMode::Municipal,
         {{"fSettDate", "3/1/96{Tab}"},
          {"fCoupon", "8{Tab}"},
          {"fCallDate", "3/1/96{Tab}"},
          {"fCallPx", "102{Tab}"},
          {"fYldToCall", "7.5{Enter}"}},
         "^I",
         "The settlement date must come before the call date."},
        {CalcMode::Municipal, With(Bond, {{"fPrice", "0{Enter}"}}), "^Y",
         "The price must be greater than zero."},
        {CalcMode::Agency, With(Bond, {{"fYield", "1000000{Enter}"}}), "^P",
         "The price comes out as zero or less. Please check the yield."},
        {CalcMode::Municipal, With(Bond, {{"fPrice", "1000000{Enter}"}}), "^Y",
         "No yield can be found for this price."},
        {CalcMode::Bills,
         {{"fSettDate", "3/1/96{Tab}"},
          {"fMatDate", "5/30/96{Tab}"},
          {"fYldToCall", "999999999999999{Enter}"}},
         "^P",
         "The result is out of range. Please check the entries."},
        {CalcMode::Bills,
         {{"fSettDate", "5/30/96{Tab}"}, {"fMatDate", "5/30/96{Tab}"}, {"fYield", "5{Enter}"}},
         "^P",
         "The settlement date must come before the maturity date."},
        {CalcMode::Note30360,
         {{"fSettDate", "7/15/96{Tab}"},
          {"fCoupon", "6{Tab}"},
          {"fMatDate", "7/15/96{Tab}"},
          {"fCallDate", "1/15/96{Tab}"},
          {"fYield", "5.5{Enter}"}},
         "^P",
         "The settlement date must come before the maturity date."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        Start();
        if (c.mode != CalcMode::Municipal)
            ChooseMode(c.mode);
        for (const Input& in : c.input)
            Into(in.first, in.second);
        const Picture before = Take();
        ExpectWarning(c.warning);
        Keys(c.command);
        EXPECT_EQ(boxes.Pending(), 0u);
        EXPECT_TRUE(Take() == before);
        for (const QString& t : Take().texts) {
            EXPECT_FALSE(t.contains("nan", Qt::CaseInsensitive)) << t.toStdString();
            EXPECT_FALSE(t.contains("inf", Qt::CaseInsensitive)) << t.toStdString();
        }
    }
}

// The chained calculation to the call is refused: the price to maturity still
// stands, and the call side keeps what it held.
TEST_F(EngineRefusalTest, ChainedCalculationRefused) {
    Start();
    for (const Input& in : {Input{"fSettDate", "3/1/96{Tab}"}, Input{"fCoupon", "8{Tab}"},
                            Input{"fMatDate", "7/15/05{Tab}"}, Input{"fCallDate", "3/1/96{Tab}"},
                            Input{"fCallPx", "102{Tab}"}, Input{"fYldToCall", "6{Tab}"}})
        Into(in.first, in.second);
    ExpectWarning("The settlement date must come before the call date.");
    Into("fYield", "7.5^P");
    EXPECT_EQ(Text("fPrice"), Pct("103.309"));
    EXPECT_EQ(TextColor("fPrice"), Yellow);
    EXPECT_EQ(Text("fYldToCall"), Pct("6.000"));
    EXPECT_EQ(Security().YieldToCall, 6);
    EXPECT_TRUE(Security().YldToCallSet);
    EXPECT_EQ(Text("fPxToCall"), "");
    EXPECT_FALSE(Security().PxToCallSet);
    // The call date was committed last, so the accrual runs from it (no days).
    EXPECT_EQ(Text("fAccruedIntDisplay"), "$" + Padded("0.00"));
}

// The result colour stays until the next new entry, command or commit.
TEST_F(CalcTest, ResultColourUntilRestored) {
    struct Case {
        const char* name;
        std::vector<Input> after; // what the user does after Ctrl+P in fYield
    } cases[] = {
        {"the first key of a new entry", {{"fYield", "7"}}},
        {"Enter", {{"fYield", "{Enter}"}}},
        {"another command", {{"fYield", "^D"}}},
        {"a commit elsewhere", {{"fCallPx", "101{Tab}"}}},
        {"a Calc button", {{"fCalcPxToCallBtn", ""}}},
        {"a mode change", {{"fCalcModeLbl", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        for (const Input& in : With(Bond, {{"fYield", "7.5^P"}}))
            Into(in.first, in.second);
        ASSERT_EQ(TextColor("fPrice"), Yellow);
        if (QString(c.after[0].first) == "fCalcPxToCallBtn")
            ExpectPlain("   Coupon, Call Date && Yield to Call needed to calculate Price to Call");
        for (const Input& in : c.after)
            Into(in.first, in.second);
        EXPECT_EQ(TextColor("fPrice"), Lime);
        // The focused result field shows the focus colours, the others the normal ones.
        for (const char* f : {"fYield", "fPxToCall", "fYldToCall"})
            EXPECT_EQ(TextColor(f), FocusedName() == f ? Black : Lime) << f;
    }
}

// A result below zero is refused: no field would take it back as an entry.
TEST_F(CalcTest, ResultsBelowZeroAreRefused) {
    const QString below = "The result comes out below zero. Please check the entries.";
    Start();
    for (const Input& in : std::vector<Input>{
             {"fCoupon", "8{Tab}"}, {"fMatDate", "7/15/96{Tab}"}, {"fSettDate", "3/1/96{Tab}"}})
        Into(in.first, in.second);
    ExpectWarning(below);
    Into("fPrice", "105^Y");
    EXPECT_EQ(Text("fYield"), "");
    EXPECT_FALSE(Security().YieldSet);

    ChooseMode(CalcMode::Bills);
    Into("fMatDate", "5/30/96{Tab}");
    Into("fSettDate", "3/1/96{Tab}");
    ExpectWarning(below);
    Into("fPrice", "101^D");
    EXPECT_EQ(Text("fYldToCall"), "");
    EXPECT_FALSE(Security().YldToCallSet);
    EXPECT_EQ(Text("fPrice"), Pct("101.0000000"));
}

} // namespace
} // namespace orvane::test
