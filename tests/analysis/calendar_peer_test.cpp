// Settlement dates against QuantLib 1.29's US government bond calendar: the
// same closed days on every day of 1950-2150 but the named days, where the
// bond market's own record differs from it, and T+0 to T+3 from every trade
// date of those years through the C entry.
#include "orvane/business_days.hpp"
#include "orvane/engine.h"

#include <ql/time/calendars/unitedstates.hpp>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

namespace ql = QuantLib;
using namespace orvane;

std::int32_t Number(const ql::Date& d) {
    return d.year() * 10000 + static_cast<int>(d.month()) * 100 + d.dayOfMonth();
}

ql::Date PeerDate(std::int32_t yyyymmdd) {
    return {yyyymmdd % 100, static_cast<ql::Month>(yyyymmdd / 100 % 100), yyyymmdd / 10000};
}

bool ClosedHere(const ql::Date& d) {
    return IsClosed(BusinessCalendar::SifmaUs, civil::DaysFromCivil(civil::FromNumber(Number(d))));
}

// The days on which the calendar and QuantLib disagree, and why.
struct Named {
    std::int32_t date;
    bool closedHere;
    const char* why;
};
constexpr const char* kNoKingDay =
    "the third Monday of January before the King holiday's first observance, 20 January 1986 "
    "(Pub. L. 98-144)";
constexpr Named kNamed[] = {
    {19830117, false, kNoKingDay},
    {19840116, false, kNoKingDay},
    {19850121, false, kNoKingDay},
    {20150403, true,
     "Good Friday: SIFMA's noon early close, and not a good settlement day (SIFMA, 9 March 2015)"},
};

const Named* NamedDay(std::int32_t date) {
    const auto* it = std::find_if(std::begin(kNamed), std::end(kNamed),
                                  [&](const Named& n) { return n.date == date; });
    return it == std::end(kNamed) ? nullptr : it;
}

const ql::Date kFirst(1, ql::January, 1950), kLast(31, ql::December, 2150);

TEST(CalendarPeer, SifmaClosedDays1950To2150) {
    const ql::UnitedStates peer(ql::UnitedStates::GovernmentBond);
    int days = 0, disagreements = 0;
    for (ql::Date d = kFirst; d <= kLast; ++d, ++days) {
        const bool here = ClosedHere(d);
        if (here == !peer.isBusinessDay(d))
            continue;
        ++disagreements;
        const Named* named = NamedDay(Number(d));
        ASSERT_NE(named, nullptr) << Number(d) << (here ? " closed" : " open") << " here only";
        EXPECT_EQ(named->closedHere, here) << Number(d) << ": " << named->why;
    }
    EXPECT_EQ(days, 73414);
    EXPECT_EQ(disagreements, static_cast<int>(std::size(kNamed)));
}

// Every trade date with no named day in the ten days after it (T+3 lies
// within a week) settles as QuantLib's advance settles it; QuantLib's T+0 of
// a closed day is the next open day, as here.
TEST(CalendarPeer, SifmaSettlementEveryDay1950To2150) {
    const ql::UnitedStates peer(ql::UnitedStates::GovernmentBond);
    OrvContext ctx;
    for (ql::Date d = kFirst; d <= kLast; ++d) {
        const bool nearNamed =
            std::any_of(std::begin(kNamed), std::end(kNamed), [&](const Named& n) {
                return PeerDate(n.date) >= d && PeerDate(n.date) <= d + 10;
            });
        if (nearNamed)
            continue;
        SCOPED_TRACE(Number(d));
        ASSERT_EQ(peer.advance(d, 0, ql::Days), peer.adjust(d, ql::Following));
        for (int n = 0; n <= 3; ++n) {
            std::int32_t settle = 0;
            ASSERT_EQ(
                OrvSettlementDate(&ctx, Number(d), n, ORV_CALENDAR_SIFMA_US, nullptr, 0, &settle),
                ORV_OK);
            ASSERT_EQ(settle, Number(peer.advance(d, n, ql::Days))) << "T+" << n;
        }
    }
}

// Around the named days the two part by exactly the day named.
TEST(CalendarPeer, SifmaSettlementBesideTheNamedDays) {
    const ql::UnitedStates peer(ql::UnitedStates::GovernmentBond);
    OrvContext ctx;
    struct Case {
        std::int32_t trade;
        int days;
        std::int32_t here, quantLib;
    } cases[] = {
        {19830114, 1, 19830117, 19830118}, // Friday before the third Monday of 1983
        {19850118, 2, 19850122, 19850123},
        {20150402, 1, 20150406, 20150403}, // Thursday before Good Friday 2015
        {20150401, 2, 20150406, 20150403},
        {20150403, 0, 20150406, 20150403},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trade);
        std::int32_t settle = 0;
        ASSERT_EQ(
            OrvSettlementDate(&ctx, c.trade, c.days, ORV_CALENDAR_SIFMA_US, nullptr, 0, &settle),
            ORV_OK);
        EXPECT_EQ(settle, c.here);
        EXPECT_EQ(Number(peer.advance(PeerDate(c.trade), c.days, ql::Days)), c.quantLib);
    }
}

} // namespace
