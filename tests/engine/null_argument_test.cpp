// SPDX-License-Identifier: MIT
// A C caller that passes no place for an input or a result gets
// ORV_NULL_ARGUMENT, and nothing the caller owns is written: every entry of
// the shared library, every pointer argument in turn.
#include "orvane/engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace {

// Every place an entry reads or writes, laid out in one block so that a
// stray write anywhere in it shows.
struct Places {
    OrvContext ctx;
    OrvBondTerms bond;
    OrvCallRow calls[2];
    double d[5];
    int32_t n[2];
    OrvCashFlow flows[ORV_MAX_CASH_FLOWS];
    OrvToDateRow rows[3];
    OrvRisk risk;
    OrvWorkings workings;
    OrvTicket ticket;
    OrvThreshold threshold;
    OrvBillFigures bill;
    OrvNoteFigures note;
    int32_t closings[1];
    OrvSecurity security;
    OrvCall marketCalls[2];
    OrvBillRates billRates;
    OrvInflationFigures inflation;
};

// The worked municipal bond (8 %, 7/15/05, settled 3/1/96) with two calls; d[0]
// is the figure solved from (7.5: a yield, or a bill's discount rate).
void Prepare(Places& p) {
    std::memset(&p, 0xA5, sizeof p);
    p.bond = {960301, 8, 50715, 100, 960115, 'M'};
    p.calls[0] = {10715, 102};
    p.calls[1] = {990715, 101};
    p.d[0] = 7.5;
    p.closings[0] = 20240529;
    p.security = {20081111, 20210301, 20081015, 20090301, 0, 2, ORV_BASIS_ACT_ACT, 7.85, 100};
    p.marketCalls[0] = {20150301, 101, ORV_CALL_IN_WHOLE};
    p.marketCalls[1] = {20170301, 100, ORV_CALL_IN_PART};
}

// The k-th pointer argument of a call, or NULL when it is the one nulled.
template <class T> T* At(int k, int nulled, T* p) {
    return k == nulled ? nullptr : p;
}

struct Entry {
    const char* name;
    std::vector<const char*> pointers; // in the order of the arguments
    int (*call)(Places&, int nulled);
};

