// SPDX-License-Identifier: GPL-3.0-or-later
// The security master from the main window: Ctrl+S saves the bond on
// screen, Ctrl+O finds it again by any part of its names, its maturity year
// or its coupon, and Enter loads it as it was typed, settled by the default
// convention; the finder imports and exports CSV. The file is a real one in
// a folder of the test's own.
#include "fixture.h"

#include "orvane/store/csv.h"

#include <tuple>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace orvane::test {
namespace {

// The window is the application's active one, the keyboard in it.
bool Active(QWidget* w) {
    return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; });
}

class MasterTest : public WindowTest {
protected:
    void SetUp() override {
        // A Thursday: the default settlement is Monday 12/28/26.
        clock.today = QDate(2026, 12, 24);
        OpenMaster();
    }
    void TearDown() override {
        WindowTest::TearDown();
        file_.reset();
    }
    QString Path() const { return dir_.filePath("orvane.db"); }
    // The master opened as the program opens it at start.
    void OpenMaster() {
        file_ = std::make_unique<MasterFile>(MasterFile::Open(Path()));
        master = file_.get();
    }
    // The program closed, then started again on the same file.
    void Restart() {
        Stop();
        file_.reset();
        OpenMaster();
        Start();
    }
    store::Database& Db() { return *file_->database; }

    // A California general obligation bond with a call, priced from its yield.
    std::vector<Input> California() {
        return {{"fCoupon", "5{Tab}"},
                {"fMatDate", "11/1/36{Tab}"},
                {"fCallDate", "11/1/31{Tab}"},
                {"fCallPx", "102{Tab}"},
                {"fYield", "4.6^P"}};
    }
    void SaveAs(const char* id, const char* issuer, const char* description) {
        questions.ExpectSaveAs({id, issuer, description, ""});
        Keys("^S");
        ASSERT_EQ(questions.Pending(), 0u);
    }
    QWidget* OpenFinder() {
        Keys("^O");
        QWidget* finder = Finder();
        EXPECT_TRUE(finder && Active(finder));
        return finder;
    }
    QWidget* Finder() { return Win().findChild<QWidget*>("Finder"); }
    QTableWidget* List() { return Win().findChild<QTableWidget*>("FinderList"); }
    QString Cell(QTableWidget* t, int row, int col) {
        const QTableWidgetItem* item = t->item(row, col);
        return item ? item->text() : QString();
    }
    QString FinderText(const char* name) { return Win().findChild<QLabel*>(name)->text(); }

    // The texts of the main window's entry fields.
    std::map<QString, QString> Fields() {
        std::map<QString, QString> texts;
        for (const char* f : {"fCoupon", "fMatDate", "fYield", "fPrice", "fCallDate", "fCallPx",
                              "fYldToCall", "fPxToCall", "fSettDate"})
            texts[f] = Text(f);
        return texts;
    }

    QTemporaryDir dir_;
    std::unique_ptr<MasterFile> file_;
};

// The bond saved, the program closed and opened again, found by three
// letters of its issuer: it loads with every entry it had, and settles by
// the default convention.
TEST_F(MasterTest, SavedFoundByItsIssuerAndLoadedAsTyped) {
    Start();
    Enter(California());
    Into("fSettDate", "1/4/27{Tab}"); // a settlement of its own: not kept
    std::map<QString, QString> typed = Fields();
    const int mode = Mode().LastMode;
    SaveAs("13063ahv9", "State of California", "California GO 5% 2036");
    EXPECT_EQ(Win().windowTitle(), "Orvane - 13063AHV9");
    EXPECT_EQ(questions.saveAsOpenedWith.back().description, "Municipal 5.000% 11/1/2036");

    Into("fClearAllBtn", "");
    EXPECT_EQ(Win().windowTitle(), "Orvane");
    Into("fCoupon", "3.125{Tab}");
    Into("fMatDate", "11/15/41{Tab}");
    SaveAs("912810QT8", "United States Treasury", "UST 3 1/8% 2041");

    Restart();
    OpenFinder();
    EXPECT_EQ(FocusedName(), "FinderWords");
    EXPECT_EQ(List()->rowCount(), 2);
    Keys("cal");
    ASSERT_EQ(List()->rowCount(), 1);
    EXPECT_EQ(Cell(List(), 0, 0), "13063AHV9");
    EXPECT_EQ(Cell(List(), 0, 1), "State of California");
    EXPECT_EQ(Cell(List(), 0, 3), "5.000%");
    EXPECT_EQ(Cell(List(), 0, 4), "11/01/2036");
    EXPECT_EQ(FinderText("FinderCount"), "1 of 2 securities");
    Keys("{Enter}");

    EXPECT_FALSE(Finder()->isVisible());
    ASSERT_TRUE(Active(&Win()));
    typed["fSettDate"] = DateText("12/28/26");
    EXPECT_EQ(Fields(), typed);
    EXPECT_EQ(Mode().LastMode, mode);
    EXPECT_TRUE(Security().CouponSet && Security().MaturitySet && Security().YieldSet &&
                Security().PriceSet && Security().CallDateSet && Security().CallPriceSet);
    EXPECT_EQ(Win().windowTitle(), "Orvane - 13063AHV9");
    EXPECT_EQ(FocusedName(), "fCoupon");
    // The bond calculates as it did.
    Into("fYield", "4.6^P");
    EXPECT_EQ(Text("fPrice"), typed["fPrice"]);
}

