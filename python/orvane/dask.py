# SPDX-License-Identifier: MIT
"""Pricing on a Dask cluster (python3-dask, python3-distributed).

price(ddf) prices a Dask DataFrame partition by partition on the workers,
each partition as orvane.price_frame prices a pandas one. The command line
sends a file's blocks of rows to the workers instead and writes what comes
back in order, so its output is the single-process output byte for byte.
"""
import numpy as np

from . import columns, csvfile
from .frame import price_frame


def _meta(ddf):
    import pandas as pd

    meta = ddf._meta.copy()
    for name in columns.FIGURES:
        if name not in meta.columns or name not in columns.GIVEN:
            meta[name] = pd.Series(dtype=np.float64)
    meta["status"] = pd.Series(dtype=object)
    meta["message"] = pd.Series(dtype=object)
    return meta


def price(ddf, threads=1):
    """A Dask DataFrame of securities priced partition by partition: the
    same columns as price_frame gives, lazily."""
    return ddf.map_partitions(price_frame, threads, meta=_meta(ddf))


# How long a scheduler that does not answer is waited for.
CONNECT_SECONDS = 10


def connect(scheduler=None, local_workers=None):
    """A client of the scheduler at tcp://HOST:PORT, or of a cluster of
    `local_workers` processes started on this machine (loopback only, no
    dashboard)."""
    from distributed import Client, LocalCluster

    if scheduler:
        return Client(scheduler, timeout=CONNECT_SECONDS)
    cluster = LocalCluster(n_workers=local_workers, threads_per_worker=1, processes=True,
                           host="127.0.0.1", dashboard_address=None)
    client = Client(cluster)
    client._orvane_cluster = cluster
    return client


def close(client):
    cluster = getattr(client, "_orvane_cluster", None)
    client.close()
    if cluster is not None:
        cluster.close()


class Blocks:
    """The command line's blocks sent to the cluster's workers, a few per
    worker ahead."""

    def __init__(self, client, plan):
        self.client, self.plan = client, plan
        workers = max(1, len(client.scheduler_info().get("workers", {})))
        self.window = 3 * workers

    def submit(self, block, line, hard):
        return self.client.submit(csvfile.price_block, block, self.plan, line, hard, 1, pure=False)

    def close(self):
        pass
