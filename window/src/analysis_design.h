#pragma once

#include <QFont>
#include <QString>

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The Analysis window's building blocks, shared by its sections: the main
// window's colours and fonts, a figure lime on black like its displays.
namespace orvane::analysis_ui {

inline constexpr int LeftWidth = 500, RightWidth = 340, FigureWidth = 104;

QFont Arial(int pixels, bool bold);
QLabel* Figure(QWidget* parent, const char* name, int width = FigureWidth);
QLabel* Caption(QWidget* parent, const QString& text);
// A line of words that wraps within its section.
QLabel* Line(QWidget* parent, const char* name, int width);
QGroupBox* Section(QWidget* parent, const char* name, const QString& title, int width);
// Caption on the left, figure on the right, one row of `grid`; the figure
// is named for a screen reader by its caption.
QLabel* Row(QGridLayout* grid, const QString& caption, const char* name, int width = FigureWidth);
QLineEdit* Entry(QWidget* parent, const char* name, const QString& hint, int width);
QPushButton* Button(QWidget* parent, const char* name, const QString& caption);

} // namespace orvane::analysis_ui
