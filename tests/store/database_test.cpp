// SPDX-License-Identifier: MIT
// Saving and finding securities and trades, field by field.
#include "orvane/store/database.h"
#include "scratch.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::store;
using namespace orvane::store::test;

namespace {

// A callable municipal bond with an odd first period, as the desk typed it.
SecurityRecord Callable() {
    SecurityRecord r;
    r.id = "13063ahv9";
    r.description = "California GO 5% 2036";
    r.issuer = "State of California";
    r.mode = "Municipal";
    r.coupon = 5;
    r.maturity = 20361101;
    r.calls = {{20311101, 102, CallKind::InWhole},
               {20331101, 100, CallKind::InPart},
               {20341101, 100, CallKind::SinkingFund},
               {20351101, 100, CallKind::Extraordinary}};
    r.frequency = 2;
    r.basis = Basis::Us30_360;
    r.dated = 20261015;
    r.firstCoupon = 20270501;
    r.redemption = 100;
    r.yield = 4.6;
    r.notes = "Various purpose; \"callable\" at 102";
    r.entries = {
        {"coupon", "     5.000%"}, {"maturity", "      11/ 1/36"}, {"yield", "      4.600"}};
    return r;
}

} // namespace

TEST(Database, SavedSecurityComesBackAsTyped) {
    Scratch dir;
    StillClock clock;
    auto db = OpenOrFail(dir.Path("orvane.db"), At(clock));
    ASSERT_TRUE(db);
    const Result<bool> saved = db->Save(Callable());
    ASSERT_TRUE(saved.outcome.ok()) << saved.outcome.message;
    EXPECT_FALSE(saved.value);

    db.reset(); // the program closed and opened again
    db = OpenOrFail(dir.Path("orvane.db"), At(clock));
    const Result<SecurityRecord> found = db->Find("13063AHV9");
    ASSERT_TRUE(found.outcome.ok()) << found.outcome.message;
    SecurityRecord expected = Callable();
    expected.id = "13063AHV9"; // stored in upper case
    ExpectSame(found.value, expected);
    EXPECT_EQ(found.value.created, "2026-12-28T00:00:00Z");
    EXPECT_EQ(found.value.changed, "2026-12-28T00:00:00Z");
    EXPECT_TRUE(db->Find("13063ahv9").outcome.ok()); // found in any case
}

TEST(Database, ReplacingKeepsTheCreatedTime) {
    Scratch dir;
    StillClock clock;
    auto db = OpenOrFail(dir.Path("orvane.db"), At(clock));
    ASSERT_TRUE(db->Save(Callable()).outcome.ok());
    clock.seconds += 3600 + 60 + 1;
    SecurityRecord changed = Callable();
    changed.calls.pop_back();
    changed.entries.clear();
    changed.yield.reset();
    changed.price = 101.25;
    const Result<bool> saved = db->Save(changed);
    ASSERT_TRUE(saved.outcome.ok()) << saved.outcome.message;
    EXPECT_TRUE(saved.value);
    const Result<SecurityRecord> found = db->Find("13063AHV9");
    changed.id = "13063AHV9";
    ExpectSame(found.value, changed);
    EXPECT_EQ(found.value.created, "2026-12-28T00:00:00Z");
    EXPECT_EQ(found.value.changed, "2026-12-28T01:01:01Z");
    ASSERT_TRUE(db->List().outcome.ok());
    EXPECT_EQ(db->List().value.size(), 1u);
}

TEST(Database, ListedByIdentifier) {
    Scratch dir;
    auto db = OpenOrFail(dir.Path("orvane.db"));
    SecurityRecord a = Callable(), b;
    b.id = "912810QT8";
    b.description = "US Treasury 3 1/8% 2041";
    b.issuer = "United States Treasury";
    b.mode = "Treasury";
    b.coupon = 3.125;
    b.maturity = 20411115;
    b.basis = Basis::ActualActual;
    ASSERT_TRUE(db->Save(b).outcome.ok());
    ASSERT_TRUE(db->Save(a).outcome.ok());
    const auto listed = db->List();
    ASSERT_TRUE(listed.outcome.ok());
    ASSERT_EQ(listed.value.size(), 2u);
    EXPECT_EQ(listed.value[0].id, "13063AHV9");
    EXPECT_EQ(listed.value[1].id, "912810QT8");
    EXPECT_EQ(listed.value[1].issuer, "United States Treasury");
    EXPECT_EQ(listed.value[1].coupon, 3.125);
    EXPECT_EQ(listed.value[1].maturity, 20411115);
    const auto all = db->All();
    ASSERT_EQ(all.value.size(), 2u);
    EXPECT_EQ(all.value[0].calls.size(), 4u);
}

