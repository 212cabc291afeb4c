// orvane_bench: the engine's entry points and QuantLib on the same bond, one
// table, then the ratios, the allocations and the agreement of the figures.
// Takes Google Benchmark's usual flags (--benchmark_filter, _repetitions ...).
#include "bench.hpp"

#include <cstdio>
#include <cstdlib>
#include <new>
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

} // namespace

int main(int argc, char** argv) {
    const bool color = WantColor(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const bool counting = CountersWork();
    bench::RegisterEngineBenchmarks();
    bench::RegisterQuantLibBenchmarks();
    bench::RegisterSettlementBenchmarks();
    bench::RegisterSecurityBatchBenchmarks();
    const int rc = bench::RunAndSummarize(color);
    benchmark::Shutdown();
    return counting ? rc : 1;
}
