# SPDX-License-Identifier: MIT
"""A security file's fields read into the engine's numbers, column by column.

Text comes as numpy bytes arrays (dtype 'S'), an empty field as b"". Each
reader gives its values and a mask of the fields that could not be read;
the caller turns those into the row's status and message.
"""
import numpy as np

from .batch import BASIS, FREQUENCIES

_DIGITS = np.array([0, 1, 2, 3, 5, 6, 8, 9])
_MONTH_DAYS = np.array([0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31])

# The basis by its code or name, as a file may write it; case does not matter.
BASIS_TEXT = {
    **{str(code).encode(): code for code in BASIS.values()},
    **{name.encode(): code for name, code in BASIS.items()},
    b"30/360 us": 0,
    b"actual/actual": 1,
    b"actual/360": 2,
    b"actual/365": 3,
}
BASIS_HELP = "use " + ", ".join(list(BASIS)[:-1]) + " or " + list(BASIS)[-1]
FREQUENCY_HELP = "use " + ", ".join(map(str, FREQUENCIES[:-1])) + f" or {FREQUENCIES[-1]}"


def as_text(values):
    """Any column as a bytes array: strings as UTF-8, a missing value
    (None, NaN) as empty."""
    a = np.asarray(values)
    if a.dtype.kind == "S":
        return a
    if a.dtype.kind == "U":
        try:
            return a.astype(np.bytes_)
        except UnicodeEncodeError:
            return np.array([v.encode() for v in a.tolist()], dtype=np.bytes_)
    out = []
    for v in a.tolist():
        if v is None or (isinstance(v, float) and v != v):
            out.append(b"")
        elif isinstance(v, bytes):
            out.append(v)
        else:
            out.append(str(v).encode())
    return np.array(out, dtype=np.bytes_) if out else np.zeros(0, "S1")


def _matrix(text, width):
    """The bytes of each field in `width` columns, zero beyond its end."""
    if text.dtype.itemsize < width:
        text = text.astype(f"S{width}")
    return text.view(np.uint8).reshape(len(text), text.dtype.itemsize)


def _strip_retry(text, bad, reader):
    """Fields that failed read again without spaces around them: rare."""
    if not bad.any():
        return None
    idx = np.flatnonzero(bad)
    stripped = np.array([v.strip() for v in text[idx].tolist()], dtype=np.bytes_)
    if (stripped == text[idx]).all():
        return None
    return idx, reader(stripped)


def is_leap(y):
    return (y % 4 == 0) & ((y % 100 != 0) | (y % 400 == 0))


def iso_dates(text):
    """ISO dates (2026-12-28) as YYYYMMDD numbers with four-digit years,
    0 for an empty field: (dates int32, bad)."""
    n = len(text)
    if n == 0:
        return np.zeros(0, np.int32), np.zeros(0, bool)
    b = _matrix(text, 11)
    empty = b[:, 0] == 0
    shape = (b[:, 9] != 0) & (b[:, 10] == 0) & (b[:, 4] == 45) & (b[:, 7] == 45)
    d = b[:, _DIGITS].astype(np.int32) - 48
    shape &= ((d >= 0) & (d <= 9)).all(axis=1)
    year = d[:, 0] * 1000 + d[:, 1] * 100 + d[:, 2] * 10 + d[:, 3]
    month = d[:, 4] * 10 + d[:, 5]
    day = d[:, 6] * 10 + d[:, 7]
    ok = shape & (year >= 1000) & (month >= 1) & (month <= 12)
    last = _MONTH_DAYS[np.where(ok, month, 0)] + ((month == 2) & is_leap(year))
    ok &= (day >= 1) & (day <= last)
    dates = np.where(ok, year * 10000 + month * 100 + day, 0).astype(np.int32)
    bad = ~empty & ~ok
    retry = _strip_retry(text, bad, iso_dates)
    if retry is not None:
        idx, (again, still) = retry
        dates[idx] = again
        bad[idx] = still
    return dates, bad


def datetimes(values):
    """numpy datetime64 values as YYYYMMDD numbers, NaT as 0."""
    v = np.asarray(values).astype("datetime64[D]")
    nat = np.isnat(v)
    y = v.astype("datetime64[Y]").astype(np.int64) + 1970
    m = v.astype("datetime64[M]").astype(np.int64) % 12 + 1
    d = (v - v.astype("datetime64[M]")).astype(np.int64) + 1
    out = np.where(nat, 0, y * 10000 + m * 100 + d)
    bad = ~nat & ((y < 1000) | (y > 9999))
    return np.where(bad, 0, out).astype(np.int32), bad


def numbers(text):
    """Numbers, NaN for an empty field: (values float64, empty, bad)."""
    n = len(text)
    empty = text == b""
    try:
        values = np.where(empty, b"nan", text).astype(np.float64)
        return values, empty, np.zeros(n, bool)
    except ValueError:
        pass
    values = np.full(n, np.nan)
    bad = np.zeros(n, bool)
    for i, v in enumerate(text.tolist()):
        if v == b"":
            continue
        try:
            values[i] = float(v)
        except ValueError:
            bad[i] = True
    return values, empty, bad


def _by_distinct(text, read):
    """read(one distinct field) -> value or None, over few distinct fields."""
    distinct, where = np.unique(text, return_inverse=True)
    values = [read(v) for v in distinct.tolist()]
    got = np.array([v if v is not None else -1 for v in values], dtype=np.int64)
    bad = np.array([v is None for v in values], dtype=bool)
    return got[where], bad[where]


def _whole_number(v):
    """A whole number as written ("2", "2.0"), None for any other text."""
    try:
        f = float(v)
    except ValueError:
        return None
    return int(f) if f.is_integer() and abs(f) < 2**31 else None


def frequencies(text):
    """Coupons a year as written (any whole number; the engine takes 1, 2, 4
    or 12): (frequency int32, bad). An empty field is bad."""
    got, bad = _by_distinct(text, _whole_number)
    return got.astype(np.int32), bad


def bases(text):
    """Day-count bases by code or name: (basis int32, bad)."""

    def read(v):
        code = BASIS_TEXT.get(v.strip().lower())
        return code if code is not None else _whole_number(v)

    got, bad = _by_distinct(text, read)
    return got.astype(np.int32), bad


def settle_rules(text):
    """Open days from trade to settlement: "T+1" and the like, "cash" for
    T+0: (days int32, bad)."""

    def read(v):
        v = v.strip().lower()
        if v == b"cash":
            return 0
        if v[:2] == b"t+" and v[2:].isdigit() and len(v) <= 5:
            return int(v[2:])
        return None

    got, bad = _by_distinct(text, read)
    return got.astype(np.int32), bad


def iso_text(dates):
    """YYYYMMDD numbers back as ISO text, for the messages."""
    return [f"{d // 10000:04d}-{d // 100 % 100:02d}-{d % 100:02d}" for d in dates]
