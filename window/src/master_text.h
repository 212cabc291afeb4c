// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <string>

class QWidget;

// What the finder, the blotter and the main window's saves share: the
// store's words and dates as the windows show them, and how the master's
// windows come and go.
namespace orvane {

QString Words(const std::string& text);
// MM/DD/YYYY; empty for no date.
QString FullDate(std::int32_t date);

// Shows `window` below `owner`, kept on the screen, or brings it to the
// front, and moves the keyboard to it: no desktop is trusted to.
void ShowWithKeyboard(QWidget& window, const QWidget& owner);
// Hides `window` and gives the keyboard back to `owner`.
void HandBack(QWidget& window, QWidget& owner);

} // namespace orvane
