#include "analysis_figure.h"

#include "design.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGridLayout>
#include <QTableWidgetItem>

namespace orvane {

namespace {

QFont FigureFont() {
    QFont f("Arial");
    f.setPixelSize(12);
    return f;
}

// A read-only text, as Qt gives the main window's read-only displays: the
// figure can be read whole or by character, and nothing in it can be typed.
class FigureAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit FigureAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return Shown();
        return QAccessibleWidget::text(t); // the name is the caption
    }

    QString text(int start, int end) const override {
        const QString shown = Shown();
        if (end < 0 || end > shown.size())
            end = static_cast<int>(shown.size());
        start = qBound(0, start, end);
        return shown.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(Shown().size()); }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return QString();
    }

private:
    QString Shown() const { return static_cast<const QLabel*>(widget())->text(); }
};

QAccessibleInterface* FigureFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(TFigure::staticMetaObject.className()) && object->isWidgetType())
        return new FigureAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

TFigure::TFigure(QWidget* parent, const char* name, const QString& caption, int width)
    : QLabel(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(FigureFactory);
        return true;
    }();
    (void)installed;
    setObjectName(name);
    setAccessibleName(caption);
    setFont(FigureFont());
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, NormalBackColor);
    p.setColor(QPalette::WindowText, NormalTextColor);
    setPalette(p);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setMargin(3);
    setFixedSize(width, 20);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void TFigure::setText(const QString& text) {
    const QString before = QLabel::text();
    if (text == before)
        return;
    QLabel::setText(text);
    QAccessibleTextUpdateEvent event(this, 0, before, text);
    QAccessible::updateAccessibility(&event);
}

void TFigure::SetOutOfDate(bool outOfDate) {
    if (outOfDate == outOfDate_)
        return;
    outOfDate_ = outOfDate;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, outOfDate ? StaleTextColor : NormalTextColor);
    setPalette(p);
    setAccessibleDescription(outOfDate ? QStringLiteral("out of date") : QString());
}

void SetOutOfDate(QLabel& line, bool outOfDate) {
    const QString description = outOfDate ? QStringLiteral("out of date") : QString();
    if (line.accessibleDescription() == description)
        return;
    line.setAccessibleDescription(description);
    QPalette p = line.palette();
    p.setColor(QPalette::WindowText, outOfDate ? QColor(96, 96, 96) : QColor(Qt::black));
    line.setPalette(p);
}

void SetOutOfDate(QTableWidgetItem& cell, bool outOfDate, const QColor& fresh) {
    const QColor colour = !outOfDate                 ? fresh
                          : fresh == ResultTextColor ? StaleResultColor
                                                     : StaleTextColor;
    if (cell.foreground().color() != colour)
        cell.setForeground(colour);
    const QString description = outOfDate ? QStringLiteral("out of date") : QString();
    if (cell.data(Qt::AccessibleDescriptionRole).toString() != description)
        cell.setData(Qt::AccessibleDescriptionRole, description);
}

TFigure* FigureRow(QGridLayout* grid, const QString& caption, const char* name, int width) {
    const int row = grid->rowCount();
    QWidget* parent = grid->parentWidget();
    auto* label = new QLabel(caption, parent);
    label->setFont(FigureFont());
    grid->addWidget(label, row, 0);
    auto* figure = new TFigure(parent, name, caption, width);
    grid->addWidget(figure, row, 1, Qt::AlignRight);
    return figure;
}

} // namespace orvane
