#pragma once

#include <initializer_list>

#include "design.h"
#include "orvane/schedule.hpp"
#include "orvane/securities.hpp"
#include "orvane/status.hpp"
#include "orvane/store/records.h"
#include "orvane/window/calc_state.h"
#include "orvane/window/entry_dates.h"
#include "orvane/window/modes.h"
#include "orvane/window/orvwin.h"
#include "orvane/window/status_words.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

// The window's unit: the calculator state and every handler of the window.
// The handlers are split by subject over state.cpp, editing.cpp, numbers.cpp,
// dates.cpp, calcs.cpp and modes.cpp.
namespace orvane {

// ParseDate's messages, shown in the warning box.
class DateWarningBox : public DateWarnings {
public:
    explicit DateWarningBox(MessageBoxes& boxes) : boxes_(boxes) {}
    void Warning(std::string_view message) override;

private:
    MessageBoxes& boxes_;
};

// The value variable of an entry field: a date or a number of the security.
struct FieldValue {
    DateRec SecurityState::*date;
    double SecurityState::*number;
};
FieldValue ValueOf(Field f);
// The figure a result field shows; none for a field that shows no result.
std::optional<Figure> ResultFigure(Field f);

class Orvwin : public QObject {
public:
    Orvwin(TOrvMain& form, WindowServices services);

    // What the window's form hands on: the greeting after the first show, the
    // state read-only, and the Analysis window's Settlement section's needs.
    void Splash();
    const SecurityState& Security() const { return security_; }
    const ModeState& Mode() const { return mode_; }
    const EditState& Editing() const { return editing_; }
    QDate Today() const;
    SettlementConvention DefaultConvention();
    void SetDefaultConvention(SettlementConvention convention);
    std::span<const std::int32_t> ExtraClosings();
    QString ClosingsPath();
    void EnterSettlement(civil::CivilDate date);

    // The security master (master_bond.cpp): the bond on screen as it would
    // be saved, a bond loaded as if typed again, Ctrl+S, and the greeting's
    // word on a master that could not be opened.
    store::SecurityRecord BondOnScreen() const;
    void LoadBond(const store::SecurityRecord& r);
    void SaveBond();
    std::int64_t AddTrade(store::TradeRecord& trade);
    const store::SecurityRecord* InMaster() const { return inMaster_ ? &*inMaster_ : nullptr; }
    void ShowMasterProblem();
    // Whether the master is open; if not, a box says `undone` and why.
    bool MasterOrSay(const QString& undone);
    std::int32_t SettlementNumber() const; // the settlement with its year in full
    MasterFile* Master() const { return services.master; }
    MasterDialogs* MasterQuestions() const { return services.masterDialogs; }

private:
    TOrvMain& form;
    WindowServices services;
    Controls c{};
    SecurityState security_;
    ModeState mode_;
    EditState editing_;

    // The command buttons (orvwin.cpp).
    void fAboutBtnClick();
    void fHelpBtnClick();
    void fExitBtnClick();

    // The state as a whole (state.cpp).
    void ClearAll();
    void TakeSnapshot(Field f);
    void RestoreSnapshot(Field f);

    // The default settlement date (settlement.cpp).
    void SetDefaultSettlement();

    // The editing protocol shared by the ten fields (editing.cpp).
    EntryEdit& Edit(Field f) const;
    void FieldClick(Field f);
    void FieldDblClick(Field f);
    void FieldFocusIn(Field f, bool withWindow);
    void FieldEnter(Field f);
    void FieldFocusOut(Field f, bool withWindow);
    void FieldExit(Field f);
    void FieldKeyPress(Field f, int& key);
    void RestoreResultColors();
    bool HasFocus(const QWidget& w) const;

    // Numeric fields (numbers.cpp).
    void CommitCoupon();
    void CommitYield();
    void CommitPrice();
    void CommitCallPx();
    void CommitYldToCall();
    void CommitPxToCall();

