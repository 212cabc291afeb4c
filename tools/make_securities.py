#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Seeded files of mixed securities for the tests and the benchmarks: every
frequency and basis, maturities from a day to thirty years, month ends among
them, regular schedules, odd first periods short and long and odd last
periods in proportions 6 : 2 : 2; yields or prices around the market's.

    tools/make_securities.py ROWS OUT.csv [--seed N] [--given yield|price|mix]
                             [--bad PERCENT] [--trade PERCENT] [-j JOBS]

--bad spoils that share of rows in one term each (a date that is no day, a
frequency or basis not listed, a settlement after maturity, a rate that is no
number, a line with a field too few); --trade gives that share a trade date
and T+1 in place of the settlement. The same seed writes the same file.
"""
import argparse
import pathlib
import sys

import numpy as np

# The prices at the drawn yields come from the engine: the package from the
# source tree unless one is installed.
try:
    import orvane
except ImportError:
    sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "python"))
    try:
        import orvane
    except ImportError:
        orvane = None

BASIS_TEXT = np.array(["30/360", "act/act", "act/360", "act/365", "30e/360",
                       "0", "1", "2", "3", "4"])
BASIS_CODE = np.array([0, 1, 2, 3, 4, 0, 1, 2, 3, 4])
HEADER = ["id", "settlement", "maturity", "issue", "first_coupon", "last_coupon", "frequency",
          "basis", "rate", "redemption", "yield", "price", "trade", "settle_rule"]


def _last_day(month):
    """The last day of each month (datetime64[M]), counted from its first, 0-based."""
    first, next_first = month.astype("datetime64[D]"), (month + 1).astype("datetime64[D]")
    return (next_first - 1 - first).astype(np.int64)


def _add_months(days, months):
    """Dates (days since 1970) moved by whole months, a month end staying one."""
    d = days.astype("datetime64[D]")
    month = d.astype("datetime64[M]")
    day = (d - month).astype(np.int64)
    target = month + months
    last = _last_day(target)
    day = np.where(day == _last_day(month), last, np.minimum(day, last))
    return (target.astype("datetime64[D]") + day).astype(np.int64)


def draw(n, seed=1):
    """The terms of n securities: a dict of numpy arrays, dates as days since 1970 (-1: none)."""
    rng = np.random.default_rng(seed)
    frequency = rng.choice([1, 2, 4, 12], n)
    step = 12 // frequency
    settle = np.datetime64("2000-01-01").astype(np.int64) + rng.integers(0, 30 * 365, n)
    shape = rng.integers(0, 10, n)
    regular, odd_first, odd_last = shape < 6, (shape >= 6) & (shape < 8), shape >= 8
    maturity = settle + rng.integers(1, 30 * 365, n)
    none = np.full(n, -1, np.int64)
    first = np.where(odd_first, settle + rng.integers(1, 1 << 30, n) % (2 * step * 30) + 1, none)
    issue = np.where(odd_first, settle - rng.integers(1, 1 << 30, n) % (2 * step * 30) - 1, none)
    periods = rng.integers(0, 61, n) * step
    after_first = _add_months(np.where(odd_first, first, settle), periods)
    maturity = np.where(odd_first, after_first, maturity)
    last = np.where(odd_last, settle - rng.integers(1, 1 << 30, n) % (step * 30) - 1, none)
    after_last = settle + rng.integers(1, 1 << 30, n) % (2 * step * 30) + 1
    maturity = np.where(odd_last, after_last, maturity)
    basis = rng.integers(0, len(BASIS_TEXT), n)
    return {
        "settlement": settle,
        "maturity": maturity,
        "issue": issue,
        "first_coupon": first,
        "last_coupon": last,
        "frequency": frequency,
        "basis_text": BASIS_TEXT[basis],
        "basis": BASIS_CODE[basis],
        "rate": rng.integers(0, 1201, n) / 100,
        "redemption": np.where(rng.random(n) < 0.8, 100.0, rng.integers(9500, 10501, n) / 100),
        "yield": np.round(rng.uniform(-0.5, 12, n), 4),
        "price": np.round(rng.uniform(60, 140, n), 3),
        "regular": regular,
    }


def packed(days):
    """Days since 1970 as YYYYMMDD numbers, 0 for none."""
    d = np.where(days < 0, 0, days).astype("datetime64[D]")
    y = d.astype("datetime64[Y]").astype(np.int64) + 1970
    m = d.astype("datetime64[M]").astype(np.int64) % 12 + 1
    day = (d - d.astype("datetime64[M]")).astype(np.int64) + 1
    return np.where(days < 0, 0, y * 10000 + m * 100 + day).astype(np.int32)


def _as_securities(t):
    n = len(t["settlement"])
    s = np.zeros(n, orvane.SECURITY)
    for name, field in (("settlement", "settlement"), ("maturity", "maturity"), ("issue", "issue"),
                        ("first_coupon", "firstCoupon"), ("last_coupon", "lastCoupon")):
        s[field] = packed(t[name])
    s["frequency"] = t["frequency"]
    s["basis"] = t["basis"]
    s["rate"] = t["rate"]
    s["redemption"] = t["redemption"]
    return s


def _market_prices(t):
    """The prices at the drawn yields to three decimals, where the engine
    (the orvane package) gives one; else the drawn prices."""
    if orvane is None:
        return t["price"]
    price, _, status = orvane.prices(_as_securities(t), t["yield"])
    return np.where(status == 0, np.round(price, 3), t["price"])


def securities(n, seed=1):
    """n securities as an orvane.SECURITY array, with yields, the prices at
    those yields, and which are regular."""
    t = draw(n, seed)
    t["price"] = _market_prices(t)
    return _as_securities(t), t["yield"], t["price"], t["regular"]


def _iso(days):
    text = np.datetime_as_string(np.where(days < 0, 0, days).astype("datetime64[D]"))
    return np.where(days < 0, "", text)


def _rows(start, m, seed, given, bad, trade):
    """Rows start .. start + m of the file, as text."""
    part = start // CHUNK
    t = draw(m, seed * 1000003 + part)
    t["price"] = _market_prices(t)
    rng = np.random.default_rng(seed * 7919 + part)
    col = {
        "id": np.char.add("S", (np.arange(start, start + m) + 1).astype(str)),
        "settlement": _iso(t["settlement"]),
        "maturity": _iso(t["maturity"]),
        "issue": _iso(t["issue"]),
        "first_coupon": _iso(t["first_coupon"]),
        "last_coupon": _iso(t["last_coupon"]),
        "frequency": t["frequency"].astype(str),
        "basis": t["basis_text"],
        "rate": t["rate"].astype(str),
        "redemption": t["redemption"].astype(str),
        "yield": t["yield"].astype(str),
        "price": np.round(t["price"], 3).astype(str),
    }
    from_price = {"yield": np.zeros(m, bool), "price": np.ones(m, bool),
                  "mix": rng.random(m) < 0.5}[given]
    col["yield"] = np.where(from_price, "", col["yield"])
    col["price"] = np.where(from_price, col["price"], "")
    traded = rng.random(m) < trade
    col["trade"] = np.where(traded, _iso(t["settlement"] - 1), "")
    col["settle_rule"] = np.where(traded, "T+1", "")
    col["settlement"] = np.where(traded, "", col["settlement"])
    rows = [",".join(r) for r in zip(*(col[h].tolist() for h in HEADER))]
    spoiled = np.flatnonzero(rng.random(m) < bad)
    kinds = rng.integers(0, 6, len(spoiled))
    for i, kind in zip(spoiled.tolist(), kinds.tolist()):
        f = rows[i].split(",")
        if kind == 0:
            f[2] = f[2][:5] + "02-30"
        elif kind == 1:
            f[6] = "3"
        elif kind == 2:
            f[7] = "act/366"
        elif kind == 3:
            f[1], f[2] = "2031-01-01", "2030-01-01"
            f[3] = f[4] = f[5] = f[12] = f[13] = ""
        elif kind == 4:
            f[8] = "abc"
        else:
            f = f[:-1]
        rows[i] = ",".join(f)
    return "\n".join(rows) + "\n"


CHUNK = 200_000


def write(out, n, seed=1, given="yield", bad=0.0, trade=0.0, jobs=1):
    """The file of n rows into `out` (text), its parts made on `jobs` processes."""
    out.write(",".join(HEADER) + "\n")
    parts = [(start, min(CHUNK, n - start), seed, given, bad, trade)
             for start in range(0, n, CHUNK)]
    if jobs <= 1 or len(parts) <= 1:
        for p in parts:
            out.write(_rows(*p))
        return
    from concurrent.futures import ProcessPoolExecutor

    with ProcessPoolExecutor(jobs) as pool:
        for text in pool.map(_rows, *zip(*parts)):
            out.write(text)


def main(argv=None):
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("rows", type=int)
    p.add_argument("output")
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--given", choices=("yield", "price", "mix"), default="mix")
    p.add_argument("--bad", type=float, default=0.0, help="percent of rows spoiled")
    p.add_argument("--trade", type=float, default=0.0, help="percent settled by trade date and T+1")
    p.add_argument("-j", "--jobs", type=int, default=1, help="processes making the rows")
    a = p.parse_args(argv)
    with (sys.stdout if a.output == "-" else open(a.output, "w", newline="")) as out:
        write(out, a.rows, a.seed, a.given, a.bad / 100, a.trade / 100, a.jobs)
    return 0


if __name__ == "__main__":
    sys.exit(main())
