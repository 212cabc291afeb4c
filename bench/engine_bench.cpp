// The engine's entry points on the worked values, through the C interface
// that outside programs call, plus the C++ layer beneath it for one class.
// Each benchmark checks its figures once before timing, so a wrong answer
// is reported as an error, not as a speed.
#include "bench.hpp"

#include "orvane/engine.h"
#include "orvane/numeric.hpp"
#include "orvane/securities.hpp"

#include <cmath>
#include <cstdio>
#include <string>

namespace bench {

namespace {

bool Near(double got, double want, double unit) {
    return std::fabs(got - want) < unit / 2;
}

void Fail(benchmark::State& state, const char* what, double got, double want) {
    char text[160];
    std::snprintf(text, sizeof text, "%s: got %.9g, want %.9g", what, got, want);
    state.SkipWithError(text);
}

struct BondOut {
    int status;
    double yield, price, currentYield, accrued, duration;
};

BondOut CallBond(char solve, char letter, double yield, double price) {
    BondOut o{0, yield, price, 0, 0, 0};
    o.status = ::BondCalc(kSettle, kCoupon, kMaturity, 100, kAccrual, solve, letter, &o.yield,
                          &o.price, &o.currentYield, &o.accrued, &o.duration);
    return o;
}

void CPrice(benchmark::State& state, BondClassCase c) {
    const BondOut o = CallBond('P', c.letter, kYield, 0);
    if (o.status != ORV_OK || !Near(o.price, c.price, 1e-6) || !Near(o.accrued, c.accrued, 1e-2))
        return Fail(state, "price", o.price, c.price);
    const auto before = AllocationCount();
    for (auto _ : state) {
        double yield = kYield, price = 0, cy, ai, dur;
        benchmark::DoNotOptimize(::BondCalc(kSettle, kCoupon, kMaturity, 100, kAccrual, 'P',
                                            c.letter, &yield, &price, &cy, &ai, &dur));
        benchmark::DoNotOptimize(price);
    }
    ReportAllocations(state, before);
}

void CYield(benchmark::State& state, BondClassCase c) {
    const BondOut o = CallBond('Y', c.letter, 0, c.price);
    if (o.status != ORV_OK || !Near(o.yield, kYield, c.yieldUnit))
        return Fail(state, "yield", o.yield, kYield);
    const auto before = AllocationCount();
    for (auto _ : state) {
        double yield = 0, price = c.price, cy, ai, dur;
        benchmark::DoNotOptimize(::BondCalc(kSettle, kCoupon, kMaturity, 100, kAccrual, 'Y',
                                            c.letter, &yield, &price, &cy, &ai, &dur));
        benchmark::DoNotOptimize(yield);
    }
    ReportAllocations(state, before);
}

// The C++ layer with a working record of the caller's, reused between calls.
void CppBond(benchmark::State& state, char solve) {
    const BondClassCase& c = kBondClasses[0];
    orvane::EngineState s;
    double yield = solve == 'P' ? kYield : 0, price = solve == 'P' ? 0 : c.price, cy, ai, dur;
    if (orvane::BondCalc(s, kSettle, kCoupon, kMaturity, 100, kAccrual, solve, c.letter, yield,
                         price, cy, ai, dur) != orvane::Status::Ok ||
        !Near(price, c.price, 1e-6) || !Near(yield, kYield, c.yieldUnit))
        return Fail(state, "C++ BondCalc", solve == 'P' ? price : yield,
                    solve == 'P' ? c.price : kYield);
    const auto before = AllocationCount();
    for (auto _ : state) {
        yield = solve == 'P' ? kYield : 0;
        price = solve == 'P' ? 0 : c.price;
        benchmark::DoNotOptimize(orvane::BondCalc(s, kSettle, kCoupon, kMaturity, 100, kAccrual,
                                                  solve, c.letter, yield, price, cy, ai, dur));
        benchmark::DoNotOptimize(solve == 'P' ? price : yield);
    }
    ReportAllocations(state, before);
}

// 96/03/01 to 96/05/30: 90 days. Price from a discount rate of 5, and the
// rates back from the price 98.75.
void Bill(benchmark::State& state, char solve) {
    const double rate0 = solve == 'P' ? 5 : 0, price0 = solve == 'P' ? 0 : 98.75;
    double rate = rate0, yield = 0, price = price0;
    if (::BillCalc(960301, 960530, 100, solve, 'M', &rate, &yield, &price) != ORV_OK ||
        !Near(price, 98.75, 1e-7) || !Near(yield, 5.063291, 1e-6) || !Near(rate, 5, 1e-3))
        return Fail(state, "BillCalc", solve == 'P' ? price : yield,
                    solve == 'P' ? 98.75 : 5.063291);
    const auto before = AllocationCount();
    for (auto _ : state) {
        rate = rate0;
        yield = 0;
        price = price0;
        benchmark::DoNotOptimize(
            ::BillCalc(960301, 960530, 100, solve, 'M', &rate, &yield, &price));
        benchmark::DoNotOptimize(price);
        benchmark::DoNotOptimize(yield);
    }
    ReportAllocations(state, before);
}

// 6 % note issued 96/01/15, due 96/07/15, settled 96/03/01, class N (30/360):
// 5.5 % gives 100.166, and 100.166 gives back 5.503.
void Note(benchmark::State& state, char solve) {
    const double yield0 = solve == 'P' ? 5.5 : 0, price0 = solve == 'P' ? 0 : 100.166;
    double price = price0, yield = yield0, accrued = 0;
    const double want = solve == 'P' ? 100.166 : 5.503;
    if (::NoteCalc(960301, 6, 960715, 960115, solve, 'N', &price, &yield, &accrued) != ORV_OK ||
        !Near(solve == 'P' ? price : yield, want, 1e-3) || !Near(accrued, 7.6667, 1e-4))
        return Fail(state, "NoteCalc", solve == 'P' ? price : yield, want);
    const auto before = AllocationCount();
    for (auto _ : state) {
        price = price0;
        yield = yield0;
        benchmark::DoNotOptimize(
            ::NoteCalc(960301, 6, 960715, 960115, solve, 'N', &price, &yield, &accrued));
        benchmark::DoNotOptimize(solve == 'P' ? price : yield);
    }
    ReportAllocations(state, before);
}

void PrevCoupon(benchmark::State& state) {
    std::int32_t prev = 0;
    if (::PrevCouponDate(kSettle, kMaturity, &prev) != ORV_OK || prev != kAccrual)
        return Fail(state, "PrevCouponDate", prev, kAccrual);
    const auto before = AllocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(::PrevCouponDate(kSettle, kMaturity, &prev));
        benchmark::DoNotOptimize(prev);
    }
    ReportAllocations(state, before);
}

// The four powers one multi-period price makes at 7.5 %: (1 + y) to the
// whole periods n and n - 1, to the fraction of n (the discount to
// settlement), and to n itself for the duration.
void Power4(benchmark::State& state) {
    orvane::EngineState s;
    s.ClassLetter = 'M';
    const double n =
        orvane::PeriodCount(s, orvane::UnpackDate(kSettle), orvane::UnpackDate(kAccrual),
                            orvane::UnpackDate(kMaturity));
    if (!Near(n, 18 + 134.0 / 180, 1e-9))
        return Fail(state, "periods", n, 18 + 134.0 / 180);
    // Read through a volatile each time round: Google Benchmark 1.7's
    // DoNotOptimize on a local double lets GCC 12 skip its initialisation.
    static volatile double base;
    base = static_cast<double>(1 + static_cast<long double>(kYield / 200.0L));
    const double e1 = static_cast<double>(orvane::TruncToLong(n));
    const double e2 = static_cast<double>(orvane::TruncToLong(n - 1));
    const double e3 = static_cast<double>(orvane::FracPart(n));
    const auto before = AllocationCount();
    for (auto _ : state) {
        const double b = base;
        benchmark::DoNotOptimize(orvane::Power(b, e1));
        benchmark::DoNotOptimize(orvane::Power(b, e2));
        benchmark::DoNotOptimize(orvane::Power(b, e3));
        benchmark::DoNotOptimize(orvane::Power(b, n));
    }
    ReportAllocations(state, before);
}

} // namespace

void RegisterEngineBenchmarks() {
    for (const BondClassCase& c : kBondClasses)
        benchmark::RegisterBenchmark((names::kPricePrefix + std::string(1, c.letter)).c_str(),
                                     CPrice, c);
    for (const BondClassCase& c : kBondClasses)
        benchmark::RegisterBenchmark((names::kYieldPrefix + std::string(1, c.letter)).c_str(),
                                     CYield, c);
    benchmark::RegisterBenchmark("engine C++ BondCalc price M", CppBond, 'P');
    benchmark::RegisterBenchmark("engine C++ BondCalc yield M", CppBond, 'Y');
    benchmark::RegisterBenchmark(names::kPower4, Power4);
    benchmark::RegisterBenchmark("engine C BillCalc price", Bill, 'P');
    benchmark::RegisterBenchmark("engine C BillCalc yield", Bill, 'Y');
    benchmark::RegisterBenchmark("engine C NoteCalc price N", Note, 'P');
    benchmark::RegisterBenchmark("engine C NoteCalc yield N", Note, 'Y');
    benchmark::RegisterBenchmark("engine C PrevCouponDate", PrevCoupon);
}

} // namespace bench
