// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "program.h"

#include <QApplication>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace orvane {

inline QWidget* TopLevel(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name))
            return w;
    return nullptr;
}

// Whether the keyboard is in `w`; when no window of the program is active
// (the offscreen platform, under load, can leave none after a modal
// dialog), the user clicks `w`'s window first.
inline bool KeyboardIn(QWidget* w) {
    if (!QApplication::activeWindow() && !QApplication::activeModalWidget() && w)
        w->window()->activateWindow();
    return QApplication::focusWidget() == w;
}

// Plays `steps` into the running program, one at a time: each runs once its
// condition holds. Should the program stop answering, every loop is ended and
// the test fails instead of hanging.
struct Script {
    struct Step {
        std::function<bool()> ready;
        std::function<void()> act;
    };
    std::vector<Step> steps;
    size_t next = 0;
    bool timedOut = false;

    // The program's exit code (99 when it ran out of time).
    int Play(TProgram& program, int milliseconds = 15000) {
        QTimer poll, guard;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // Posted, not called: an action that opens a modal loop must not
            // hold up this timer.
            if (next < steps.size() && steps[next].ready())
                QTimer::singleShot(0, steps[next++].act);
        });
        QObject::connect(&guard, &QTimer::timeout, [&] {
            timedOut = true;
            QCoreApplication::exit(99);
        });
        poll.start(10);
        guard.setSingleShot(true);
        guard.start(milliseconds);
        return program.Run();
    }

    int Run(TProgram& program) {
        const int code = Play(program);
        EXPECT_FALSE(timedOut) << "stopped at step " << next;
        EXPECT_EQ(next, steps.size());
        return code;
    }
};

} // namespace orvane
