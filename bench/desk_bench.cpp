// SPDX-License-Identifier: MIT
// The Analysis window's arithmetic for one refresh: every figure of the bond
// on the desk (desk::Analyse) beside the markets' own formulas for it
// (desk::MarketsOf), on the worked municipal bond with a call in whole and
// one in part, and on Treasury's auction example II.A. Each checks a figure
// before timing.
#include "bench.hpp"

#include "orvane/desk/analysis.h"
#include "orvane/desk/markets.h"

#include <cmath>
#include <optional>

namespace bench {

namespace {

// The worked bond at 7.5 % and its price, calls on 7/15/2001 at 102 (the
// main window's) and 7/15/1999 at 101 in part.
orvane::desk::Terms Municipal() {
    orvane::desk::Terms t;
    t.Mode = {"Municipal", orvane::kMunicipalBond, true};
    t.Main.Settlement = 19960301;
    t.Main.Coupon = kCoupon;
    t.Main.Maturity = 20050715;
    t.Main.Accrual = 19960115;
    t.Main.Yield = kYield;
    t.Main.Price = 103.309;
    t.Main.MainCall = orvane::desk::Call{20010715, 102, orvane::CallKind::InWhole};
    t.Calls = {{19990715, 101, orvane::CallKind::InPart}};
    return t;
}

// 31 CFR 356, Appendix B, II.A: 8 3/4 % 5/15/1990-5/15/2020 at 8.84 %: 99.057893.
orvane::desk::Terms Treasury() {
    orvane::desk::Terms t;
    t.Mode = {"Treasury", orvane::kTreasuryBond, false};
    t.Main.Settlement = 19900515;
    t.Main.Coupon = 8.75;
    t.Main.Maturity = 20200515;
    t.Main.Accrual = 19900515;
    t.Main.Yield = 8.84;
    return t;
}

void Analyse(benchmark::State& state, orvane::desk::Terms (*terms)()) {
    const orvane::desk::Terms t = terms();
    const orvane::desk::Analysis a = orvane::desk::Analyse(t, orvane::kTicketFace);
    if (!a.Ready() || !a.ticket.price) {
        state.SkipWithError("desk::Analyse: no ticket price");
        return;
    }
    const auto before = AllocationCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(orvane::desk::Analyse(t, orvane::kTicketFace));
    ReportAllocations(state, before);
}

void Markets(benchmark::State& state, orvane::desk::Terms (*terms)(), int method, double want) {
    const orvane::desk::Terms t = terms();
    const std::optional<orvane::desk::Markets> k = orvane::desk::MarketsOf(t, {});
    const std::optional<double> price =
        k ? k->methods[static_cast<std::size_t>(method)].price : std::nullopt;
    if (!price || std::fabs(*price - want) > 5e-7) {
        state.SkipWithError("desk::MarketsOf: not the published price");
        return;
    }
    const auto before = AllocationCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(orvane::desk::MarketsOf(t, {}));
    ReportAllocations(state, before);
}

} // namespace

void RegisterDeskBenchmarks() {
    benchmark::RegisterBenchmark("desk Analyse, municipal with two calls", Analyse, Municipal);
    benchmark::RegisterBenchmark("desk MarketsOf, municipal with two calls (G-33, worst)", Markets,
                                 Municipal, 2, 103.309053);
    benchmark::RegisterBenchmark("desk Analyse, Treasury II.A", Analyse, Treasury);
    benchmark::RegisterBenchmark("desk MarketsOf, Treasury II.A (auction price, TIPS)", Markets,
                                 Treasury, 1, 99.057893);
}

} // namespace bench
