#pragma once

#include "orvane/window/calc_state.h"
#include "orvane/window/master.h"
#include "orvane/window/modes.h"
#include "orvane/window/orvwin.h"

#include <QColor>
#include <QDate>
#include <QLineEdit>
#include <QString>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

// Readable failure messages for Qt's strings and colours.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QColor& c, std::ostream* os) {
    *os << "rgb(" << c.red() << ", " << c.green() << ", " << c.blue() << ")";
}

// The calculator window under test, offscreen, with a fixed today, message
// boxes that are recorded instead of shown, and scripted shell dialogs.
namespace orvane::test {

using Input = std::pair<const char*, QString>; // a field clicked, then keys typed

// A date as a user types it: m/d/yy.
QString Typed(PackedDate date);
// The first worked example of the bond arithmetic as a user enters it, from
// the same figures as the engine's tests: settled 3/1/96, 8 % to 7/15/05.
std::vector<Input> WorkedBond();
// Its call on 7/15/01 at 102.
std::vector<Input> WorkedCall();
std::vector<Input> WorkedBondWithCall();
// The same bond known by its call alone: no maturity entered.
std::vector<Input> WorkedCallOnly();
// The bill of the engine's tests: settled 3/1/96, due 5/30/96.
std::vector<Input> WorkedBill();
// The note of the engine's tests: 6 %, issued 1/15/96, due 7/15/96, settled 3/1/96.
std::vector<Input> WorkedNote();
// The inputs one after the other.
std::vector<Input> With(std::vector<Input> inputs, const std::vector<Input>& more);

class FixedClock : public Clock {
public:
    QDate today{2024, 5, 16};
    QDate Today() const override { return today; }
};

// Every box must have been announced with Expect(); any other fails the test
// at once. Nothing is shown, so nothing waits.
class BoxRecorder : public MessageBoxes {
public:
    enum Kind { WarningBox, PlainBox };
    struct Box {
        Kind kind;
        QString text;
    };
    void Expect(Kind kind, const QString& text) { expected_.push_back({kind, text}); }
    void Warning(const QString& text) override { Record(WarningBox, text); }
    void Plain(const QString& text) override { Record(PlainBox, text); }
    // Boxes announced but not (yet) shown.
    std::size_t Pending() const { return expected_.size(); }
    void Forget() { expected_.clear(); }
    std::vector<Box> shown;
    std::function<void()> whileShown; // what the user does while a box is up

private:
    void Record(Kind kind, const QString& text);
    std::deque<Box> expected_;
};

class FakeDialogs : public ShellDialogs {
public:
    int splashes = 0, abouts = 0, helps = 0;
    std::vector<QDate> pickerOpenedOn;
    int pickResult = 2; // Cancel unless a test scripts OK
    QDate pickDate;
    std::function<void()> duringSplash;
    void ShowSplash() override;
    void ShowAbout() override { ++abouts; }
    void ShowHelp() override { ++helps; }
    int PickDate(QDate& date) override;
};

// The security master's dialogs, scripted: each must have been announced
// with its answer; any other fails the test at once. Nothing is shown.
class MasterDialogRecorder : public MasterDialogs {
public:
    // The Save Security dialog, answered with `fields` (Save) or cancelled.
    void ExpectSaveAs(const SaveAs& fields) { saveAs_.push_back({true, fields}); }
    void ExpectSaveAsCancelled() { saveAs_.push_back({false, {}}); }
    void ExpectConfirm(const QString& text, bool yes) { confirms_.push_back({text, yes}); }
    void ExpectFile(const QString& path) { files_.push_back(path); }
    std::size_t Pending() const { return saveAs_.size() + confirms_.size() + files_.size(); }
    void Forget();

    bool AskSaveAs(SaveAs& fields) override;
    bool Confirm(const QString& text) override;
    QString ChooseCsv(FileUse use, const QString& caption, const QString& suggested) override;

    std::vector<SaveAs> saveAsOpenedWith; // what each Save Security dialog showed first
    std::vector<QString> fileCaptions;

private:
    std::deque<std::pair<bool, SaveAs>> saveAs_;
    std::deque<std::pair<QString, bool>> confirms_;
    std::deque<QString> files_;
};

// The user's settings and configuration files, in memory.
class FakeConfig : public UserConfig {
public:
    std::map<QString, QString> values;
    std::map<QString, QByteArray> files; // by name; absent: no such file
    std::set<QString> unreadable;
    mutable int fileReads = 0;
    QString Value(const QString& key) const override {
        const auto it = values.find(key);
        return it == values.end() ? QString() : it->second;
    }
    void SetValue(const QString& key, const QString& value) override { values[key] = value; }
    QString FilePath(const QString& name) const override {
        return "/home/desk/.config/Orvane/" + name;
    }
    FileState ReadFile(const QString& name, QByteArray& bytes) const override;
};

class WindowTest : public ::testing::Test {
protected:
    void TearDown() override;

    // Creates, shows and activates the window (the splash and reset run).
    // A splash that is a real modal dialog leaves the window to be reactivated.
    void Start(bool waitActive = true);
    // Creates the window and nothing more: it is neither shown nor activated.
    void Create();
    // Closes the window for good, as the program's end does.
    void Stop();

    TOrvMain& Win() { return *window_; }
    // The calculator state behind the fields, read-only.
    const SecurityState& Security() { return window_->Security(); }
    const ModeState& Mode() { return window_->Mode(); }
    const EditState& Editing() { return window_->Editing(); }
    QLineEdit* F(const char* name);
    QWidget* W(const char* name);
    QString Text(const char* name) { return F(name)->text(); }
    QColor TextColor(const char* name);
    QColor BackColor(const char* name);
    QWidget* Focused();
    QString FocusedName() { return Focused() ? Focused()->objectName() : "(none)"; }

    // Keys typed into the focused control: plain characters, and the tokens
    // {Tab} {BackTab} {Esc} {Enter} {Bksp} and ^X for Ctrl+X.
    void Keys(const QString& keys);
    // A click into the field, then the keys.
    virtual void Into(const char* field, const QString& keys);
    void Enter(const std::vector<Input>& inputs);
    void EnterWorkedBond() { Enter(WorkedBond()); }
    void EnterWorkedCall() { Enter(WorkedCall()); }
    void Click(const char* name);
    void DoubleClick(const char* name);
    void AltKey(char letter);
    // The worked note priced at 5.5 with Ctrl+P, in the note mode in force.
    void EnterWorkedNote();
    // The mode as a user picks it from the drop-down list.
    void ChooseMode(CalcMode mode);

    void ExpectWarning(const QString& text) { boxes.Expect(BoxRecorder::WarningBox, text); }
    void ExpectPlain(const QString& text) { boxes.Expect(BoxRecorder::PlainBox, text); }

    // Writes the window as a PNG into the build tree's screenshots folder.
    void Screenshot(const char* fileName);

    FixedClock clock;
    BoxRecorder boxes;
    FakeDialogs dialogs;
    FakeConfig config;
    // None unless a test opens one before Start.
    MasterFile* master = nullptr;
    MasterDialogRecorder questions;

private:
    std::unique_ptr<TOrvMain> window_;
};

// Blanks to the left up to 11 characters, as the window writes its numbers.
QString Padded(const QString& number);
// A number field's text: padded number and "%".
QString Pct(const QString& number);
// A date field's text: six blanks and mm/dd/yy with blanks for leading zeros.
QString DateText(const QString& mmddyy);

inline const QColor Lime{0, 255, 0};
inline const QColor Black{0, 0, 0};
inline const QColor Yellow{255, 255, 0};

} // namespace orvane::test
