// SPDX-License-Identifier: MIT
// orvane_bench: the engine's entry points and QuantLib on the same bond, one
// table, then the ratios, the allocations and the agreement of the figures.
// Takes Google Benchmark's usual flags (--benchmark_filter, _repetitions ...).
//
// With --old=LIB --new=LIB it times two engine libraries instead of the one
// it was linked with, both loaded into this process (--old-label=TEXT and
// --new-label=TEXT name them), and prints each benchmark for both.
#include "bench.hpp"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>

#include <unistd.h>

namespace {

// Called through pointers the compiler cannot see through, so that it
// cannot drop a new/delete or malloc/free pair as unused.
void* (*volatile newFn)(std::size_t) = ::operator new;
void (*volatile deleteFn)(void*) noexcept = ::operator delete;
void* (*volatile mallocFn)(std::size_t) = std::malloc;
void (*volatile freeFn)(void*) = std::free;

// The counters must see one allocation of each kind, or every "allocs"
// figure in the table would be a silent zero.
bool CountersWork() {
    const auto news = bench::NewCount(), mallocs = bench::MallocCount();
    deleteFn(newFn(24));
    freeFn(mallocFn(24));
    const bool ok = bench::NewCount() == news + 1 && bench::MallocCount() == mallocs + 1;
    std::printf("Allocation counting: operator new %s, malloc %s\n",
                bench::NewCount() == news + 1 ? "counted" : "NOT COUNTED",
                bench::MallocCount() == mallocs + 1 ? "counted" : "NOT COUNTED");
    return ok;
}

// The table is coloured on a terminal unless --benchmark_color says otherwise,
// as Google Benchmark's own reporter would do.
bool WantColor(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.rfind("--benchmark_color=", 0) == 0) {
            const std::string_view v = arg.substr(18);
            if (v == "false" || v == "no" || v == "0")
                return false;
            if (v == "true" || v == "yes" || v == "1")
                return true;
        }
    }
    return isatty(STDOUT_FILENO) != 0;
}

// The two engines of a side-by-side run, taken out of the arguments.
struct Pair {
    std::string oldPath, newPath, oldLabel = "old", newLabel = "new";
    bool Wanted() const { return !oldPath.empty() || !newPath.empty(); }
};

Pair TakePairArguments(int& argc, char** argv) {
    Pair p;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto take = [&](std::string_view flag, std::string& into) {
            if (arg.rfind(flag, 0) != 0)
                return false;
            into = arg.substr(flag.size());
            return true;
        };
        if (!take("--old=", p.oldPath) && !take("--new=", p.newPath) &&
            !take("--old-label=", p.oldLabel) && !take("--new-label=", p.newLabel))
            argv[kept++] = argv[i];
    }
    argc = kept;
    return p;
}

} // namespace

int main(int argc, char** argv) {
    const bool color = WantColor(argc, argv);
    const Pair pair = TakePairArguments(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const bool counting = CountersWork();
    int rc = 0;
    if (pair.Wanted()) {
        bench::Entries older, newer;
        std::string error;
        if (pair.oldPath.empty() || pair.newPath.empty() || pair.oldLabel == pair.newLabel) {
            std::fprintf(stderr, "orvane_bench: --old and --new go together, with two labels\n");
            return 2;
        }
        if (!bench::LoadEngine(pair.oldPath, older, error) ||
            !bench::LoadEngine(pair.newPath, newer, error)) {
            std::fprintf(stderr, "orvane_bench: %s\n", error.c_str());
            return 2;
        }
        bench::RegisterEngineBenchmarks(older, pair.oldLabel);
        bench::RegisterEngineBenchmarks(newer, pair.newLabel);
        bench::RegisterSettlementBenchmarks(older, pair.oldLabel);
        bench::RegisterSettlementBenchmarks(newer, pair.newLabel);
        bench::RegisterSecurityBatchBenchmarks(older, pair.oldLabel);
        bench::RegisterSecurityBatchBenchmarks(newer, pair.newLabel);
        bench::RegisterPowerBenchmark();
        bench::RegisterQuantLibBenchmarks();
        rc = bench::RunSideBySide(color, pair.oldLabel, pair.newLabel);
    } else {
        const bench::Entries linked = bench::LinkedEntries();
        bench::RegisterEngineBenchmarks(linked, bench::names::kLinked);
        bench::RegisterCppBenchmarks();
        bench::RegisterPowerBenchmark();
        bench::RegisterQuantLibBenchmarks();
        bench::RegisterSettlementBenchmarks(linked, bench::names::kLinked);
        bench::RegisterQuantLibCalendarBenchmark();
        bench::RegisterDeskBenchmarks();
        bench::RegisterSecurityBatchBenchmarks(linked, bench::names::kLinked);
        rc = bench::RunAndSummarize(color);
    }
    benchmark::Shutdown();
    return counting ? rc : 1;
}
