// The settlement date of the reset, and the conventions a desk may choose
// for it: the Analysis window's Settlement section, its button into the main
// window, the kept choice and the file of extra closings.
#include "analysis_fixture.h"

#include "orvane/business_days.hpp"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace orvane::test {
namespace {

const QString kKey = "Settlement/DefaultConvention";
const QString kClosings = "closings.txt";

class SettlementTest : public AnalysisTest {
protected:
    // A convention picked from one of the section's lists, by its text.
    void Pick(const char* list, const QString& text) {
        auto* box = Reach<QComboBox>(list);
        ASSERT_TRUE(box);
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
        QAbstractItemView* view = box->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
        QTest::keyClick(view, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Return);
        ASSERT_EQ(box->currentIndex(), index);
    }
    // A trade date typed into the section, committed with Enter.
    void Trade(const QString& mmddyy) {
        auto* e = Reach<QLineEdit>("AnalysisTradeDate");
        ASSERT_TRUE(e);
        e->setFocus(Qt::MouseFocusReason);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, mmddyy);
        QTest::keyClick(e, Qt::Key_Return);
    }
    // A warning that the reset after the splash shows.
    void AtStartUp(const QString& warning) {
        dialogs.duringSplash = [this, warning] { ExpectWarning(warning); };
    }
    void UseSettlement() { ClickIn("AnalysisUseSettlement"); }
};

// "      m/dd/yy" as the reset writes a date with a four-digit year.
QString FieldText(civil::CivilDate d) {
    return "      " + QString::fromStdString(DateToText({static_cast<std::int16_t>(d.year % 100),
                                                         static_cast<std::int16_t>(d.month),
                                                         static_cast<std::int16_t>(d.day)}));
}

// Without a choice, every reset of twelve years settles on the classic
// calendar's next open day on or after today plus three days.
TEST_F(SettlementTest, DefaultIsTheClassicRuleOnEveryDay) {
    Start();
    for (QDate today(2020, 1, 1); today <= QDate(2031, 12, 31); today = today.addDays(1)) {
        clock.today = today;
        Click("fClearAllBtn");
        const QDate plus3 = today.addDays(3);
        civil::CivilDate open;
        ASSERT_EQ(SettlementDate({plus3.year(), plus3.month(), plus3.day()}, 0,
                                 BusinessCalendar::Classic, {}, open),
                  Status::Ok);
        ASSERT_EQ(Text("fSettDate"), FieldText(open)) << today.toString(Qt::ISODate).toStdString();
    }
    EXPECT_EQ(config.fileReads, 0); // the classic rule needs no extra closings
}

// The kept choice settles start-up and Clear All; the calculator's own rule
// holds for "Classic", and for a stored name this version does not know.
TEST_F(SettlementTest, KeptChoiceSettlesStartUpAndClearAll) {
    struct Case {
        QString stored;
        QDate today;
        QString settle;
    } cases[] = {
        {"RegularWay", {2024, 5, 28}, "05/29/24"}, // Tuesday: the first T+1 day
        {"RegularWay", {2024, 5, 24}, "05/28/24"}, // Friday, over Memorial Day
        {"TPlus2", {2024, 5, 24}, "05/29/24"},
        {"Cash", {2024, 5, 27}, "05/28/24"}, // Memorial Day settles on the next open day
        {"Cash", {2024, 5, 28}, "05/28/24"},
        {"RegularWay", {2099, 12, 31}, "01/04/00"}, // over New Year's Day into the next century
        {"Classic", {2024, 5, 28}, "05/31/24"},
        {"T+9", {2024, 5, 28}, "05/31/24"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.stored + " " + c.today.toString(Qt::ISODate)).toStdString());
        config.values[kKey] = c.stored;
        clock.today = c.today;
        Start();
        EXPECT_EQ(Text("fSettDate"), DateText(c.settle));
        Into("fSettDate", "1/2/24{Tab}");
        Click("fClearAllBtn");
        EXPECT_EQ(Text("fSettDate"), DateText(c.settle));
    }
    // A century raised as the classic rule raises it.
    EXPECT_EQ(Security().SettleDate.Year, 24);
    config.values[kKey] = "RegularWay";
    clock.today = {2099, 12, 31};
    Start();
    EXPECT_EQ(Security().SettleDate, (DateRec{100, 1, 4}));
}

