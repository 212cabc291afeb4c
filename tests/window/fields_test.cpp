// Entering figures and dates: the keyboard filter, the commits with their
// formats and refusals, Escape, the first key of a new entry, pasting and the
// date picker.
#include "fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QTest>

namespace orvane::test {
namespace {

class FieldTest : public WindowTest {
protected:
    // Keys typed over a field that held `before` (committed), then Tab; the
    // warning expected when the entry is refused. The field shows its text
    // and keeps the focus exactly when it refused.
    void TypeOver(const char* field, const char* before, const char* keys, const char* warning,
                  const QString& shown) {
        if (before)
            Into(field, QString(before) + "{Tab}");
        if (warning)
            ExpectWarning(warning);
        Into(field, QString(keys) + "{Tab}");
        EXPECT_EQ(Text(field), shown);
        EXPECT_EQ(FocusedName() == field, warning != nullptr);
    }
};

// Keys typed into one field and Tab: what the field shows, whether its input
// counts as entered, and the warning when it is refused. The field held
// `before` (committed) when the keys were typed.
TEST_F(FieldTest, NumericCommits) {
    struct Case {
        CalcMode mode = CalcMode::Municipal;
        const char* field;
        const char* before = nullptr;
        const char* keys;
        QString shown;
        bool flag;
        const char* warning = nullptr;
    } cases[] = {
        // the display form: NumberText with the field's decimals and "%"
        {.field = "fCoupon", .keys = "7.5", .shown = Pct("7.500"), .flag = true},
        {.field = "fCoupon", .keys = "0", .shown = Pct("0.000"), .flag = true},
        {.field = "fCoupon", .keys = "99.999", .shown = Pct("99.999"), .flag = true},
        {.mode = CalcMode::Agency,
         .field = "fYield",
         .keys = "6.125",
         .shown = Pct("6.125000"),
         .flag = true},
        {.mode = CalcMode::Treasury,
         .field = "fPrice",
         .keys = "99.5",
         .shown = Pct("99.500000"),
         .flag = true},
        {.mode = CalcMode::Bills,
         .field = "fPrice",
         .keys = "99.5",
         .shown = Pct("99.5000000"),
         .flag = true},
        {.mode = CalcMode::Bills,
         .field = "fYldToCall",
         .keys = "5",
         .shown = Pct("5.0000000"),
         .flag = true},
        {.field = "fCallPx", .keys = "102", .shown = Pct("102.000"), .flag = true},
        // the call price always with 3 decimals
        {.mode = CalcMode::Agency,
         .field = "fCallPx",
         .keys = "102",
         .shown = Pct("102.000"),
         .flag = true},
        {.field = "fPxToCall", .keys = ".", .shown = Pct("0.000"), .flag = true},
        {.field = "fPrice", .keys = "1234567890123456", .shown = "123456789012345%", .flag = true},
        // the filter drops letters and '-', so only what is left is read
        {.field = "fYield", .keys = "7a.-5", .shown = Pct("7.500"), .flag = true},
        // refused: the text and value before the entry come back
        {.field = "fCoupon",
         .keys = "100",
         .shown = "",
         .flag = false,
         .warning = "Invalid Coupon Entry"},
        {.field = "fCoupon",
         .before = "8",
         .keys = "100",
         .shown = Pct("8.000"),
         .flag = false,
         .warning = "Invalid Coupon Entry"},
        {.field = "fPrice",
         .before = "101",
         .keys = "1.2.3",
         .shown = Pct("101.000"),
         .flag = false,
         .warning = "Invalid Price Entry"},
        {.field = "fYield",
         .keys = "1..2",
         .shown = "",
         .flag = false,
         .warning = "Invalid Yield Entry"},
        {.field = "fCallPx",
         .keys = "1..2",
         .shown = "",
         .flag = false,
         .warning = "Invalid Call Price Entry"},
        {.mode = CalcMode::Bills,
         .field = "fYldToCall",
         .keys = "1..2",
         .shown = "",
         .flag = false,
         .warning = "Invalid Yield to Call Entry"},
        {.field = "fPxToCall",
         .before = "99",
         .keys = "9..9",
         .shown = Pct("99.000"),
         .flag = false,
         .warning = "Invalid Price to Call Entry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " <- " + c.keys);
        Start();
        if (c.mode != CalcMode::Municipal)
            ChooseMode(c.mode);
        TypeOver(c.field, c.before, c.keys, c.warning, c.shown);
        const SecurityState& s = Security();
        const QString f = c.field;
        const bool flag = f == "fCoupon"      ? s.CouponSet
                          : f == "fYield"     ? s.YieldSet
                          : f == "fPrice"     ? s.PriceSet
                          : f == "fCallPx"    ? s.CallPriceSet
                          : f == "fYldToCall" ? s.YldToCallSet
                                              : s.PxToCallSet;
        EXPECT_EQ(flag, c.flag);
    }
}

TEST_F(FieldTest, CommittingTheShownTextAgainKeepsIt) {
    Start();
    // Only the first 15 characters of a field count.
    Into("fPrice", "1234567890123456{Enter}");
    EXPECT_EQ(Security().Price, 123456789012345.0);
    Keys("{Tab}");
    EXPECT_EQ(Text("fPrice"), "123456789012345%");
    EXPECT_EQ(Security().Price, 123456789012345.0);
}

TEST_F(FieldTest, PastedTextIsJudgedByTheCommit) {
    Start();
    struct Case {
        const char* pasted;
        QString shown;
        const char* warning;
    } cases[] = {
        {"-5", "", "Invalid Yield Entry"},
        {"1e999", "", "Invalid Yield Entry"}, // not a finite number
        {"nan", "", "Invalid Yield Entry"},
        {"1e1", Pct("10.000"), nullptr},
        {"   6.25%", Pct("6.250"), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted);
        Into("fYield", "{Bksp}{Tab}"); // empty, and not entered
        Click("fYield");
        QApplication::clipboard()->setText(c.pasted);
        Keys("^V");
        EXPECT_EQ(Text("fYield"), c.pasted);
        if (c.warning)
            ExpectWarning(c.warning);
        Keys("{Tab}");
        EXPECT_EQ(Text("fYield"), c.shown);
    }
}

TEST_F(FieldTest, TypingAfterClearAll) {
    Start();
    Click("fClearAllBtn");
    ASSERT_EQ(FocusedName(), QString("fCoupon"));
    Keys("7");
    EXPECT_EQ(Text("fCoupon"), "7");
    Keys(".");
    EXPECT_EQ(Text("fCoupon"), "7.");
    Keys("5");
    EXPECT_EQ(Text("fCoupon"), "7.5");
    Keys("{Tab}");
    EXPECT_EQ(Text("fCoupon"), Pct("7.500"));
    EXPECT_TRUE(Security().CouponSet);
    EXPECT_EQ(Security().Coupon, 7.5);
    // The first character in the next field replaces its text.
    Keys("1/1/06{Tab}");
    EXPECT_EQ(Text("fMatDate"), DateText("01/01/06"));
    Keys("{BackTab}{BackTab}9{Tab}");
    EXPECT_EQ(Text("fCoupon"), Pct("9.000"));
}

TEST_F(FieldTest, EnterCommitsAndStaysInTheField) {
    Start();
    Into("fCoupon", "7.5{Enter}");
    EXPECT_EQ(Text("fCoupon"), Pct("7.500"));
    EXPECT_EQ(FocusedName(), QString("fCoupon"));
    EXPECT_EQ(TextColor("fCoupon"), Black);
    EXPECT_EQ(BackColor("fCoupon"), Lime);
    EXPECT_TRUE(Editing().FreshEntry);
    EXPECT_EQ(Editing().CommandKey, 13);
}

TEST_F(FieldTest, EscapeGivesBackTheEntryAndTheNextKeyReplacesIt) {
    Start();
    Into("fPrice", "101{Tab}");
    Into("fPrice", "99");
    EXPECT_EQ(Text("fPrice"), "99");
    Keys("{Esc}");
    EXPECT_EQ(Text("fPrice"), Pct("101.000"));
    EXPECT_EQ(Security().Price, 101);
    EXPECT_TRUE(Security().PriceSet);
    Keys("7");
    EXPECT_EQ(Text("fPrice"), "7");
}

TEST_F(FieldTest, EscapeAfterARefusedEntryRestoresTheSame) {
    Start();
    Into("fCoupon", "8{Tab}");
    ExpectWarning("Invalid Coupon Entry");
    Into("fCoupon", "100{Tab}");
    Keys("{Esc}");
    EXPECT_EQ(Text("fCoupon"), Pct("8.000"));
    EXPECT_EQ(Security().Coupon, 8);
    EXPECT_FALSE(Security().CouponSet); // Escape leaves the flag as the refusal left it
}

TEST_F(FieldTest, AClickIntoTheFocusedFieldTakesANewSnapshot) {
    Start();
    Into("fYield", "7.5{Tab}");
    Into("fYield", "5");
    Click("fYield"); // snapshot: the text as typed, the value as committed
    Keys("9{Esc}");
    EXPECT_EQ(Text("fYield"), "5");
    EXPECT_EQ(Security().Yield, 7.5);
}

TEST_F(FieldTest, FilteredKeysAndBackspace) {
    Start();
    Into("fCoupon", "8{Tab}");
    Into("fCoupon", "x"); // the first key selects the text, the letter is dropped
    EXPECT_EQ(Text("fCoupon"), Pct("8.000"));
    EXPECT_EQ(F("fCoupon")->selectedText(), Pct("8.000"));
    Keys("-");
    EXPECT_EQ(Text("fCoupon"), Pct("8.000"));
    Into("fMatDate", "7.15.05");
    EXPECT_EQ(Text("fMatDate"), "71505");
    Keys("{Esc}{Tab}");
    Into("fCoupon", "{Bksp}");
    EXPECT_EQ(Text("fCoupon"), "");
    // Leaving it empty commits nothing: the coupon stays entered.
    Keys("{Tab}");
    EXPECT_TRUE(Security().CouponSet);
}

// The text is the master copy: a figure shown with fewer decimals than it was
// computed with becomes the shown figure once its field is committed.
TEST_F(FieldTest, PassingThroughAResultKeepsTheShownValue) {
    Start();
    ChooseMode(CalcMode::Agency); // Agency: 6 decimals
    Enter(With(WorkedBondWithCall(), {{"fYield", "7.5123^P"}}));
    // The yield copied to the call side is written with 3 decimals.
    EXPECT_EQ(Text("fYldToCall"), Pct("7.512"));
    EXPECT_EQ(Security().YieldToCall, 7.5123);
    Click("fYldToCall");
    Keys("{Tab}");
    EXPECT_EQ(Security().YieldToCall, 7.512);
    EXPECT_TRUE(Security().YldToCallSet);
}

// Date entries: the shown form, the parser's messages and the restore.
TEST_F(FieldTest, DateCommits) {
    struct Case {
        const char* field;
        const char* before = nullptr;
        const char* keys;
        QString shown;
        const char* warning = nullptr;
    } cases[] = {
        {.field = "fSettDate", .keys = "7-4-96", .shown = DateText("07/04/96")},
        {.field = "fSettDate", .keys = "07/04/96", .shown = DateText("07/04/96")},
        {.field = "fMatDate", .keys = "12/1/05", .shown = DateText("12/01/05")},
        {.field = "fCallDate", .keys = "2/29/00", .shown = DateText("02/29/00")},
        {.field = "fSettDate",
         .keys = "13/01/96",
         .shown = DateText("05/20/24"),
         .warning = "mm CAN ONLY BE 1 TO 12!"},
        {.field = "fMatDate",
         .keys = "00/00/96",
         .shown = "",
         .warning = "dd CAN ONLY BE 1 TO 31!"},
        {.field = "fMatDate",
         .before = "7/15/05",
         .keys = "4/31/96",
         .shown = DateText("07/15/05"),
         .warning = "APR, JUN, SEP & NOV ONLY HAVE 30 DAYS!"},
        {.field = "fCallDate",
         .keys = "2/29/95",
         .shown = "",
         .warning = "FEBRUARY ONLY HAS 28 DAYS!"},
        {.field = "fCallDate",
         .keys = "2/30/96",
         .shown = "",
         .warning = "FEB ONLY HAS 29 DAYS IN A LEAP YEAR!"},
        {.field = "fMatDate", // a four-digit year is one of 1900-2199
         .keys = "7/4/2200",
         .shown = "",
         .warning = "INVALID Date FORMAT - PLEASE RE-ENTER!"},
        {.field = "fMatDate",
         .keys = "1/1/6",
         .shown = "",
         .warning = "INVALID Date FORMAT - PLEASE RE-ENTER!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " <- " + c.keys);
        Start();
        TypeOver(c.field, c.before, c.keys, c.warning, c.shown);
    }
}

TEST_F(FieldTest, BlanksAreNoDate) {
    Start();
    Click("fMatDate");
    QApplication::clipboard()->setText("   ");
    Keys("^V");
    ExpectWarning("INVALID Date FORMAT - PLEASE RE-ENTER!");
    Keys("{Tab}");
    EXPECT_EQ(Text("fMatDate"), "");
    EXPECT_FALSE(Security().MaturitySet);
}

// The accrual date follows the redemption date committed last.
TEST_F(FieldTest, AccrualDateFollowsTheRedemptionDate) {
    Start();
    Into("fSettDate", "3/1/96{Tab}");
    Into("fMatDate", "7/15/05{Tab}");
    EXPECT_TRUE(Security().MaturitySet);
    EXPECT_EQ(Security().RedemptionKind, 'M');
    EXPECT_EQ(Text("fIADate"), DateText("01/15/96"));
    Into("fSettDate", "9/1/96{Tab}");
    EXPECT_EQ(Text("fIADate"), DateText("07/15/96"));
    Into("fCallDate", "6/1/01{Tab}");
    EXPECT_EQ(Text("fIADate"), DateText("06/01/96"));
    // Emptying the maturity leaves the call date as the redemption date...
    Into("fMatDate", "{Bksp}{Tab}");
    EXPECT_FALSE(Security().MaturitySet);
    EXPECT_TRUE(Security().CallDateSet);
    EXPECT_EQ(Security().RedemptionKind, 'C');
    // ...and a new settlement re-derives the accrual date from it.
    // (Leaving the empty field started no new entry; Escape does.)
    Into("fSettDate", "{Esc}12/15/96{Tab}");
    EXPECT_EQ(Text("fIADate"), DateText("12/01/96"));
    // With both gone there is none.
    Into("fCallDate", "{Bksp}{Tab}");
    EXPECT_FALSE(Security().CallDateSet);
    EXPECT_FALSE(Security().MaturitySet);
    EXPECT_EQ(Security().RedemptionKind, ' ');
    EXPECT_EQ(Text("fIADate"), "");
}

// A bond entered with a call date and no maturity accrues from the coupon
// date before its settlement, also after the settlement moved.
TEST_F(FieldTest, CallOnlyBondAfterASettlementChange) {
    Start();
    Enter(WorkedCallOnly());
    Into("fSettDate", "9/1/96{Tab}");
    Into("fYldToCall", "7.5^I");
    // 46 days from 7/15/96 at 8 %, not the 226 days from 1/15/96.
    EXPECT_EQ(Text("fAccruedIntDisplay"), "$" + Padded("10.22"));
}

TEST_F(FieldTest, RefusedMaturity) {
    Start();
    Into("fSettDate", "3/1/96{Tab}");
    Into("fMatDate", "7/15/05{Tab}");
    ExpectWarning("mm CAN ONLY BE 1 TO 12!");
    Into("fMatDate", "13/15/05{Tab}");
    EXPECT_EQ(Text("fMatDate"), DateText("07/15/05"));
    EXPECT_TRUE(Security().MaturitySet);
    EXPECT_EQ(Text("fIADate"), DateText("01/15/96"));
    EXPECT_EQ(FocusedName(), QString("fMatDate"));
    EXPECT_EQ(BackColor("fMatDate"), Lime);

    // Into a maturity field that was empty when entered: it stays empty.
    Start();
    Into("fCallDate", "7/15/01{Tab}");
    const QString accrual = Text("fIADate");
    ExpectWarning("dd CAN ONLY BE 1 TO 31!");
    Into("fMatDate", "7/32/05{Tab}");
    EXPECT_EQ(Text("fMatDate"), "");
    EXPECT_FALSE(Security().MaturitySet);
    EXPECT_EQ(Text("fIADate"), accrual);

    // Clicked into while the first entry was typed: the text comes back with
    // no date behind it, which is no maturity and moves no accrual date.
    Into("fMatDate", "7/15/05");
    Click("fMatDate");
    ExpectWarning("INVALID Date FORMAT - PLEASE RE-ENTER!");
    Keys("5{Tab}");
    EXPECT_EQ(Text("fMatDate"), "7/15/05");
    EXPECT_FALSE(Security().MaturitySet);
    EXPECT_EQ(Text("fIADate"), accrual);
    Keys("{Tab}");
    EXPECT_TRUE(Security().MaturitySet);
    EXPECT_EQ(Text("fIADate"), DateText("01/15/24"));
}

TEST_F(FieldTest, EmptySettlementChangesNothing) {
    Start();
    Into("fSettDate", "3/1/96{Tab}");
    Into("fSettDate", "{Bksp}{Tab}");
    EXPECT_EQ(Text("fSettDate"), "");
    EXPECT_EQ(Security().SettleDate, (DateRec{96, 3, 1}));
}

// The picker opens on today; OK writes the date as m/d/yy and commits it,
// whatever the regional format; Cancel changes nothing.
TEST_F(FieldTest, DatePicker) {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); // day first
    Start();
    Into("fSettDate", "3/1/96{Tab}");
    Into("fMatDate", "7/15/05{Tab}");
    dialogs.pickResult = 1;
    dialogs.pickDate = QDate(1995, 2, 5);
    DoubleClick("fMaturityLbl");
    ASSERT_EQ(dialogs.pickerOpenedOn.size(), 1u);
    EXPECT_EQ(dialogs.pickerOpenedOn[0], clock.today);
    EXPECT_EQ(Text("fMatDate"), DateText("02/05/95"));
    EXPECT_EQ(Security().MaturityDate, (DateRec{95, 2, 5}));
    EXPECT_TRUE(Security().MaturitySet);

    dialogs.pickDate = QDate(2001, 12, 25);
    DoubleClick("fCallDate");
    EXPECT_EQ(Text("fCallDate"), DateText("12/25/01"));
    EXPECT_TRUE(Security().CallDateSet);
    EXPECT_EQ(Text("fIADate"), DateText("12/25/95"));

    dialogs.pickResult = 2;
    DoubleClick("fSettDateLbl");
    EXPECT_EQ(dialogs.pickerOpenedOn.size(), 3u);
    EXPECT_EQ(Text("fSettDate"), DateText("03/01/96"));
    QLocale::setDefault(saved);
}

// Sequences the window fuzzer found. A field never shows what its own commit
// would refuse while its input counts as entered, and no field shows another's text.
TEST_F(FieldTest, FoundByFuzzing) {
    const QString badDate = "INVALID Date FORMAT - PLEASE RE-ENTER!";
    Start();
    // A double-click that reaches the label with no click before it still
    // focuses the field it fills, so the snapshot is that field's.
    dialogs.pickResult = 1;
    dialogs.pickDate = QDate(2044, 2, 12);
    DoubleClick("fCallDateLbl");
    EXPECT_EQ(FocusedName(), "fCallDate");
    EXPECT_EQ(Text("fCallDate"), DateText("02/12/44"));
    dialogs.pickResult = 2;

    // Alt with a letter that is no mnemonic types nothing.
    Click("fCoupon");
    AltKey('v');
    EXPECT_EQ(Text("fCoupon"), "");

    // A click on another field while the one being left refuses its entry:
    // the refused field keeps its own text, not the clicked field's.
    Into("fCoupon", "8{Tab}");
    Into("fSettDate", "6");
    Click("fSettDate");
    ExpectWarning(badDate);
    ExpectWarning(badDate);
    Click("fCoupon");
    EXPECT_EQ(Text("fSettDate"), "6");
    EXPECT_EQ(Text("fCoupon"), Pct("8.000"));
    Keys("3/1/96{Tab}");

    // A click snapshot of half-typed text, restored by a refused commit, is
    // no maturity.
    Into("fMatDate", "7/15/05{Tab}");
    ASSERT_TRUE(Security().MaturitySet);
    Into("fMatDate", "7");
    Click("fMatDate");
    ExpectWarning(badDate);
    Keys("{Tab}");
    EXPECT_EQ(Text("fMatDate"), "7");
    EXPECT_FALSE(Security().MaturitySet);
}

} // namespace
} // namespace orvane::test
