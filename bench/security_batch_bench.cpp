// SPDX-License-Identifier: MIT
// The coupon-security entries over arrays beside the single entries, on the
// same rows: 10,000 mixed securities (every frequency, basis and shape), one
// thread, each iteration all the rows. The summary sets the two per row side
// by side; the heap is counted as for every engine benchmark. An engine
// without an entry goes without its benchmark.
#include "bench.hpp"

#include "orvane/engine.h"
#include "orvane_test/draw.hpp"
#include "orvane_test/securities.hpp"

#include <string>
#include <vector>

namespace bench {

namespace {

constexpr int kRows = names::kBatchRows;

struct Book {
    std::vector<OrvSecurity> securities;
    std::vector<double> yields, prices;
};

const Book& TheBook() {
    static const Book book = [] {
        Book b;
        orvane::test::Draw draw(20260118);
        OrvContext ctx;
        for (int i = 0; i < kRows; ++i) {
            const OrvSecurity s = orvane::test::MixedSecurity(draw);
            const double y = draw.Real(0, 10);
            double price = 100, accrued = 0;
            ::OrvSecurityPrice(&ctx, &s, y, &price, &accrued);
            b.securities.push_back(s);
            b.yields.push_back(y);
            b.prices.push_back(price);
        }
        return b;
    }();
    return book;
}

enum class Entry { Price, Yield, Risk };

template <class Rows> void Timed(benchmark::State& state, Rows rows) {
    rows(); // the book drawn and the code warm outside the count
    const auto before = AllocationCount();
    for (auto _ : state)
        rows();
    ReportAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * kRows);
}

void OneAtATime(benchmark::State& state, const Entries& e, Entry entry) {
    const Book& b = TheBook();
    std::vector<double> a(kRows), c(kRows);
    std::vector<OrvRisk> risks(kRows);
    std::vector<int32_t> status(kRows);
    OrvContext ctx;
    Timed(state, [&] {
        for (int i = 0; i < kRows; ++i) {
            const OrvSecurity* s = &b.securities[i];
            status[i] =
                entry == Entry::Price   ? e.OrvSecurityPrice(&ctx, s, b.yields[i], &a[i], &c[i])
                : entry == Entry::Yield ? e.OrvSecurityYield(&ctx, s, b.prices[i], &a[i])
                                        : e.OrvSecurityRisk(&ctx, s, b.yields[i], &risks[i]);
        }
        benchmark::DoNotOptimize(status.data());
        benchmark::ClobberMemory();
    });
}

void OverArrays(benchmark::State& state, const Entries& e, Entry entry) {
    const Book& b = TheBook();
    std::vector<double> a(kRows), c(kRows);
    std::vector<OrvRisk> risks(kRows);
    std::vector<int32_t> status(kRows);
    OrvContext ctx;
    Timed(state, [&] {
        const OrvSecurity* s = b.securities.data();
        if (entry == Entry::Price)
            e.OrvSecurityPrices(&ctx, s, b.yields.data(), kRows, a.data(), c.data(), status.data());
        else if (entry == Entry::Yield)
            e.OrvSecurityYields(&ctx, s, b.prices.data(), kRows, a.data(), status.data());
        else
            e.OrvSecurityRisks(&ctx, s, b.yields.data(), kRows, risks.data(), status.data());
        benchmark::DoNotOptimize(status.data());
        benchmark::ClobberMemory();
    });
}

} // namespace

void RegisterSecurityBatchBenchmarks(const Entries& e, const std::string& label) {
    const struct {
        Entry entry;
        bool single, batch;
        const char *singleName, *batchName;
    } entries[] = {
        {Entry::Price, e.OrvSecurityPrice != nullptr, e.OrvSecurityPrices != nullptr,
         names::kSinglePrices, names::kBatchPrices},
        {Entry::Yield, e.OrvSecurityYield != nullptr, e.OrvSecurityYields != nullptr,
         names::kSingleYields, names::kBatchYields},
        {Entry::Risk, e.OrvSecurityRisk != nullptr, e.OrvSecurityRisks != nullptr,
         names::kSingleRisks, names::kBatchRisks},
    };
    for (const auto& x : entries) {
        if (x.single)
            benchmark::RegisterBenchmark((label + " " + x.singleName).c_str(), OneAtATime, e,
                                         x.entry)
                ->Unit(benchmark::kMicrosecond);
        if (x.batch)
            benchmark::RegisterBenchmark((label + " " + x.batchName).c_str(), OverArrays, e,
                                         x.entry)
                ->Unit(benchmark::kMicrosecond);
    }
}

} // namespace bench
