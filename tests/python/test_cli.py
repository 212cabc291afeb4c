# SPDX-License-Identifier: MIT
"""python3 -m orvane price: a file in, the same rows out with their figures,
what went wrong said clearly, nothing lost."""
import csv
import io
import os
import pty
import signal
import subprocess
import sys
import time

import pandas as pd
import pytest

import orvane
from orvane import columns
from conftest import orvane as run, write

HEADER = ("id,settlement,maturity,issue,first_coupon,last_coupon,frequency,basis,rate,redemption,"
          "yield")
ODDF = "ODDF,2008-11-11,2021-03-01,2008-10-15,2009-03-01,,2,act/act,7.85,100,6.25"
ODDF_PRICE = "113.59771747407883"  # ODDFPRICE's published example, as the engine gives it
ADDED = "price,accrued,duration,modified_duration,convexity,dv01,status,message"


def cells(text):
    return list(csv.DictReader(io.StringIO(text.decode() if isinstance(text, bytes) else text)))


def test_the_published_example(tmp_path):
    src = write(tmp_path / "in.csv", f"{HEADER}\n{ODDF}\n")
    r = run("price", src, "-o", tmp_path / "out.csv")
    assert r.code == 0, r.err
    out = (tmp_path / "out.csv").read_text()
    assert out.splitlines()[0] == f"{HEADER},{ADDED}"
    assert out.splitlines()[1].startswith(f"{ODDF},{ODDF_PRICE},")
    row = cells(out)[0]
    assert row["status"] == "ok" and row["message"] == ""
    assert r.err.splitlines() == ["rows read: 1", "priced: 1", "refused: 0",
                                  r.err.splitlines()[3], r.err.splitlines()[4]]
    assert r.err.splitlines()[3].startswith("time: ")
    assert r.err.splitlines()[4].startswith("rows per second: ")


def test_every_row_is_the_frames(securities_file, tmp_path):
    """A generated file of every shape, a tenth of it spoiled and a tenth
    settled by trade date: each cell is what price_frame gives, as text that
    reads back to the same double."""
    src = securities_file(3000, given="mix", bad=0.1, trade=0.1, seed=5)
    r = run("price", src, "-o", tmp_path / "out.csv", "-j", "3")
    assert r.code == 0, r.err
    got = pd.read_csv(tmp_path / "out.csv", dtype=str, keep_default_na=False)
    assert len(got) == 3000
    assert list(got.columns) == list(pd.read_csv(src, nrows=0).columns) + [
        "accrued", "duration", "modified_duration", "convexity", "dv01", "status", "message"]
    rows = got["status"] != "bad_row"
    assert (~rows).sum() > 0
    assert got[~rows]["message"].str.contains("13 fields, the header has 14").all()
    # pandas reads a line a field short as a row: those lines are left out
    lines = got[rows].reset_index(drop=True)
    frame = pd.read_csv(src, dtype=str, keep_default_na=False)
    frame = orvane.price_frame(frame[rows.to_numpy()].reset_index(drop=True))
    assert (lines["status"] == frame["status"]).all()
    assert (lines["message"] == frame["message"]).all()
    ok = frame["status"] == "ok"
    assert 0.8 < ok.mean() < 0.95
    for name in columns.FIGURES:
        want = [repr(float(v)) if not isinstance(v, str) else v for v in frame.loc[ok, name]]
        assert lines.loc[ok, name].tolist() == want, name
        given = ~ok & (lines[name] != "")  # a refused row's given figure, as written
        assert (lines.loc[given, name] == frame.loc[given, name]).all()
    summary = r.err.splitlines()
    assert summary[0] == "rows read: 3000" and summary[1] == f"priced: {ok.sum()}"


def test_the_same_output_however_the_work_is_split(securities_file, tmp_path):
    src = securities_file(5000, given="mix", bad=0.05, seed=9)
    outputs = []
    for args in (["-j", "1"], ["-j", "4"], ["-j", "2", "--block-size", "4096"], []):
        out = tmp_path / f"out{len(outputs)}.csv"
        r = run("price", src, "-o", out, *args)
        assert r.code == 0, r.err
        outputs.append(out.read_bytes())
    assert all(o == outputs[0] for o in outputs)
    # and from standard input to standard output
    r = run("price", "-", "-j", "2", stdin=src.read_bytes())
    assert r.code == 0 and r.out == outputs[0]


