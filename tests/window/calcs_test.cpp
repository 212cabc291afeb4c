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
    int mode; // item of fMode
    std::vector<Input> input;
    std::vector<Shown> shown;
    std::vector<const char*> yellow; // the result fields in the result colour
};

class CalcTest : public WindowTest {
protected:
    void Run(const Scenario& s) {
        SCOPED_TRACE(s.name);
        Start();
        if (s.mode != 0)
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
         0,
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
         0,
         With(Bond, {{"fYield", "7.5"}, {"fCalcPxBtn", ""}}),
         {{"fPrice", Pct("103.309")}, {"fDurationDisplay", Padded("6.815")}},
         {"fPrice"}},
        {"yield from price",
         1,
         With(Bond, {{"fPrice", "103.309^Y"}}),
         {{"fYield", Pct("7.500")},
          {"FCurrentYieldDisplay", Pct("7.743")},
          {"fAccruedIntDisplay", "$" + Padded("10.22")}},
         {"fYield"}},
        {"Agency: the class M price before truncation, 6 decimals",
         2,
         With(Bond, {{"fYield", "7.5^P"}}),
         {{"fPrice", Pct("103.309053")},
          {"fYield", Pct("7.500000")},
          {"fAccruedIntDisplay", "$" + Padded("10.22")}},
         {"fPrice"}},
        {"Treasury: actual days",
         3,
         With(Bond, {{"fYield", "7.5^P"}}),
         {{"fPrice", Pct("103.309501")}, {"fAccruedIntDisplay", "$" + Padded("10.11")}},
         {"fPrice"}},
        {"one period or less",
         0,
         {{"fSettDate", "3/1/96{Tab}"},
          {"fCoupon", "8{Tab}"},
          {"fMatDate", "7/15/96{Tab}"},
          {"fYield", "7.5^P"}},
         {{"fPrice", Pct("100.153")}},
         {"fPrice"}},
        {"a price with call data fills both sides",
         0,
         With(BondWithCall, {{"fYield", "7.5^P"}}),
         {{"fPrice", Pct("103.309")},
          {"fYldToCall", Pct("7.500")},
          {"fPxToCall", Pct("103.510")},
          {"FCurrentYieldDisplay", Pct("7.743")},
          {"fDurationDisplay", Padded("6.815")}},
         {"fPrice"}},
        {"a yield with call data fills both sides",
         0,
         With(BondWithCall, {{"fPrice", "103.309^Y"}}),
         {{"fYield", Pct("7.500")},
          {"fPxToCall", Pct("103.309")},
          {"fYldToCall", Pct("7.545")},
          {"fDurationDisplay", Padded("6.815")}},
         {"fYield"}},
        {"price to call, then the yield to maturity at that price",
         0,
         With(BondWithCall, {{"fYldToCall", "7.5^I"}}),
         {{"fPxToCall", Pct("103.510")},
          {"fPrice", Pct("103.510")},
          {"fYield", Pct("7.470")},
          {"FCurrentYieldDisplay", Pct("7.728")},
          {"fDurationDisplay", Padded("4.482")}},
         {"fPxToCall"}},
        {"yield to call from a price to call",
         0,
         With(BondWithCall, {{"fPxToCall", "103.309"}, {"fCalcYldToCallBtn", ""}}),
         {{"fYldToCall", Pct("7.545")},
          {"fPrice", Pct("103.309")},
          {"fYield", Pct("7.500")},
          {"fDurationDisplay", Padded("4.481")}},
         {"fYldToCall"}},
        {"price to call without a maturity fills only its side",
         0,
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
         4,
         With(Bill, {{"fYldToCall", "5^P"}}),
         {all, all + 3},
         {"fPrice"}},
        {"yield from the price",
         4,
         With(Bill, {{"fPrice", "98.75^Y"}}),
         {all, all + 3},
         {"fYield"}},
        {"discount rate from the price",
         4,
         With(Bill, {{"fPrice", "98.75^D"}}),
         {all, all + 3},
         {"fYldToCall"}},
        {"the Calc button beside the discount rate",
         4,
         With(Bill, {{"fPrice", "98.75"}, {"fCalcYldToCallBtn", ""}}),
         {all, all + 3},
         {"fYldToCall"}},
        {"price from the yield",
         4,
         With(Bill, {{"fYield", "5.063291^P"}}),
         {all, all + 3},
         {"fPrice"}},
        {"a year to maturity",
         4,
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
         5,
         With(Note, {{"fYield", "5.5^P"}}),
         {{"fPrice", Pct("100.166")}, {"fAccruedIntDisplay", "$" + Padded("7.67")}},
         {"fPrice"}},
        {"30/360 yield back from the truncated price",
         5,
         With(Note, {{"fPrice", "100.166^Y"}}),
         {{"fYield", Pct("5.503")}},
         {"fYield"}},
        {"Act/360 price",
         6,
         With(Note, {{"fYield", "5.5^P"}}),
         {{"fPrice", Pct("100.169")}},
         {"fPrice"}},
        {"Act/360 yield",
         6,
         With(Note, {{"fPrice", "100.169^Y"}}),
         {{"fYield", Pct("5.501")}},
         {"fYield"}},
        {"Act/365 price",
         7,
         With(Note, {{"fYield", "5.5^P"}}),
         {{"fPrice", Pct("100.167")}, {"fAccruedIntDisplay", "$" + Padded("7.56")}},
         {"fPrice"}},
        {"Act/365 yield by the Calc button",
         7,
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
    EXPECT_TRUE(St().PriceSet);
    EXPECT_TRUE(St().YldToCallSet);
    EXPECT_TRUE(St().PxToCallSet);
    EXPECT_EQ(St().Price, 103.309);
    Screenshot("main-typical-request.png");
}

} // namespace
} // namespace orvane::test