TEST_F(MasterTest, SavedRecordHoldsTermsAndEntries) {
    Start();
    ChooseMode(CalcMode::Treasury);
    Into("fCoupon", "3.125{Tab}");
    Into("fMatDate", "11/15/41{Tab}");
    Into("fPrice", "88.5^Y");
    SaveAs("912810QT8", "United States Treasury", "UST 3 1/8% 2041");
    const store::Result<store::SecurityRecord> r = Db().Find("912810QT8");
    ASSERT_TRUE(r.outcome.ok()) << r.outcome.message;
    EXPECT_EQ(r.value.mode, "Treasury");
    EXPECT_EQ(r.value.coupon, 3.125);
    EXPECT_EQ(r.value.maturity, 20411115);
    EXPECT_EQ(r.value.basis, Basis::ActualActual);
    EXPECT_EQ(r.value.frequency, 2);
    EXPECT_EQ(r.value.price, 88.5);
    ASSERT_TRUE(r.value.yield.has_value());
    EXPECT_EQ(QString::number(*r.value.yield, 'f', 6), Text("fYield").trimmed().chopped(1));
    const store::EntryTexts entries = {{"coupon", Text("fCoupon").toStdString()},
                                       {"maturity", Text("fMatDate").toStdString()},
                                       {"yield", Text("fYield").toStdString()},
                                       {"price", Text("fPrice").toStdString()}};
    EXPECT_EQ(r.value.entries, entries);
}

// Each kind of security comes back in its mode with its entries as they
// showed. A bill keeps its price alone of its three alternatives.
TEST_F(MasterTest, EveryKindOfSecurityRoundTrips) {
    struct Case {
        CalcMode mode;
        const char* id;
        std::vector<Input> input;
        std::vector<const char*> back; // the fields that come back as they showed
    } cases[] = {
        {CalcMode::Agency,
         "3130AJHU6",
         {{"fCoupon", "0.5{Tab}"}, {"fMatDate", "4/14/30{Tab}"}, {"fPrice", "97.25^Y"}},
         {"fCoupon", "fMatDate", "fPrice", "fYield"}},
        {CalcMode::Bills,
         "912797GL5",
         {{"fMatDate", "3/25/27{Tab}"}, {"fYldToCall", "4.1^P"}},
         {"fMatDate", "fPrice"}},
        {CalcMode::NoteAct360,
         "037833100",
         {{"fCoupon", "4.25{Tab}"},
          {"fMatDate", "6/30/27{Tab}"},
          {"fCallDate", "12/1/26{Tab}"},
          {"fYield", "4.4^P"}},
         {"fCoupon", "fMatDate", "fCallDate", "fYield", "fPrice"}},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ChooseMode(c.mode);
        Into("fClearAllBtn", "");
        Enter(c.input);
        std::map<QString, QString> typed;
        for (const char* f : c.back)
            typed[f] = Text(f);
        SaveAs(c.id, "Issuer", "A bond");
        ChooseMode(CalcMode::Municipal);
        Into("fClearAllBtn", "");
        OpenFinder();
        Keys(c.id);
        ASSERT_EQ(List()->rowCount(), 1);
        Keys("{Enter}");
        ASSERT_TRUE(Active(&Win()));
        EXPECT_EQ(Mode().LastMode, static_cast<int>(c.mode));
        std::map<QString, QString> loaded;
        for (const char* f : c.back)
            loaded[f] = Text(f);
        EXPECT_EQ(loaded, typed);
    }
    EXPECT_TRUE(Security().PriceSet);
    EXPECT_EQ(Db().Find("912797GL5").value.price, 99.0091667);
    EXPECT_FALSE(Db().Find("912797GL5").value.yield.has_value());
}

