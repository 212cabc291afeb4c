# SPDX-License-Identifier: MIT
"""One security per row, column by column: the terms read from the row's
fields, the figures worked by the engine over whole arrays, and a status and
message per row.

A column is a numpy array: text as bytes (dtype 'S'), or for a frame's typed
columns numbers, whole numbers, or datetime64 for dates. An absent column is
None.
"""
import numpy as np

from . import batch, columns, fields, messages
from .messages import CODES

_NO_DATE = 0


class Terms:
    """The rows' terms as the engine takes them, and how each row is worked."""

    def __init__(self, n):
        self.n = n
        z = np.zeros(n, np.int32)
        self.settlement, self.maturity = z.copy(), z.copy()
        self.issue, self.first_coupon, self.last_coupon = z.copy(), z.copy(), z.copy()
        self.frequency, self.basis = z.copy(), z.copy()
        self.rate = np.full(n, np.nan)
        self.redemption = np.full(n, 100.0)
        self.yield_ = np.full(n, np.nan)
        self.price = np.full(n, np.nan)
        self.from_yield = np.zeros(n, bool)
        self.from_price = np.zeros(n, bool)
        self.frequency_text = np.zeros(n, "S1")
        self.basis_text = np.zeros(n, "S1")
        self.status = np.zeros(n, np.int32)
        self.message = np.full(n, None, dtype=object)

    def refuse(self, mask, status, words):
        """Rows still fine that `mask` marks get `status` and `words` (one
        message, or a callable giving the messages of those rows)."""
        k = np.flatnonzero(mask & (self.status == 0))
        if len(k):
            self.status[k] = CODES[status]
            self.message[k] = words(k) if callable(words) else words
        return k

    def securities(self):
        s = np.zeros(self.n, batch.SECURITY)
        s["settlement"] = self.settlement
        s["maturity"] = self.maturity
        s["issue"] = self.issue
        s["firstCoupon"] = self.first_coupon
        s["lastCoupon"] = self.last_coupon
        s["frequency"] = self.frequency
        s["basis"] = self.basis
        s["rate"] = self.rate
        s["redemption"] = self.redemption
        return s


def _kind(a):
    return None if a is None else np.asarray(a).dtype.kind


def _dates(t, name, column, required):
    kind = _kind(column)
    if kind is None:
        dates, bad = np.zeros(t.n, np.int32), np.zeros(t.n, bool)
    elif kind == "M":
        dates, bad = fields.datetimes(column)
    elif kind in "iu":
        dates, bad = np.asarray(column).astype(np.int32), np.zeros(t.n, bool)
    elif kind == "f":  # YYYYMMDD numbers, NaN for none
        v = np.asarray(column)
        none = np.isnan(v)
        bad = ~none & ((v != np.floor(v)) | (np.abs(v) >= 2**31))
        dates = np.where(none | bad, 0, v).astype(np.int32)
        t.refuse(bad, "bad_dates", lambda k: messages.not_a_date(name, v[k]))
    else:
        column = fields.as_text(column)
        dates, bad = fields.iso_dates(column)
        t.refuse(bad, "bad_dates", lambda k: messages.not_a_date(name, column[k]))
    if required:
        t.refuse(dates == _NO_DATE, "bad_dates", f"no {name}")
    return dates


def _numbers(t, name, column):
    """(values, empty)."""
    kind = _kind(column)
    if kind is None:
        return np.full(t.n, np.nan), np.ones(t.n, bool)
    if kind in "fiub":
        v = np.asarray(column, dtype=np.float64)
        return v, np.isnan(v)
    column = fields.as_text(column)
    v, empty, bad = fields.numbers(column)
    t.refuse(bad, "bad_argument",
             lambda k: [f"{name} not a number: {w}" for w in messages.text(column[k])])
    return v, empty


def _codes(t, name, column, reader):
    kind = _kind(column)
    if kind is None:
        t.refuse(np.ones(t.n, bool), "bad_argument", f"no {name}")
        return np.zeros(t.n, np.int32), np.zeros(t.n, "S1")
    text = fields.as_text(column)
    if kind in "iu":
        return np.asarray(column).astype(np.int32), text
    got, bad = reader(text)
    empty = text == b""
    t.refuse(empty, "bad_argument", f"no {name}")
    t.refuse(bad, "bad_argument", lambda k: [
        f"{name} {w}: " + (fields.FREQUENCY_HELP if name == "frequency" else fields.BASIS_HELP)
        for w in messages.text(text[k])])
    return got, text


