# SPDX-License-Identifier: MIT
"""The package as `cmake --install` leaves it: in Python's site folder under
the prefix, finding the library installed beside it, with orvane-batch; and
from the source tree, the build tree's library."""
import ctypes.util
import os
import pathlib
import shutil
import subprocess
import sys

import pytest

from conftest import SOURCE, write

HEADER = ("id,settlement,maturity,issue,first_coupon,last_coupon,frequency,basis,rate,redemption,"
          "yield\n")
ROW = "ODDF,2008-11-11,2021-03-01,2008-10-15,2009-03-01,,2,act/act,7.85,100,6.25\n"


def plain_env(**extra):
    env = {k: v for k, v in os.environ.items() if k not in ("PYTHONPATH", "ORVANE_LIBRARY")}
    env.update(extra)
    return env


@pytest.fixture(scope="module")
def prefix(tmp_path_factory):
    where = tmp_path_factory.mktemp("prefix")
    subprocess.run([os.environ["ORVANE_CMAKE"], "--install", os.environ["ORVANE_BUILD"], "--prefix",
                    str(where)], check=True, capture_output=True)
    return where


def site(prefix):
    found = list(prefix.glob("lib/python3*/*-packages/orvane/__init__.py"))
    assert len(found) == 1, found
    return found[0].parent.parent


def test_the_package_finds_the_library_installed_beside_it(prefix):
    done = subprocess.run([sys.executable, "-c", "from orvane import _library; _library.library(); "
                           "print(_library.path)"], capture_output=True, text=True,
                          env=plain_env(PYTHONPATH=str(site(prefix))), check=True)
    assert pathlib.Path(done.stdout.strip()).resolve().is_relative_to(prefix.resolve())


@pytest.mark.parametrize("words", [[], ["price"]])
def test_orvane_batch(prefix, tmp_path, words):
    src = write(tmp_path / "in.csv", HEADER + ROW)
    batch = prefix / "bin" / "orvane-batch"
    done = subprocess.run([str(batch), *words, str(src), "-o", str(tmp_path / "out.csv")],
                          capture_output=True, text=True, env=plain_env())
    assert done.returncode == 0, done.stderr
    out = (tmp_path / "out.csv").read_text().splitlines()
    assert out[1].startswith(ROW.strip() + ",113.59771747407883,")
    assert "rows read: 1" in done.stderr


def test_from_the_source_tree_the_build_trees_library(tmp_path):
    if ctypes.util.find_library("orvane_engine"):
        pytest.skip("an installed library comes before the build tree's")
    tree = tmp_path / "tree"
    shutil.copytree(SOURCE / "python" / "orvane", tree / "python" / "orvane",
                    ignore=shutil.ignore_patterns("_installed.py", "__pycache__"))
    (tree / "build" / "engine").mkdir(parents=True)
    (tree / "build" / "engine" / "liborvane_engine.so").symlink_to(os.environ["ORVANE_LIBRARY"])
    done = subprocess.run([sys.executable, "-c", "from orvane import _library; _library.library(); "
                           "print(_library.path)"], capture_output=True, text=True,
                          env=plain_env(PYTHONPATH=str(tree / "python")), check=True)
    assert done.stdout.strip() == str(tree / "build" / "engine" / "liborvane_engine.so")
    use = "import orvane, numpy; orvane.prices(numpy.zeros(0, orvane.SECURITY), [])"
    missing = subprocess.run([sys.executable, "-c", use], capture_output=True, text=True,
                             env=plain_env(PYTHONPATH=str(tree / "python"),
                                           ORVANE_LIBRARY=str(tmp_path / "none.so")))
    assert missing.returncode != 0
    assert "cannot load liborvane_engine.so (ORVANE_LIBRARY)" in missing.stderr
