# SPDX-License-Identifier: MIT
"""orvane.master.securities on masters that the program's own store wrote
(through the orvane_store_import tool the build makes)."""
import os
import sqlite3
import subprocess

import pandas as pd
import pytest

from orvane import master

CSV = (
    "id,settlement,maturity,issue,first_coupon,last_coupon,frequency,basis,rate,redemption,"
    "yield,description,issuer,mode,calls,notes\n"
    "13063AHV9,2026-12-28,2036-11-01,2026-10-15,2027-05-01,,2,30/360,5,100,4.6,CA GO,"
    "State of California,Municipal,2031-11-01 102 in-whole; 2033-11-01 100.5 in-part,\n"
    '912810QT8,,2041-11-15,,,,2,act/act,3.125,100,,"UST 3 1/8, 41",United States Treasury,'
    'Treasury,,"line one\nline two"\n'
)


def make_master(tmp_path, csv=CSV):
    path = tmp_path / "orvane.db"
    source = tmp_path / "in.csv"
    source.write_text(csv)
    done = subprocess.run(
        [os.environ["ORVANE_STORE_IMPORT"], str(path), str(source)],
        capture_output=True,
        text=True,
    )
    assert done.returncode == 0, done.stderr
    return path


def test_securities_in_the_files_columns(tmp_path):
    frame = master.securities(make_master(tmp_path))
    assert list(frame.columns) == list(master.COLUMNS)
    assert list(frame["id"]) == ["13063AHV9", "912810QT8"]
    ca = frame.iloc[0]
    assert ca["maturity"] == "2036-11-01"
    assert ca["issue"] == "2026-10-15"
    assert ca["first_coupon"] == "2027-05-01"
    assert ca["last_coupon"] is None
    assert ca["frequency"] == 2
    assert ca["basis"] == "30/360"
    assert ca["rate"] == 5.0
    assert ca["yield"] == 4.6
    assert pd.isna(ca["price"])
    assert ca["issuer"] == "State of California"
    assert ca["calls"] == "2031-11-01 102 in-whole; 2033-11-01 100.5 in-part"
    ust = frame.iloc[1]
    assert ust["basis"] == "act/act"
    assert ust["rate"] == 3.125
    assert ust["description"] == "UST 3 1/8, 41"
    assert ust["notes"] == "line one\nline two"
    assert ust["calls"] == ""


def test_times_when_asked(tmp_path):
    frame = master.securities(make_master(tmp_path), times=True)
    assert list(frame.columns)[-2:] == ["created", "changed"]
    assert frame["created"].str.match(r"^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ$").all()


def test_empty_master_has_the_columns(tmp_path):
    frame = master.securities(make_master(tmp_path, CSV.split("\n")[0] + "\n"))
    assert frame.empty
    assert list(frame.columns) == list(master.COLUMNS)


def test_newer_master_refused_naming_both_versions(tmp_path):
    path = make_master(tmp_path)
    db = sqlite3.connect(path)
    db.execute("PRAGMA user_version = 7")
    db.commit()
    db.close()
    with pytest.raises(master.MasterError) as e:
        master.securities(path)
    assert str(e.value) == (
        f"The database {path} is of schema version 7, written by a newer Orvane; "
        "this reader knows version 1."
    )


@pytest.mark.parametrize(
    "content, says",
    [
        (b"id,maturity\n13063AHV9,2036-11-01\n", "is not a database"),
        (None, "belongs to another program"),
    ],
)
def test_foreign_files_refused_and_untouched(tmp_path, content, says):
    path = tmp_path / "other.db"
    if content is None:
        db = sqlite3.connect(path)
        db.execute("CREATE TABLE photos (name TEXT)")
        db.commit()
        db.close()
    else:
        path.write_bytes(content)
    before = path.read_bytes()
    with pytest.raises(master.MasterError) as e:
        master.securities(path)
    assert str(path) in str(e.value) and says in str(e.value)
    assert path.read_bytes() == before


def test_missing_file(tmp_path):
    with pytest.raises(master.MasterError, match="There is no database"):
        master.securities(tmp_path / "none.db")