// A two-digit year is read against the settlement of the day the bond is
// loaded: one that would now fall in another century (a bond that has
// matured since) goes in with its four digits, as saved; the others as typed.
TEST_F(MasterTest, TwoDigitYearsKeepTheirCentury) {
    Start();
    Into("fCoupon", "4{Tab}");
    Into("fMatDate", "1/15/27{Tab}");
    SaveAs("13063AHV9", "State of California", "CA GO 4% 2027");
    Into("fClearAllBtn", "");
    Into("fCoupon", "5{Tab}");
    Into("fMatDate", "11/1/36{Tab}");
    SaveAs("912810QT8", "United States Treasury", "UST 5% 2036");
    clock.today = QDate(2028, 6, 1);
    Restart();
    const struct {
        const char* words;
        QString maturity;
    } cases[] = {{"CA GO", "     1/15/2027"}, {"UST", DateText("11/01/36")}};
    for (const auto& c : cases) {
        OpenFinder();
        Keys(c.words);
        Keys("{Enter}");
        ASSERT_TRUE(Active(&Win()));
        EXPECT_EQ(Text("fMatDate"), c.maturity) << c.words;
    }
    // The matured bond says so when priced.
    ExpectWarning("The settlement date must come before the maturity date.");
    OpenFinder();
    Keys("CA GO{Enter}");
    ASSERT_TRUE(Active(&Win()));
    Into("fYield", "4^P");
}

TEST_F(MasterTest, WrongCheckDigitIsNamedAndAskedAgain) {
    Start();
    Enter(California());
    questions.ExpectSaveAs({"037833109", "Apple Inc.", "Apple", ""});
    ExpectWarning("The check digit of 037833109 should be 0");
    questions.ExpectSaveAsCancelled();
    Keys("^S");
    ASSERT_EQ(questions.saveAsOpenedWith.size(), 2u);
    EXPECT_EQ(questions.saveAsOpenedWith[1].id, "037833109"); // as the user left it
    EXPECT_EQ(questions.saveAsOpenedWith[1].issuer, "Apple Inc.");
    EXPECT_TRUE(Db().List().value.empty());
    EXPECT_EQ(Win().windowTitle(), "Orvane");
}

TEST_F(MasterTest, DifferentBondUnderTheSameIdentifierIsReplacedOnlyOnYes) {
    Start();
    Enter(California());
    SaveAs("13063AHV9", "State of California", "California GO 5% 2036");
    Into("fClearAllBtn", "");
    Into("fCoupon", "4{Tab}");
    Into("fMatDate", "11/1/35{Tab}");
    const QString question = "13063AHV9 is saved as another bond: California GO 5% 2036. Replace "
                             "it with the bond on the screen?";
    questions.ExpectSaveAs({"13063AHV9", "State of California", "CA GO 4% 2035", ""});
    questions.ExpectConfirm(question, false);
    Keys("^S");
    EXPECT_EQ(Db().Find("13063AHV9").value.coupon, 5.0);
    EXPECT_EQ(Win().windowTitle(), "Orvane");

    questions.ExpectSaveAs({"13063AHV9", "State of California", "CA GO 4% 2035", ""});
    questions.ExpectConfirm(question, true);
    Keys("^S");
    EXPECT_EQ(Db().Find("13063AHV9").value.coupon, 4.0);
    EXPECT_EQ(Db().Find("13063AHV9").value.description, "CA GO 4% 2035");
}

// The bond loaded, then a new quote: saved again without a question, its
// names kept; another coupon is another bond and asks.
TEST_F(MasterTest, SameBondSavedAgainWithoutAsking) {
    Start();
    Enter(California());
    SaveAs("13063AHV9", "State of California", "California GO 5% 2036");
    Into("fYield", "4.8^P");
    Keys("^S");
    const store::SecurityRecord r = Db().Find("13063AHV9").value;
    EXPECT_EQ(r.yield, 4.8);
    EXPECT_EQ(r.issuer, "State of California");
    questions.ExpectConfirm("13063AHV9 is saved as another bond: California GO 5% 2036. "
                            "Replace it with the bond on the screen?",
                            true);
    Into("fCoupon", "5.25{Tab}");
    Keys("^S");
    EXPECT_EQ(Db().Find("13063AHV9").value.coupon, 5.25);
}

