#pragma once

#include "orvane/analysis.hpp"
#include "orvane/schedule.hpp"
#include "orvane/security.hpp"
#include "orvane/settlement.hpp"
#include "orvane/window/entry_dates.h"
#include "orvane/window/status_words.h"

#include <QWidget>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The Analysis window: beside the main window, it shows what a desk reaches
// for a second tool for (yield to worst over a call schedule, risk from the
// cash flows, the money of the trade, the workings behind a price) for the
// security on the main window, and the settlement date of a trade under
// today's conventions. It reads the main window's state; its one write is
// the Settlement section's date, through the settlement field's own commit.
// Every figure comes from the engine.
namespace orvane {

struct ModeRow;
struct ModeState;
struct SecurityState;
class TFigure;
class TOrvMain;

class TAnalysis : public QWidget {
    Q_OBJECT
public:
    explicit TAnalysis(TOrvMain& owner);

    // Shows the window beside its owner the first time, brings it to the
    // front after that; the focus stays where it was.
    void Open();

private:
    struct CallSection {
        QGroupBox* box;
        QLabel* inputs;
        QTableWidget* table;
        QLineEdit *date, *price;
        QPushButton *add, *remove;
        QLabel *note, *yieldToWorst, *priceToWorst;
    };
    struct RiskSection {
        QGroupBox* box;
        QLabel *maturityHead, *worstHead;
        TFigure* cells[5][2]; // Macaulay, modified, convexity, DV01, closed form; maturity, worst
        QLabel* note;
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
    // Every date of the call schedule, the maturity last, from one given figure.
    struct WorstRows {
        bool asked = false; // the main window has the price (or yield) it starts from
        Status result = Status::Ok;
        std::vector<ToDateRow> rows;
        int worst = -1;
    };
    // The ticket's money, and what the clipboard gets.
    struct TicketFigures {
        QString security, settlement, price;
        Status result = Status::Ok;
        Asked asked = Asked::FromPrice; // what the result was worked out from
        Ticket amounts;
    };

    // Events.
    void MainStateChanged();
    void AddCallClick();
    void RemoveCallClick();
    void CallSelectionChanged();
    void FaceEditingFinished();
    void CopyTicketClick();
    void TermsDateFinished(QLineEdit* entry, DateRec& date, const QString& what);

    // The window's make-up (analysis_design.cpp).
    void BuildCallSection();
    void BuildRiskSection();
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
    Shown FillBond(const OnMain& on);
    void FillCalls(const OnMain& on, std::span<const CallRow> calls, const WorstRows& byYield,
                   const WorstRows& byPrice);
    void FillRisk(const OnMain& on, const BondTerms& b, const WorstRows& byPrice);
    bool FillWorkings(const OnMain& on, const BondTerms& b, double& price);
    void FillDeMinimis(const BondTerms& b, bool priced, double price, int decimals);
    Shown FillBill(const OnMain& on);
    Shown FillNote(const OnMain& on);
    void FillTicket(const TicketFigures& t);
    void FillTerms(const OnMain& on, const BondTerms& b);
    void Needs(const QString& line);

    TOrvMain& owner_;
    std::vector<CallRow> added_; // call rows added here, for this session
    int firstAdded_ = 0;         // the table row of added_[0]
    double face_ = kTicketFace;
    QString ticketText_;
    bool placed_ = false;

    QLabel *security_, *needs_;
    CallSection calls_{};
    RiskSection risk_{};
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
    DateRec dated_{}, firstCoupon_{}, lastCoupon_{}; // (0, 0, 0): not entered
};

} // namespace orvane
