# SPDX-License-Identifier: MIT
"""The coupon-security entries over numpy arrays.

A security is a record of the dtype SECURITY, which mirrors OrvSecurity of
orvane/engine.h field by field (dates YYYYMMDD, frequency 1, 2, 4 or 12,
basis one of the BASIS codes, rate in percent, redemption per 100). Each
function hands whole arrays to the engine's entries over arrays, split into
one piece per thread (the foreign calls release the interpreter's lock), and
gives back its figures with an int32 status per row: 0 for a row worked, else
the engine's refusal (STATUS_NAMES), with that row's figures NaN.
"""
import ctypes
import os
import threading
from concurrent.futures import ThreadPoolExecutor

import numpy as np

from . import _library

SECURITY = np.dtype(
    [
        ("settlement", "<i4"),
        ("maturity", "<i4"),
        ("issue", "<i4"),
        ("firstCoupon", "<i4"),
        ("lastCoupon", "<i4"),
        ("frequency", "<i4"),
        ("basis", "<i4"),
        ("rate", "<f8"),
        ("redemption", "<f8"),
    ],
    align=True,
)

# OrvRisk: per 100 of face from the security entries.
RISK = np.dtype(
    [
        ("fullPrice", "<f8"),
        ("macaulay", "<f8"),
        ("modified", "<f8"),
        ("convexity", "<f8"),
        ("dv01", "<f8"),
    ],
    align=True,
)

# The engine's statuses (ORV_OK ... ORV_BAD_ACCRUAL_DATE), by code.
STATUS_NAMES = (
    "ok",
    "bad_dates",
    "bad_price",
    "no_yield",
    "bad_letter",
    "out_of_range",
    "null_argument",
    "bad_argument",
    "bad_accrual_date",
)
STATUS = {name: code for code, name in enumerate(STATUS_NAMES)}

# ORV_BASIS_*: the spreadsheet basis codes.
BASIS = {"30/360": 0, "act/act": 1, "act/360": 2, "act/365": 3, "30e/360": 4}
FREQUENCIES = (1, 2, 4, 12)

CALENDAR_SIFMA_US = 1

# Rows below this go to one thread: a thread costs more than they do.
_MIN_ROWS_PER_THREAD = 512
# The entries count rows in an int32.
_MAX_ROWS_PER_CALL = 1 << 24


def default_threads():
    try:
        return len(os.sched_getaffinity(0))
    except AttributeError:
        return os.cpu_count() or 1


_pools = {}
_pools_lock = threading.Lock()


def _forget_pools():
    # A forked child has none of its parent's threads: its pools start afresh.
    global _pools_lock
    _pools.clear()
    _pools_lock = threading.Lock()


os.register_at_fork(after_in_child=_forget_pools)


def _pool(threads):
    with _pools_lock:
        pool = _pools.get(threads)
        if pool is None:
            pool = _pools[threads] = ThreadPoolExecutor(threads, thread_name_prefix="orvane")
        return pool


