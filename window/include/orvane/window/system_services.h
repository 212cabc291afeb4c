#pragma once

#include "orvane/window/services.h"

class QDialog;
class QWidget;

// The production services: the system clock and real modal message boxes.
namespace orvane {

class SystemClock : public Clock {
public:
    QDate Today() const override;
};

class QtMessageBoxes : public MessageBoxes {
public:
    void Warning(const QString& text) override;
    void Plain(const QString& text) override;
};

// Shows `dialog` modally and returns its result. A desktop without a window
// manager moves the keyboard nowhere by itself: the dialog asks for the
// activation once it is up, and `returnTo` (by default the window that was
// active when it opened) asks for it back when it closes, as a window
// manager would have given it.
int RunModal(QDialog& dialog, QWidget* returnTo = nullptr);

} // namespace orvane
