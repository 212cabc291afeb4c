// The whole calculator window, offscreen, driven by a byte stream decoded into
// what a user does: keystrokes (characters, Backspace, Escape, Tab, Enter and
// the five command keys), pasted texts, clicks and double clicks on fields,
// labels and buttons, and mode changes. Message boxes are answered at once.
// After every action: no field shows "nan" or "inf", each entry field holds
// its own kind of text (a date, or a number and its "%") unless the user has
// just pasted into it, every input flag that is true belongs to a field whose
// text commits cleanly, what Escape or a refused number puts back into a field
// is a text that field itself showed before, and no event is delivered inside
// a chain of handlers deeper than a bound (a handler that runs inside itself
// without end).
// ORVANE_FUZZ_TRACE=1 prints each action and the fields after it.
#include "input.hpp"
#include "window_actions.hpp"

#include "orvane/calendar.hpp"
#include "orvane/text.hpp"
#include "orvane/window/calc_state.h"
#include "orvane/window/entry_dates.h"
#include "orvane/window/orvwin.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Outside the coverage: the harness's own bookkeeping on every event must not
// count as code reached (a timer event more or less would make a new input).
#if defined(__clang__)
#define ORV_NO_COVERAGE __attribute__((no_sanitize("coverage")))
#else
#define ORV_NO_COVERAGE
#endif

