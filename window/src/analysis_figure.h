#pragma once

#include <QLabel>

class QGridLayout;
class QTableWidgetItem;

// One figure of the Analysis window, shown the way the main window's displays
// show theirs (lime on black, to the right) and read by a screen reader the
// way they are read: its caption is the name, the figure as shown is the text
// and the value. Every section builds its figures with FigureRow (or
// TFigure), and writes them through the TFigure pointer, so that a reader
// hears of each new figure.
namespace orvane {

inline constexpr int FigureWidth = 104;

class TFigure : public QLabel {
    Q_OBJECT
public:
    TFigure(QWidget* parent, const char* name, const QString& caption, int width = FigureWidth);

    // QLabel's own, with the change told to screen readers.
    void setText(const QString& text);
    void clear() { setText(QString()); }

    // A figure that follows from a main window's figure computed from entries
    // that have changed since: dimmed, and "out of date" to a screen reader,
    // until it is computed again.
    void SetOutOfDate(bool outOfDate);
    bool OutOfDate() const { return outOfDate_; }

private:
    bool outOfDate_ = false;
};

// The same for a line of words and a table's cell.
void SetOutOfDate(QLabel& line, bool outOfDate);
void SetOutOfDate(QTableWidgetItem& cell, bool outOfDate, const QColor& fresh);

// Caption on the left, figure on the right: one new row of `grid`.
TFigure* FigureRow(QGridLayout* grid, const QString& caption, const char* name,
                   int width = FigureWidth);

} // namespace orvane
