// SPDX-License-Identifier: MIT
// The closing summary: the speed ratios against QuantLib and against the
// engine's own powers, the allocations per call, and whether QuantLib's
// figures for the bond agree with the engine's.
#include "bench.hpp"
#include "reporter.hpp"

#include "orvane/engine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace bench {

namespace {

// "QuantLib yield / engine yield M: 41000 ns / 1500 ns = 27.3 (target >= 100: missed)"
void PrintRatio(const char* label, double num, double den, double target, bool atLeast) {
    if (num <= 0 || den <= 0) {
        std::printf("  %-44s not measured (filtered out or failed)\n", label);
        return;
    }
    const double r = num / den;
    const bool met = atLeast ? r >= target : r <= target;
    std::printf("  %-44s %9.1f ns / %7.1f ns = %7.2f  (target %s %g: %s)\n", label, num * 1e9,
                den * 1e9, r, atLeast ? ">=" : "<=", target, met ? "met" : "MISSED");
}

struct EngineBond {
    int status;
    double yield, price, currentYield, accrued, duration;
};

EngineBond Engine(const Entries& e, char solve, char letter, double yield, double price) {
    EngineBond b{0, yield, price, 0, 0, 0};
    b.status = e.BondCalc(kSettle, kCoupon, kMaturity, 100, kAccrual, solve, letter, &b.yield,
                          &b.price, &b.currentYield, &b.accrued, &b.duration);
    return b;
}

bool Check(const char* what, double ql, double engine, double tolerance) {
    const bool ok = std::fabs(ql - engine) <= tolerance;
    std::printf("  %-48s QuantLib %14.9f  engine %12.6f  |diff| %.1e <= %.0e: %s\n", what, ql,
                engine, std::fabs(ql - engine), tolerance, ok ? "agree" : "DISAGREE");
    return ok;
}

// Returns false when a figure disagrees.
bool PrintAgreement(const Entries& e, const std::string& label) {
    std::printf("\nAgreement of %s with QuantLib on 8 %% 2005-07-15 settled 1996-03-01 "
                "(price per 100, accrued per 1,000, yield in %%):\n",
                label.c_str());
    const auto before = AllocationCount();
    const QuantLibFigures q = QuantLibOnTheBond();
    // Building the Actual/Actual bond allocates inside libQuantLib: proof that
    // the counter sees allocations made by shared libraries too.
    std::printf("  (this check made %llu heap allocations, QuantLib's bond set-up among them)\n",
                static_cast<unsigned long long>(AllocationCount() - before));
    std::printf("  QuantLib %s; day count Thirty360::BondBasis (30/360, no February rule)\n",
                q.build);
    if (!q.ok) {
        std::printf("  QuantLib failed: %s\n", q.error);
        return false;
    }
    const EngineBond m = Engine(e, 'P', 'M', kYield, 0), a = Engine(e, 'P', 'A', kYield, 0),
                     g = Engine(e, 'P', 'G', kYield, 0);
    const EngineBond ym = Engine(e, 'Y', 'M', 0, m.price), ya = Engine(e, 'Y', 'A', 0, a.price);
    if (m.status || a.status || g.status || ym.status || ya.status) {
        std::printf("  the engine returned a status: %d %d %d %d %d\n", m.status, a.status,
                    g.status, ym.status, ya.status);
        return false;
    }
    bool ok = true;
    // Class A is the unrounded 30/360 price rounded to 6 decimals; class M truncates to 3.
    ok &= Check("clean price at 7.5 (30/360 BB) vs class A", q.cleanPrice, a.price, 5e-7);
    ok &= Check("  the same truncated to 3 decimals vs class M",
                std::floor(q.cleanPrice * 1000 + 1e-5) / 1000, m.price, 0);
    ok &= Check("accrued (30/360 BB) vs class M to the cent", q.accrued, m.accrued, 0.005);
    ok &= Check("yield from its own clean price vs class A", q.yieldFromOwn, ya.yield, 5e-7);
    ok &= Check("yield from 103.309 vs class M (3 decimals)", q.yieldFromM, ym.yield, 5e-4);
    ok &= Check("clean price at 7.5 (Act/Act ISMA) vs class G", q.actActCleanPrice, g.price, 5e-7);
    ok &= Check("accrued (Act/Act ISMA) vs class G to the cent", q.actActAccrued, g.accrued, 0.005);
    return ok;
}

// Returns false when a benchmark failed.
bool PrintAllocations(const KeepingReporter& reporter, const std::vector<std::string>& labels) {
    bool clean = true;
    std::printf("\nHeap allocations per call (target 0 for the engine):\n");
    for (const auto& [name, m] : reporter.runs) {
        if (!m.error.empty()) {
            std::printf("  %-44s ERROR: %s\n", name.c_str(), m.error.c_str());
            clean = false;
            continue;
        }
        bool engine = false;
        for (const std::string& label : labels)
            engine = engine || name.rfind(label + " ", 0) == 0;
        std::printf("  %-44s %10.3f%s\n", name.c_str(), m.allocs,
                    engine && m.allocs > 0 ? "  MISSED" : "");
    }
    return clean;
}

} // namespace

