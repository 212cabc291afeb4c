#pragma once

#include "orvane/desk/analysis.h"
#include "orvane/desk/terms.h"
#include "orvane/settlement.hpp"
#include "orvane/store/records.h"
#include "orvane/window/entry_dates.h"
#include "orvane/window/status_words.h"

#include <QSize>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

class QComboBox;
class QGroupBox;
class QTabWidget;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The Analysis window: beside the main window, it shows what a desk reaches
// for a second tool for (yield to worst over a call schedule, risk from the
// cash flows, the money of the trade, the workings behind a price) for the
// security on the main window, and the settlement date of a trade under
// today's conventions. It reads the main window's state; its one write is
// the Settlement section's date, which the settlement field commits as a date.
// A coupon bond is the bond on the desk: its terms (the main window's
// entries, the calls and Security Terms added here) are kept as the desk's
// model has them, and every figure shown is the model's.
namespace orvane {

struct ModeRow;
struct ModeState;
struct SecurityState;
class TBlotterEntry;
class TFigure;
class TOrvMain;

// The Analysis window's tabs, in their order.
enum class AnalysisTab : int {
    PriceAndYield,
    Terms,
    RiskAndCashFlows,
    Ticket,
    Settlement,
    Workings
};
inline constexpr int kAnalysisTabs = 6;

class TAnalysis : public QWidget {
    Q_OBJECT
public:
    explicit TAnalysis(TOrvMain& owner);

    // Shows the window beside its owner the first time, brings it to the
    // front after that; the focus stays where it was.
    void Open();

    // The bond on the desk: the terms every figure of a coupon bond is from.
    const desk::Terms& BondOnDesk() const { return bond_; }
    // The same with the main window's entries as they are now, taken first
    // when the window has been hidden since they changed (analysis_blotter.cpp).
    const desk::Terms& BondNow();
    // A bond loaded from the security master: the calls added beside the
    // main window's and its Security Terms.
    void SetBondOnDesk(std::vector<desk::Call> calls, const desk::SecurityTerms& terms);

    // A tab's page: a plain widget whose sections stand in a column. What is
    // added goes below them, scrolled with them.
    QWidget* TabPage(AnalysisTab tab) const;
    void AddToTab(AnalysisTab tab, QWidget* w);
    void ShowTab(AnalysisTab tab);

private:
    struct CallSection {
        QGroupBox* box;
        QLabel* inputs;
        QTableWidget* table;
        QLineEdit *date, *price;
        QComboBox* kind;
        QPushButton *add, *remove;
        QLabel *note, *yieldToWorst, *priceToWorst;
    };
    struct RiskSection {
        QGroupBox* box;
        QLabel *maturityHead, *worstHead;
        TFigure* cells[5][2]; // Macaulay, modified, convexity, DV01, closed form; maturity, worst
        QLabel* note;
    };
    struct FlowSection {
        QGroupBox* box;
        QLabel* heading;
        QTableWidget* table;
    };
    struct TicketSection {
        QGroupBox* box;
        QLineEdit* face;
        TFigure *price, *principal, *accrued, *total;
        QLabel* note;
        QPushButton* copy;
    };
    struct WorkingsSection {
        QGroupBox* box;
        QLabel* solved;
        TFigure *prevCoupon, *nextCoupon, *accruedDays, *accrual, *periods, *formula, *rounding;
        QLabel* note;
    };
    struct DeMinimisSection {
        QGroupBox* box;
        TFigure* threshold;
        QLabel *rule, *flag;
    };
    struct BillSection {
        QGroupBox* box;
        TFigure *price, *days, *discountRate, *yield, *equivalent;
        QLabel* note;
    };
    struct NoteSection {
        QGroupBox* box;
        TFigure *basis, *settleToMaturity, *issueToMaturity, *issueToSettle, *yield, *accrued;
        QLabel* note;
    };
    struct SettlementSection {
        QGroupBox* box;
        QLineEdit* trade;
        QComboBox *convention, *byDefault;
        TFigure* date;
        QLabel *rule, *closings, *note;
        QPushButton* use;
    };
    // The coupon bond on other terms: frequency, basis and odd periods (analysis_terms.cpp).
    struct TermsSection {
        QGroupBox* box;
        QComboBox *frequency, *basis;
        QLineEdit *dated, *firstCoupon, *lastCoupon;
        TFigure *price, *accrued, *yield;
        QLabel *formula, *agreement, *note;
    };
    // The security on the main window as this window reads it: its figures,
    // dates and input flags, and the mode in force with its row.
    struct OnMain {
        const SecurityState& security;
        const ModeState& mode;
        const ModeRow& row;
        DateScale scale; // the main window's dates as the engine takes them
    };
    // Which sections the security on the main window gets.
    struct Shown {
        bool calls = false, risk = false, ticket = false, workings = false, deMinimis = false,
             bill = false, note = false, terms = false;
    };
    // The ticket's money, and what the clipboard gets.
    struct TicketLines {
        QString security, terms, settlement, price;
        Status result = Status::Ok;
        Asked asked = Asked::FromPrice; // what the result was worked out from
        Ticket amounts;
        bool outOfDate = false; // the price follows from a main window's figure out of date
    };

