#pragma once

#include "orvane/window/services.h"

#include <QPointer>
#include <QWidget>
#include <memory>

// The calculator window: one security at a time, its fields, the Calc
// buttons and the calculation modes.
namespace orvane {

struct CalcState;
class Orvwin;
class TAnalysis;

// What the window asks of the world around it.
struct WindowServices {
    Clock& clock;
    MessageBoxes& boxes;
    ShellDialogs& dialogs;
};

// A single fixed border with the caption, the system menu (and its close box)
// and a minimize box; no maximize box. The hints are asked for one by one, so
// that the window manager is not left to add buttons of its own.
inline constexpr Qt::WindowFlags MainWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
    Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

class TOrvMain : public QWidget {
    Q_OBJECT
public:
    explicit TOrvMain(WindowServices services, QWidget* parent = nullptr);
    ~TOrvMain() override;

    // The calculator state behind the fields, read-only (for tests and tools).
    const CalcState& State() const;

public slots:
    // F2 anywhere in the window, or the help's link: the Analysis window
    // opens beside this one, or comes to the front.
    void AnalysisRequested();

signals:
    // After every calculation, committed entry and mode change.
    void StateChanged();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    std::unique_ptr<Orvwin> unit_;
    QPointer<TAnalysis> analysis_; // made on first request, owned by this window
    bool shown_ = false;
};

} // namespace orvane
