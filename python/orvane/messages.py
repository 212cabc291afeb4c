# SPDX-License-Identifier: MIT
"""The words for a refused row: the status's name and a message that says
which of the row's terms the refusal is about. Every message is a true
statement about the row; where several are, the first in the order below."""
import numpy as np

from .batch import STATUS
from .fields import BASIS_HELP, FREQUENCY_HELP

BAD_ROW = "bad_row"  # a line that is no row of the file: not CSV, or the wrong count of fields
NAMES = ("ok", "bad_dates", "bad_price", "no_yield", "bad_letter", "out_of_range",
         "null_argument", "bad_argument", "bad_accrual_date", BAD_ROW)
CODES = {name: code for code, name in enumerate(NAMES)}
assert all(CODES[name] == code for name, code in STATUS.items())

# The engine's refusals where no term is named below.
GENERAL = {
    "bad_dates": "dates that make no coupon schedule",
    "bad_price": "price of 0 or less",
    "no_yield": "no yield for this price",
    "out_of_range": "a figure out of range under these terms",
    "bad_argument": "an odd period of more than 1200 coupon periods",
}


def text(values):
    """Bytes as the message shows them."""
    return [v.decode("utf-8", "replace") if isinstance(v, bytes) else str(v) for v in values]


def engine_refusals(status, message, t, rows):
    """Messages for the rows the engine refused (status set, message None),
    `t` the rows' terms (a Terms), `rows` their indices in it."""
    if len(rows) == 0:
        return
    st = status[rows]
    s, m = t.settlement[rows], t.maturity[rows]
    issue, first, last = t.issue[rows], t.first_coupon[rows], t.last_coupon[rows]
    odd_first = (issue != 0) | (first != 0)
    code = CODES
    checks = [
        # bad_argument
        (code["bad_argument"], ~np.isin(t.frequency[rows], (1, 2, 4, 12)),
         lambda k: [f"frequency {v}: {FREQUENCY_HELP}" for v in text(t.frequency_text[rows[k]])]),
        (code["bad_argument"], (t.basis[rows] < 0) | (t.basis[rows] > 4),
         lambda k: [f"basis {v}: {BASIS_HELP}" for v in text(t.basis_text[rows[k]])]),
        # bad_dates
        (code["bad_dates"], m < s, "maturity before settlement"),
        (code["bad_dates"], m == s, "maturity on the settlement date"),
        (code["bad_dates"], odd_first & ((issue == 0) | (first == 0)),
         "an odd first period needs both issue and first_coupon"),
        (code["bad_dates"], odd_first & (last != 0),
         "an odd first period and an odd last one at once"),
        (code["bad_dates"], odd_first & (issue >= s), "issue not before settlement"),
        (code["bad_dates"], odd_first & (first <= s), "first_coupon not after settlement"),
        (code["bad_dates"], odd_first & (first > m), "first_coupon after maturity"),
        (code["bad_dates"], odd_first, "first_coupon not on the maturity's coupon dates"),
        (code["bad_dates"], (last != 0) & (last >= s), "last_coupon not before settlement"),
        # out_of_range
        (code["out_of_range"], ~np.isfinite(t.rate[rows]), "rate not finite"),
        (code["out_of_range"], t.rate[rows] < 0, "rate below 0"),
        (code["out_of_range"], ~np.isfinite(t.redemption[rows]), "redemption not finite"),
        (code["out_of_range"], ~(t.redemption[rows] > 0), "redemption of 0 or less"),
        (code["out_of_range"], t.from_yield[rows] & ~np.isfinite(t.yield_[rows]),
         "yield not finite"),
        (code["out_of_range"],
         t.from_yield[rows] & (t.yield_[rows] <= -100.0 * t.frequency[rows]),
         "yield of -100 % a period or less"),
        (code["out_of_range"], t.from_price[rows] & ~np.isfinite(t.price[rows]),
         "price not finite"),
    ]
    out = message[rows]
    left = np.ones(len(rows), bool)
    for c, mask, words in checks:
        k = np.flatnonzero(left & (st == c) & mask)
        if len(k):
            out[k] = words(k) if callable(words) else words
            left[k] = False
    for name, words in GENERAL.items():
        k = np.flatnonzero(left & (st == code[name]))
        out[k] = words
        left[k] = False
    k = np.flatnonzero(left)
    out[k] = [NAMES[c] if c < len(NAMES) else f"status {c}" for c in st[k]]
    message[rows] = out


def not_a_date(column, values):
    return [f"not a date: {v} ({column})" for v in text(values)]
