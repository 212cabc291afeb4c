// SPDX-License-Identifier: MIT
// Securities to and from CSV, in the batch price file's columns.
#include "orvane/store/csv.h"
#include "scratch.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::store;
using namespace orvane::store::test;

namespace {

constexpr std::string_view kModes[] = {"Municipal",  "Corporate",   "Agency",       "Treasury",
                                       "T-Bills/BA", "Note 30/360", "Note Act/360", "Note Act/365"};

} // namespace

TEST(Csv, ReadsRfc4180) {
    struct Case {
        const char* text;
        std::vector<std::vector<std::string>> rows;
        std::vector<int> lines;
    } cases[] = {
        {"a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}, {1, 2}},
        {"a,b\r\n1,2", {{"a", "b"}, {"1", "2"}}, {1, 2}},
        {"id, settlement , maturity\n", {{"id", "settlement", "maturity"}}, {1}},
        {"a\n\n\nb\n", {{"a"}, {"b"}}, {1, 4}},
        {"\"x, y\",\"say \"\"hi\"\"\"\n", {{"x, y", "say \"hi\""}}, {1}},
        {"\"two\nlines\",b\nc,d\n", {{"two\nlines", "b"}, {"c", "d"}}, {1, 3}},
        {"a,,\n", {{"a", "", ""}}, {1}},
        {" \" kept \" ,b\n", {{" kept ", "b"}}, {1}},
    };
    for (const Case& c : cases) {
        const CsvText t = ReadCsv(c.text);
        ASSERT_EQ(t.rows.size(), c.rows.size()) << c.text;
        for (std::size_t i = 0; i < t.rows.size(); ++i) {
            EXPECT_EQ(t.rows[i].cells, c.rows[i]) << c.text;
            EXPECT_EQ(t.rows[i].line, c.lines[i]) << c.text;
        }
        EXPECT_EQ(t.badLine, 0);
    }
    EXPECT_EQ(ReadCsv("a\nb,\"open\nc\n").badLine, 2);
    EXPECT_EQ(CsvCell("plain"), "plain");
    EXPECT_EQ(CsvCell("a, b"), "\"a, b\"");
    EXPECT_EQ(CsvCell("say \"hi\""), "\"say \"\"hi\"\"\"");
    EXPECT_EQ(CsvCell(" padded"), "\" padded\"");
}

TEST(Csv, CallsCell) {
    const std::vector<CallEntry> calls = {{20311115, 102, CallKind::InWhole},
                                          {20331115, 100, CallKind::InPart},
                                          {20341115, 100.5, CallKind::SinkingFund},
                                          {20351115, 100, CallKind::Extraordinary}};
    const std::string cell = CallsCell(calls);
    EXPECT_EQ(cell, "2031-11-15 102 in-whole; 2033-11-15 100 in-part; 2034-11-15 100.5 "
                    "sinking-fund; 2035-11-15 100 extraordinary");
    std::vector<CallEntry> back;
    std::string why;
    ASSERT_TRUE(ReadCalls(cell, back, why)) << why;
    EXPECT_EQ(back, calls);
    ASSERT_TRUE(ReadCalls(" 2031-11-15  102 ;; 2033-11-15 100 IN-PART; ", back, why)) << why;
    EXPECT_EQ(back, std::vector<CallEntry>(
                        {{20311115, 102, CallKind::InWhole}, {20331115, 100, CallKind::InPart}}));
    ASSERT_TRUE(ReadCalls("", back, why));
    EXPECT_TRUE(back.empty());

    struct Bad {
        const char* cell;
        const char* why;
    } bad[] = {
        {"2031-11-31 102", "call: not a date: 2031-11-31"},
        {"2031-11-15 par", "call on 2031-11-15: price par is not a number"},
        {"2031-11-15 102 whole",
         "call on 2031-11-15: whole is no kind of call: use in-whole, in-part, sinking-fund or "
         "extraordinary"},
        {"2031-11-15", "call \"2031-11-15\": write each call as its date, price and kind, as "
                       "2031-11-15 102 in-whole"},
    };
    for (const Bad& b : bad) {
        EXPECT_FALSE(ReadCalls(b.cell, back, why)) << b.cell;
        EXPECT_EQ(why, b.why);
    }
}

TEST(Csv, BasisByCodeOrName) {
    struct Case {
        const char* cell;
        Basis basis;
    } cases[] = {{"0", Basis::Us30_360},        {"30/360", Basis::Us30_360},
                 {"1", Basis::ActualActual},    {"ACT/ACT", Basis::ActualActual},
                 {"act/360", Basis::Actual360}, {"3", Basis::Actual365},
                 {"act/365", Basis::Actual365}, {"30e/360", Basis::European30_360},
                 {"4", Basis::European30_360},  {"Actual/Actual", Basis::ActualActual},
                 {"30/360 US", Basis::Us30_360}};
    for (const Case& c : cases)
        EXPECT_EQ(ReadBasis(c.cell), c.basis) << c.cell;
    EXPECT_EQ(BasisWord(Basis::ActualActual), "act/act");
    EXPECT_FALSE(ReadBasis("5"));
    EXPECT_FALSE(ReadBasis("actual"));
}

// Bad lines are refused by number and reason; the others go in together.
TEST(Csv, ImportReportsEachBadLine) {
    Scratch dir;
    auto db = OpenOrFail(dir.Path("orvane.db"));
    SecurityRecord old;
    old.id = "912810QT8";
    old.maturity = 20411115;
    ASSERT_TRUE(db->Save(old).outcome.ok());

    const std::string csv =
        "id,settlement,maturity,issue,first_coupon,last_coupon,frequency,basis,rate,redemption,"
        "yield,description,issuer,mode,calls,notes\n"
        "13063AHV9,2026-12-28,2036-11-01,2026-10-15,2027-05-01,,2,30/360,5,100,4.6,CA GO,"
        "State of California,Municipal,2031-11-01 102 in-whole; 2033-11-01 100 in-part,\n"
        "912810QT8,,2041-11-15,,,,2,act/act,3.125,100,,UST 3 1/8 41,US Treasury,treasury,,\n"
        "037833109,,2030-01-01,,,,2,0,1,100,,,,,,\n"
        "167486P45,,2027-02-30,,,,2,0,1,100,,,,,,\n"
        "13058TRN2,,2062-06-01,,,,3,0,6.5,100,,,,,,\n"
        "912810FD5,,2028-04-15,,,,2,act/366,3.625,100,,,,,,\n"
        "912810PV4,,2028-01-15,,,,2,1,high,100,,,,,,\n"
        "912828N97,,2018-01-31,,,,4,1,0.272,100,,,,Muni,,\n"
        "037833100,,2030-01-01,,,,2,0,1,100,,,,,2031-01-01 par,\n"
        "13063ahv9,,2036-11-01,,,,2,0,5,100,,,,,,\n"
        "US0378331005,,2030-01-01,,,,2,0\n"
        "US0378331005,,,,,,2,0,1,100,,,,,,\n"
        "US912810QT88,,2041-11-15,,,,1,30e/360,3.125,100,,\"Bond, long\",,,,\"note \"\"x\"\"\"\n";
    const ImportReport r = ImportSecurities(*db, csv, kModes);
    ASSERT_TRUE(r.outcome.ok()) << r.outcome.message;
    EXPECT_EQ(r.added, 2);
    EXPECT_EQ(r.replaced, 1);
    EXPECT_EQ(r.refused, 10);
    const std::vector<std::string> problems = {
        "Line 4: The check digit of 037833109 should be 0.",
        "Line 5: not a date: 2027-02-30.",
        "Line 6: frequency 3: use 1, 2, 4 or 12.",
        "Line 7: basis act/366: use 0 to 4, or 30/360, act/act, act/360, act/365, 30e/360.",
        "Line 8: rate high: not a number.",
        "Line 9: mode Muni: use Municipal, Corporate, Agency, Treasury, T-Bills/BA, Note 30/360, "
        "Note Act/360 or Note Act/365.",
        "Line 10: call on 2031-01-01: price par is not a number.",
        "Line 11: 13063AHV9 is on line 2 as well.",
        "Line 12: 8 cells where the header has 16.",
        "Line 13: no maturity.",
    };
    ASSERT_EQ(r.problems.size(), problems.size());
    for (std::size_t i = 0; i < problems.size(); ++i)
        EXPECT_EQ(r.problems[i], problems[i]);

    const auto ca = db->Find("13063AHV9").value;
    EXPECT_EQ(ca.issuer, "State of California");
    EXPECT_EQ(ca.dated, 20261015);
    EXPECT_EQ(ca.firstCoupon, 20270501);
    EXPECT_EQ(ca.yield, 4.6);
    EXPECT_EQ(ca.calls.size(), 2u);
    const auto ust = db->Find("912810QT8").value;
    EXPECT_EQ(ust.mode, "Treasury"); // as the mode list spells it
    EXPECT_EQ(ust.basis, Basis::ActualActual);
    const auto isin = db->Find("US912810QT88").value;
    EXPECT_EQ(isin.description, "Bond, long");
    EXPECT_EQ(isin.notes, "note \"x\"");
    EXPECT_EQ(isin.frequency, 1);
    EXPECT_EQ(isin.basis, Basis::European30_360);
}

TEST(Csv, ImportRefusesAWholeFile) {
    struct Case {
        const char* csv;
        const char* message;
    } cases[] = {
        {"", "The file is empty: it has no header line."},
        {"id,maturity,colour\n",
         "The header has a column \"colour\" that is not one of id, settlement, maturity, issue, "
         "first_coupon, last_coupon, frequency, basis, rate, redemption, yield, price, "
         "description, issuer, mode, calls or notes."},
        {"id,rate\n", "The header has no maturity column."},
        {"id,maturity,ID\n", "The header has the column id twice."},
    };
    Scratch dir;
    auto db = OpenOrFail(dir.Path("orvane.db"));
    for (const Case& c : cases) {
        const ImportReport r = ImportSecurities(*db, c.csv);
        EXPECT_EQ(r.outcome.code, Code::Refused) << c.csv;
        EXPECT_EQ(r.outcome.message, c.message);
        EXPECT_EQ(r.added + r.replaced, 0);
    }
    // The price file's other columns are read and passed over.
    const ImportReport r =
        ImportSecurities(*db, "id,trade,settle_rule,maturity,price,status,message\n"
                              "13063AHV9,2026-12-28,T+1,2036-11-01,101.5,ok,\n");
    EXPECT_TRUE(r.outcome.ok()) << r.outcome.message;
    EXPECT_EQ(r.added, 1);
    EXPECT_EQ(db->Find("13063AHV9").value.price, 101.5);
}

// Exported and imported again, every security comes back the same, bit for
// bit in its figures.
TEST(Csv, ExportGoesBothWays) {
    Scratch dir;
    auto db = OpenOrFail(dir.Path("orvane.db"));
    SecurityRecord a;
    a.id = "13063AHV9";
    a.description = "CA GO, 5% \"various\"";
    a.issuer = "State of California";
    a.mode = "Municipal";
    a.coupon = 5.125;
    a.maturity = 20361101;
    a.calls = {{20311101, 102.25, CallKind::InWhole}, {20331101, 100, CallKind::SinkingFund}};
    a.dated = 20261015;
    a.firstCoupon = 20270501;
    a.yield = 0.1 + 0.2; // a figure with no short decimal
    a.notes = "two\nlines";
    SecurityRecord b;
    b.id = "912810QT8";
    b.coupon = 3.125;
    b.maturity = 20411115;
    b.frequency = 12;
    b.basis = Basis::Actual365;
    b.lastCoupon = 20411015;
    b.redemption = 101;
    const SecurityRecord both[] = {a, b};
    ASSERT_TRUE(db->SaveAll(both).outcome.ok());

    const std::string csv = SecuritiesCsv(db->All().value, 20261229);
    EXPECT_EQ(csv.substr(0, csv.find('\n')),
              "id,settlement,maturity,issue,first_coupon,last_coupon,frequency,basis,rate,"
              "redemption,yield,description,issuer,mode,calls,notes");
    EXPECT_NE(csv.find("\n912810QT8,2026-12-29,2041-11-15,,,2041-10-15,12,act/365,3.125,101,,"),
              std::string::npos)
        << csv;
    EXPECT_NE(csv.find("2031-11-01 102.25 in-whole; 2033-11-01 100 sinking-fund"),
              std::string::npos);

    Scratch other;
    auto copy = OpenOrFail(other.Path("copy.db"));
    const ImportReport r = ImportSecurities(*copy, csv, kModes);
    ASSERT_TRUE(r.outcome.ok()) << r.outcome.message;
    EXPECT_EQ(r.added, 2);
    EXPECT_TRUE(r.problems.empty()) << r.problems[0];
    const auto back = copy->All().value;
    ASSERT_EQ(back.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i)
        ExpectSame(back[i], both[i]);
    // The price column instead of the yield.
    const std::string priced = SecuritiesCsv(back, 0, Quote::Price);
    EXPECT_NE(priced.find(",redemption,price,description,"), std::string::npos);
}

TEST(Csv, TradesToTheCent) {
    TradeRecord t = CaliforniaSale();
    t.number = 7;
    t.side = Side::Buy;
    t.entered = "2026-12-28T14:03:05Z";
    const TradeRecord one[] = {t};
    EXPECT_EQ(TradesCsv(one),
              "number,trade_date,settlement,security,description,side,face,price,yield,accrued,"
              "principal,total,convention,counterparty,entered\n"
              "7,2026-12-28,2026-12-29,13063AHV9,CA GO 5% 2036,buy,1000000.00,101.122,4.6,9631.94,"
              "1011220.00,1020851.94,T+1,\"Dealer, Inc.\",2026-12-28T14:03:05Z\n");
}