// The section settles a trade under each convention: today's by default,
// one typed like the window's other date entries otherwise.
TEST_F(SettlementTest, SectionSettlesEachConvention) {
    clock.today = {2024, 5, 28};
    Start();
    PressF2();
    ASSERT_TRUE(Analysis());
    EXPECT_EQ(In<QLineEdit>("AnalysisTradeDate")->text(), "5/28/2024");
    EXPECT_EQ(In<QComboBox>("AnalysisConvention")->currentText(), "Regular way (T+1)");
    EXPECT_EQ(LabelText("AnalysisSettlementDate"), "5/29/2024");
    EXPECT_EQ(LabelText("AnalysisSettlementRule"),
              "Wednesday, May 29, 2024: one open day after Tuesday, May 28, 2024 on the SIFMA "
              "calendar.");

    struct Case {
        const char* trade;
        const char* convention;
        const char *shown, *settle; // the trade date as the entry shows it, and its settlement
    } cases[] = {
        {"5/28/24", "T+2", "5/28/2024", "5/30/2024"},
        {"5/28/24", "Cash (T+0)", "5/28/2024", "5/28/2024"},
        {"5/28/24", "Classic (3 days)", "5/28/2024", "5/31/2024"},
        // the Friday before Memorial Day, which only the SIFMA calendar closes
        {"5/24/24", "Regular way (T+1)", "5/24/2024", "5/28/2024"},
        {"5/24/24", "T+2", "5/24/2024", "5/29/2024"},
        {"5/24/24", "Classic (3 days)", "5/24/2024", "5/27/2024"},
        {"4/2/26", "Regular way (T+1)", "4/2/2026", "4/6/2026"},       // over Good Friday
        {"12/24/26", "Regular way (T+1)", "12/24/2026", "12/28/2026"}, // over Christmas on a Friday
        {"12/30/27", "T+2", "12/30/2027", "1/3/2028"},               // New Year's Day on a Saturday
        {"12/31/99", "Regular way (T+1)", "12/31/1999", "1/3/2000"}, // the century nearest today
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.trade) + " " + c.convention);
        Trade(c.trade);
        Pick("AnalysisConvention", c.convention);
        EXPECT_EQ(In<QLineEdit>("AnalysisTradeDate")->text(), c.shown);
        EXPECT_EQ(LabelText("AnalysisSettlementDate"), c.settle);
    }
    EXPECT_EQ(LabelText("AnalysisSettlementRule"),
              "Monday, January 3, 2000: one open day after Friday, December 31, 1999 on the SIFMA "
              "calendar.");

    // A text that is no date is refused in words and the trade date stays.
    Trade("13/1/24");
    EXPECT_EQ(LabelText("AnalysisSettlementNote"), "Trade date refused: mm CAN ONLY BE 1 TO 12!");
    EXPECT_EQ(In<QLineEdit>("AnalysisTradeDate")->text(), "12/31/1999");
    EXPECT_EQ(LabelText("AnalysisSettlementDate"), "1/3/2000");
    // An empty entry is today again.
    Trade("");
    EXPECT_EQ(In<QLineEdit>("AnalysisTradeDate")->text(), "5/28/2024");
    EXPECT_EQ(LabelText("AnalysisSettlementDate"), "5/29/2024");
    EXPECT_EQ(LabelText("AnalysisSettlementNote"), "");

    // Named for a screen reader.
    EXPECT_EQ(In<QLabel>("AnalysisSettlementDate")->accessibleName(), "Settlement date");
    EXPECT_EQ(In<QLineEdit>("AnalysisTradeDate")->accessibleName(), "Trade date");
    EXPECT_EQ(In<QComboBox>("AnalysisConvention")->accessibleName(), "Settlement convention");
    EXPECT_EQ(In<QComboBox>("AnalysisDefaultConvention")->accessibleName(),
              "Default settlement convention");
}