int RunAndSummarize(bool color) {
    KeepingReporter reporter(color);
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nRatios (median real time per call; engine through its C entry points):\n");
    const double power4 = reporter.Time(names::kPower4);
    const std::string engine = std::string(names::kLinked) + " ";
    for (const BondClassCase& c : kBondClasses) {
        const std::string k(1, c.letter);
        const double price = reporter.Time(engine + names::kPrice + k);
        const double yield = reporter.Time(engine + names::kYield + k);
        PrintRatio(("QuantLib yield / engine yield, class " + k).c_str(),
                   reporter.Time(names::kQlYield), yield, kYieldGoal, true);
        PrintRatio(("QuantLib clean price / engine price, class " + k).c_str(),
                   reporter.Time(names::kQlPrice), price, kPriceGoal, true);
        PrintRatio(("engine price / its four Power calls, class " + k).c_str(), price, power4,
                   kPowerGoal, false);
    }

    std::printf("\nThe entries over arrays beside the single entries, per row on one thread:\n");
    const std::pair<const char*, const char*> batches[] = {
        {names::kBatchPrices, names::kSinglePrices},
        {names::kBatchYields, names::kSingleYields},
        {names::kBatchRisks, names::kSingleRisks},
    };
    for (const auto& [batch, single] : batches)
        PrintRatio((std::string(batch) + " / one at a time").c_str(),
                   reporter.Time(engine + batch) / names::kBatchRows,
                   reporter.Time(engine + single) / names::kBatchRows, 1.1, false);

    const bool clean = PrintAllocations(reporter, {names::kLinked, "engine C++"});
    const bool agree = PrintAgreement(LinkedEntries(), names::kLinked);
    return clean && agree ? 0 : 1;
}

namespace {

double Ratio(double num, double den) {
    return num > 0 && den > 0 ? num / den : -1;
}

// "QuantLib clean price / BondCalc price M   17.56   25.40   (target >= 20: MISSED, met)"
void PrintPairRatio(const std::string& label, double a, double b, double target, bool atLeast) {
    const auto verdict = [&](double r) {
        return r < 0 ? "not measured" : (atLeast ? r >= target : r <= target) ? "met" : "MISSED";
    };
    std::printf("  %-44s %10.2f %10.2f   (target %s %g: %s, %s)\n", label.c_str(), a, b,
                atLeast ? ">=" : "<=", target, verdict(a), verdict(b));
}

} // namespace

int RunSideBySide(bool color, const std::string& older, const std::string& newer) {
    KeepingReporter reporter(color);
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nSide by side (median real time per call, ns; new/old below 1 is faster):\n");
    std::printf("  %-44s %10s %10s %9s\n", "", older.c_str(), newer.c_str(), "new/old");
    const std::string oldPrefix = older + " ";
    for (const auto& [name, m] : reporter.runs) {
        if (name.rfind(oldPrefix, 0) != 0)
            continue;
        const std::string what = name.substr(oldPrefix.size());
        const double a = reporter.Time(name), b = reporter.Time(newer + " " + what);
        if (a <= 0 || b <= 0)
            std::printf("  %-44s %10.1f %10.1f %9s\n", what.c_str(), a * 1e9, b * 1e9, "-");
        else
            std::printf("  %-44s %10.1f %10.1f %9.3f\n", what.c_str(), a * 1e9, b * 1e9, b / a);
    }
    const std::string newPrefix = newer + " ";
    for (const auto& [name, m] : reporter.runs) {
        const std::string what = name.substr(std::min(name.size(), newPrefix.size()));
        if (name.rfind(newPrefix, 0) == 0 && reporter.runs.count(oldPrefix + what) == 0)
            std::printf("  %-44s %10s %10.1f %9s\n", what.c_str(), "-", reporter.Time(name) * 1e9,
                        "-");
    }

    std::printf("\nEach engine against QuantLib and its own powers, in this run:\n");
    std::printf("  %-44s %10s %10s\n", "", older.c_str(), newer.c_str());
    const double power4 = reporter.Time(names::kPower4);
    for (const BondClassCase& c : kBondClasses) {
        const std::string price = names::kPrice + std::string(1, c.letter);
        const std::string yield = names::kYield + std::string(1, c.letter);
        const auto time = [&](const std::string& label, const std::string& what) {
            return reporter.Time(label + " " + what);
        };
        const double qlPrice = reporter.Time(names::kQlPrice);
        const double qlYield = reporter.Time(names::kQlYield);
        PrintPairRatio("QuantLib clean price / " + price, Ratio(qlPrice, time(older, price)),
                       Ratio(qlPrice, time(newer, price)), kPriceGoal, true);
        PrintPairRatio("QuantLib yield / " + yield, Ratio(qlYield, time(older, yield)),
                       Ratio(qlYield, time(newer, yield)), kYieldGoal, true);
        PrintPairRatio(price + " / four Power calls", Ratio(time(older, price), power4),
                       Ratio(time(newer, price), power4), kPowerGoal, false);
    }
    return PrintAllocations(reporter, {older, newer}) ? 0 : 1;
}

} // namespace bench
