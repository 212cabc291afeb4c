// SPDX-License-Identifier: MIT
#pragma once

#include "orvane/engine.h"

#include <string>

// The engine's C entries as one table of pointers, so that the same
// benchmarks and comparisons run over the engine linked into a program or
// over engine libraries loaded side by side. A pointer is null for an entry
// that an engine does not have (an older build).
namespace bench {

// Every C entry, by name. An entry added to engine.h goes here too.
#define ORVANE_ENGINE_ENTRIES(X)                                                                   \
    X(PrevCouponDate)                                                                              \
    X(BondCalc)                                                                                    \
    X(BillCalc)                                                                                    \
    X(NoteCalc)                                                                                    \
    X(OrvBondCashFlowCount)                                                                        \
    X(OrvBondCashFlows)                                                                            \
    X(OrvBondRisk)                                                                                 \
    X(OrvYieldToWorst)                                                                             \
    X(OrvPriceToWorst)                                                                             \
    X(OrvDayCountName)                                                                             \
    X(OrvBondWorkings)                                                                             \
    X(OrvBondTicket)                                                                               \
    X(OrvDeMinimis)                                                                                \
    X(OrvBillYields)                                                                               \
    X(OrvNoteTicket)                                                                               \
    X(OrvSettlementDate)                                                                           \
    X(OrvSecurityPrice)                                                                            \
    X(OrvSecurityYield)                                                                            \
    X(OrvSecurityPriceBy)                                                                          \
    X(OrvSecurityYieldBy)                                                                          \
    X(OrvMaturityInterestPrice)                                                                    \
    X(OrvMaturityInterestYield)                                                                    \
    X(OrvBillFromDiscount)                                                                         \
    X(OrvBillFromPrice)                                                                            \
    X(OrvReferenceCpi)                                                                             \
    X(OrvInflationPrice)                                                                           \
    X(OrvMsrbPriceFromYield)                                                                       \
    X(OrvMsrbYieldFromPrice)                                                                       \
    X(OrvVersion)                                                                                  \
    X(OrvSecurityRisk)                                                                             \
    X(OrvSecurityPrices)                                                                           \
    X(OrvSecurityYields)                                                                           \
    X(OrvSecurityRisks)

struct Entries {
#define ORVANE_ENTRY_POINTER(name) decltype(&::name) name = nullptr;
    ORVANE_ENGINE_ENTRIES(ORVANE_ENTRY_POINTER)
#undef ORVANE_ENTRY_POINTER
};

// The engine this program was linked with (orvane_bench only).
Entries LinkedEntries();

// An engine library loaded on its own (dlopen with RTLD_LOCAL, so that two
// engines' same-named entries do not meet), kept loaded to the end of the
// process. False, with the loader's words in `error`, when it does not load.
bool LoadEngine(const std::string& path, Entries& entries, std::string& error);

} // namespace bench
