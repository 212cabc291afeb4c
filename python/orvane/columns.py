# SPDX-License-Identifier: MIT
"""The columns of a security file.

The batch price file and the security master's CSV share them, so that a
file can go both ways: the master's reader imports this module.
"""

ID = "id"
# A security's terms, as OrvSecurity holds them; dates ISO (2026-12-28),
# empty for an absent odd-period date.
TERMS = (
    "settlement",
    "maturity",
    "issue",
    "first_coupon",
    "last_coupon",
    "frequency",
    "basis",
    "rate",
    "redemption",
)
ODD_DATES = ("issue", "first_coupon", "last_coupon")
# The figure a row is worked from: one of the two, the other empty.
GIVEN = ("yield", "price")
# A settlement by trade date and convention on the SIFMA calendar, in place
# of (or beside) the settlement date.
SETTLING = ("trade", "settle_rule")
# The security master's own columns, carried through untouched.
PASSED = ("description", "issuer", "mode", "calls", "notes")

INPUT = (ID,) + TERMS + GIVEN + SETTLING + PASSED

# What pricing adds, in this order; a column of these already in the input
# is worked afresh. `duration` is Macaulay's, as the calculator shows it.
FIGURES = (
    "price",
    "accrued",
    "yield",
    "duration",
    "modified_duration",
    "convexity",
    "dv01",
)
RESULTS = FIGURES + ("status", "message")

KNOWN = tuple(dict.fromkeys(INPUT + RESULTS))

# Without these a file cannot be worked: (column, or the columns that stand for it).
REQUIRED = (
    ("maturity",),
    ("frequency",),
    ("basis",),
    ("rate",),
)
# The settlement: the date itself, or a trade date and its convention.
SETTLEMENT_CHOICES = (("settlement",), ("trade", "settle_rule"))


def check_header(names):
    """The problems of a header, as sentences (empty when it can be worked):
    an unknown or repeated name, a missing column."""
    problems = []
    seen = set()
    for name in names:
        if name not in KNOWN:
            problems.append(f'unknown column "{name}" (known: {", ".join(INPUT)})')
        elif name in seen:
            problems.append(f'column "{name}" twice')
        seen.add(name)
    for (name,) in REQUIRED:
        if name not in seen:
            problems.append(f'no column "{name}"')
    if not any(all(c in seen for c in choice) for choice in SETTLEMENT_CHOICES):
        problems.append('no column "settlement" (nor "trade" with "settle_rule")')
    if not any(c in seen for c in GIVEN):
        problems.append('no column "yield" or "price"')
    return problems