// The button enters the section's date on the main window as typing it
// would: the same text, the accrual date re-derived from the maturity.
TEST_F(SettlementTest, ButtonCommitsTheSettlementAsTyped) {
    clock.today = {2024, 5, 28};
    Start();
    Into("fCoupon", "8{Tab}");
    Into("fMatDate", "7/15/05{Tab}");
    Into("fSettDate", "5/29/24{Tab}");
    const QString typedText = Text("fSettDate"), typedAccrual = Text("fIADate");
    const DateRec typedAccrualDate = Security().AccrualDate;
    EXPECT_EQ(typedText, DateText("05/29/24"));
    EXPECT_EQ(typedAccrual, DateText("01/15/24"));

    Into("fSettDate", "3/1/96{Tab}");
    EXPECT_EQ(Text("fIADate"), DateText("01/15/96"));
    PressF2();
    EXPECT_EQ(LabelText("AnalysisSettlementDate"), "5/29/2024");
    UseSettlement();
    EXPECT_EQ(Text("fSettDate"), typedText);
    EXPECT_EQ(Text("fIADate"), typedAccrual);
    EXPECT_EQ(Security().SettleDate, (DateRec{24, 5, 29}));
    EXPECT_EQ(Security().AccrualDate, typedAccrualDate);
    // The Analysis window follows the main window's new settlement.
    EXPECT_EQ(LabelText("AnalysisSecurity"),
              "Municipal: 8.000% coupon, maturity 7/15/2105, settlement 5/29/2024");

    // An entry being typed elsewhere keeps its snapshot: Escape gives back
    // the coupon, and the typing goes on where it was.
    Into("fCoupon", "7");
    UseSettlement();
    BackToMain();
    EXPECT_EQ(FocusedName(), QString("fCoupon"));
    Keys("5");
    EXPECT_EQ(Text("fCoupon"), "75");
    Keys("{Esc}");
    EXPECT_EQ(Text("fCoupon"), Pct("8.000"));
    EXPECT_EQ(Text("fSettDate"), typedText);
}

// The default chosen in the section is kept between runs: the next start-up
// and Clear All settle by it.
TEST_F(SettlementTest, DefaultChosenInTheSectionIsKept) {
    clock.today = {2024, 5, 28};
    Start();
    EXPECT_EQ(Text("fSettDate"), DateText("05/31/24"));
    PressF2();
    EXPECT_EQ(In<QComboBox>("AnalysisDefaultConvention")->currentText(), "Classic (3 days)");
    Pick("AnalysisDefaultConvention", "Regular way (T+1)");
    EXPECT_EQ(config.values[kKey], "RegularWay");
    EXPECT_EQ(Text("fSettDate"), DateText("05/31/24")); // not until the next reset
    BackToMain();
    Click("fClearAllBtn");
    EXPECT_EQ(Text("fSettDate"), DateText("05/29/24"));

    Start(); // the next run, with the same settings
    EXPECT_EQ(Text("fSettDate"), DateText("05/29/24"));
    PressF2();
    EXPECT_EQ(In<QComboBox>("AnalysisDefaultConvention")->currentText(), "Regular way (T+1)");
    Pick("AnalysisDefaultConvention", "Classic (3 days)");
    EXPECT_EQ(config.values[kKey], "Classic");
    BackToMain();
    Click("fClearAllBtn");
    EXPECT_EQ(Text("fSettDate"), DateText("05/31/24"));
}

// Extra closings come from the user's file, read once when first needed; the
// lines that are no date are named in one warning and the others count.
TEST_F(SettlementTest, ExtraClosingsFromTheUsersFile) {
    config.values[kKey] = "RegularWay";
    config.files[kClosings] = "# unscheduled closes\n2024-05-29\nMay 30\n\n2024-05-31\n2024-6-3\n";
    clock.today = {2024, 5, 28};
    AtStartUp("Lines 3 and 6 of the extra closings file /home/desk/.config/Orvane/closings.txt "
              "are no dates. Each line holds one date as YYYY-MM-DD; the other lines were read.");
    Start();
    EXPECT_EQ(Text("fSettDate"), DateText("05/30/24"));
    Click("fClearAllBtn");
    PressF2();
    Pick("AnalysisConvention", "T+2");
    EXPECT_EQ(LabelText("AnalysisSettlementDate"), "6/3/2024");
    EXPECT_EQ(LabelText("AnalysisClosings"),
              "2 extra closings from /home/desk/.config/Orvane/closings.txt.");
    Pick("AnalysisConvention", "Classic (3 days)");
    EXPECT_EQ(LabelText("AnalysisSettlementDate"), "5/31/2024");
    EXPECT_EQ(config.fileReads, 1);

    // One bad line; a file that cannot be read.
    config.files[kClosings] = "2024-05-29\n2024-05-32\n";
    AtStartUp("Line 2 of the extra closings file /home/desk/.config/Orvane/closings.txt is no "
              "date. Each line holds one date as YYYY-MM-DD; the other lines were read.");
    Start();
    EXPECT_EQ(Text("fSettDate"), DateText("05/30/24"));
    config.unreadable.insert(kClosings);
    AtStartUp("The extra closings file /home/desk/.config/Orvane/closings.txt could not be read; "
              "no extra closings are counted.");
    Start();
    EXPECT_EQ(Text("fSettDate"), DateText("05/29/24"));
}

} // namespace
} // namespace orvane::test