namespace {

using namespace orvane::fuzz;

// Deeper nesting than any protocol needs: Ctrl+P in a field runs its Exit, a
// commit that refocuses runs focus handlers, a mode change recommits four
// fields; none of that goes past a few dozen deliveries.
constexpr int kMaxNesting = 200;
constexpr int kMaxActions = 400;

// Nothing the harness keeps is ordered or hashed by a widget's address: where
// the heap puts a widget differs from run to run (fontconfig's start-up reads
// the clock, expat salts its hashes at random), and a tree of pointers would
// take other branches for the same session, which the coverage counts. A
// control is found by its place in a list.

Reader* g_in = nullptr; // the input being run, for the fake date picker
// Controls pasted into. A pasted text is the user's: a click into the field
// snapshots it as typed, and a refused commit or Escape restores it, so it can
// come back at any later point of the session. Such a field's text is not held
// to the window's own kinds of text; its flag must still commit cleanly.
std::vector<const QWidget*> g_pasted;

bool Pasted(const QWidget* w) {
    return std::find(g_pasted.begin(), g_pasted.end(), w) != g_pasted.end();
}

// The ten entry fields, and every text each has shown this session (as its
// snapshot holds it, the first 15 characters) with the action that first
// showed it; the text of each as the current action began.
constexpr const char* kEntryFields[] = {"fSettDate",  "fMatDate", "fCallDate", "fIADate",
                                        "fCoupon",    "fYield",   "fPrice",    "fCallPx",
                                        "fYldToCall", "fPxToCall"};
constexpr int kEntryCount = static_cast<int>(std::size(kEntryFields));
QWidget* g_window = nullptr;
int g_action = 0;
const QLineEdit* g_fields[kEntryCount] = {};
std::map<QString, int> g_shown[kEntryCount];
QString g_before[kEntryCount];

// The entry field's place in kEntryFields, or -1 for any other control.
int EntryIndex(const QWidget* w) {
    for (int k = 0; k < kEntryCount; ++k)
        if (g_fields[k] == w)
            return k;
    return -1;
}

// Escape and a refused entry put back the field's own snapshot: a text the
// field showed before this action, or still shows. Another field's entry
// never comes back in it.
bool GivesBackItsOwn(int k) {
    const QString t = g_fields[k]->text();
    if (t == g_before[k])
        return true;
    const auto it = g_shown[k].find(t);
    if (it != g_shown[k].end() && it->second < g_action)
        return true;
    std::fprintf(stderr, "%s gives back [%s], which it never showed\n", kEntryFields[k],
                 qPrintable(t));
    return false;
}

void WatchFields(QWidget& window) {
    for (int k = 0; k < kEntryCount; ++k) {
        auto* e = window.findChild<QLineEdit*>(kEntryFields[k]);
        ORV_CHECK(e != nullptr);
        g_fields[k] = e;
        g_shown[k].emplace(QString(), 0);
        g_shown[k].emplace(e->text().left(15), 0);
        QObject::connect(e, &QLineEdit::textChanged,
                         [k](const QString& t) { g_shown[k].emplace(t.left(15), g_action); });
    }
}

void ActionBegins(int action) {
    g_action = action;
    for (int k = 0; k < kEntryCount; ++k)
        g_before[k] = g_fields[k]->text();
}

class CountingApp final : public QApplication {
public:
    using QApplication::QApplication;
    ORV_NO_COVERAGE bool notify(QObject* receiver, QEvent* event) override {
        ++depth;
        ORV_CHECK(depth <= kMaxNesting);
        const bool done = QApplication::notify(receiver, event);
        --depth;
        return done;
    }
    int depth = 0;
};

class FuzzClock final : public orvane::Clock {
public:
    QDate today;
    QDate Today() const override { return today; }
};

// Every box is answered at once. A refused number has been put back into its
// field when its warning shows.
class Boxes final : public orvane::MessageBoxes {
public:
    void Warning(const QString& text) override {
        Shown(text);
        static const std::map<QString, const char*> refused = {
            {"Invalid Coupon Entry", "fCoupon"},
            {"Invalid Yield Entry", "fYield"},
            {"Invalid Price Entry", "fPrice"},
            {"Invalid Call Price Entry", "fCallPx"},
            {"Invalid Yield to Call Entry", "fYldToCall"},
            {"Invalid Price to Call Entry", "fPxToCall"},
        };
        const auto it = refused.find(text);
        if (it != refused.end() && g_window != nullptr) {
            const int k = EntryIndex(g_window->findChild<QLineEdit*>(it->second));
            ORV_CHECK(k >= 0);
            ORV_CHECK(GivesBackItsOwn(k));
        }
    }
    void Plain(const QString& text) override { Shown(text); }
    int count = 0;

private:
    void Shown(const QString& text) {
        ++count;
        ORV_CHECK(!text.isEmpty());
    }
};

class Dialogs final : public orvane::ShellDialogs {
public:
    void ShowSplash() override {}
    void ShowAbout() override {}
    void ShowHelp() override {}
    // OK with a date from the input, or Cancel.
    int PickDate(QDate& date) override {
        if (g_in == nullptr || g_in->Byte() % 2 != 0)
            return 2;
        date = QDate(1990, 1, 1).addDays(static_cast<qint64>(g_in->Word() % 40000));
        return 1;
    }
};

CountingApp* g_app = nullptr;

QWidget* Target(QWidget& window) {
    QWidget* f = QApplication::focusWidget();
    return f != nullptr ? f : &window;
}

// The text as the next commit of the field reads it: the first 15
// characters, a trailing "%" removed, the leading blanks trimmed.
std::string CommitText(const QLineEdit& field, bool numeric) {
    std::string t = field.text().left(15).toStdString();
    if (numeric && !t.empty() && t.back() == '%')
        t.pop_back();
    orvane::TrimLeadingBlanks(t);
    return t;
}

bool NumberCommits(const QLineEdit& field, double below) {
    const std::string t = CommitText(field, true);
    if (t.empty()) // an empty field commits nothing and keeps its flag
        return true;
    const orvane::NumberRead r = orvane::ReadNumber(t);
    if (r.error == 0 && r.value >= 0 && r.value < below)
        return true;
    std::fprintf(stderr, "%s is set but would be refused: [%s]\n", qPrintable(field.objectName()),
                 qPrintable(field.text()));
    return false;
}

bool DateCommits(const QLineEdit& field) {
    const std::string t = CommitText(field, false);
    orvane::DateRec d;
    if (t.empty() || orvane::ParseEntryDate(t, d, nullptr) == 0)
        return true;
    std::fprintf(stderr, "%s is set but would be refused: [%s]\n", qPrintable(field.objectName()),
                 qPrintable(field.text()));
    return false;
}

// The text of the named field has only these characters (a pasted text is the user's).
bool OnlyOf(QWidget& window, const char* name, const char* allowed) {
    const auto* e = window.findChild<QLineEdit*>(name);
    ORV_CHECK(e != nullptr);
    const bool pasted = Pasted(e);
    for (const QChar c : e->text())
        if (c.unicode() > 0x7f || std::strchr(allowed, static_cast<char>(c.unicode())) == nullptr) {
            if (pasted)
                return true;
            std::fprintf(stderr, "%s shows [%s], character U+%04X\n", name, qPrintable(e->text()),
                         static_cast<unsigned>(c.unicode()));
            return false;
        }
    return true;
}

void CheckWindow(QWidget& window, const orvane::SecurityState& st) {
    for (const QLineEdit* e : window.findChildren<QLineEdit*>()) {
        if (Pasted(e))
            continue;
        const QString t = e->text();
        ORV_CHECK(!t.contains("nan", Qt::CaseInsensitive));
        ORV_CHECK(!t.contains("inf", Qt::CaseInsensitive));
    }
    // What the program writes into a field is its own kind of text: a date
    // field holds a date, a numeric field a number and its "%".
    for (const char* name : {"fSettDate", "fMatDate", "fCallDate", "fIADate"})
        ORV_CHECK(OnlyOf(window, name, " 0123456789/-"));
    for (const char* name : {"fCoupon", "fYield", "fPrice", "fCallPx", "fYldToCall", "fPxToCall"})
        ORV_CHECK(OnlyOf(window, name, " 0123456789.-%"));
    // The field being edited may hold a half-typed text; its commit is still to come.
    const QWidget* editing = QApplication::focusWidget();
    auto field = [&](const char* name) -> const QLineEdit* {
        const auto* e = window.findChild<QLineEdit*>(name);
        ORV_CHECK(e != nullptr);
        return e == editing ? nullptr : e;
    };
    constexpr double kNoBound = std::numeric_limits<double>::infinity();
    const struct {
        bool set;
        const char* name;
        double below; // 0: a date field
    } flags[] = {
        {st.CouponSet, "fCoupon", 100},
        {st.YieldSet, "fYield", kNoBound},
        {st.PriceSet, "fPrice", kNoBound},
        {st.CallPriceSet, "fCallPx", kNoBound},
        {st.YldToCallSet, "fYldToCall", kNoBound},
        {st.PxToCallSet, "fPxToCall", kNoBound},
        {st.MaturitySet, "fMatDate", 0},
        {st.CallDateSet, "fCallDate", 0},
    };
    for (const auto& f : flags) {
        const QLineEdit* e = f.set ? field(f.name) : nullptr;
        if (e == nullptr)
            continue;
        if (f.below == 0)
            ORV_CHECK(DateCommits(*e));
        else
            ORV_CHECK(NumberCommits(*e, f.below));
    }
}

void Type(QWidget& window, char c) {
    QTest::keyClick(Target(window), c);
}

void Key(QWidget& window, std::uint8_t which) {
    struct Stroke {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
    };
    // In the order of orvane::fuzz::WindowKey.
    static const Stroke strokes[kWindowKeyCount] = {
        {Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_Escape, Qt::NoModifier},
        {Qt::Key_Tab, Qt::NoModifier},       {Qt::Key_Backtab, Qt::ShiftModifier},
        {Qt::Key_Return, Qt::NoModifier},    {Qt::Key_Enter, Qt::KeypadModifier},
        {Qt::Key_Y, Qt::ControlModifier},    {Qt::Key_P, Qt::ControlModifier},
        {Qt::Key_E, Qt::ControlModifier},    {Qt::Key_I, Qt::ControlModifier},
        {Qt::Key_D, Qt::ControlModifier},    {Qt::Key_Home, Qt::NoModifier},
        {Qt::Key_End, Qt::NoModifier},       {Qt::Key_Left, Qt::NoModifier},
        {Qt::Key_Delete, Qt::NoModifier},    {Qt::Key_A, Qt::ControlModifier},
    };
    const Stroke& k = strokes[which % kWindowKeyCount];
    QWidget* target = Target(window);
    QTest::keyClick(target, k.key, k.mods);
    const int field = EntryIndex(target);
    if (which % kWindowKeyCount == kEscape && field >= 0)
        ORV_CHECK(GivesBackItsOwn(field));
}

// Any text, as it comes from the clipboard: Ctrl+V into the focused control.
QString Paste(QWidget& window, Reader& in) {
    QString text;
    const int n = in.Byte() % 24;
    for (int k = 0; k < n; ++k)
        text += QChar(in.Byte());
    QApplication::clipboard()->setText(text);
    QWidget* target = Target(window);
    if (!Pasted(target))
        g_pasted.push_back(target);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    return text;
}

// A click where the user can click: nothing happens on a hidden control.
std::string Click(QWidget& window, Reader& in, bool twice) {
    const char* name = kClickNames[in.Byte() % kClickCount];
    auto* w = window.findChild<QWidget*>(name);
    ORV_CHECK(w != nullptr);
    const std::string what = std::string(twice ? "double-click " : "click ") + name;
    if (!w->isVisible())
        return what + " (hidden)";
    const QPoint at = w->rect().center();
    if (twice)
        QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, at);
    else
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
    return what;
}

