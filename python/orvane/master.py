# SPDX-License-Identifier: MIT
"""The security master (the program's SQLite file) read as a DataFrame.

The columns are those of a security file (orvane.columns): the batch price
file's id and terms, the yield and price the bond was saved with, and the
master's own description, issuer, mode, calls and notes, so that the frame,
given a settlement, goes to orvane.price_frame as it is. Cells are written
as the master's CSV export writes them: dates ISO (None when absent), the
basis by its name, the calls as "2031-11-15 102 in-whole; 2033-11-15 100
in-part".

The file is opened read-only and never changed. A file that is not a
database, another program's, damaged, or of a newer schema version than
this reader's raises MasterError naming the file.
"""
import os
import sqlite3

import pandas as pd

from . import columns
from .batch import BASIS

# The schema version this reader knows, and the file's mark ("ORVN").
SCHEMA_VERSION = 1
APPLICATION_ID = 0x4F52564E

BASIS_NAMES = tuple(sorted(BASIS, key=BASIS.get))  # by code

# A security file's columns (orvane.columns) that the master keeps: all but
# the settlement's, which a frame is given before pricing.
COLUMNS = tuple(c for c in columns.INPUT if c not in ("settlement",) + columns.SETTLING)
TIMES = ("created", "changed")


class MasterError(Exception):
    """The master cannot be read: the reason, naming the file."""


def _number(x):
    """A price as the CSV export writes it: 102, not 102.0."""
    text = repr(float(x))
    return text[:-2] if text.endswith(".0") else text


def calls_cell(calls):
    """(date, price, kind) rows as the calls cell."""
    return "; ".join(f"{d} {_number(p)} {k}" for d, p, k in calls)


def _connect(path):
    if not os.path.isfile(path):
        raise MasterError(f"There is no database {path}.")
    uri = "file:" + os.path.abspath(path).replace("?", "%3f").replace("#", "%23") + "?mode=ro"
    try:
        db = sqlite3.connect(uri, uri=True)
        application_id = db.execute("PRAGMA application_id").fetchone()[0]
        version = db.execute("PRAGMA user_version").fetchone()[0]
    except sqlite3.DatabaseError as e:
        raise MasterError(f"The file {path} is not a database ({e}).") from None
    if application_id != APPLICATION_ID:
        db.close()
        raise MasterError(f"The database {path} belongs to another program.")
    if version > SCHEMA_VERSION:
        db.close()
        raise MasterError(
            f"The database {path} is of schema version {version}, written by a newer "
            f"Orvane; this reader knows version {SCHEMA_VERSION}."
        )
    return db


def securities(path, times=False):
    """Every security of the master at `path`, by identifier: a DataFrame
    with the columns of COLUMNS (and TIMES, the created and changed times
    in UTC, when `times`)."""
    db = _connect(path)
    try:
        rows = db.execute(
            "SELECT id, maturity, dated, first_coupon, last_coupon, frequency, basis, coupon, "
            "redemption, yield, price, description, issuer, mode, notes, created, changed "
            "FROM securities ORDER BY id"
        ).fetchall()
        calls = {}
        for security, date, price, kind in db.execute(
            "SELECT security, date, price, kind FROM calls ORDER BY security, seq"
        ):
            calls.setdefault(security, []).append((date, price, kind))
    except sqlite3.DatabaseError as e:
        raise MasterError(f"The database {path} is damaged ({e}).") from None
    finally:
        db.close()
    records = []
    for r in rows:
        (id_, maturity, dated, first, last, frequency, basis, coupon, redemption, yield_,
         price, description, issuer, mode, notes, created, changed) = r
        record = {
            "id": id_,
            "maturity": maturity,
            "issue": dated,
            "first_coupon": first,
            "last_coupon": last,
            "frequency": frequency,
            "basis": BASIS_NAMES[basis],
            "rate": coupon,
            "redemption": redemption,
            "yield": yield_,
            "price": price,
            "description": description,
            "issuer": issuer,
            "mode": mode,
            "calls": calls_cell(calls.get(id_, ())),
            "notes": notes,
        }
        if times:
            record["created"] = created
            record["changed"] = changed
        records.append(record)
    names = COLUMNS + (TIMES if times else ())
    frame = pd.DataFrame.from_records(records, columns=list(names))
    for name in ("rate", "redemption", "yield", "price"):
        frame[name] = frame[name].astype("float64")
    frame["frequency"] = frame["frequency"].astype("int64")
    return frame
