#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The portfolio figures in one table: the engine over arrays from Python
across every core, the entries over arrays beside the single entries per row,
QuantLib-Python one FixedRateBond at a time beside them, the command line on
a file of a million rows, its memory on ten million, and a Dask cluster of
four workers beside one. Every file is generated here from a fixed seed
(tools/make_securities.py) and removed at the end.

    tools/bench_python.py --bench build-bench/bench/orvane_bench [--quick]

Run through tools/bench-python.sh, which builds the library and the
benchmark program first. --quick works a tenth of every size.
"""
import argparse
import hashlib
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import threading
import time

import numpy as np
import psutil

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import make_securities  # noqa: E402

import orvane  # noqa: E402

ROWS = []
QUICK = False  # a tenth of every size: no figure is held to its target


def row(figure, value, unit, target, met):
    verdict = "quick" if QUICK and target != "(for reference)" else ("met" if met else "MISSED")
    ROWS.append((figure, value, unit, target, verdict))
    print(f"  {figure}: {value} {unit}  (target {target}: {verdict})", flush=True)


def best(seconds_of, repeat=5):
    return min(seconds_of() for _ in range(repeat))


def timed(call):
    t = time.perf_counter()
    call()
    return time.perf_counter() - t


def arrays(n):
    print(f"\nThe array functions on {n:,} mixed securities, one call on every core:", flush=True)
    s, y, p, _ = make_securities.securities(n, seed=1)
    orvane.prices(s[:1000], y[:1000])  # the library loaded, the threads started
    price = best(lambda: timed(lambda: orvane.prices(s, y)))
    both = best(lambda: timed(lambda: (orvane.prices(s, y), orvane.risks(s, y))))
    ylds = best(lambda: timed(lambda: orvane.yields(s, p)))
    one = timed(lambda: orvane.prices(s, y, threads=1))
    _, _, st = orvane.prices(s, y)
    print(f"  ({(st == 0).mean():.2%} of the rows priced; price and accrued on one thread "
          f"{one:.3f} s)")
    row(f"{n:,} prices with accrued, all cores", f"{price:.3f}", "s", "< 0.25", price < 0.25)
    row(f"{n:,} prices, accrued and risk, all cores", f"{both:.3f}", "s", "< 0.5", both < 0.5)
    row(f"{n:,} yields from prices, all cores", f"{ylds:.3f}", "s", "< 1", ylds < 1)


def per_row(bench):
    print("\nThe entries over arrays beside the single entries (orvane_bench, one thread):",
          flush=True)
    with tempfile.NamedTemporaryFile(suffix=".json") as f:
        # Every repetition of either entry in one random order, so that a change
        # of load on a shared machine falls on both alike.
        subprocess.run([bench, "--benchmark_filter=10000 rows", f"--benchmark_out={f.name}",
                        "--benchmark_out_format=json", "--benchmark_repetitions=12",
                        "--benchmark_enable_random_interleaving=true",
                        "--benchmark_min_time=0.05",
                        "--benchmark_report_aggregates_only=true"], capture_output=True, check=True)
        report = json.load(open(f.name))
    runs = {b["run_name"]: b["real_time"] for b in report["benchmarks"]
            if b.get("aggregate_name") == "median"}
    for what in ("Price", "Yield", "Risk"):
        single = runs[f"engine C OrvSecurity{what} x 10000 rows"]
        batch = runs[f"engine C OrvSecurity{what}s 10000 rows"]
        r = batch / single
        row(f"OrvSecurity{what}s per row / OrvSecurity{what} ({single * 1e3 / 10000:.0f} ns a row)",
            f"{r:.3f}", "x", "<= 1.1", r <= 1.1)


def quantlib(n):
    import QuantLib as ql

    print(f"\nQuantLib-Python {ql.__version__}: yields of {n:,} regular bonds, one FixedRateBond "
          "at a time, beside orvane.yields on the same bonds:", flush=True)
    s, y, p, regular = make_securities.securities(4 * n, seed=2)
    _, _, st = orvane.prices(s, y)
    pick = np.flatnonzero(regular & (st == 0))[:n]
    s, p = s[pick], p[pick]
    counters = {0: ql.Thirty360(ql.Thirty360.USA), 1: ql.ActualActual(ql.ActualActual.ISMA),
                2: ql.Actual360(), 3: ql.Actual365Fixed(), 4: ql.Thirty360(ql.Thirty360.European)}

    def qldate(d):
        return ql.Date(int(d % 100), int(d // 100 % 100), int(d // 10000))

    def quantlib_yields():
        out = np.empty(len(s))
        for k, (sec, price) in enumerate(zip(s.tolist(), p.tolist())):
            settle, maturity, _, _, _, freq, basis, rate, redemption = sec
            dc = counters[basis]
            d = qldate(settle)
            ql.Settings.instance().evaluationDate = d
            schedule = ql.Schedule(d - ql.Period(1, ql.Years), qldate(maturity),
                                   ql.Period(freq_of[freq]), ql.NullCalendar(), ql.Unadjusted,
                                   ql.Unadjusted, ql.DateGeneration.Backward, False)
            bond = ql.FixedRateBond(0, 100.0, schedule, [rate / 100], dc, ql.Unadjusted, redemption)
            out[k] = 100 * ql.BondFunctions.bondYield(bond, price, dc, ql.Compounded,
                                                      freq_of[freq], d)
        return out

    freq_of = {1: ql.Annual, 2: ql.Semiannual, 4: ql.Quarterly, 12: ql.Monthly}
    t = time.perf_counter()
    ql_yields = quantlib_yields()
    t_ql = time.perf_counter() - t
    ours_all = best(lambda: timed(lambda: orvane.yields(s, p)))
    ours_one = best(lambda: timed(lambda: orvane.yields(s, p, threads=1)))
    got, _ = orvane.yields(s, p)
    # where the conventions are the same: Actual/Actual, coupon days before
    # the 28th (a month end stays one here, not there), more than a year to
    # go (the final period is discounted at simple interest here, compounded
    # there)
    days = (make_securities_days(s["maturity"]) - make_securities_days(s["settlement"]))
    same = (s["basis"] == 1) & (s["maturity"] % 100 < 28) & (days > 400)
    diff = np.abs(got - ql_yields)[same]
    print(f"  QuantLib {t_ql:.2f} s ({t_ql / n * 1e6:.0f} us a bond), orvane all cores "
          f"{ours_all * 1e3:.2f} ms, one thread {ours_one * 1e3:.1f} ms; the {len(diff)} bonds "
          f"on the same conventions agree to {np.median(diff):.1e} % (median), "
          f"{diff.max():.1e} at most")
    row(f"QuantLib-Python / orvane.yields, {n:,} regular bonds, all cores",
        f"{t_ql / ours_all:.0f}", "x", ">= 1000", t_ql / ours_all >= 1000)
    row(f"QuantLib-Python / orvane.yields, {n:,} regular bonds, one thread",
        f"{t_ql / ours_one:.0f}", "x", "(for reference)", True)


def make_securities_days(dates):
    """YYYYMMDD numbers as days."""
    y, m, d = dates // 10000, dates // 100 % 100, dates % 100
    return (np.array([f"{a:04d}-{b:02d}-{c:02d}" for a, b, c in zip(y, m, d)], "datetime64[D]")
            .astype(np.int64))


def make_file(path, n):
    with open(path, "w", newline="") as out:
        make_securities.write(out, n, seed=1, given="mix", jobs=os.cpu_count())


class TreeMemory:
    """The resident memory of a process and all its children, sampled: the
    largest total seen (RSS, and PSS, which counts shared pages once)."""

    def __init__(self, pid):
        self.root = psutil.Process(pid)
        self.rss = self.pss = 0
        self.done = False
        self.thread = threading.Thread(target=self._watch, daemon=True)
        self.thread.start()

    def _watch(self):
        while not self.done:
            rss = pss = 0
            try:
                procs = [self.root] + self.root.children(recursive=True)
            except psutil.Error:
                break
            for proc in procs:
                try:
                    m = proc.memory_full_info()
                    rss += m.rss
                    pss += getattr(m, "pss", m.rss)
                except psutil.Error:
                    pass
            self.rss, self.pss = max(self.rss, rss), max(self.pss, pss)
            time.sleep(0.1)

    def stop(self):
        self.done = True
        self.thread.join()


def price_file(src, out, *args):
    env = dict(os.environ, PYTHONPATH=str(HERE.parent / "python"))
    t = time.perf_counter()
    p = subprocess.Popen([sys.executable, "-m", "orvane", "price", str(src), "-o", str(out), *args],
                         stderr=subprocess.PIPE, env=env)
    memory = TreeMemory(p.pid)
    err = p.communicate()[1].decode()
    memory.stop()
    seconds = time.perf_counter() - t
    if p.returncode != 0:
        raise SystemExit(f"orvane price {' '.join(args)} failed:\n{err}")
    return seconds, memory, err


def digest(path):
    h = hashlib.sha256()
    with open(path, "rb") as f:
        while chunk := f.read(1 << 24):
            h.update(chunk)
    return h.hexdigest()


def command_line(work, n):
    print(f"\nThe command line on {n:,} rows (read, price, risk, write), every core:", flush=True)
    src = work / "small.csv"
    make_file(src, n)
    seconds, memory, err = price_file(src, work / "small.out.csv")
    written = (work / "small.out.csv").stat().st_size
    print(f"  {src.stat().st_size / 1e6:.0f} MB in, {written / 1e6:.0f} MB out; "
          + "; ".join(err.splitlines()[:3]))
    row(f"command line, {n:,} rows end to end", f"{seconds:.2f}", "s", "< 5", seconds < 5)
    for p in (src, work / "small.out.csv"):
        p.unlink()


def large(work, n):
    print(f"\nThe command line and Dask on {n:,} rows:", flush=True)
    src = work / "large.csv"
    t = timed(lambda: make_file(src, n))
    print(f"  generated {src.stat().st_size / 1e9:.2f} GB in {t:.0f} s", flush=True)
    seconds, memory, _ = price_file(src, work / "large.out.csv")
    print(f"  every core: {seconds:.1f} s, {n / seconds:,.0f} rows a second; memory of all its "
          f"processes at most {memory.rss / 2**20:,.0f} MiB resident "
          f"({memory.pss / 2**20:,.0f} MiB proportional)", flush=True)
    row(f"command line, {n:,} rows: memory of all its processes (PSS)",
        f"{memory.pss / 2**20:,.0f}", "MiB", "< 1024", memory.pss < 2**30)
    row(f"command line, {n:,} rows: the same, resident (RSS, shared pages counted in each)",
        f"{memory.rss / 2**20:,.0f}", "MiB", "(for reference)", True)
    want = digest(work / "large.out.csv")
    (work / "large.out.csv").unlink()
    times = {}
    for workers in (1, 4):
        out = work / f"dask{workers}.csv"
        times[workers], _, _ = price_file(src, out, "--local-cluster", str(workers))
        same = digest(out) == want
        out.unlink()
        print(f"  Dask LocalCluster of {workers}: {times[workers]:.1f} s, output "
              f"{'the same bytes as one process' if same else 'DIFFERENT from one process'}",
              flush=True)
        if not same:
            row(f"Dask {workers} workers: the same output", "no", "", "identical", False)
    r = times[1] / times[4]
    row(f"Dask LocalCluster, {n:,} rows: 4 workers / 1 worker", f"{r:.2f}", "x faster", ">= 3",
        r >= 3)
    src.unlink()


def main():
    a = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    a.add_argument("--bench", required=True, help="the orvane_bench program")
    a.add_argument("--quick", action="store_true", help="a tenth of every size")
    args = a.parse_args()
    global QUICK
    QUICK = args.quick
    k = 10 if args.quick else 1
    load = os.getloadavg()
    with open("/proc/cpuinfo") as info:
        cpu = next((line.split(":", 1)[1].strip() for line in info
                    if line.startswith("model name")), "?")
    orvane._library.library()
    print(f"Machine: {os.cpu_count()} cores ({cpu}), load average {load[0]:.1f} {load[1]:.1f} "
          f"{load[2]:.1f} at the start; library {orvane._library.path}")
    work = pathlib.Path(tempfile.mkdtemp(prefix="orvane-bench-"))
    try:
        per_row(args.bench)
        arrays(1_000_000 // k)
        quantlib(10_000 // k)
        command_line(work, 1_000_000 // k)
        large(work, 10_000_000 // k)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    load = os.getloadavg()
    print(f"\nPortfolio figures ({os.cpu_count()} cores, load average {load[0]:.1f} {load[1]:.1f} "
          f"{load[2]:.1f} at the end{', quick: a tenth of every size' if args.quick else ''}):")
    width = max(len(r[0]) for r in ROWS)
    for figure, value, unit, target, met in ROWS:
        print(f"  {figure:<{width}}  {value:>8} {unit:<9} target {target:<15} {met}")
    return 0 if all(r[4] != "MISSED" for r in ROWS) else 1


if __name__ == "__main__":
    sys.exit(main())
