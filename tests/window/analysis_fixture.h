#pragma once

#include "fixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <utility>
#include <vector>

// The calculator window with its Analysis window: F2, the way back to the
// main window, and the Analysis window's controls found by name.
namespace orvane::test {

using Figure = std::pair<const char*, QString>; // a label of the Analysis window, its text

class AnalysisTest : public WindowTest {
protected:
    // F2 where the user is. The Analysis window asks not to take the
    // activation, but some platforms (the offscreen one) give it anyway; the
    // user then comes back to the main window.
    void PressF2() {
        QTest::keyClick(Focused() ? Focused() : &Win(), Qt::Key_F2);
        QCoreApplication::processEvents();
        BackToMain();
    }
    // (Qt counts the main window's QWindow active while its transient child is.)
    void BackToMain() {
        Win().activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &Win(); }));
    }
    // Typing into the main window after working in the Analysis window starts
    // with a return to it.
    void Into(const char* field, const QString& keys) override {
        BackToMain();
        WindowTest::Into(field, keys);
    }
    QWidget* Analysis() { return Win().findChild<QWidget*>("Analysis"); }
    template <class T> T* In(const char* name) {
        T* w = Analysis() ? Analysis()->findChild<T*>(name) : nullptr;
        EXPECT_TRUE(w) << name;
        return w;
    }
    QString LabelText(const char* name) {
        auto* l = In<QLabel>(name);
        return l ? l->text() : QString();
    }
    QTabWidget* Tabs() { return In<QTabWidget>("AnalysisTabs"); }
    // The tab whose page holds the widget, or -1 (the lines above the tabs).
    int TabOf(QWidget* w) {
        for (int t = 0; t < Tabs()->count(); ++t)
            if (Tabs()->widget(t)->isAncestorOf(w))
                return t;
        return -1;
    }
    // Shown to a user who goes to its tab: nothing between it and its page
    // hidden, and its tab on the tab bar.
    bool Visible(const char* name) {
        QWidget* w = In<QWidget>(name);
        if (!w || !Analysis()->isVisible())
            return false;
        const int tab = TabOf(w);
        for (QWidget* p = w; p && p != (tab < 0 ? Analysis() : Tabs()->widget(tab));
             p = p->parentWidget())
            if (p->isHidden())
                return false;
        return tab < 0 || Tabs()->isTabVisible(tab);
    }
    // A control as a user gets to it: its tab chosen with a click on the tab
    // bar, its page scrolled to it.
    template <class T> T* Reach(const char* name) {
        T* w = In<T>(name);
        const int tab = w ? TabOf(w) : -1;
        if (tab < 0)
            return w;
        QTabBar* bar = Tabs()->tabBar();
        if (Tabs()->currentIndex() != tab)
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        EXPECT_EQ(Tabs()->currentIndex(), tab) << name;
        static_cast<QScrollArea*>(Tabs()->widget(tab))->ensureWidgetVisible(w);
        return w;
    }
    void ClickIn(const char* name) {
        QWidget* w = Reach<QWidget>(name);
        ASSERT_TRUE(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    void ExpectFigures(const std::vector<Figure>& figures) {
        for (const Figure& f : figures)
            EXPECT_EQ(LabelText(f.first), f.second) << f.first;
    }
    QTableWidget* Calls() { return In<QTableWidget>("AnalysisCalls"); }
    QStringList Row(int r) {
        QStringList cells;
        for (int c = 0; c < Calls()->columnCount(); ++c)
            cells << (Calls()->item(r, c) ? Calls()->item(r, c)->text() : QString("(none)"));
        return cells;
    }
    // A call row typed into the Analysis window and added with its button.
    void AddCall(const QString& date, const QString& price) {
        auto* d = Reach<QLineEdit>("AnalysisCallDate");
        auto* p = In<QLineEdit>("AnalysisCallPrice");
        d->clear();
        p->clear();
        QTest::keyClicks(d, date);
        QTest::keyClicks(p, price);
        ClickIn("AnalysisAddCall");
    }
    // A date typed into an entry of the Analysis window, in place of what it
    // held, and committed with Enter.
    void AnalysisDate(const char* name, const QString& text) {
        auto* e = Reach<QLineEdit>(name);
        ASSERT_TRUE(e);
        e->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
    }
    // Everything the main window shows and knows that a look at it could change.
    struct MainView {
        QStringList texts;
        int commandKey;
        bool fresh, flags[8];
        bool operator==(const MainView&) const = default;
    };
    MainView Main() {
        MainView v{{}, Editing().CommandKey, Editing().FreshEntry, {}};
        for (QLineEdit* e : Win().findChildren<QLineEdit*>())
            if (!Analysis() || !Analysis()->isAncestorOf(e))
                v.texts << e->objectName() + "=" + e->text();
        const SecurityState& s = Security();
        const bool flags[8] = {s.CouponSet,   s.MaturitySet,  s.YieldSet,     s.PriceSet,
                               s.CallDateSet, s.CallPriceSet, s.YldToCallSet, s.PxToCallSet};
        std::copy(std::begin(flags), std::end(flags), v.flags);
        return v;
    }
};

} // namespace orvane::test