// Ctrl+S in a field commits what is typed there first, as a command key does.
TEST_F(MasterTest, SaveCommitsTheFieldBeingEdited) {
    Start();
    Enter(California());
    Into("fYield", "4.75");
    SaveAs("13063AHV9", "State of California", "CA GO");
    EXPECT_EQ(Text("fYield"), Pct("4.750"));
    EXPECT_EQ(Db().Find("13063AHV9").value.yield, 4.75);

    Into("fClearAllBtn", "");
    ExpectPlain("Maturity needed to save the bond");
    Keys("^S");
}

TEST_F(MasterTest, FinderNarrowsByYearAndCouponAndMovesByKeys) {
    std::vector<store::SecurityRecord> bonds;
    for (const auto& [id, issuer, coupon, maturity] :
         std::vector<std::tuple<const char*, const char*, double, int>>{
             {"13063AHV9", "State of California", 5, 20361101},
             {"167486P45", "City of Chicago", 5.5, 20390101},
             {"912810QT8", "United States Treasury", 3.125, 20411115},
             {"912810QC5", "United States Treasury", 4.5, 20390815}}) {
        store::SecurityRecord r;
        r.id = id;
        r.issuer = issuer;
        r.coupon = coupon;
        r.maturity = maturity;
        bonds.push_back(r);
    }
    ASSERT_TRUE(Db().SaveAll(bonds).outcome.ok());
    Start();
    QWidget* finder = OpenFinder();
    QDir shots(ORVANE_SCREENSHOT_DIR);
    shots.mkpath(".");
    EXPECT_TRUE(finder->grab().save(shots.filePath("finder.png")));
    const struct {
        const char* words;
        std::vector<QString> ids;
    } cases[] = {
        {"2039", {"167486P45", "912810QC5"}},
        {"39 treas", {"912810QC5"}},
        {"5.", {"13063AHV9", "167486P45"}},
        {"5.5", {"167486P45"}},
        {"chicago", {"167486P45"}},
        {"nothing", {}},
        {"", {"13063AHV9", "167486P45", "912810QC5", "912810QT8"}},
    };
    for (const auto& c : cases) {
        Win().findChild<QLineEdit*>("FinderWords")->clear();
        Keys(c.words);
        std::vector<QString> ids;
        for (int i = 0; i < List()->rowCount(); ++i)
            ids.push_back(Cell(List(), i, 0));
        EXPECT_EQ(ids, c.ids) << c.words;
    }
    EXPECT_EQ(FinderText("FinderCount"), "4 of 4 securities");
    // Down twice from the words: the third bond is loaded.
    QTest::keyClick(Focused(), Qt::Key_Down);
    QTest::keyClick(Focused(), Qt::Key_Down);
    EXPECT_EQ(FocusedName(), "FinderWords");
    EXPECT_EQ(List()->currentRow(), 2);
    Keys("{Enter}");
    ASSERT_TRUE(Active(&Win()));
    EXPECT_EQ(Text("fCoupon"), Pct("4.500"));
    EXPECT_EQ(Text("fMatDate"), "     8/15/2039"); // typed from the figure: four digits

    // Escape closes the finder and gives the keyboard back.
    OpenFinder();
    Keys("{Esc}");
    EXPECT_FALSE(Finder()->isVisible());
    ASSERT_TRUE(Active(&Win()));
}

