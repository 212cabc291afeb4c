// SPDX-License-Identifier: GPL-3.0-or-later
// Figures from old entries: the side results and the result in its colour
// keep their values when an entry they were computed from changes, dimmed and
// described as out of date, until they are computed again.
#include "fixture.h"

#include <QAccessible>
#include <optional>

namespace orvane::test {
namespace {

const QColor DimLime{0, 140, 0};
const QColor DimYellow{140, 140, 0};

constexpr const char* kDisplays[] = {"FCurrentYieldDisplay", "fAccruedIntDisplay",
                                     "fDurationDisplay"};

class FreshnessTest : public WindowTest {
protected:
    QString Description(const char* name) {
        return QAccessible::queryAccessibleInterface(W(name))->text(QAccessible::Description);
    }
    // What a user sees and a screen reader says of a figure on show.
    void ExpectFigure(const char* name, bool outOfDate, const QColor& current,
                      const QColor& dimmed) {
        EXPECT_EQ(TextColor(name), outOfDate ? dimmed : current) << name;
        EXPECT_EQ(Description(name), outOfDate ? "out of date" : "") << name;
    }
    void ExpectDisplays(bool outOfDate) {
        for (const char* d : kDisplays)
            ExpectFigure(d, outOfDate, Lime, DimLime);
    }
    void PriceTheWorkedBond() {
        EnterWorkedBond();
        Into("fYield", "7.5^P");
        ASSERT_EQ(Text("FCurrentYieldDisplay"), Pct("7.743"));
    }
};

TEST_F(FreshnessTest, ATypedSettlementMarksTheSideResultsUntilTheNextCalculation) {
    Start();
    PriceTheWorkedBond();
    ExpectDisplays(false);
    ExpectFigure("fPrice", false, Yellow, DimYellow);
    Into("fSettDate", "3/4/96{Tab}");
    // The old figures stay, marked; the price lost the result colour to the typing.
    EXPECT_EQ(Text("FCurrentYieldDisplay"), Pct("7.743"));
    EXPECT_EQ(Text("fAccruedIntDisplay"), "$" + Padded("10.22"));
    ExpectDisplays(true);
    EXPECT_TRUE(OutOfDate(Security(), Mode(), Figure::Accrued));
    EXPECT_EQ(TextColor("fPrice"), Lime);
    EXPECT_EQ(Description("fPrice"), "");
    Into("fYield", "^P");
    EXPECT_EQ(Text("fAccruedIntDisplay"), "$" + Padded("10.89"));
    ExpectDisplays(false);
    ExpectFigure("fPrice", false, Yellow, DimYellow);
    EXPECT_FALSE(OutOfDate(Security(), Mode(), Figure::Accrued));
}

// The Analysis window's Settlement section commits a date without a key
// typed on the main window: the price keeps its result colour, dimmed.
TEST_F(FreshnessTest, ASettlementFromTheAnalysisWindowMarksThePriceToo) {
    Start();
    PriceTheWorkedBond();
    Win().EnterSettlement({1996, 3, 4});
    EXPECT_EQ(Text("fPrice"), Pct("103.309"));
    ExpectFigure("fPrice", true, Yellow, DimYellow);
    ExpectDisplays(true);
    EXPECT_TRUE(OutOfDate(Security(), Mode(), Figure::Price));
    Click("fCalcPxBtn");
    ExpectFigure("fPrice", false, Yellow, DimYellow);
    ExpectDisplays(false);
}

// Priced by the button, no field commits on the way to the picker.
TEST_F(FreshnessTest, AMaturityPickedMarksThePrice) {
    Start();
    Enter(With(WorkedBond(), {{"fYield", "7.5"}, {"fCalcPxBtn", ""}}));
    dialogs.pickResult = 1;
    dialogs.pickDate = QDate(2006, 7, 15);
    DoubleClick("fMatDate");
    ExpectFigure("fPrice", true, Yellow, DimYellow);
    ExpectDisplays(true);
}

// Only a change of what the figures were computed from marks them.
TEST_F(FreshnessTest, WhatMarksTheFiguresAndWhatDoesNot) {
    const struct {
        const char* name;
        std::optional<CalcMode> mode;
        std::vector<Input> typed;
        bool outOfDate;
    } cases[] = {
        {"the same settlement typed again", {}, {{"fSettDate", "3/1/96{Tab}"}}, false},
        {"another coupon", {}, {{"fCoupon", "8.5{Tab}"}}, true},
        {"another yield", {}, {{"fYield", "7.6{Tab}"}}, true},
        {"the settlement changed and changed back",
         {},
         {{"fSettDate", "3/4/96{Tab}"}, {"fSettDate", "3/1/96{Tab}"}},
         false},
        {"a call price, which a price to maturity does not read",
         {},
         {{"fCallPx", "102{Tab}"}},
         false},
        {"Corporate, the same class", CalcMode::Corporate, {}, false},
        {"Agency, another class", CalcMode::Agency, {}, true},
        {"Treasury, which counts actual days", CalcMode::Treasury, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        PriceTheWorkedBond();
        if (c.mode)
            ChooseMode(*c.mode);
        Enter(c.typed);
        ExpectDisplays(c.outOfDate);
        EXPECT_EQ(OutOfDate(Security(), Mode(), Figure::Duration), c.outOfDate);
    }
}

TEST_F(FreshnessTest, ANoteSettledAgainMarksItsPriceAndAccrued) {
    Start();
    ChooseMode(CalcMode::Note30360);
    EnterWorkedNote();
    ExpectFigure("fPrice", false, Yellow, DimYellow);
    ExpectFigure("fAccruedIntDisplay", false, Lime, DimLime);
    Win().EnterSettlement({1996, 3, 4});
    ExpectFigure("fPrice", true, Yellow, DimYellow);
    ExpectFigure("fAccruedIntDisplay", true, Lime, DimLime);
    Click("fCalcPxBtn");
    ExpectFigure("fPrice", false, Yellow, DimYellow);
    ExpectFigure("fAccruedIntDisplay", false, Lime, DimLime);
}

// Clear All empties every figure: nothing on show is out of date.
TEST_F(FreshnessTest, ClearAllLeavesNothingMarked) {
    Start();
    PriceTheWorkedBond();
    Into("fCoupon", "9{Tab}");
    ExpectDisplays(true);
    Click("fClearAllBtn");
    ExpectDisplays(false);
    for (int k = 0; k < kFigureCount; ++k)
        EXPECT_FALSE(OutOfDate(Security(), Mode(), static_cast<Figure>(k))) << k;
}

} // namespace
} // namespace orvane::test