// The mode list, as after a click on it: a key moves the choice (each move is
// a choice made), and leaving the list later runs its exit.
std::string ChangeMode(QWidget& window, Reader& in) {
    auto* mode = window.findChild<QComboBox*>("fMode");
    ORV_CHECK(mode != nullptr);
    static const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up,       Qt::Key_Home,
                                   Qt::Key_End,  Qt::Key_PageDown, Qt::Key_PageUp};
    mode->setFocus(Qt::MouseFocusReason);
    const std::uint8_t b = in.Byte();
    for (int k = 0; k <= b / 64; ++k)
        QTest::keyClick(mode, keys[b % 6]);
    return "mode key " + std::to_string(b % 6) + " x" + std::to_string(b / 64 + 1) + ": " +
           mode->currentText().toStdString();
}

// A mnemonic clicks its button a tenth of a second later, by the button's
// timer; that moment is made now, so that the click comes before the next
// action however fast or slow the machine. The buttons are the window's (the
// Analysis window is its child) in the order they were made, not in the
// address-hashed order of all widgets.
bool FireButtonTimers(QWidget& window) {
    QList<QPointer<QAbstractButton>> buttons;
    for (QAbstractButton* b : window.findChildren<QAbstractButton*>())
        buttons.append(b);
    bool fired = false;
    for (const QPointer<QAbstractButton>& b : buttons) {
        if (!b) // gone with an earlier click
            continue;
        for (const auto& t : QAbstractEventDispatcher::instance()->registeredTimers(b)) {
            QTimerEvent e(t.timerId);
            QCoreApplication::sendEvent(b, &e);
            fired = true;
            if (!b)
                break;
        }
    }
    return fired;
}

