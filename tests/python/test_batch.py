# SPDX-License-Identifier: MIT
"""The array functions: every row's figures the single C entry's, bit for
bit, whatever the split over threads; a status per row; nothing for a
refused row; no rows."""
import ctypes

import numpy as np
import pytest

import orvane
from orvane import _library
from conftest import make_securities


def drawn(n, seed):
    """Generated securities, a fifth spoiled in one term, and hostile figures."""
    s, y, p, _ = make_securities.securities(n, seed)
    rng = np.random.default_rng(seed)
    spoil = rng.random(n) < 0.2
    kind = rng.integers(0, 5, n)
    s["frequency"][spoil & (kind == 0)] = 3
    s["basis"][spoil & (kind == 1)] = 9
    s["maturity"][spoil & (kind == 2)] = s["settlement"][spoil & (kind == 2)]
    s["rate"][spoil & (kind == 3)] = np.nan
    s["settlement"][spoil & (kind == 4)] = 20270230
    y = np.where(rng.random(n) < 0.02, rng.choice([np.nan, np.inf, -1e9, 1e300]), y)
    p = np.where(rng.random(n) < 0.02, rng.choice([0.0, -5.0, np.nan, 1e12]), p)
    return s, y, p


def single(entry, s, given, outputs, record=None):
    """Row by row through the single entry: its figures (NaN where refused) and statuses."""
    f = getattr(_library.library(), entry)
    ctx = _library.Context()
    n = len(s)
    status = np.empty(n, np.int32)
    if record is not None:
        out = np.full(n, np.nan, dtype=[(k, "<f8") for k in record.names]).view(record)
    else:
        out = [np.full(n, np.nan) for _ in range(outputs)]
    for i in range(n):
        ptr = ctypes.c_void_p(s.ctypes.data + i * s.itemsize)
        if record is not None:
            places = [ctypes.c_void_p(out.ctypes.data + i * out.itemsize)]
        else:
            places = [ctypes.c_void_p(o.ctypes.data + 8 * i) for o in out]
        status[i] = f(ctypes.byref(ctx), ptr, float(given[i]), *places)
    return out, status


def same_bits(a, b):
    a, b = np.ascontiguousarray(a), np.ascontiguousarray(b)
    return a.dtype == b.dtype and a.tobytes() == b.tobytes()


@pytest.fixture(scope="module")
def rows():
    return drawn(4000, 20260118)


@pytest.mark.parametrize("threads", [1, 3, 16])
def test_prices_are_the_single_entrys(rows, threads):
    s, y, _ = rows
    price, accrued, status = orvane.prices(s, y, threads=threads)
    (want_price, want_accrued), want_status = single("OrvSecurityPrice", s, y, 2)
    assert same_bits(status, want_status)
    assert same_bits(price, want_price) and same_bits(accrued, want_accrued)
    assert 0.5 < (status == 0).mean() < 0.95


@pytest.mark.parametrize("threads", [1, 7])
def test_yields_are_the_single_entrys(rows, threads):
    s, _, p = rows
    got, status = orvane.yields(s, p, threads=threads)
    (want,), want_status = single("OrvSecurityYield", s, p, 1)
    assert same_bits(status, want_status) and same_bits(got, want)
    assert 0.5 < (status == 0).mean() < 0.95


@pytest.mark.parametrize("threads", [1, 5])
def test_risks_are_the_single_entrys(rows, threads):
    s, y, _ = rows
    got, status = orvane.risks(s, y, threads=threads)
    want, want_status = single("OrvSecurityRisk", s, y, 0, record=orvane.RISK)
    assert same_bits(status, want_status) and same_bits(got, want)


def test_many_rows_split_over_threads_change_nothing():
    s, y, _ = drawn(60000, 7)
    one = orvane.prices(s, y, threads=1)
    many = orvane.prices(s, y, threads=12)
    assert all(same_bits(a, b) for a, b in zip(one, many))
    r1, st1 = orvane.risks(s, y, threads=1)
    r2, st2 = orvane.risks(s, y)
    assert same_bits(r1, r2) and same_bits(st1, st2)


def test_a_refused_row_has_no_figures_and_its_own_status():
    s = np.zeros(3, orvane.SECURITY)
    s[0] = (20240210, 20340115, 0, 0, 0, 12, orvane.BASIS["act/act"], 5.25, 100)
    s[1] = (20240210, 20340115, 0, 0, 0, 3, orvane.BASIS["act/act"], 5.25, 100)
    s[2] = (20240210, 20230115, 0, 0, 0, 2, orvane.BASIS["30/360"], 5.25, 100)
    price, accrued, status = orvane.prices(s, [4.8, 4.8, 4.8])
    assert [orvane.STATUS_NAMES[c] for c in status] == ["ok", "bad_argument", "bad_dates"]
    assert np.isfinite(price[0]) and np.isnan(price[1:]).all() and np.isnan(accrued[1:]).all()
    y, status = orvane.yields(s, price[0])
    assert status.tolist() == [0, orvane.STATUS["bad_argument"], orvane.STATUS["bad_dates"]]
    assert y[0] == pytest.approx(4.8, abs=1e-10)


def test_no_rows():
    none = np.zeros(0, orvane.SECURITY)
    for figures in (orvane.prices(none, []), orvane.yields(none, []), orvane.risks(none, [])):
        assert all(len(a) == 0 for a in figures)


def test_a_record_array_with_the_fields_in_another_order():
    s, y, _ = drawn(50, 3)
    other = np.zeros(len(s), [(n, s.dtype.fields[n][0]) for n in reversed(orvane.SECURITY.names)])
    for n in orvane.SECURITY.names:
        other[n] = s[n]
    assert all(same_bits(a, b) for a, b in zip(orvane.prices(other, y), orvane.prices(s, y)))
    with pytest.raises(TypeError):
        orvane.prices(np.zeros(2, [("settlement", "<i4")]), [1, 2])


def test_settlement_dates_on_the_sifma_calendar():
    trades = np.array([20240528, 20241224, 20240705, 18991231, 20240528])
    got, status = orvane.settlement_dates(trades, [1, 1, 2, 1, 0])
    # Christmas and the day after Independence Day's weekend; outside the calendar
    assert got[:3].tolist() == [20240529, 20241226, 20240709]
    assert status.tolist() == [0, 0, 0, orvane.STATUS["bad_dates"], 0]
    assert got[4] == 20240528


def test_a_forked_child_prices_on_threads_of_its_own():
    """multiprocessing's fork after the parent has priced: the child's pool
    of threads is its own, not the parent's that it lacks."""
    import multiprocessing

    s, y, _ = drawn(20000, 5)
    want = orvane.prices(s, y, threads=4)
    with multiprocessing.get_context("fork").Pool(2) as pool:
        got = pool.apply_async(orvane.prices, (s, y, 4)).get(timeout=60)
    assert all(same_bits(a, b) for a, b in zip(got, want))
