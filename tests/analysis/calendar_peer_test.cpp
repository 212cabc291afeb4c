// Settlement dates against QuantLib's US government bond calendar, which
// follows SIFMA's full-close recommendations for 2024 to 2030: every trade
// date of those years, T+0 to T+3, through the C entry.
#include "orvane/business_days.hpp"
#include "orvane/engine.h"

#include <ql/time/calendars/unitedstates.hpp>

#include <gtest/gtest.h>

namespace {

namespace ql = QuantLib;
using namespace orvane;

std::int32_t Number(const ql::Date& d) {
    return d.year() * 10000 + static_cast<int>(d.month()) * 100 + d.dayOfMonth();
}

TEST(CalendarPeer, SifmaSettlementEveryDay2024To2030) {
    const ql::UnitedStates peer(ql::UnitedStates::GovernmentBond);
    OrvContext ctx;
    int days = 0;
    for (ql::Date d(1, ql::January, 2024); d <= ql::Date(31, ql::December, 2030); ++d, ++days) {
        SCOPED_TRACE(Number(d));
        // the same closed days
        const civil::CivilDate c = civil::FromNumber(Number(d));
        ASSERT_EQ(IsClosed(BusinessCalendar::SifmaUs, civil::DaysFromCivil(c)),
                  !peer.isBusinessDay(d));
        // QuantLib's T+0 of a closed day is the next open day, as ours
        ASSERT_EQ(peer.advance(d, 0, ql::Days), peer.adjust(d, ql::Following));
        for (int n = 0; n <= 3; ++n) {
            std::int32_t settle = 0;
            ASSERT_EQ(
                OrvSettlementDate(&ctx, Number(d), n, ORV_CALENDAR_SIFMA_US, nullptr, 0, &settle),
                ORV_OK);
            ASSERT_EQ(settle, Number(peer.advance(d, n, ql::Days))) << "T+" << n;
        }
    }
    EXPECT_EQ(days, 2557);
}

} // namespace
