// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

// Where the Analysis window opens, as frame rectangles on one screen's
// available area: beside the main window where the screen has room for the
// whole window, else in the largest part of the screen the main window
// leaves free, as large as it allows, so that the main window's fields are
// never covered. Only a screen with no free part of the least size is shared.
namespace orvane {

// The least the Analysis window shrinks to, its frame not counted: every tab
// scrolls within it.
inline constexpr QSize kAnalysisLeastSize{360, 320};

QRect AnalysisPlace(const QRect& screen, const QRect& main, const QSize& wanted,
                    const QSize& least);

} // namespace orvane
