# SPDX-License-Identifier: MIT
"""The package's dtypes and codes are orvane/engine.h's, as the C compiler
lays them out."""
import json
import os
import subprocess

import numpy as np

import orvane
from orvane import batch, messages

LAYOUT = json.loads(subprocess.run([os.environ["ORVANE_LAYOUT"]], capture_output=True,
                                   check=True).stdout)


def dtype_layout(dtype):
    return {"size": dtype.itemsize,
            "fields": {name: [dtype.fields[name][1], dtype.fields[name][0].itemsize]
                       for name in dtype.names}}


def test_security_record_is_orvsecurity():
    assert dtype_layout(orvane.SECURITY) == LAYOUT["OrvSecurity"]
    assert list(orvane.SECURITY.names) == list(LAYOUT["OrvSecurity"]["fields"])


def test_risk_record_is_orvrisk():
    assert dtype_layout(orvane.RISK) == LAYOUT["OrvRisk"]
    assert list(orvane.RISK.names) == list(LAYOUT["OrvRisk"]["fields"])


def test_status_names_follow_the_codes():
    codes = LAYOUT["status"]
    assert len(orvane.STATUS_NAMES) == len(codes)
    for name, code in codes.items():
        assert orvane.STATUS_NAMES[code] == name[len("ORV_"):].lower()
    assert messages.NAMES[:len(codes)] == orvane.STATUS_NAMES


def test_basis_codes_and_calendar():
    codes = LAYOUT["basis"]
    assert orvane.BASIS == {
        "30/360": codes["ORV_BASIS_30_360_US"],
        "act/act": codes["ORV_BASIS_ACT_ACT"],
        "act/360": codes["ORV_BASIS_ACT_360"],
        "act/365": codes["ORV_BASIS_ACT_365"],
        "30e/360": codes["ORV_BASIS_30E_360"],
    }
    assert batch.CALENDAR_SIFMA_US == LAYOUT["calendar"]["ORV_CALENDAR_SIFMA_US"]


def test_the_library_is_the_chosen_one():
    orvane.prices(np.zeros(0, orvane.SECURITY), [])
    from orvane import _library

    assert os.path.samefile(_library.path, os.environ["ORVANE_LIBRARY"])
