# SPDX-License-Identifier: MIT
"""Orvane's bond arithmetic for portfolios: the engine's coupon-security
entries over numpy arrays (prices, yields, risks), a pandas layer
(price_frame), a command line for files (python3 -m orvane price) and Dask
(orvane.dask)."""
from .batch import (
    BASIS,
    FREQUENCIES,
    RISK,
    SECURITY,
    STATUS,
    STATUS_NAMES,
    default_threads,
    prices,
    risks,
    settlement_dates,
    yields,
)


def price_frame(df, threads=None):
    """See orvane.frame.price_frame."""
    from .frame import price_frame as work

    return work(df, threads)


__all__ = [
    "BASIS",
    "FREQUENCIES",
    "RISK",
    "SECURITY",
    "STATUS",
    "STATUS_NAMES",
    "default_threads",
    "price_frame",
    "prices",
    "risks",
    "settlement_dates",
    "yields",
]