def test_input_as_it_was_written(tmp_path):
    """Quotes, CR LF line ends, a byte-order mark, blank lines, the master's
    own columns: the input bytes come out untouched."""
    header = HEADER + ",description,notes"
    rows = [ODDF + ',"Muni, 7.85 %","a ""quoted"" note\r\nover two lines"',
            ODDF.replace("ODDF", '"OD""DF"') + ",plain,",
            "", ODDF.replace("ODDF", "X3") + ",Caf\u00e9,"]
    text = "\ufeff" + header + "\r\n" + "\r\n".join(rows) + "\r\n"
    src = write(tmp_path / "in.csv", text)
    r = run("price", src, "-j", "1")
    assert r.code == 0, r.err
    out = r.out.split(b"\n")
    assert out[0] == (header + "," + ADDED).encode()
    body = [line for line in rows if line]
    for want, got in zip(body, [out[1] + b"\n" + out[2], out[3], out[4]]):
        assert got.startswith(want.encode() + b"," + ODDF_PRICE.encode())
    assert r.err.startswith("rows read: 3\npriced: 3\n")


@pytest.mark.parametrize("line,why", [
    ("ODDF,2008-11-11,2021-03-01", "line 3: 3 fields, the header has 11"),
    ("ODDF,2008-11-11,2021-03-01,,,,2,act/act,7.85,100,6.25,extra",
     "line 3: 12 fields, the header has 11"),
    ('ODDF,"2008-11-11,2021-03-01,,,,2,act/act,7.85,100,6.25', "line 3: a quote not closed"),
])
def test_a_line_that_is_no_row(tmp_path, line, why):
    good = ODDF.replace("ODDF", "A")
    src = write(tmp_path / "in.csv", f"{HEADER}\n{good}\n{line}\n{good}\n{good}\n")
    r = run("price", src, "-o", tmp_path / "out.csv")
    assert r.code == 0, r.err
    rows = cells((tmp_path / "out.csv").read_text())
    assert [x["status"] for x in rows] == ["ok", "bad_row", "ok", "ok"]
    assert rows[1]["message"] == f"{why}: {line}"
    assert rows[1]["id"] == "" and rows[1]["price"] == ""
    assert "refused: 1 (bad_row 1)" in r.err


@pytest.mark.parametrize("text,message", [
    ("", "empty file: no header"),
    ("\n\n", "empty file: no header"),
    (HEADER.replace(",yield", ",yeild") + "\n", 'unknown column "yeild"'),
    (HEADER.replace("maturity,", "") + "\n", 'no column "maturity"'),
    (HEADER.replace(",yield", "") + "\n", 'no column "yield" or "price"'),
    (HEADER.replace("settlement,", "") + "\n",
     'no column "settlement" (nor "trade" with "settle_rule")'),
    (HEADER + ",rate\n", 'column "rate" twice'),
    ("\xff\xfe" + HEADER + "\n", "header is not a CSV line of UTF-8 text"),
])
def test_a_file_that_cannot_be_worked(tmp_path, text, message):
    src = tmp_path / "in.csv"
    src.write_bytes(text.encode("latin-1"))
    out = tmp_path / "out.csv"
    r = run("price", src, "-o", out)
    assert r.code == 1
    assert r.err.startswith(f"orvane price: {src}: ") and message in r.err
    assert not out.exists()  # nothing done, nothing overwritten


def test_blank_lines_before_the_header(tmp_path):
    src = write(tmp_path / "in.csv", f"\n\r\n{HEADER}\n{ODDF}\nODDF,2008-11-11\n")
    r = run("price", src, "-j", "1")
    assert r.code == 0, r.err
    rows = cells(r.out)
    assert [x["status"] for x in rows] == ["ok", "bad_row"]
    assert rows[1]["message"].startswith("line 5: 2 fields, the header has 11")


def test_a_header_alone(tmp_path):
    src = write(tmp_path / "in.csv", HEADER + "\n")
    r = run("price", src, "-o", tmp_path / "out.csv")
    assert r.code == 0
    assert (tmp_path / "out.csv").read_text() == f"{HEADER},{ADDED}\n"
    assert r.err.startswith("rows read: 0\npriced: 0\nrefused: 0\n")


@pytest.mark.parametrize("args,code,message", [
    (["price", "/nonexistent/in.csv"], 1,
     "cannot read /nonexistent/in.csv: No such file or directory"),
    (["price", "IN", "-o", "/nonexistent/out.csv"], 1, "cannot write /nonexistent/out.csv"),
    (["price", "IN", "-j", "0"], 2, "-j 0: use 1 or more"),
    (["price"], 2, "the following arguments are required: input"),
    (["value", "IN"], 2, "invalid choice: 'value'"),
])
def test_what_the_command_refuses(tmp_path, args, code, message):
    src = write(tmp_path / "in.csv", f"{HEADER}\n{ODDF}\n")
    r = run(*[str(src) if a == "IN" else a for a in args])
    assert r.code == code and message in r.err


