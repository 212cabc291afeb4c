// The settlement date the reset puts in: today's trade settled by the
// calculator's own rule.
#include "orvane/settlement.hpp"
#include "orvwin_p.h"

namespace orvane {

void Orvwin::SetDefaultSettlement() {
    const QDate today = services.clock.Today();
    st.SettleDate = DefaultSettlement({today.year(), today.month(), today.day()});
    st.EntryError = 0;
}

} // namespace orvane
