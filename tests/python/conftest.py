# SPDX-License-Identifier: MIT
"""What the Python tests share: this build's paths (from CTest's
environment), the seeded file generator, and the command line run as a user
runs it."""
import importlib.util
import os
import pathlib
import subprocess
import sys

import pytest

SOURCE = pathlib.Path(os.environ.get("ORVANE_SOURCE", pathlib.Path(__file__).resolve().parents[2]))
SANITIZED = os.environ.get("ORVANE_SANITIZED") == "1"


def _generator():
    path = SOURCE / "tools" / "make_securities.py"
    found = importlib.util.spec_from_file_location("make_securities", path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


make_securities = _generator()


@pytest.fixture
def securities_file(tmp_path):
    """make(rows, **options) -> the path of a generated file."""

    def make(rows, name="in.csv", **options):
        path = tmp_path / name
        with open(path, "w", newline="") as out:
            make_securities.write(out, rows, **options)
        return path

    return make


class Run:
    def __init__(self, done):
        self.code = done.returncode
        self.out = done.stdout
        self.err = done.stderr.decode()


def orvane(*args, stdin=None, env=None):
    """python3 -m orvane with these arguments: its exit status, output and messages."""
    done = subprocess.run([sys.executable, "-m", "orvane", *map(str, args)], input=stdin,
                          capture_output=True, env=env, timeout=300)
    return Run(done)


def write(path, text):
    path.write_bytes(text.encode() if isinstance(text, str) else text)
    return path