def test_an_output_file_priced_again(tmp_path):
    """An output has earlier figures and both a yield and a price column:
    the given one stays, the rest is worked afresh."""
    from_price = ODDF.replace(",6.25", ",")
    src = write(tmp_path / "in.csv", f"{HEADER},price\n{ODDF},\n{from_price},{ODDF_PRICE}\n")
    first = run("price", src, "-o", tmp_path / "once.csv")
    again = run("price", tmp_path / "once.csv", "-o", tmp_path / "twice.csv")
    assert first.code == 0 and again.code == 0, again.err
    once = cells((tmp_path / "once.csv").read_text())
    twice = cells((tmp_path / "twice.csv").read_text())
    assert once[0]["price"] == ODDF_PRICE
    assert float(once[1]["yield"]) == pytest.approx(6.25, abs=1e-9)
    assert [r["status"] for r in twice] == ["bad_argument", "bad_argument"]
    assert twice[0]["message"] == "both yield and price: leave one empty"
    assert twice[0]["yield"] == "6.25" and twice[0]["price"] == ODDF_PRICE
    assert twice[0]["accrued"] == ""
    assert list(twice[0]) == list(once[0])


def test_a_progress_bar_on_a_terminal_only(securities_file, tmp_path):
    src = securities_file(2000, seed=3)
    piped = run("price", src, "-o", tmp_path / "a.csv", "-j", "1")
    assert "pricing" not in piped.err and "\r" not in piped.err
    leader, follower = pty.openpty()
    p = subprocess.Popen([sys.executable, "-m", "orvane", "price", str(src), "-o",
                          str(tmp_path / "b.csv"), "-j", "1", "--block-size", "16384"],
                         stderr=follower, stdout=subprocess.DEVNULL)
    os.close(follower)
    seen = b""
    while True:
        try:
            chunk = os.read(leader, 4096)
        except OSError:
            break
        if not chunk:
            break
        seen += chunk
    assert p.wait(60) == 0
    os.close(leader)
    assert b"pricing" in seen and b"rows read: 2000" in seen
    assert (tmp_path / "a.csv").read_bytes() == (tmp_path / "b.csv").read_bytes()


@pytest.mark.parametrize("jobs", ["1", "3"])
def test_ctrl_c_stops_cleanly(securities_file, tmp_path, jobs):
    """Interrupted half way through a stream, as a terminal interrupts (the
    whole process group: the workers too), the output holds the rows priced
    so far, whole, and says how many."""
    src = securities_file(1000, seed=4).read_bytes()
    lines = src.split(b"\n")
    first = b"\n".join(lines[:501]) + b"\n"
    out = tmp_path / "out.csv"
    p = subprocess.Popen([sys.executable, "-m", "orvane", "price", "-", "-o", str(out), "-j", jobs],
                         stdin=subprocess.PIPE, stderr=subprocess.PIPE, start_new_session=True)
    p.stdin.write(first)
    p.stdin.flush()
    # the rows go out as they are priced, while more are awaited
    deadline = time.monotonic() + 60
    while not (out.exists() and out.read_bytes().count(b"\n") == 501):
        assert time.monotonic() < deadline, "the rows priced are not written while more are awaited"
        time.sleep(0.05)
    os.killpg(p.pid, signal.SIGINT)
    time.sleep(0.2)
    try:
        p.stdin.write(b"\n".join(lines[501:]))
        p.stdin.close()
    except BrokenPipeError:
        pass
    err = p.stderr.read().decode()
    assert p.wait(60) == 130, err
    assert "interrupted: 500 rows written to" in err
    written = out.read_bytes()
    assert written.count(b"\n") == 501 and written.endswith(b"\n")
    assert len(cells(written)) == 500


def test_a_long_field_passes_whole(tmp_path):
    """A note of a megabyte among short rows: copied as it is, and no row
    costs more memory for it."""
    note = '"' + "x, " * 350000 + '"'
    rows = [ODDF.replace("ODDF", f"R{i}") + ("," + note if i == 7 else ",") for i in range(2000)]
    src = write(tmp_path / "in.csv", HEADER + ",notes\n" + "\n".join(rows) + "\n")
    r = run("price", src, "-o", tmp_path / "out.csv", "-j", "2", "--block-size", "65536")
    assert r.code == 0, r.err
    out = (tmp_path / "out.csv").read_text().split("\n")
    assert out[8].startswith(rows[7] + "," + ODDF_PRICE)
    assert len(out) == 2002 and "priced: 2000" in r.err
