# SPDX-License-Identifier: MIT
"""The pandas layer: one security a row in, the same frame out with its
figures, status and message; the figures are the array functions'."""
import numpy as np
import pandas as pd
import pytest

import orvane

# A good row: the published odd-first example (ODDFPRICE: 7.85 %, settled 11
# Nov 2008, dated 15 Oct 2008, first coupon 1 Mar 2009, maturing 1 Mar 2021,
# 6.25 % yield: 113.597717...).
GOOD = {"id": "ODDF", "settlement": "2008-11-11", "maturity": "2021-03-01", "issue": "2008-10-15",
        "first_coupon": "2009-03-01", "last_coupon": "", "frequency": "2", "basis": "act/act",
        "rate": "7.85", "redemption": "100", "yield": "6.25", "price": ""}


def frame(*changes):
    return pd.DataFrame([{**GOOD, **c} for c in changes])


def test_a_good_row_gets_its_figures():
    out = orvane.price_frame(frame({}))
    row = out.iloc[0]
    assert row["status"] == "ok" and row["message"] == ""
    assert row["price"] == pytest.approx(113.597717474079, abs=1e-9)
    assert row["yield"] == "6.25"  # as given
    s = np.zeros(1, orvane.SECURITY)
    s[0] = (20081111, 20210301, 20081015, 20090301, 0, 2, 1, 7.85, 100)
    price, accrued, _ = orvane.prices(s, [6.25])
    risk, _ = orvane.risks(s, [6.25])
    assert row["price"] == price[0] and row["accrued"] == accrued[0]
    assert row["duration"] == risk["macaulay"][0]
    assert row["modified_duration"] == risk["modified"][0]
    assert row["convexity"] == risk["convexity"][0] and row["dv01"] == risk["dv01"][0]


# What a desk types wrong, and what it is told.
REFUSALS = [
    ({"maturity": "2008-01-01"}, "bad_dates", "maturity before settlement"),
    ({"maturity": "2008-11-11", "issue": "", "first_coupon": ""}, "bad_dates",
     "maturity on the settlement date"),
    ({"frequency": "3"}, "bad_argument", "frequency 3: use 1, 2, 4 or 12"),
    ({"frequency": "two"}, "bad_argument", "frequency two: use 1, 2, 4 or 12"),
    ({"frequency": ""}, "bad_argument", "no frequency"),
    ({"basis": "act/366"}, "bad_argument",
     "basis act/366: use 30/360, act/act, act/360, act/365 or 30e/360"),
    ({"basis": "9"}, "bad_argument", "basis 9: use 30/360, act/act, act/360, act/365 or 30e/360"),
    ({"settlement": "2027-02-30"}, "bad_dates", "not a date: 2027-02-30 (settlement)"),
    ({"maturity": "1/3/2021"}, "bad_dates", "not a date: 1/3/2021 (maturity)"),
    ({"last_coupon": "2008-09-01"}, "bad_dates", "an odd first period and an odd last one at once"),
    ({"first_coupon": ""}, "bad_dates", "an odd first period needs both issue and first_coupon"),
    ({"issue": "2008-11-20"}, "bad_dates", "issue not before settlement"),
    ({"first_coupon": "2009-02-01"}, "bad_dates",
     "first_coupon not on the maturity's coupon dates"),
    ({"first_coupon": "2021-09-01"}, "bad_dates", "first_coupon after maturity"),
    ({"first_coupon": "2008-11-01"}, "bad_dates", "first_coupon not after settlement"),
    ({"issue": "", "first_coupon": "", "last_coupon": "2008-12-01"}, "bad_dates",
     "last_coupon not before settlement"),
    ({"rate": "-1"}, "out_of_range", "rate below 0"),
    ({"rate": "abc"}, "bad_argument", "rate not a number: abc"),
    ({"rate": ""}, "bad_argument", "no rate"),
    ({"redemption": "0"}, "out_of_range", "redemption of 0 or less"),
    ({"yield": "-1300"}, "out_of_range", "yield of -100 % a period or less"),
    ({"yield": "", "price": "-3"}, "bad_price", "price of 0 or less"),
    ({"maturity": "2009-03-01", "yield": "", "price": "1e9"}, "no_yield",
     "no yield for this price"),
    ({"yield": "", "price": ""}, "bad_argument", "no yield or price"),
    ({"yield": "6", "price": "101"}, "bad_argument", "both yield and price: leave one empty"),
    ({"settlement": ""}, "bad_dates", "no settlement"),
]