const Entry kEntries[] = {
    {"PrevCouponDate",
     {"result"},
     [](Places& p, int k) { return PrevCouponDate(960301, 50715, At(0, k, &p.n[0])); }},
    {"BondCalc",
     {"yield", "price", "currentYield", "accrued", "duration"},
     [](Places& p, int k) {
         return BondCalc(960301, 8, 50715, 100, 960115, 'P', 'M', At(0, k, &p.d[0]),
                         At(1, k, &p.d[1]), At(2, k, &p.d[2]), At(3, k, &p.d[3]),
                         At(4, k, &p.d[4]));
     }},
    {"BillCalc",
     {"discountRate", "yield", "price"},
     [](Places& p, int k) {
         return BillCalc(960301, 960530, 100, 'P', 'B', At(0, k, &p.d[0]), At(1, k, &p.d[1]),
                         At(2, k, &p.d[2]));
     }},
    {"NoteCalc",
     {"price", "yield", "accrued"},
     [](Places& p, int k) {
         return NoteCalc(960301, 6, 960715, 960115, 'P', 'N', At(0, k, &p.d[1]), At(1, k, &p.d[0]),
                         At(2, k, &p.d[2]));
     }},
    {"OrvBondCashFlowCount",
     {"ctx", "bond", "count"},
     [](Places& p, int k) {
         return OrvBondCashFlowCount(At(0, k, &p.ctx), At(1, k, &p.bond), At(2, k, &p.n[0]));
     }},
    {"OrvBondCashFlows",
     {"ctx", "bond", "flows", "count"},
     [](Places& p, int k) {
         return OrvBondCashFlows(At(0, k, &p.ctx), At(1, k, &p.bond), At(2, k, p.flows),
                                 ORV_MAX_CASH_FLOWS, At(3, k, &p.n[0]));
     }},
    {"OrvBondRisk",
     {"ctx", "bond", "risk"},
     [](Places& p, int k) {
         return OrvBondRisk(At(0, k, &p.ctx), At(1, k, &p.bond), 7.5, At(2, k, &p.risk));
     }},
    {"OrvYieldToWorst",
     {"ctx", "bond", "calls", "rows", "worst"},
     [](Places& p, int k) {
         return OrvYieldToWorst(At(0, k, &p.ctx), At(1, k, &p.bond), 103.309, At(2, k, p.calls), 2,
                                At(3, k, p.rows), At(4, k, &p.n[0]));
     }},
    {"OrvPriceToWorst",
     {"ctx", "bond", "calls", "rows", "worst"},
     [](Places& p, int k) {
         return OrvPriceToWorst(At(0, k, &p.ctx), At(1, k, &p.bond), 7.5, At(2, k, p.calls), 2,
                                At(3, k, p.rows), At(4, k, &p.n[0]));
     }},
    {"OrvDayCountName", {}, [](Places&, int) { return OrvDayCountName(0) ? ORV_OK : -1; }},
    {"OrvBondWorkings",
     {"ctx", "bond", "workings"},
     [](Places& p, int k) {
         return OrvBondWorkings(At(0, k, &p.ctx), At(1, k, &p.bond), 'P', 7.5, 0,
                                At(2, k, &p.workings));
     }},
    {"OrvBondTicket",
     {"ctx", "bond", "ticket"},
     [](Places& p, int k) {
         return OrvBondTicket(At(0, k, &p.ctx), At(1, k, &p.bond), 103.309, 1000000,
                              At(2, k, &p.ticket));
     }},
    {"OrvDeMinimis",
     {"threshold"},
     [](Places& p, int k) { return OrvDeMinimis(960301, 50715, 97.5, At(0, k, &p.threshold)); }},
    {"OrvBillYields",
     {"ctx", "figures"},
     [](Places& p, int k) {
         return OrvBillYields(At(0, k, &p.ctx), 960301, 960530, 98.75, At(1, k, &p.bill));
     }},
    {"OrvNoteTicket",
     {"ctx", "figures"},
     [](Places& p, int k) {
         return OrvNoteTicket(At(0, k, &p.ctx), 960301, 6, 960715, 960115, 'N', 100.166, 1000000,
                              At(1, k, &p.note));
     }},
    {"OrvSettlementDate",
     {"ctx", "extraClosings", "settlement"},
     [](Places& p, int k) {
         return OrvSettlementDate(At(0, k, &p.ctx), 20240528, 1, ORV_CALENDAR_SIFMA_US,
                                  At(1, k, p.closings), 1, At(2, k, &p.n[0]));
     }},
    {"OrvSecurityPrice",
     {"ctx", "s", "price", "accrued"},
     [](Places& p, int k) {
         return OrvSecurityPrice(At(0, k, &p.ctx), At(1, k, &p.security), 6.25, At(2, k, &p.d[1]),
                                 At(3, k, &p.d[2]));
     }},
    {"OrvSecurityYield",
     {"ctx", "s", "yield"},
     [](Places& p, int k) {
         return OrvSecurityYield(At(0, k, &p.ctx), At(1, k, &p.security), 113.6, At(2, k, &p.d[1]));
     }},
    {"OrvSecurityPriceBy",
     {"ctx", "s", "price", "accrued"},
     [](Places& p, int k) {
         return OrvSecurityPriceBy(At(0, k, &p.ctx), At(1, k, &p.security), ORV_METHOD_TREASURY,
                                   6.25, At(2, k, &p.d[1]), At(3, k, &p.d[2]));
     }},
    {"OrvSecurityYieldBy",
     {"ctx", "s", "yield"},
     [](Places& p, int k) {
         return OrvSecurityYieldBy(At(0, k, &p.ctx), At(1, k, &p.security), ORV_METHOD_MSRB, 113.6,
                                   At(2, k, &p.d[1]));
     }},
    {"OrvMaturityInterestPrice",
     {"ctx", "price", "accrued"},
     [](Places& p, int k) {
         return OrvMaturityInterestPrice(At(0, k, &p.ctx), 20240315, 20240915, 20240115, 5,
                                         ORV_BASIS_30_360_US, 4.5, At(1, k, &p.d[1]),
                                         At(2, k, &p.d[2]));
     }},
    {"OrvMaturityInterestYield",
     {"ctx", "yield"},
     [](Places& p, int k) {
         return OrvMaturityInterestYield(At(0, k, &p.ctx), 20240315, 20240915, 20240115, 5,
                                         ORV_BASIS_30_360_US, 100.5, At(1, k, &p.d[1]));
     }},
    {"OrvBillFromDiscount",
     {"ctx", "rates"},
     [](Places& p, int k) {
         return OrvBillFromDiscount(At(0, k, &p.ctx), 19891124, 19900222, 7.61,
                                    At(1, k, &p.billRates));
     }},
    {"OrvBillFromPrice",
     {"ctx", "rates"},
     [](Places& p, int k) {
         return OrvBillFromPrice(At(0, k, &p.ctx), 19821230, 19830630, 95.934567,
                                 At(1, k, &p.billRates));
     }},
    {"OrvReferenceCpi",
     {"ctx", "referenceCpi"},
     [](Places& p, int k) {
         return OrvReferenceCpi(At(0, k, &p.ctx), 19960415, 154.4, 154.9, At(1, k, &p.d[1]));
     }},
    {"OrvInflationPrice",
     {"ctx", "s", "figures"},
     [](Places& p, int k) {
         return OrvInflationPrice(At(0, k, &p.ctx), At(1, k, &p.security), 6.25, 163.29032,
                                  161.55484, At(2, k, &p.inflation));
     }},
    {"OrvMsrbPriceFromYield",
     {"ctx", "s", "calls", "price", "worst"},
     [](Places& p, int k) {
         return OrvMsrbPriceFromYield(At(0, k, &p.ctx), At(1, k, &p.security),
                                      At(2, k, p.marketCalls), 2, 6.25, At(3, k, &p.d[1]),
                                      At(4, k, &p.n[0]));
     }},
    {"OrvMsrbYieldFromPrice",
     {"ctx", "s", "calls", "yield", "worst"},
     [](Places& p, int k) {
         return OrvMsrbYieldFromPrice(At(0, k, &p.ctx), At(1, k, &p.security),
                                      At(2, k, p.marketCalls), 2, 113.6, At(3, k, &p.d[1]),
                                      At(4, k, &p.n[0]));
     }},
    {"OrvVersion", {}, [](Places&, int) { return OrvVersion() == ORV_VERSION ? ORV_OK : -1; }},
    {"OrvSecurityRisk",
     {"ctx", "s", "risk"},
     [](Places& p, int k) {
         return OrvSecurityRisk(At(0, k, &p.ctx), At(1, k, &p.security), 6.25, At(2, k, &p.risk));
     }},
    // One row: the yield or price in d[0], the figures in d[1] and d[2], the status in n[0].
    {"OrvSecurityPrices",
     {"ctx", "s", "yields", "prices", "accrued", "status"},
     [](Places& p, int k) {
         return OrvSecurityPrices(At(0, k, &p.ctx), At(1, k, &p.security), At(2, k, &p.d[0]), 1,
                                  At(3, k, &p.d[1]), At(4, k, &p.d[2]), At(5, k, &p.n[0]));
     }},
    {"OrvSecurityYields",
     {"ctx", "s", "prices", "yields", "status"},
     [](Places& p, int k) {
         return OrvSecurityYields(At(0, k, &p.ctx), At(1, k, &p.security), At(2, k, &p.d[0]), 1,
                                  At(3, k, &p.d[1]), At(4, k, &p.n[0]));
     }},
    {"OrvSecurityRisks",
     {"ctx", "s", "yields", "risks", "status"},
     [](Places& p, int k) {
         return OrvSecurityRisks(At(0, k, &p.ctx), At(1, k, &p.security), At(2, k, &p.d[0]), 1,
                                 At(3, k, &p.risk), At(4, k, &p.n[0]));
     }},
};

