// SPDX-License-Identifier: GPL-3.0-or-later
// The Analysis window and the security master: the ticket's trade onto the
// blotter, and the bond on the desk as it is saved and loaded.
#include "analysis_window.h"
#include "blotter_entry.h"
#include "orvane/window/calc_state.h"
#include "orvane/window/modes.h"
#include "orvane/window/orvwin.h"

#include <QComboBox>
#include <QGroupBox>

namespace orvane {

const desk::Terms& TAnalysis::BondNow() {
    const ModeState& m = owner_.Mode();
    const ModeRow* mode = m.Class ? FindMode(m.LastMode) : nullptr;
    if (mode && mode->kind == SecurityKind::CouponBond && !isVisible()) {
        const SecurityState& st = owner_.Security();
        TakeMainEntries({st, m, *mode, DateScale(st.SettleDate, owner_.Today().year())});
    }
    return bond_;
}

void TAnalysis::SetBondOnDesk(std::vector<desk::Call> calls, const desk::SecurityTerms& terms) {
    bond_.Calls = std::move(calls);
    bond_.Security = terms;
    dropped_.clear();
    if (isVisible())
        Refresh();
}

void TAnalysis::BuildBlotterEntry() {
    blotterEntry_ = new TBlotterEntry(ticket_.box, owner_, [this] { return TicketTrade(); });
}

// The ticket's figures with the trade's dates: traded today (or on the
// Settlement section's trade date) for the main window's settlement, by the
// convention that gives that settlement (the default one first, then the
// Settlement section's), or as entered by hand.
std::optional<store::TradeRecord> TAnalysis::TicketTrade() {
    if (!ticketFigures_ || !ticket_.box->isVisible())
        return std::nullopt;
    store::TradeRecord t = *ticketFigures_;
    const QDate today = owner_.Today();
    const civil::CivilDate trade =
        trade_.year != 0 ? trade_ : civil::CivilDate{today.year(), today.month(), today.day()};
    t.tradeDate = civil::ToNumber(trade);
    t.settlement = owner_.SettlementNumber();
    if (owner_.Security().YieldSet)
        t.yield = owner_.Security().Yield;
    t.convention = "as entered";
    const SettlementConvention chosen[] = {
        owner_.DefaultConvention(),
        static_cast<SettlementConvention>(settlement_.convention->currentData().toInt())};
    for (const SettlementConvention c : chosen) {
        const std::span<const std::int32_t> closings = c == SettlementConvention::ThreeDays
                                                           ? std::span<const std::int32_t>()
                                                           : owner_.ExtraClosings();
        civil::CivilDate settle;
        if (ConventionSettlement(c, trade, closings, settle) == Status::Ok &&
            civil::ToNumber(settle) == t.settlement) {
            t.convention = std::string(ConventionName(c));
            break;
        }
    }
    return t;
}

} // namespace orvane
