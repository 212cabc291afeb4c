// SPDX-License-Identifier: GPL-3.0-or-later
#include "master_text.h"

#include "orvane/civil.hpp"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace orvane {

// Store strings and numeric dates become display text here, and a secondary window is placed below
// its owner when shown and hands the keyboard back when hidden.
QString Words(const std::string& text) {
    return QString::fromStdString(text);
}

QString FullDate(std::int32_t date) {
    if (date == 0)
        return {};
    const civil::CivilDate d = civil::FromNumber(date);
    return QString("%1/%2/%3")
        .arg(d.month, 2, 10, QChar('0'))
        .arg(d.day, 2, 10, QChar('0'))
        .arg(d.year);
}

void ShowWithKeyboard(QWidget& window, const QWidget& owner) {
    // A visible window keeps its place and is only raised.
    if (window.isVisible()) {
        window.raise();
    } else {
        QPoint at = owner.frameGeometry().bottomLeft() + QPoint(0, 12);
        if (const QScreen* screen = owner.screen()) {
            const QRect room = screen->availableGeometry();
            // std::clamp needs an upper bound no lower than the first: with room from 0 to 1919
            // and a window 2000 wide, right minus width is -81, and max lifts it to 0.
            at.setX(std::clamp(at.x(), room.left(),
                               std::max(room.left(), room.right() - window.width())));
            at.setY(std::clamp(at.y(), room.top(),
                               std::max(room.top(), room.bottom() - window.height())));
        }
        window.move(at);
        window.show();
    }
    window.activateWindow();
}

void HandBack(QWidget& window, QWidget& owner) {
    window.hide();
    owner.raise();
    owner.activateWindow();
}

} // namespace orvane