    // Date fields (dates.cpp).
    void fSettDateExit();
    void fMatDateExit();
    void fCallDateExit();
    void fIADateExit();
    void fSettDateDblClick();
    void fMatDateDblClick();
    void fCallDateDblClick();
    void CommitSettleDate();
    void CommitSettleDate(DateRec date);
    void SettlementCommitted();
    void CommitMaturityDate();
    void CommitCallDate();
    void CommitAccrualDate();
    void UpdateRedemptionFlags();
    void DeriveAccrualDate(Field redemption);
    void ShowAccrualDate();

    // Calculations (calcs.cpp). Each returns false when it stopped without a result.
    void fCalcYldBtnClick();
    void fCalcPxBtnClick();
    void fCalcYldToCallBtnClick();
    void fCalcPxToCallBtnClick();
    void DispatchCalc();
    // A coupon-bond calculation's partner: whether it chains, the input it
    // copies the result into, and the calculation it runs.
    struct BondPartner {
        bool when;
        double& input;
        bool& inputFlag;
        EntryEdit& inputField;
        const double& copy;
        bool (Orvwin::*calc)();
    };
    // Its own result: the field, the solved value, its command code and flag,
    // and what it is solved from: the redemption date and the given figure.
    struct BondResult {
        Field field;
        const double& value;
        int code;
        bool& flag;
        Field redemption;
        Field given;
    };
    bool FinishBondCalc(const BondPartner& partner, const BondResult& result);
    bool CalcBondPrice();
    bool CalcBondYield();
    bool CalcPriceToCall();
    bool CalcYieldToCall();
    bool CalcBillYield();
    bool CalcBillPrice();
    bool CalcDiscountRate();
    bool CalcNoteYield();
    bool CalcNotePrice();
    void SaveShownValues();
    void ShowSideResults();

    // Modes (modes.cpp).
    void fModeExit();
    void fClearAllBtnClick();
    void ApplyMode();
    void SetLayout(const ModeLayout& layout);
    void RefreshTreasuryAccrual();
    void RecommitResults();
    bool InBillMode() const;

    EditState::Snapshot& SnapshotOf(Field f);
    struct NumericField;
    void CommitNumber(const NumericField& n);
    bool ReadDateField(EntryEdit& field, DateRec& date, DateWarnings* warnings);
    void AcceptDate(EntryEdit& field, DateRec date);
    void RejectDate(Field f);
    bool TextIsDate(const EntryEdit& field) const;
    void PickInto(Field f);
    bool NotBelowZero(std::initializer_list<double> shown);
    bool BondInto(BondSolve solve, PackedDate redemption, double redemptionValue, Redemption to,
                  double& yield, double& price);
    bool BondFromMaturity(BondSolve solve, double& yield, double& price);
    bool BondFromCall(BondSolve solve);
    bool BillCalcFor(BillSolve solve, bool zeroPrice, bool zeroYield, bool zeroRate, Field result,
                     Field given);
    bool NoteCalcFor(NoteSolve solve, Field result, Field given);
    bool EngineOk(Status s, Redemption to, Asked asked);
    // The dates as the engine takes them, and whether it takes a redemption
    // date as the user meant it (dates.cpp).
    DateScale Scale() const;
    bool TakenAsMeant(Field redemption, Redemption to, SecurityKind kind);
    void ShowResult(EntryEdit& field, double value, int decimals, bool resultColor);
    void Wire();

    // The figures on show (figures.cpp).
    void Computed(Figure figure, std::span<const Field> read);
    void EndResult(Field f);
    QLineEdit& FigureField(Figure f) const;
    void ShowFreshness();
    void Changed();

    UserConfig& Config();
    void ReadClosingsFile();

    DateWarningBox dateWarnings_;
    std::unique_ptr<UserConfig> ownConfig_; // when the program gave none: kept for this run only
    std::optional<std::vector<std::int32_t>> closings_; // the extra closings, once read
    std::optional<Field> entered_; // the field whose Enter ran last, until its Exit
    // The bond on screen as the master has it, since it was saved or loaded;
    // none after a Clear All.
    std::optional<store::SecurityRecord> inMaster_;
    void ShowMasterTitle();
    bool activated_ = false;
};

// Character sets of the keyboard filter.
bool IsCommandKey(int key);
bool IsNumericKey(int key);
bool IsDateKey(int key);

} // namespace orvane
