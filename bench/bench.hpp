// SPDX-License-Identifier: MIT
#pragma once

#include "entries.hpp"
#include "orvane_test/worked.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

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

// The C entries of one engine, each benchmark named `label` and what it times
// ("engine C BondCalc price M"); an entry the engine lacks is left out.
void RegisterEngineBenchmarks(const Entries& e, const std::string& label);
void RegisterSettlementBenchmarks(const Entries& e, const std::string& label);
// The linked engine's C++ layer (orvane_bench only).
void RegisterCppBenchmarks();
// The engine's four powers of one price, as libm computes them for either engine.
void RegisterPowerBenchmark();
void RegisterQuantLibBenchmarks();
void RegisterQuantLibCalendarBenchmark();
// The desk's figures for one refresh of the Analysis window (orvane_bench only).
void RegisterDeskBenchmarks();
// The coupon-security entries over arrays beside the single entries.
void RegisterSecurityBatchBenchmarks(const Entries& e, const std::string& label);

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

// Benchmark names the summaries pair up; an engine's own follow its label.
namespace names {
constexpr const char* kLinked = "engine C"; // orvane_bench's label for its engine
constexpr const char* kPrice = "BondCalc price ";
constexpr const char* kYield = "BondCalc yield ";
constexpr const char* kPower4 = "Power x4 (P1 P2 P3 V), the engine's powers of one price";
constexpr const char* kQlPrice = "QuantLib cleanPrice 30/360BB";
constexpr const char* kQlYield = "QuantLib yield 30/360BB";
// 10,000 mixed securities a call, one at a time and over arrays.
constexpr int kBatchRows = 10000;
constexpr const char* kSinglePrices = "OrvSecurityPrice x 10000 rows";
constexpr const char* kBatchPrices = "OrvSecurityPrices 10000 rows";
constexpr const char* kSingleYields = "OrvSecurityYield x 10000 rows";
constexpr const char* kBatchYields = "OrvSecurityYields 10000 rows";
constexpr const char* kSingleRisks = "OrvSecurityRisk x 10000 rows";
constexpr const char* kBatchRisks = "OrvSecurityRisks 10000 rows";
} // namespace names

// The goals, in one run: QuantLib's time over the engine's, and the engine's
// price over its own four powers.
constexpr double kPriceGoal = 20, kYieldGoal = 300, kPowerGoal = 1.5;

// Runs the registered benchmarks through a console reporter that keeps the
// times, then prints the ratios, allocations and agreement. Returns the exit code.
int RunAndSummarize(bool color);

// The same for two engines registered under `older` and `newer`: each
// benchmark for both with their ratio, and each engine against QuantLib.
int RunSideBySide(bool color, const std::string& older, const std::string& newer);

} // namespace bench