def _settlement(t, get):
    given = get("settlement")
    trade, rule = get("trade"), get("settle_rule")
    s = _dates(t, "settlement", given, required=False)
    if trade is None or rule is None:
        t.refuse(s == _NO_DATE, "bad_dates", "no settlement")
        return s
    traded = _dates(t, "trade", trade, required=False)
    rule_text = fields.as_text(rule)
    days, bad_rule = fields.settle_rules(rule_text)
    wanted = (traded != _NO_DATE) | (rule_text != b"")
    t.refuse(wanted & bad_rule & (rule_text != b""), "bad_argument", lambda k: [
        f"settle_rule {w}: use T+0, T+1, T+2 ... or cash" for w in messages.text(rule_text[k])])
    t.refuse(wanted & (rule_text == b""), "bad_argument", "trade without settle_rule")
    t.refuse(wanted & (traded == _NO_DATE), "bad_dates", "settle_rule without trade")
    work = np.flatnonzero(wanted & (t.status == 0))
    if len(work):
        settled, codes = batch.settlement_dates(traded[work], days[work])
        refused = np.zeros(t.n, bool)
        refused[work[codes != 0]] = True
        t.refuse(refused, "bad_dates", lambda k: [
            f"trade {w}: the SIFMA calendar runs from 1900 to 2199"
            for w in fields.iso_text(traded[k])])
        fine = work[codes == 0]
        settled = settled[codes == 0]
        differs = np.zeros(t.n, bool)
        both = (s[fine] != _NO_DATE) & (s[fine] != settled)
        differs[fine[both]] = True
        shown = dict(zip(fine.tolist(), settled.tolist()))
        t.refuse(differs, "bad_dates", lambda k: [
            f"settlement {a} is not trade {b} {r} ({c})" for a, b, r, c in zip(
                fields.iso_text(s[k]), fields.iso_text(traded[k]),
                messages.text(rule_text[k]), fields.iso_text([shown[i] for i in k]))])
        s = s.copy()
        s[fine] = settled
    t.refuse(s == _NO_DATE, "bad_dates", "no settlement (nor trade with settle_rule)")
    return s


def read_terms(get, n):
    """The rows' terms from get(column name) -> column or None."""
    t = Terms(n)
    t.settlement = _settlement(t, get)
    t.maturity = _dates(t, "maturity", get("maturity"), required=True)
    for name in ("issue", "first_coupon", "last_coupon"):
        setattr(t, name, _dates(t, name, get(name), required=False))
    t.frequency, t.frequency_text = _codes(t, "frequency", get("frequency"), fields.frequencies)
    t.basis, t.basis_text = _codes(t, "basis", get("basis"), fields.bases)
    t.rate, empty = _numbers(t, "rate", get("rate"))
    t.refuse(empty, "bad_argument", "no rate")
    redemption, empty = _numbers(t, "redemption", get("redemption"))
    t.redemption = np.where(empty, 100.0, redemption)
    t.yield_, no_yield = _numbers(t, "yield", get("yield"))
    t.price, no_price = _numbers(t, "price", get("price"))
    t.refuse(~no_yield & ~no_price, "bad_argument", "both yield and price: leave one empty")
    t.refuse(no_yield & no_price, "bad_argument", "no yield or price")
    t.from_yield = ~no_yield & no_price
    t.from_price = no_yield & ~no_price
    return t


class Figures:
    """What pricing gives each row (columns.FIGURES): NaN where it gives nothing."""

    def __init__(self, n):
        for name in columns.FIGURES:
            setattr(self, name, np.full(n, np.nan))
        # 1 where the price was worked out (from the yield), 2 where the yield was
        self.solved = np.zeros(n, np.int8)


def work(t, threads=None):
    """The figures of the rows not yet refused; the engine's refusals into
    t.status and t.message."""
    out = Figures(t.n)
    fine = t.status == 0
    sec = t.securities()
    for from_yield, rows in ((True, np.flatnonzero(fine & t.from_yield)),
                             (False, np.flatnonzero(fine & t.from_price))):
        if len(rows) == 0:
            continue
        s = sec[rows]
        if from_yield:
            y = t.yield_[rows]
            price, accrued, st = batch.prices(s, y, threads)
        else:
            price = t.price[rows]
            y, st = batch.yields(s, price, threads)
            _, accrued, st2 = batch.prices(s, np.where(st == 0, y, 0.0), threads)
            st = np.where(st == 0, st2, st)
        risk, st3 = batch.risks(s, np.where(st == 0, y, 0.0), threads)
        st = np.where(st == 0, st3, st)
        ok = st == 0
        good = rows[ok]
        out.price[good] = price[ok]
        out.accrued[good] = accrued[ok]
        getattr(out, "yield")[good] = y[ok]
        out.duration[good] = risk["macaulay"][ok]
        out.modified_duration[good] = risk["modified"][ok]
        out.convexity[good] = risk["convexity"][ok]
        out.dv01[good] = risk["dv01"][ok]
        out.solved[good] = 1 if from_yield else 2
        bad = rows[~ok]
        t.status[bad] = st[~ok]
        messages.engine_refusals(t.status, t.message, t, bad)
    t.message[t.status == 0] = ""
    return out


def status_names(status):
    return np.array(messages.NAMES, dtype=object)[status]
