// The settlement date of the reset, and the conventions a desk may choose
// for it.
#include "fixture.h"

#include "orvane/business_days.hpp"

namespace orvane::test {
namespace {

using SettlementTest = WindowTest;

// "      m/dd/yy" as the reset writes a date with a four-digit year.
QString FieldText(civil::CivilDate d) {
    return "      " + QString::fromStdString(DateToText({static_cast<std::int16_t>(d.year % 100),
                                                         static_cast<std::int16_t>(d.month),
                                                         static_cast<std::int16_t>(d.day)}));
}

// Without a choice, every reset of twelve years settles on the classic
// calendar's next open day on or after today plus three days.
TEST_F(SettlementTest, DefaultIsTheClassicRuleOnEveryDay) {
    Start();
    for (QDate today(2020, 1, 1); today <= QDate(2031, 12, 31); today = today.addDays(1)) {
        clock.today = today;
        Click("fClearAllBtn");
        const QDate plus3 = today.addDays(3);
        civil::CivilDate open;
        ASSERT_EQ(SettlementDate({plus3.year(), plus3.month(), plus3.day()}, 0,
                                 BusinessCalendar::Classic, {}, open),
                  Status::Ok);
        ASSERT_EQ(Text("fSettDate"), FieldText(open)) << today.toString(Qt::ISODate).toStdString();
    }
}

} // namespace
} // namespace orvane::test
