// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvane/window/analysis_place.h"

#include <algorithm>

namespace orvane {

namespace {

constexpr int kGap = 8; // between the two windows' frames

struct Room {
    QRect free;
    bool beside; // right or left of the main window
};

// `wanted` cut to the room, at its start: beside the main window level with
// its top, above or below it level with its left edge.
QRect Within(const Room& r, const QRect& main, QSize wanted, bool atEnd) {
    const QSize size = wanted.boundedTo(r.free.size());
    int x = r.free.left(), y = r.free.top();
    if (r.beside) {
        if (atEnd)
            x = r.free.right() + 1 - size.width();
        y = std::clamp(main.top(), r.free.top(), r.free.bottom() + 1 - size.height());
    } else {
        x = std::clamp(main.left(), r.free.left(), r.free.right() + 1 - size.width());
        if (atEnd)
            y = r.free.bottom() + 1 - size.height();
    }
    return {QPoint(x, y), size};
}

} // namespace

QRect AnalysisPlace(const QRect& screen, const QRect& main, const QSize& wanted,
                    const QSize& least) {
    const QRect right(QPoint(main.right() + 1 + kGap, screen.top()), screen.bottomRight());
    const QRect left(screen.topLeft(), QPoint(main.left() - 1 - kGap, screen.bottom()));
    const QRect below(QPoint(screen.left(), main.bottom() + 1 + kGap), screen.bottomRight());
    const QRect above(screen.topLeft(), QPoint(screen.right(), main.top() - 1 - kGap));
    // Left of the main window, and above it, the window stands at the room's end.
    const struct {
        Room room;
        bool atEnd;
    } rooms[] = {{{right.intersected(screen), true}, false},
                 {{left.intersected(screen), true}, true},
                 {{below.intersected(screen), false}, false},
                 {{above.intersected(screen), false}, true}};
    for (const auto& r : rooms)
        if (r.room.beside && r.room.free.width() >= wanted.width())
            return Within(r.room, main, wanted, r.atEnd);
    // No room beside for the whole window: the largest free part that takes
    // the least one, the window as large as that part allows.
    const auto area = [](const QRect& q) { return q.isValid() ? q.width() * q.height() : 0; };
    const auto* best = &rooms[0];
    bool fits = false;
    for (const auto& r : rooms) {
        const bool takes =
            r.room.free.width() >= least.width() && r.room.free.height() >= least.height();
        if ((takes && !fits) || (takes == fits && area(r.room.free) > area(best->room.free))) {
            best = &r;
            fits = takes;
        }
    }
    if (fits)
        return Within(best->room, main, wanted, best->atEnd);
    // A screen too small for that: the window at the least size on it, where it covers least.
    Room whole{screen, false};
    return Within(whole, main, wanted.boundedTo(screen.size()).expandedTo(least), false);
}

} // namespace orvane