TEST(Database, RemoveAndNotFound) {
    Scratch dir;
    auto db = OpenOrFail(dir.Path("orvane.db"));
    ASSERT_TRUE(db->Save(Callable()).outcome.ok());
    EXPECT_TRUE(db->Remove("13063ahv9").ok());
    const auto found = db->Find("13063AHV9");
    EXPECT_EQ(found.outcome.code, Code::NotFound);
    EXPECT_EQ(found.outcome.message, "No security 13063AHV9 in " + dir.Path("orvane.db") + ".");
    EXPECT_EQ(db->Remove("13063AHV9").code, Code::NotFound);
}

TEST(Database, RefusedRecordsWriteNothing) {
    struct Case {
        void (*spoil)(SecurityRecord&);
        const char* message;
    } cases[] = {
        {[](SecurityRecord& r) { r.id = "13063AHV1"; }, "The check digit of 13063AHV1 should be 9"},
        {[](SecurityRecord& r) { r.maturity = 20270230; },
         "13063AHV9: the maturity 20270230 is no date."},
        {[](SecurityRecord& r) { r.frequency = 3; }, "13063AHV9: frequency 3: use 1, 2, 4 or 12."},
        {[](SecurityRecord& r) { r.basis = static_cast<Basis>(5); },
         "13063AHV9: basis 5: use 0 to 4."},
        {[](SecurityRecord& r) { r.calls[1].date = 0; },
         "13063AHV9: a call on 0, which is no date."},
        {[](SecurityRecord& r) {
             r.entries.push_back({"coupon", "6"});
         },
         "13063AHV9: the entry coupon twice."},
    };
    Scratch dir;
    auto db = OpenOrFail(dir.Path("orvane.db"));
    for (const Case& c : cases) {
        SecurityRecord r = Callable();
        c.spoil(r);
        const Result<bool> saved = db->Save(r);
        EXPECT_EQ(saved.outcome.code, Code::Refused);
        EXPECT_EQ(saved.outcome.message, c.message);
    }
    EXPECT_TRUE(db->List().value.empty());
}

// One refused record among several: none of them is saved.
TEST(Database, SaveAllIsOneTransaction) {
    Scratch dir;
    auto db = OpenOrFail(dir.Path("orvane.db"));
    SecurityRecord good = Callable(), bad = Callable();
    bad.id = "912810QT8";
    bad.frequency = 5;
    const SecurityRecord both[] = {good, bad};
    EXPECT_EQ(db->SaveAll(both).outcome.code, Code::Refused);
    EXPECT_TRUE(db->List().value.empty());
}

TEST(Database, TradesByTradeDate) {
    Scratch dir;
    StillClock clock;
    auto db = OpenOrFail(dir.Path("orvane.db"), At(clock));
    TradeRecord t = CaliforniaSale();
    const auto first = db->AddTrade(t);
    ASSERT_TRUE(first.outcome.ok()) << first.outcome.message;
    t.tradeDate = 20261229;
    t.settlement = 20261230;
    t.yield.reset();
    const auto second = db->AddTrade(t);
    ASSERT_TRUE(second.outcome.ok());
    EXPECT_GT(second.value, first.value);

    const auto day = db->Trades(20261228);
    ASSERT_TRUE(day.outcome.ok());
    ASSERT_EQ(day.value.size(), 1u);
    const TradeRecord& r = day.value[0];
    EXPECT_EQ(r.number, first.value);
    EXPECT_EQ(r.security, "13063AHV9");
    EXPECT_EQ(r.side, Side::Sell);
    EXPECT_EQ(r.settlement, 20261229);
    EXPECT_EQ(r.face, 1000000);
    EXPECT_EQ(r.price, 101.122);
    EXPECT_EQ(r.yield, 4.6);
    EXPECT_EQ(r.accrued, 9631.94);
    EXPECT_EQ(r.total, 1020851.94);
    EXPECT_EQ(r.convention, "T+1");
    EXPECT_EQ(r.counterparty, "Dealer, Inc.");
    EXPECT_EQ(r.entered, "2026-12-28T00:00:00Z");
    EXPECT_FALSE(db->Trades(20261229).value[0].yield.has_value());
    EXPECT_TRUE(db->Trades(20261227).value.empty());

    t.settlement = 0;
    EXPECT_EQ(db->AddTrade(t).outcome.message,
              "The trade needs a trade date and a settlement date.");
}
