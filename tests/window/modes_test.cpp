// The calculation modes: kept or cleared entries, the layouts and captions,
// the decimals of the results, Treasury accrual and Clear All.
#include "fixture.h"

#include "orvane/window/mode_words.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>

namespace orvane::test {
namespace {

class ModeTest : public WindowTest {
protected:
    // The worked bond with its call, priced at 7.5 with Ctrl+P in fYield.
    void EnterBond() {
        Enter(WorkedBondWithCall());
        Into("fYield", "7.5^P");
    }
    QString Caption(const char* label) { return qobject_cast<QLabel*>(W(label))->text(); }
    QString AccessibleName(const char* field) {
        return QAccessible::queryAccessibleInterface(W(field))->text(QAccessible::Name);
    }
    bool AnyFlag() {
        const SecurityState& s = Security();
        return s.CouponSet || s.MaturitySet || s.YieldSet || s.PriceSet || s.CallDateSet ||
               s.CallPriceSet || s.YldToCallSet || s.PxToCallSet;
    }
};

TEST_F(ModeTest, AmongCouponBondsNothingIsCleared) {
    Start();
    EnterBond();
    ChooseMode(CalcMode::Corporate);
    EXPECT_EQ(InForce(Mode())->bond, kMunicipalBond); // the class of Municipal
    EXPECT_EQ(Text("fPrice"), Pct("103.309"));
    ChooseMode(CalcMode::Agency);
    EXPECT_EQ(InForce(Mode())->bond, kAgencyBond);
    EXPECT_EQ(Mode().Decimals, 6);
    // The four result fields are written again with 6 decimals, in normal colours.
    EXPECT_EQ(Text("fPrice"), Pct("103.309000"));
    EXPECT_EQ(Text("fYield"), Pct("7.500000"));
    EXPECT_EQ(Text("fYldToCall"), Pct("7.500000"));
    EXPECT_EQ(Text("fPxToCall"), Pct("103.510000"));
    EXPECT_EQ(Text("fCoupon"), Pct("8.000"));
    EXPECT_EQ(Text("fCallPx"), Pct("102.000"));
    EXPECT_EQ(TextColor("fPrice"), Lime);
    EXPECT_EQ(FocusedName(), QString("fCoupon"));
    EXPECT_EQ(Mode().LastMode, static_cast<int>(CalcMode::Agency));
    // and back to 3
    ChooseMode(CalcMode::Municipal);
    EXPECT_EQ(Text("fPrice"), Pct("103.309"));
    EXPECT_TRUE(Security().PriceSet && Security().YieldSet && Security().CouponSet);
}

TEST_F(ModeTest, TreasuryReadsTheAccrualDateBack) {
    Start();
    EnterWorkedBond();
    Into("fCallDate", "6/1/01{Tab}"); // committed last: the holder shows its accrual date
    ChooseMode(CalcMode::Treasury);
    EXPECT_EQ(InForce(Mode())->bond, kTreasuryBond);
    EXPECT_EQ(Text("fIADate"), DateText("12/01/95"));
    EXPECT_EQ(Security().AccrualDate, (DateRec{95, 12, 1}));
    EXPECT_TRUE(Editing().FreshEntry);
}

TEST_F(ModeTest, BillModeStartsAfreshWithItsOwnLayout) {
    clock.today = QDate(2020, 7, 1);
    Start();
    EnterBond();
    ChooseMode(CalcMode::Bills);
    EXPECT_FALSE(AnyFlag());
    for (const char* f : {"fMatDate", "fYield", "fPrice", "fYldToCall"})
        EXPECT_EQ(Text(f), "") << f;
    EXPECT_EQ(Text("fSettDate"), DateText("07/06/20"));
    EXPECT_EQ(Caption("fYldToCallLbl"), "&Disc Rate");
    EXPECT_EQ(AccessibleName("fYldToCall"), "Disc Rate");
    EXPECT_EQ(FocusedName(), QString("fMatDate"));
    for (const char* w : {"fCoupon", "fCouponLbl", "fCallDate", "fCallPx", "fPxToCall",
                          "fCalcPxToCallBtn", "FCurrentYieldDisplay", "fAccruedIntDisplay",
                          "fDurationDisplay", "fDurationLbl", "fIADate"})
        EXPECT_FALSE(W(w)->isVisible()) << w;
    for (const char* w : {"fYldToCall", "fCalcYldToCallBtn", "fMatDate", "fYield", "fPrice",
                          "fSettDate", "fCalcYldBtn", "fCalcPxBtn"})
        EXPECT_TRUE(W(w)->isVisible()) << w;
    // Tab skips the hidden fields.
    QStringList order;
    for (int i = 0; i < 5; ++i) {
        Keys("{Tab}");
        order << FocusedName();
    }
    EXPECT_EQ(order, QStringList({"fYield", "fPrice", "fYldToCall", "fSettDate", "fMatDate"}));
    Enter(WorkedBill());
    Into("fYldToCall", "5^P");
    Screenshot("main-tbills.png");
}

// Yield, price and discount rate exclude each other: an entry of one clears
// the other two, and the calculations leave the flags as tabled.
TEST_F(ModeTest, BillAlternatives) {
    Start();
    ChooseMode(CalcMode::Bills);
    Enter(WorkedBill());
    Into("fYield", "5{Tab}");
    EXPECT_TRUE(Security().YieldSet);
    Into("fPrice", "98.75{Tab}");
    EXPECT_TRUE(Security().PriceSet);
    EXPECT_FALSE(Security().YieldSet);
    Into("fYldToCall", "4{Tab}");
    EXPECT_TRUE(Security().YldToCallSet);
    EXPECT_FALSE(Security().PriceSet || Security().YieldSet);
    // Only the discount rate: the yield is computed, then the rate is no longer
    // flagged. (Typed in the maturity field, whose commit clears no alternative.)
    Into("fMatDate", "^Y");
    EXPECT_TRUE(Security().YieldSet);
    EXPECT_FALSE(Security().YldToCallSet);
    EXPECT_FALSE(Security().PriceSet);
    ExpectPlain("Maturity && Price or Discount Rate needed to calculate Yield");
    Keys("^Y");
    // A price leaves price and rate flagged; the yield then comes from the rate.
    Keys("^P");
    EXPECT_TRUE(Security().PriceSet && Security().YldToCallSet);
    EXPECT_FALSE(Security().YieldSet);
    EXPECT_EQ(TextColor("fPrice"), Yellow);
    // Clicking the mode's label re-applies it: no clear; the recommit order
    // price, yield, price to call, discount rate lets the rate win.
    Click("fCalcModeLbl");
    EXPECT_TRUE(Security().YldToCallSet);
    EXPECT_FALSE(Security().PriceSet || Security().YieldSet);
    EXPECT_EQ(Text("fMatDate"), DateText("05/30/96"));
    EXPECT_EQ(TextColor("fPrice"), Lime);
}

TEST_F(ModeTest, NotesKeepOrClear) {
    Start();
    EnterBond();
    // Municipal straight to Note Act/360: nothing cleared, the call date stands
    // as the issue date.
    ChooseMode(CalcMode::NoteAct360);
    EXPECT_EQ(Text("fCallDate"), DateText("07/15/01"));
    EXPECT_TRUE(Security().CallDateSet);
    EXPECT_TRUE(Security().CouponSet);
    EXPECT_EQ(Caption("fCallDateLbl"), "Issue &Date");
    EXPECT_EQ(AccessibleName("fCallDate"), "Issue Date");
    for (const char* w : {"fCallPx", "fYldToCall", "fPxToCall", "FCurrentYieldDisplay",
                          "fDurationDisplay", "fCalcYldToCallBtn", "fCalcPxToCallBtn"})
        EXPECT_FALSE(W(w)->isVisible()) << w;
    EXPECT_TRUE(W("fAccruedIntDisplay")->isVisible());
    EXPECT_EQ(FocusedName(), QString("fCoupon"));
    // Note 30/360 from a note mode keeps; from the bill mode it clears.
    ChooseMode(CalcMode::Note30360);
    EXPECT_TRUE(Security().CouponSet);
    ChooseMode(CalcMode::NoteAct365);
    EXPECT_TRUE(Security().CouponSet);
    ChooseMode(CalcMode::Bills);
    Into("fMatDate", "5/30/96{Tab}");
    ChooseMode(CalcMode::Note30360);
    EXPECT_FALSE(AnyFlag());
    EXPECT_EQ(Text("fMatDate"), "");
    // back to a bond: cleared, captions back
    Into("fMatDate", "7/15/96{Tab}");
    ChooseMode(CalcMode::Municipal);
    EXPECT_FALSE(AnyFlag());
    EXPECT_EQ(Caption("fCallDateLbl"), "Call &Date");
    EXPECT_EQ(Caption("fYldToCallLbl"), "Yi&eld to Call");
    EXPECT_EQ(AccessibleName("fYldToCall"), "Yield to Call");
    EXPECT_TRUE(W("fCallPx")->isVisible());
}

TEST_F(ModeTest, NoteScreenshot) {
    Start();
    ChooseMode(CalcMode::Note30360);
    EnterWorkedNote();
    EXPECT_EQ(Text("fPrice"), Pct("100.166"));
    Screenshot("main-note.png");
}

TEST_F(ModeTest, ClearAllKeepsTheMode) {
    Start();
    ChooseMode(CalcMode::NoteAct365);
    Into("fCoupon", "6{Tab}");
    Into("fCallDate", "1/15/96{Tab}");
    Click("fClearAllBtn");
    EXPECT_FALSE(AnyFlag());
    EXPECT_EQ(Text("fCoupon"), "");
    EXPECT_EQ(InForce(Mode())->note, kNoteActual365);
    EXPECT_EQ(Caption("fCallDateLbl"), "Issue &Date");
    EXPECT_FALSE(W("fCallPx")->isVisible());
    EXPECT_EQ(FocusedName(), QString("fCoupon"));
}

// After a mode change Escape in the first field gives back that field's own
// entry, not the figure of a field the mode change wrote again.
TEST_F(ModeTest, EscapeAfterAModeChange) {
    Start();
    EnterBond();
    ChooseMode(CalcMode::Agency);
    Keys("{Esc}");
    EXPECT_EQ(Text("fCoupon"), Pct("8.000"));
    EXPECT_EQ(Security().Coupon, 8);
}

TEST_F(ModeTest, LeavingTheModeListReappliesIt) {
    Start();
    ChooseMode(CalcMode::Bills);
    Enter(WorkedBill());
    Into("fYield", "5{Tab}");
    Into("fPrice", "98.75{Tab}");
    ASSERT_TRUE(Security().PriceSet);
    ASSERT_FALSE(Security().YieldSet);
    AltKey('o');
    ASSERT_EQ(FocusedName(), QString("fMode"));
    Click("fSettDate");
    // fModeExit re-committed price, then yield: the yield is now the one entered.
    EXPECT_TRUE(Security().YieldSet);
    EXPECT_FALSE(Security().PriceSet);
    EXPECT_EQ(Text("fMatDate"), DateText("05/30/96"));
    EXPECT_EQ(FocusedName(), QString("fSettDate"));
}

// The note is built from each class's rounding: every mode of the class named,
// cut or rounded as the engine does it, and where the accrued interest starts.
TEST(RoundingNote, SaysEachClassAsItRounds) {
    const struct {
        CalcMode mode;
        const char* note;
    } cases[] = {
        {CalcMode::Municipal, "Municipal and Corporate then cut the price to 3 decimals, round the "
                              "yield to 3, and accrue interest from the Int Accrued Date, per "
                              "1,000 of face."},
        {CalcMode::Corporate, "Municipal and Corporate then cut the price to 3 decimals, round the "
                              "yield to 3, and accrue interest from the Int Accrued Date, per "
                              "1,000 of face."},
        {CalcMode::Agency, "Agency then rounds price and yield to 6 decimals; its accrued interest "
                           "is per 1,000 of face."},
        {CalcMode::Treasury, "Treasury then rounds price and yield to 6 decimals; its accrued "
                             "interest is per 1,000 of face."},
        {CalcMode::Bills, ""},
        {CalcMode::Note30360, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundingNote(ModeOf(c.mode)), QString(c.note)) << ModeOf(c.mode).name;
}

} // namespace
} // namespace orvane::test
