#pragma once

#include "orvane_test/worked.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>

// What the benchmark program's parts share: the bond they all price, the
// allocation counter, and the names the closing summary looks up.
namespace bench {

// 8 % 05/07/15 settled 96/03/01, accruing from its coupon of 96/01/15: the
// tests' first worked example.
using orvane::test::kAccrual;
using orvane::test::kCoupon;
using orvane::test::kMaturity;
using orvane::test::kSettle;
using orvane::test::kYield;

// The engine's figures for that bond at 7.5 %, one row per class letter.
struct BondClassCase {
    char letter;
    double price;     // clean, per 100
    double accrued;   // per 1,000
    double yieldUnit; // the last decimal of the class's yield result
};
constexpr BondClassCase kBondClasses[] = {
    {'M', 103.309, 10.22, 1e-3},
    {'A', 103.309053, 10.22, 1e-6},
    {'G', 103.309501, 10.11, 1e-6},
};

// Heap allocations made so far by this process: operator new in all its
// forms plus direct calls of the malloc family (not counted twice).
std::uint64_t AllocationCount();
std::uint64_t NewCount();
std::uint64_t MallocCount();

// Sets the "allocs" counter: allocations per iteration since `before`.
inline void ReportAllocations(benchmark::State& state, std::uint64_t before) {
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(AllocationCount() - before),
                                                  benchmark::Counter::kAvgIterations);
}

void RegisterEngineBenchmarks();
void RegisterQuantLibBenchmarks();
void RegisterSettlementBenchmarks();
void RegisterSecurityBatchBenchmarks();

// QuantLib on the same bond, outside the timing: for the agreement check.
struct QuantLibFigures {
    bool ok = false;
    const char* error = "";
    const char* build = "";      // QuantLib's version and date resolution
    double cleanPrice = 0;       // 30/360 at 7.5 %, semiannual
    double accrued = 0;          // per 1,000
    double yieldFromOwn = 0;     // percent, from cleanPrice
    double yieldFromM = 0;       // percent, from the class M price 103.309
    double actActCleanPrice = 0; // Actual/Actual (ISMA) at 7.5 %, against class G
    double actActAccrued = 0;
};
QuantLibFigures QuantLibOnTheBond();

// Benchmark names the summary pairs up.
namespace names {
constexpr const char* kPricePrefix = "engine C BondCalc price ";
constexpr const char* kYieldPrefix = "engine C BondCalc yield ";
constexpr const char* kPower4 = "engine Power x4 (P1 P2 P3 V)";
constexpr const char* kQlPrice = "QuantLib cleanPrice 30/360BB";
constexpr const char* kQlYield = "QuantLib yield 30/360BB";
// 10,000 mixed securities a call, one at a time and over arrays.
constexpr const char* kSinglePrices = "engine C OrvSecurityPrice x 10000 rows";
constexpr const char* kBatchPrices = "engine C OrvSecurityPrices 10000 rows";
constexpr const char* kSingleYields = "engine C OrvSecurityYield x 10000 rows";
constexpr const char* kBatchYields = "engine C OrvSecurityYields 10000 rows";
constexpr const char* kSingleRisks = "engine C OrvSecurityRisk x 10000 rows";
constexpr const char* kBatchRisks = "engine C OrvSecurityRisks 10000 rows";
} // namespace names

// Runs the registered benchmarks through a console reporter that keeps the
// times, then prints the ratios, allocations and agreement. Returns the exit code.
int RunAndSummarize(bool color);

} // namespace bench