// Lets an action finish: what it posted, and the clicks it set going.
void Settle(QWidget& window) {
    do
        QCoreApplication::processEvents();
    while (FireButtonTimers(window));
}

// Does one action; says what it was, for the trace.
std::string Act(QWidget& window, Reader& in) {
    const std::uint8_t op = in.Byte() % 16;
    if (op <= kTypeAny) {
        const std::uint8_t b = in.Byte();
        const char c =
            op < kTypeAny ? kCommonChars[b % kCommonCount] : static_cast<char>(0x20 + b % 95);
        Type(window, c);
        return std::string("type '") + c + "'";
    }
    if (op == kKey || op == kKey + 1) {
        const std::uint8_t b = in.Byte();
        Key(window, b);
        return "key " + std::to_string(b % kWindowKeyCount);
    }
    if (op == kTabKey) {
        QTest::keyClick(Target(window), Qt::Key_Tab);
        return "Tab";
    }
    if (op == kPaste)
        return "paste \"" + Paste(window, in).toStdString() + "\"";
    if (op == kClick || op == kClick + 1 || op == kDoubleClick)
        return Click(window, in, op == kDoubleClick);
    if (op == kMode)
        return ChangeMode(window, in);
    const auto letter = static_cast<char>('a' + in.Byte() % 26);
    QTest::keyClick(Target(window), static_cast<Qt::Key>(Qt::Key_A + (letter - 'a')),
                    Qt::AltModifier);
    return std::string("Alt+") + letter;
}

// ORVANE_FUZZ_TRACE=1 prints the fields after every action, to read a finding.
void Trace(QWidget& window, int action, const std::string& what) {
    static const bool on = std::getenv("ORVANE_FUZZ_TRACE") != nullptr;
    if (!on)
        return;
    std::fprintf(stderr, "after action %d, %s (focus %s):\n", action, what.c_str(),
                 QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->objectName())
                                             : "none");
    for (const QLineEdit* e : window.findChildren<QLineEdit*>())
        if (e->isVisible())
            std::fprintf(stderr, "  %-22s [%s]\n", qPrintable(e->objectName()),
                         qPrintable(e->text()));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    (void)argc;
    (void)argv;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int app_argc = 1;
    static char name[] = "fuzz_window";
    static char* app_argv[] = {name, nullptr};
    g_app = new CountingApp(app_argc, app_argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // Nothing the widgets time by the clock may change what a session does,
    // or a slower machine would run other code for the same input: no
    // blinking caret (its timer repaints), a click after a double-click never
    // a triple-click (that timer runs out at once), and the letters typed into
    // the mode list one search, however slowly they come.
    QApplication::setCursorFlashTime(0);
    QApplication::setDoubleClickInterval(0);
    QApplication::setKeyboardInputInterval(std::numeric_limits<int>::max());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader in(data, size);
    g_in = &in;
    FuzzClock clock;
    clock.today = QDate(1990, 1, 1).addDays((in.Byte() | in.Byte() << 8) % 40000);
    Boxes boxes;
    Dialogs dialogs;
    {
        orvane::TOrvMain window(orvane::WindowServices{clock, boxes, dialogs});
        g_window = &window;
        g_action = 0;
        WatchFields(window);
        window.show();
        window.activateWindow();
        ORV_CHECK(QTest::qWaitForWindowActive(&window));
        CheckWindow(window, window.Security());
        for (int action = 1; action <= kMaxActions && in.Remaining() > 0; ++action) {
            ActionBegins(action);
            const std::string what = Act(window, in);
            Settle(window);
            ORV_CHECK(g_app->depth == 0);
            Trace(window, action, what);
            // Exit was pressed: the program ends there, with whatever was
            // half-typed (its mnemonic, unlike a click, takes no focus).
            if (!window.isVisible())
                break;
            CheckWindow(window, window.Security());
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    g_in = nullptr;
    g_window = nullptr;
    g_pasted.clear();
    for (int k = 0; k < kEntryCount; ++k) {
        g_fields[k] = nullptr;
        g_shown[k].clear();
        g_before[k].clear();
    }
    return 0;
}