def _pieces(n, threads):
    threads = max(1, min(threads, -(-n // _MIN_ROWS_PER_THREAD)))
    size = min(-(-n // threads) if n else 0, _MAX_ROWS_PER_CALL)
    return [(start, min(start + size, n)) for start in range(0, n, size)] if n else []


def _run(call, n, threads):
    """call(start, stop, ctx) for each piece of the rows, on `threads` threads."""
    threads = default_threads() if threads is None else int(threads)
    if threads < 1:
        raise ValueError(f"threads {threads}: use 1 or more")
    pieces = _pieces(n, threads)
    if len(pieces) <= 1:
        for start, stop in pieces:
            call(start, stop, _library.Context())
        return
    futures = [_pool(threads).submit(call, a, b, _library.Context()) for a, b in pieces]
    for f in futures:
        f.result()


def _at(array, start):
    return ctypes.c_void_p(array.ctypes.data + start * array.itemsize)


def as_securities(securities):
    """A contiguous SECURITY array from a record array with those fields."""
    s = np.asarray(securities)
    if s.dtype != SECURITY:
        if s.dtype.names is None or set(s.dtype.names) != set(SECURITY.names):
            raise TypeError(f"securities: a record array with the fields {SECURITY.names}")
        out = np.empty(s.shape, SECURITY)
        for name in SECURITY.names:
            out[name] = s[name]
        s = out
    if s.ndim != 1:
        raise ValueError("securities: one dimension")
    return np.ascontiguousarray(s)


def _given(values, n, what):
    """One figure a row (or one for every row) as a contiguous float64 array."""
    v = np.asarray(values, dtype=np.float64)
    if v.ndim > 1 or (v.ndim == 1 and len(v) != n):
        raise ValueError(f"{what}: {v.shape[0] if v.ndim else 1} values for {n} securities")
    return np.ascontiguousarray(np.broadcast_to(v, (n,)))


def _checked(code, entry):
    if code != 0:  # the arrays were checked here: a refusal of the call itself is a fault
        name = STATUS_NAMES[code] if 0 <= code < len(STATUS_NAMES) else code
        raise RuntimeError(f"{entry}: status {name}")


def _over_rows(entry, securities, given, what, outputs, threads):
    """The entry over arrays `entry` on the rows, its figures into `outputs`
    (prefilled with NaN): the statuses."""
    s = as_securities(securities)
    n = len(s)
    given = _given(given, n, what)
    outputs = [np.full(n, np.nan, dtype=dtype) for dtype in outputs]
    status = np.empty(n, np.int32)
    f = getattr(_library.library(), entry)

    def call(a, b, ctx):
        places = [_at(o, a) for o in outputs]
        _checked(f(ctypes.byref(ctx), _at(s, a), _at(given, a), b - a, *places, _at(status, a)),
                 entry)

    _run(call, n, threads)
    return (*outputs, status)


def prices(securities, yields, threads=None):
    """Clean price and accrued interest per 100 at the yields (percent):
    (price, accrued, status)."""
    return _over_rows("OrvSecurityPrices", securities, yields, "yields",
                      (np.float64, np.float64), threads)


def yields(securities, prices, threads=None):
    """The yield in percent from clean prices per 100: (yield, status)."""
    return _over_rows("OrvSecurityYields", securities, prices, "prices", (np.float64,), threads)


def risks(securities, yields, threads=None):
    """Full price, Macaulay and modified duration, convexity and DV01 per
    100 at the yields (percent): (RISK records, status)."""
    risk, status = _over_rows("OrvSecurityRisks", securities, yields, "yields",
                              ([(name, "<f8") for name in RISK.names],), threads)
    return risk.view(RISK), status


def settlement_dates(trades, business_days):
    """The settlement `business_days` open days after each trade date
    (YYYYMMDD) on the SIFMA calendar: (settlement, status). Each distinct
    pair is asked of the engine once."""
    t = np.asarray(trades, dtype=np.int64)
    d = np.broadcast_to(np.asarray(business_days, dtype=np.int64), t.shape)
    n = t.size
    settlement = np.zeros(n, np.int32)
    status = np.empty(n, np.int32)
    if n == 0:
        return settlement, status
    pairs, where = np.unique(np.stack([t.ravel(), d.ravel()], axis=1), axis=0,
                             return_inverse=True)
    entry = _library.library().OrvSettlementDate
    ctx = _library.Context()
    out = ctypes.c_int32()
    got = np.zeros(len(pairs), np.int32)
    codes = np.empty(len(pairs), np.int32)
    for k, (trade, days) in enumerate(pairs.tolist()):
        if not (-(2**31) <= trade < 2**31 and 0 <= days < 2**31):
            codes[k] = STATUS["bad_argument"] if days < 0 else STATUS["bad_dates"]
            continue
        codes[k] = entry(ctypes.byref(ctx), trade, days, CALENDAR_SIFMA_US, None, 0,
                         ctypes.byref(out))
        if codes[k] == 0:
            got[k] = out.value
    where = where.ravel()
    return got[where].reshape(t.shape), codes[where].reshape(t.shape)