    // Events.
    void MainStateChanged();
    void MainCleared();
    void AddCallClick();
    void RemoveCallClick();
    void CallSelectionChanged();
    void FaceEditingFinished();
    void CopyTicketClick();
    void TermsDateFinished(QLineEdit* entry, std::int32_t desk::SecurityTerms::*date,
                           const QString& what);
    void TermsChoiceChanged();

    // The window's make-up (analysis_design.cpp, analysis_sections.cpp).
    void SetTabOrder();
    QSize WantedSize() const;
    void TabChanged();
    void ShowTabs(const Shown& shown);
    void BuildCallSection();
    void BuildRiskSection();
    void BuildFlowSection();
    void BuildTicketSection();
    void BuildWorkingsSection();
    void BuildDeMinimisSection();
    void BuildBillSection();
    void BuildNoteSection();
    void BuildTermsSection();

    // The Settlement section, for any security (analysis_settlement.cpp).
    void BuildSettlementSection();
    void FillSettlement();
    void TradeDateEditingFinished();
    void UseSettlementClick();
    void DefaultConventionChosen(int index);

    // The figures (analysis_bond.cpp, analysis_money.cpp; Refresh in analysis_window.cpp).
    void Refresh();
    // The bond on the desk as the main window now has it: its entries, the
    // mode's convention, and what a change of them took away.
    void TakeMainEntries(const OnMain& on);
    Shown FillBond(const OnMain& on);
    void FillCalls(const desk::Analysis& a);
    void FitCallRows();
    void FillRisk(const desk::Analysis& a);
    void FillFlows(const desk::Analysis& a);
    void FillWorkings(const desk::Analysis& a);
    void FillDeMinimis(const desk::DeMinimisFigures& d);
    Shown FillBill(const OnMain& on);
    Shown FillNote(const OnMain& on);
    void FillTicket(const TicketLines& t);
    // The ticket onto the blotter (analysis_blotter.cpp): the row under the
    // ticket, and the trade as the ticket shows it now.
    void BuildBlotterEntry();
    std::optional<store::TradeRecord> TicketTrade();
    void ShowTermsChoices();
    void FillTerms(const desk::Analysis& a, const ModeRow& row);
    void Needs(const QString& line);
    int Decimals() const; // of the mode's prices and yields

    TOrvMain& owner_;
    desk::Terms bond_;   // the bond on the desk: its terms
    QString dropped_;    // what the last change of the main window's entries took away
    int firstAdded_ = 0; // the table row of the first call added here
    double face_ = kTicketFace;
    QString ticketText_;
    // The ticket's figures when it shows them: face, price, money.
    std::optional<store::TradeRecord> ticketFigures_;
    TBlotterEntry* blotterEntry_ = nullptr;
    bool placed_ = false;

    QLabel *security_, *needs_, *differ_, *dropNote_;
    QTabWidget* tabs_;
    std::array<QWidget*, kAnalysisTabs> pages_{};
    CallSection calls_{};
    RiskSection risk_{};
    FlowSection flows_{};
    TicketSection ticket_{};
    WorkingsSection workings_{};
    DeMinimisSection deMinimis_{};
    BillSection bill_{};
    NoteSection note_{};
    SettlementSection settlement_{};
    civil::CivilDate trade_{};  // the trade date typed here; {0, 0, 0}: today
    civil::CivilDate settle_{}; // the section's settlement date, when `settled_`
    bool settled_ = false;
    TermsSection terms_{};
};

} // namespace orvane