@pytest.mark.parametrize("change,status,message", REFUSALS, ids=[r[2] for r in REFUSALS])
def test_a_refused_row_is_told_why(change, status, message):
    out = orvane.price_frame(frame({}, change, {}))
    assert out["status"].tolist() == ["ok", status, "ok"]
    assert out["message"].iloc[1] == message
    bad = out.iloc[1]
    assert all(np.isnan(bad[c]) for c in ("accrued", "duration", "convexity", "dv01"))
    # what it was given stays
    for column in change:
        assert bad[column] == change[column]
    assert out.iloc[0]["price"] == out.iloc[2]["price"]


def test_the_price_given_the_yield_worked_out():
    out = orvane.price_frame(frame({"yield": "", "price": "113.597717474079"}))
    assert out["status"][0] == "ok"
    assert out["yield"][0] == pytest.approx(6.25, abs=1e-9)
    assert out["price"][0] == "113.597717474079"


def test_typed_columns():
    df = pd.DataFrame({
        "settlement": pd.to_datetime(["2008-11-11", "2024-02-10"]),
        "maturity": [20210301, 20340115],
        "last_coupon": [np.nan, np.nan],  # YYYYMMDD numbers, none given
        "issue": pd.to_datetime(["2008-10-15", None]),
        "first_coupon": ["2009-03-01", None],
        "frequency": [2, 12],
        "basis": [1, 1],
        "rate": [7.85, 5.25],
        "yield": [6.25, np.nan],
        "price": [np.nan, 99.5],
    })
    out = orvane.price_frame(df)
    assert out["status"].tolist() == ["ok", "ok"]
    assert out["price"][0] == pytest.approx(113.597717474079, abs=1e-9)
    assert out["price"][1] == 99.5 and out["yield"][0] == 6.25
    assert out["price"].dtype == np.float64 and out["yield"].dtype == np.float64
    assert out.index.equals(df.index)


def test_settlement_by_trade_date():
    # 11 November 2008 was Veterans Day, a SIFMA holiday
    out = orvane.price_frame(frame(
        {"settlement": "", "trade": "2008-11-10", "settle_rule": "T+1"},
        {"settlement": "2008-11-12", "trade": "2008-11-07", "settle_rule": "T+2"},
        {"settlement": "2008-11-12"},
        {"settlement": "2008-11-11", "trade": "2008-11-10", "settle_rule": "T+1"},
        {"settlement": "", "trade": "2008-11-10", "settle_rule": "T+one"},
        {"settlement": "", "trade": "1899-12-29", "settle_rule": "cash"},
        {"settlement": "", "trade": "2008-11-10", "settle_rule": ""},
        {"settlement": "", "trade": "", "settle_rule": "T+1"},
    ))
    assert out["status"].tolist()[:3] == ["ok", "ok", "ok"]
    assert out["price"][0] == out["price"][1] == out["price"][2]
    assert out["message"].tolist()[3:] == [
        "settlement 2008-11-11 is not trade 2008-11-10 T+1 (2008-11-12)",
        "settle_rule T+one: use T+0, T+1, T+2 ... or cash",
        "trade 1899-12-29: the SIFMA calendar runs from 1900 to 2199",
        "trade without settle_rule",
        "settle_rule without trade",
    ]


def test_the_master_columns_pass_through():
    df = frame({"description": "Muni 7.85 2021", "issuer": "Someplace, Inc.", "mode": "Municipal",
                "calls": "2015-03-01 101", "notes": 'says "call"'})
    out = orvane.price_frame(df)
    for c in ("description", "issuer", "mode", "calls", "notes"):
        assert out[c][0] == df[c][0]
    with pytest.raises(ValueError, match="coupon_rate"):
        orvane.price_frame(df.rename(columns={"rate": "coupon_rate"}))


def test_an_empty_frame():
    out = orvane.price_frame(frame({}).iloc[:0])
    assert len(out) == 0 and "status" in out.columns