// A bond from a CSV file has no texts: it is typed from its figures.
TEST_F(MasterTest, ImportedBondLoadsFromItsFigures) {
    QFile csv(dir_.filePath("in.csv"));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("id,maturity,frequency,basis,rate,redemption,yield,issuer,mode,calls\n"
              "13063AHV9,2036-11-01,2,30/360,5,100,4.6,State of California,municipal,"
              "2031-11-01 102 in-whole\n"
              "912810QT8,2041-11-15,2,act/act,3.125,100,,United States Treasury,Treasury,\n"
              "037833109,2030-01-01,2,0,1,100,,,,\n");
    csv.close();
    Start();
    OpenFinder();
    questions.ExpectFile(csv.fileName());
    Click("FinderImport");
    EXPECT_EQ(FocusedName(), "FinderWords");
    EXPECT_EQ(FinderText("FinderNote"),
              "Imported from " + csv.fileName() + ": 2 added, 0 replaced, 1 refused.");
    EXPECT_EQ(Win().findChild<QPlainTextEdit*>("FinderReport")->toPlainText(),
              "Line 4: The check digit of 037833109 should be 0.");
    EXPECT_EQ(List()->rowCount(), 2);
    Keys("cal{Enter}");
    ASSERT_TRUE(Active(&Win()));
    EXPECT_EQ(Mode().LastMode, static_cast<int>(CalcMode::Municipal));
    EXPECT_EQ(Text("fCoupon"), Pct("5.000"));
    EXPECT_EQ(Text("fMatDate"), "    11/ 1/2036");
    EXPECT_EQ(Text("fCallDate"), "    11/ 1/2031");
    EXPECT_EQ(Text("fCallPx"), Pct("102.000"));
    EXPECT_EQ(Text("fYield"), Pct("4.600"));

    // Exported with the settlement on screen, in the batch file's columns.
    const QString out = dir_.filePath("out.csv");
    OpenFinder();
    questions.ExpectFile(out);
    Click("FinderExport");
    EXPECT_EQ(FinderText("FinderNote"), "Exported 2 securities to " + out + ".");
    QFile written(out);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QStringList lines = QString(written.readAll()).split('\n');
    EXPECT_EQ(lines[0], "id,settlement,maturity,issue,first_coupon,last_coupon,frequency,basis,"
                        "rate,redemption,yield,description,issuer,mode,calls,notes");
    EXPECT_EQ(lines[1], "13063AHV9,2026-12-28,2036-11-01,,,,2,30/360,5,100,4.6,,State of "
                        "California,Municipal,2031-11-01 102 in-whole,");
}

TEST_F(MasterTest, RemoveAsksFirst) {
    Start();
    Enter(California());
    SaveAs("13063AHV9", "State of California", "California GO 5% 2036");
    OpenFinder();
    questions.ExpectConfirm("Remove 13063AHV9 (California GO 5% 2036) from the security master?",
                            false);
    Click("FinderRemove");
    EXPECT_EQ(List()->rowCount(), 1);
    questions.ExpectConfirm("Remove 13063AHV9 (California GO 5% 2036) from the security master?",
                            true);
    Click("FinderRemove");
    EXPECT_EQ(List()->rowCount(), 0);
    EXPECT_EQ(FinderText("FinderNote"), "Removed 13063AHV9.");
    EXPECT_EQ(FinderText("FinderCount"), "The security master holds no securities yet.");
}

// The finder fits a small screen and every control has a name for screen
// readers.
TEST_F(MasterTest, FinderFitsAndIsNamed) {
    Start();
    QWidget* finder = OpenFinder();
    EXPECT_LE(finder->frameGeometry().width(), 1280);
    EXPECT_LE(finder->frameGeometry().height(), 720);
    for (QWidget* w : finder->findChildren<QWidget*>()) {
        if (w->focusPolicy() == Qt::NoFocus || !w->isVisible() || w->parentWidget() != finder)
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        ASSERT_TRUE(a);
        EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << w->objectName().toStdString();
    }
}

class NoMasterTest : public WindowTest {};

// A damaged file: one box naming it after the greeting, the file kept as it
// was, and the keys that need the master say why they do nothing.
TEST_F(NoMasterTest, DamagedFileIsNamedOnceAndLeftAsItIs) {
    QTemporaryDir dir;
    const QString path = dir.filePath("orvane.db");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("This is no database.\n");
    }
    MasterFile file = MasterFile::Open(path);
    master = &file;
    const QString problem = "The file " + path +
                            " is not a database; it is left as it is. Orvane runs without the "
                            "security master: nothing can be saved or found.";
    Create();
    ExpectWarning(problem); // after the greeting, once
    Win().show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return dialogs.splashes == 1 && boxes.Pending() == 0; }));
    Win().activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &Win(); }));
    ExpectWarning("The bond is not saved: " + problem);
    Keys("^S");
    ExpectWarning("No security can be found: " + problem);
    Keys("^O");
    ExpectWarning("The blotter cannot be shown: " + problem);
    Keys("^B");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("This is no database.\n"));
}

} // namespace
} // namespace orvane::test