TEST(NullArgument, EveryPointerOfEveryEntry) {
    for (const Entry& e : kEntries) {
        SCOPED_TRACE(e.name);
        // The inputs are good: the null pointer alone is refused.
        Places p;
        Prepare(p);
        ASSERT_EQ(e.call(p, -1), ORV_OK);
        for (int k = 0; k < static_cast<int>(e.pointers.size()); ++k) {
            SCOPED_TRACE(e.pointers[k]);
            Prepare(p);
            unsigned char before[sizeof p];
            std::memcpy(before, &p, sizeof p);
            EXPECT_EQ(e.call(p, k), ORV_NULL_ARGUMENT);
            EXPECT_EQ(std::memcmp(before, &p, sizeof p), 0) << "written";
        }
    }
}

// A new entry in engine/exports.list needs its row above.
TEST(NullArgument, TheTableHoldsEveryExportedEntry) {
    std::ifstream list(ORVANE_EXPORTS_LIST);
    ASSERT_TRUE(list) << ORVANE_EXPORTS_LIST;
    const std::string text{std::istreambuf_iterator<char>(list), {}};
    const std::regex name("[A-Za-z_][A-Za-z0-9_]*");
    std::vector<std::string> exported, tabled;
    for (auto m = std::sregex_iterator(text.begin(), text.end(), name); m != std::sregex_iterator();
         ++m)
        exported.push_back(m->str());
    for (const Entry& e : kEntries)
        tabled.push_back(e.name);
    std::sort(exported.begin(), exported.end());
    std::sort(tabled.begin(), tabled.end());
    EXPECT_EQ(tabled, exported);
}

