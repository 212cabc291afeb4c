// The closing summary: the speed ratios against QuantLib and against the
// engine's own powers, the allocations per call, and whether QuantLib's
// figures for the bond agree with the engine's.
#include "bench.hpp"

#include "orvane/engine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

namespace {

struct Measured {
    std::vector<double> seconds; // per iteration, one entry per repetition
    double median = -1;          // Google Benchmark's own, when only aggregates are reported
    double allocs = 0;           // per iteration, the largest over repetitions
    std::string error;
};

// The console table as usual, keeping each run's time for the summary.
class KeepingReporter : public benchmark::ConsoleReporter {
public:
    explicit KeepingReporter(bool color) : ConsoleReporter(color ? OO_ColorTabular : OO_Tabular) {}

    std::map<std::string, Measured> runs;

    void ReportRuns(const std::vector<Run>& reports) override {
        for (const Run& r : reports) {
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type != Run::RT_Iteration && !median)
                continue;
            Measured& m = runs[r.run_name.str()];
            if (median) {
                // As the table shows it: the statistic over the repetitions' per-call times.
                if (r.iterations > 0)
                    m.median = r.real_accumulated_time / static_cast<double>(r.iterations);
                if (const auto it = r.counters.find("allocs"); it != r.counters.end())
                    m.allocs = std::max(m.allocs, it->second.value);
                continue;
            }
            if (r.error_occurred) {
                m.error = r.error_message;
                continue;
            }
            if (r.iterations > 0)
                m.seconds.push_back(r.real_accumulated_time / static_cast<double>(r.iterations));
            if (const auto it = r.counters.find("allocs"); it != r.counters.end())
                m.allocs = std::max(m.allocs, it->second.value);
        }
        ConsoleReporter::ReportRuns(reports);
    }

    // Median seconds per call, or a negative value when not measured.
    double Time(const std::string& name) const {
        const auto it = runs.find(name);
        if (it == runs.end())
            return -1;
        if (it->second.seconds.empty())
            return it->second.median;
        std::vector<double> s = it->second.seconds;
        std::sort(s.begin(), s.end());
        const std::size_t n = s.size();
        return n % 2 ? s[n / 2] : (s[n / 2 - 1] + s[n / 2]) / 2;
    }
};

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

EngineBond Engine(char solve, char letter, double yield, double price) {
    EngineBond b{0, yield, price, 0, 0, 0};
    b.status = ::BondCalc(kSettle, kCoupon, kMaturity, 100, kAccrual, solve, letter, &b.yield,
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
bool PrintAgreement() {
    std::printf("\nAgreement with QuantLib on 8 %% 2005-07-15 settled 1996-03-01 "
                "(price per 100, accrued per 1,000, yield in %%):\n");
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
    const EngineBond m = Engine('P', 'M', kYield, 0), a = Engine('P', 'A', kYield, 0),
                     g = Engine('P', 'G', kYield, 0);
    const EngineBond ym = Engine('Y', 'M', 0, m.price), ya = Engine('Y', 'A', 0, a.price);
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

} // namespace

int RunAndSummarize(bool color) {
    KeepingReporter reporter(color);
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nRatios (median real time per call; engine through its C entry points):\n");
    const double power4 = reporter.Time(names::kPower4);
    for (const BondClassCase& c : kBondClasses) {
        const std::string k(1, c.letter);
        const double price = reporter.Time(names::kPricePrefix + k);
        const double yield = reporter.Time(names::kYieldPrefix + k);
        PrintRatio(("QuantLib yield / engine yield, class " + k).c_str(),
                   reporter.Time(names::kQlYield), yield, 100, true);
        PrintRatio(("QuantLib clean price / engine price, class " + k).c_str(),
                   reporter.Time(names::kQlPrice), price, 20, true);
        PrintRatio(("engine price / its four Power calls, class " + k).c_str(), price, power4, 2,
                   false);
    }

    std::printf("\nThe entries over arrays beside the single entries, per row on one thread:\n");
    const std::pair<const char*, const char*> batches[] = {
        {names::kBatchPrices, names::kSinglePrices},
        {names::kBatchYields, names::kSingleYields},
        {names::kBatchRisks, names::kSingleRisks},
    };
    for (const auto& [batch, single] : batches)
        PrintRatio((std::string(batch).substr(9) + " / one at a time").c_str(),
                   reporter.Time(batch) / 10000, reporter.Time(single) / 10000, 1.1, false);

    bool clean = true;
    std::printf("\nHeap allocations per call (target 0 for the engine):\n");
    for (const auto& [name, m] : reporter.runs) {
        if (!m.error.empty()) {
            std::printf("  %-44s ERROR: %s\n", name.c_str(), m.error.c_str());
            clean = false;
            continue;
        }
        const bool engine = name.rfind("engine", 0) == 0;
        std::printf("  %-44s %10.3f%s\n", name.c_str(), m.allocs,
                    engine && m.allocs > 0 ? "  MISSED" : "");
    }

    const bool agree = PrintAgreement();
    return clean && agree ? 0 : 1;
}

} // namespace bench
