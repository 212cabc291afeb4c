# SPDX-License-Identifier: MIT
"""The pandas layer: a DataFrame with one security per row, its columns
named as in a security file (orvane.columns), priced into the same frame
with the figures, a status and a message added."""
import numpy as np
import pandas as pd

from . import columns, pricing


def _column(df, name):
    if name not in df.columns:
        return None
    s = df[name]
    if pd.api.types.is_datetime64_any_dtype(s.dtype):
        return s.dt.tz_localize(None).to_numpy("datetime64[ns]") if s.dt.tz else s.to_numpy()
    if pd.api.types.is_integer_dtype(s.dtype) and s.hasnans:
        return s.to_numpy(dtype=np.float64, na_value=np.nan)
    return s.to_numpy()


def price_frame(df, threads=None):
    """A copy of `df` with the columns price, accrued, yield, duration
    (Macaulay's), modified_duration, convexity, dv01, status and message: a
    row given a yield gets its price, one given a price its yield; a refused
    row keeps what it was given, its other figures NaN, its status the
    refusal's name and its message what was wrong."""
    unknown = [c for c in df.columns if c not in columns.KNOWN]
    if unknown:
        raise ValueError("unknown columns: " + ", ".join(map(str, unknown)))
    t = pricing.read_terms(lambda name: _column(df, name), len(df))
    figures = pricing.work(t, threads)
    out = df.copy()
    for name in columns.FIGURES:
        values = getattr(figures, name)
        if name in columns.GIVEN and name in df.columns:
            # the given figure stays as it was; the solved one is written beside it
            solved = figures.solved == (1 if name == "price" else 2)
            original = df[name]
            if original.dtype.kind == "f":
                values = np.where(solved, values, original.to_numpy())
            else:
                values = np.where(solved, values.astype(object), original.to_numpy(dtype=object))
        out[name] = values
    out["status"] = pricing.status_names(t.status)
    out["message"] = t.message
    return out
