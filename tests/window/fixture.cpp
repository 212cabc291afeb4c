#include "fixture.h"

#include "orvane_test/worked.hpp"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTest>

namespace orvane::test {

void BoxRecorder::Record(Kind kind, const QString& text) {
    shown.push_back({kind, text});
    if (whileShown)
        whileShown();
    const char* what = kind == WarningBox ? "warning" : "plain";
    if (expected_.empty()) {
        ADD_FAILURE() << "unexpected " << what << " box: \"" << text.toStdString() << "\"";
        return;
    }
    const Box want = expected_.front();
    expected_.pop_front();
    if (want.kind != kind || want.text != text)
        ADD_FAILURE() << "unexpected " << what << " box: \"" << text.toStdString()
                      << "\", expected \"" << want.text.toStdString() << "\"";
}

void FakeDialogs::ShowSplash() {
    ++splashes;
    if (duringSplash)
        duringSplash();
}

int FakeDialogs::PickDate(QDate& date) {
    pickerOpenedOn.push_back(date);
    if (pickResult == 1)
        date = pickDate;
    return pickResult;
}

void MasterDialogRecorder::Forget() {
    saveAs_.clear();
    confirms_.clear();
    files_.clear();
}

bool MasterDialogRecorder::AskSaveAs(SaveAs& fields) {
    saveAsOpenedWith.push_back(fields);
    if (saveAs_.empty()) {
        ADD_FAILURE() << "unexpected Save Security dialog";
        return false;
    }
    const auto [save, answer] = saveAs_.front();
    saveAs_.pop_front();
    if (save)
        fields = answer;
    return save;
}

bool MasterDialogRecorder::Confirm(const QString& text) {
    if (confirms_.empty()) {
        ADD_FAILURE() << "unexpected question: \"" << text.toStdString() << "\"";
        return false;
    }
    const auto [want, yes] = confirms_.front();
    confirms_.pop_front();
    if (want != text)
        ADD_FAILURE() << "unexpected question: \"" << text.toStdString() << "\", expected \""
                      << want.toStdString() << "\"";
    return yes;
}

QString MasterDialogRecorder::ChooseCsv(FileUse, const QString& caption, const QString&) {
    fileCaptions.push_back(caption);
    if (files_.empty()) {
        ADD_FAILURE() << "unexpected file dialog: " << caption.toStdString();
        return {};
    }
    const QString path = files_.front();
    files_.pop_front();
    return path;
}

UserConfig::FileState FakeConfig::ReadFile(const QString& name, QByteArray& bytes) const {
    ++fileReads;
    if (unreadable.count(name))
        return FileState::Unreadable;
    const auto it = files.find(name);
    if (it == files.end())
        return FileState::Missing;
    bytes = it->second;
    return FileState::Read;
}

void WindowTest::TearDown() {
    EXPECT_EQ(boxes.Pending(), 0u) << "a box that was expected did not appear";
    EXPECT_EQ(questions.Pending(), 0u) << "a dialog that was expected did not appear";
    window_.reset();
}

QString Typed(PackedDate date) {
    const DateRec d = UnpackDate(date);
    return QString("%1/%2/%3").arg(d.Month).arg(d.Day).arg(d.Year % 100, 2, 10, QChar('0'));
}

std::vector<Input> WorkedBond() {
    return {{"fSettDate", Typed(kSettle) + "{Tab}"},
            {"fCoupon", QString::number(kCoupon) + "{Tab}"},
            {"fMatDate", Typed(kMaturity) + "{Tab}"}};
}

std::vector<Input> WorkedCall() {
    return {{"fCallDate", Typed(kCallDate) + "{Tab}"},
            {"fCallPx", QString::number(kCallPrice) + "{Tab}"}};
}

std::vector<Input> WorkedBondWithCall() {
    return With(WorkedBond(), WorkedCall());
}

std::vector<Input> WorkedCallOnly() {
    std::vector<Input> inputs = WorkedBondWithCall();
    std::erase_if(inputs, [](const Input& in) { return QString(in.first) == "fMatDate"; });
    return inputs;
}

std::vector<Input> With(std::vector<Input> inputs, const std::vector<Input>& more) {
    inputs.insert(inputs.end(), more.begin(), more.end());
    return inputs;
}

void WindowTest::Enter(const std::vector<Input>& inputs) {
    for (const Input& in : inputs)
        Into(in.first, in.second);
}

std::vector<Input> WorkedBill() {
    return {{"fSettDate", Typed(kSettle) + "{Tab}"}, {"fMatDate", Typed(kBillMaturity) + "{Tab}"}};
}

std::vector<Input> WorkedNote() {
    return {{"fSettDate", Typed(kSettle) + "{Tab}"},
            {"fCoupon", QString::number(kNoteRate) + "{Tab}"},
            {"fMatDate", Typed(kNoteMaturity) + "{Tab}"},
            {"fCallDate", Typed(kNoteIssue) + "{Tab}"}};
}

void WindowTest::EnterWorkedNote() {
    Enter(With(WorkedNote(), {{"fYield", "5.5^P"}}));
}

void WindowTest::Create() {
    EXPECT_EQ(boxes.Pending(), 0u) << "a box that was expected did not appear";
    boxes.Forget();
    questions.Forget();
    window_ = std::make_unique<TOrvMain>(
        WindowServices{clock, boxes, dialogs, &config, master, &questions});
}

void WindowTest::Stop() {
    window_.reset();
}

void WindowTest::Start(bool waitActive) {
    Create();
    window_->show();
    window_->activateWindow();
    if (waitActive)
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    else
        ASSERT_TRUE(QTest::qWaitFor([this] { return dialogs.splashes == 1; }));
}

QLineEdit* WindowTest::F(const char* name) {
    auto* e = window_->findChild<QLineEdit*>(name);
    EXPECT_TRUE(e) << name;
    return e;
}

QWidget* WindowTest::W(const char* name) {
    auto* w = window_->findChild<QWidget*>(name);
    EXPECT_TRUE(w) << name;
    return w;
}

QColor WindowTest::TextColor(const char* name) {
    return F(name)->palette().color(QPalette::Text);
}

QColor WindowTest::BackColor(const char* name) {
    return F(name)->palette().color(QPalette::Base);
}

QWidget* WindowTest::Focused() {
    return QApplication::focusWidget();
}

void WindowTest::Keys(const QString& keys) {
    for (qsizetype i = 0; i < keys.size(); ++i) {
        QWidget* target = Focused() ? Focused() : window_.get();
        const QChar ch = keys[i];
        if (ch == '^' && i + 1 < keys.size()) {
            const auto key =
                static_cast<Qt::Key>(Qt::Key_A + (keys[++i].toUpper().unicode() - 'A'));
            QTest::keyClick(target, key, Qt::ControlModifier);
        } else if (ch == '{') {
            const qsizetype end = keys.indexOf('}', i);
            const QString token = keys.mid(i + 1, end - i - 1);
            i = end;
            const Qt::Key key = token == "Tab"       ? Qt::Key_Tab
                                : token == "BackTab" ? Qt::Key_Backtab
                                : token == "Esc"     ? Qt::Key_Escape
                                : token == "Enter"   ? Qt::Key_Return
                                : token == "Bksp"    ? Qt::Key_Backspace
                                                     : Qt::Key_unknown;
            EXPECT_NE(key, Qt::Key_unknown) << token.toStdString();
            QTest::keyClick(target, key,
                            key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        } else {
            QTest::keyClicks(target, QString(ch));
        }
    }
}

void WindowTest::Into(const char* field, const QString& keys) {
    Click(field);
    Keys(keys);
}

void WindowTest::Click(const char* name) {
    QWidget* w = W(name);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

void WindowTest::DoubleClick(const char* name) {
    QWidget* w = W(name);
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

void WindowTest::AltKey(char letter) {
    QWidget* target = Focused() ? Focused() : window_.get();
    QTest::keyClick(target, static_cast<Qt::Key>(Qt::Key_A + (letter - 'a')), Qt::AltModifier);
}

void WindowTest::ChooseMode(CalcMode chosen) {
    const int index = static_cast<int>(chosen);
    auto* mode = window_->findChild<QComboBox*>("fMode");
    ASSERT_TRUE(mode);
    QTest::mouseClick(mode, Qt::LeftButton, Qt::NoModifier, mode->rect().center());
    QAbstractItemView* view = mode->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    // In the open list: to the top, down to the item, and Enter to choose it.
    QTest::keyClick(view, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_FALSE(view->window()->isVisible());
    ASSERT_EQ(mode->currentIndex(), index);
}

void WindowTest::Screenshot(const char* fileName) {
    QDir dir(ORVANE_SCREENSHOT_DIR);
    dir.mkpath(".");
    EXPECT_TRUE(window_->grab().save(dir.filePath(fileName)));
}

QString Padded(const QString& number) {
    return number.rightJustified(11, ' ');
}

QString Pct(const QString& number) {
    return Padded(number) + "%";
}

QString DateText(const QString& mmddyy) {
    QString t = mmddyy;
    if (t[0] == '0')
        t[0] = ' ';
    if (t[3] == '0')
        t[3] = ' ';
    return "      " + t;
}

} // namespace orvane::test
