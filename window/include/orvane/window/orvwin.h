#pragma once

#include "orvane/settlement.hpp"
#include "orvane/store/records.h"
#include "orvane/window/services.h"

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <span>

// The calculator window: one security at a time, its fields, the Calc
// buttons and the calculation modes.
namespace orvane {

struct EditState;
struct ModeState;
struct SecurityState;
class Orvwin;
class TAnalysis;
class TBlotter;
class TFinder;
struct MasterFile;

// What the window asks of the world around it.
struct WindowServices {
    Clock& clock;
    MessageBoxes& boxes;
    ShellDialogs& dialogs;
    // The user's settings and files; none given: nothing is kept between runs.
    UserConfig* config = nullptr;
    // The security master and its questions; none: the program runs without it.
    MasterFile* master = nullptr;
    MasterDialogs* masterDialogs = nullptr;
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

    // The calculator state behind the fields, read-only: the security (its
    // figures, dates and input flags) and the mode it is worked in, which the
    // Analysis window reads; the editing protocol, for tests and tools.
    const SecurityState& Security() const;
    const ModeState& Mode() const;
    const EditState& Editing() const;

    // For the Analysis window's Settlement section: today's date, the
    // extra closings (read once, when first needed), the convention the
    // reset settles by, and the settlement field's commit of a date as if it
    // had been typed (a date of 1900-2199 in the calculator's calendar).
    QDate Today() const;
    std::span<const std::int32_t> ExtraClosings();
    QString ClosingsPath() const;
    SettlementConvention DefaultConvention() const;
    void SetDefaultConvention(SettlementConvention convention);
    void EnterSettlement(civil::CivilDate date);

    // The security master: the file (or why there is none) and its
    // questions, the bond on screen as it would be saved, and a bond loaded
    // as if typed again (its mode, then Clear All, then each entry).
    MasterFile* Master() const;
    MasterDialogs* MasterQuestions() const;
    store::SecurityRecord BondOnScreen() const;
    void LoadBond(const store::SecurityRecord& bond);
    // The settlement date on screen with its year in full (YYYYMMDD).
    std::int32_t SettlementNumber() const;
    // Records a trade on the blotter, under the bond's identifier and
    // description when it is in the master (else its mode, coupon and
    // maturity), which it writes into `trade`: its number there, or 0 (and a
    // box says why).
    std::int64_t AddTrade(store::TradeRecord& trade);
    // The bond on screen as the master has it, when it was saved or loaded.
    const store::SecurityRecord* InMaster() const;

public slots:
    // F2 anywhere in the window, or the help's link: the Analysis window
    // opens beside this one, or comes to the front.
    void AnalysisRequested();
    // Ctrl+S: the bond on screen into the master.
    void SaveRequested();
    // Ctrl+O: the finder over the master; Ctrl+B: the blotter. Each opens
    // beside this window, or comes to the front, with the keyboard in it.
    void FinderRequested();
    void BlotterRequested();

signals:
    // After every calculation, committed entry and mode change.
    void StateChanged();
    // The reset: a new security, nothing of the last one kept.
    void Cleared();
    // A security saved into the master, or a trade recorded on the blotter.
    void MasterChanged();
    void TradeRecorded();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    std::unique_ptr<Orvwin> unit_;
    QPointer<TAnalysis> analysis_; // made on first request, owned by this window
    QPointer<TFinder> finder_;
    QPointer<TBlotter> blotter_;
    bool shown_ = false;
};

} // namespace orvane