// An array may be NULL when its count says it is empty: a bond with no calls
// is worked to maturity alone; no room for the cash flows is too little room;
// a settlement date without extra closings counts the calendar's own; no
// securities are no work.
TEST(NullArgument, AnEmptyArrayMayBeNull) {
    Places p;
    Prepare(p);
    EXPECT_EQ(OrvYieldToWorst(&p.ctx, &p.bond, 103.309, nullptr, 0, p.rows, &p.n[0]), ORV_OK);
    EXPECT_EQ(p.n[0], 0);
    EXPECT_EQ(p.rows[0].date, 50715);
    EXPECT_EQ(p.rows[0].yield, 7.5);
    EXPECT_EQ(OrvPriceToWorst(&p.ctx, &p.bond, 7.5, nullptr, 0, p.rows, &p.n[0]), ORV_OK);
    EXPECT_EQ(p.rows[0].price, 103.309);

    p.n[0] = -7;
    EXPECT_EQ(OrvBondCashFlows(&p.ctx, &p.bond, nullptr, 0, &p.n[0]), ORV_OUT_OF_RANGE);
    EXPECT_EQ(p.n[0], -7);

    EXPECT_EQ(OrvSettlementDate(&p.ctx, 20240528, 1, ORV_CALENDAR_SIFMA_US, nullptr, 0, &p.n[0]),
              ORV_OK);
    EXPECT_EQ(p.n[0], 20240529);

    p.n[0] = -1;
    EXPECT_EQ(OrvMsrbYieldFromPrice(&p.ctx, &p.security, nullptr, 0, 113.6, &p.d[1], &p.n[0]),
              ORV_OK);
    EXPECT_EQ(p.n[0], 0);
    EXPECT_EQ(OrvMsrbPriceFromYield(&p.ctx, &p.security, nullptr, 0, 6.25, &p.d[1], &p.n[0]),
              ORV_OK);
    EXPECT_EQ(OrvSecurityPrices(&p.ctx, nullptr, nullptr, 0, nullptr, nullptr, nullptr), ORV_OK);
    EXPECT_EQ(OrvSecurityYields(&p.ctx, nullptr, nullptr, 0, nullptr, nullptr), ORV_OK);
    EXPECT_EQ(OrvSecurityRisks(&p.ctx, nullptr, nullptr, 0, nullptr, nullptr), ORV_OK);
}

} // namespace
