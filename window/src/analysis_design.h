#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>
#include <initializer_list>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

// The Analysis window's building blocks, shared by its sections: the main
// window's colours and fonts (figures: analysis_figure.h).
namespace orvane::analysis_ui {

// The narrowest a section goes: a tab's page is at least this wide, and
// scrolls where the window is narrower.
inline constexpr int SectionWidth = 320;

QFont Arial(int pixels, bool bold);
QLabel* Caption(QWidget* parent, const QString& text);
// A line of words that wraps within its section.
QLabel* Line(QWidget* parent, const char* name);
QGroupBox* Section(QWidget* parent, const char* name, const QString& title);
QLineEdit* Entry(QWidget* parent, const char* name, const QString& hint, int width);
QPushButton* Button(QWidget* parent, const char* name, const QString& caption);
// A read-only table, lime on black, a row selected at a time.
QTableWidget* Table(QWidget* parent, const char* name, const QString& accessible,
                    const QStringList& headers, std::initializer_list<int> widths);

} // namespace orvane::analysis_ui
