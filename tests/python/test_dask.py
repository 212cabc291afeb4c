# SPDX-License-Identifier: MIT
"""On a Dask cluster of two worker processes on the loopback address: a file
priced through the command line gives the single process's output byte for
byte, and a Dask DataFrame priced partition by partition is price_frame's."""
import dask.dataframe as dd
import pandas as pd
import pytest
from distributed import Client, LocalCluster

import orvane
import orvane.dask
from conftest import orvane as run, write


@pytest.fixture(scope="module")
def cluster():
    with LocalCluster(n_workers=2, threads_per_worker=1, processes=True, host="127.0.0.1",
                      dashboard_address=None) as c:
        yield c


@pytest.fixture(scope="module")
def client(cluster):
    with Client(cluster) as c:
        yield c


def test_only_the_loopback_address(cluster, client):
    assert cluster.scheduler_address.startswith("tcp://127.0.0.1:")
    workers = client.scheduler_info()["workers"]
    assert len(workers) == 2 and all(w.startswith("tcp://127.0.0.1:") for w in workers)


def test_a_file_across_the_cluster(cluster, securities_file, tmp_path):
    src = securities_file(6000, given="mix", bad=0.05, trade=0.05, seed=11)
    alone = run("price", src, "-o", tmp_path / "alone.csv", "-j", "1")
    sent = run("price", src, "-o", tmp_path / "sent.csv", "--scheduler", cluster.scheduler_address,
               "--block-size", "65536")
    assert alone.code == 0 and sent.code == 0, sent.err
    assert (tmp_path / "sent.csv").read_bytes() == (tmp_path / "alone.csv").read_bytes()
    assert sent.err.splitlines()[:3] == alone.err.splitlines()[:3]


def test_a_cluster_of_its_own(securities_file, tmp_path):
    src = securities_file(3000, given="mix", seed=12)
    assert run("price", src, "-o", tmp_path / "alone.csv", "-j", "1").code == 0
    local = run("price", src, "-o", tmp_path / "local.csv", "--local-cluster", "2",
                "--block-size", "65536")
    assert local.code == 0, local.err
    assert (tmp_path / "local.csv").read_bytes() == (tmp_path / "alone.csv").read_bytes()


def test_a_dask_dataframe_partition_by_partition(client, securities_file):
    df = pd.read_csv(securities_file(4000, given="mix", bad=0.05, seed=13), dtype=str,
                     keep_default_na=False)
    df = df[df.count(axis=1) == len(df.columns)]  # a line a field short is no frame row
    want = orvane.price_frame(df)
    ddf = dd.from_pandas(df, npartitions=5)
    got = orvane.dask.price(ddf).compute()
    assert list(got.columns) == list(want.columns)
    pd.testing.assert_frame_equal(got, want)


def test_a_scheduler_that_does_not_answer(tmp_path):
    src = write(tmp_path / "in.csv", "id,settlement,maturity,frequency,basis,rate,yield\n"
                "A,2024-02-10,2034-01-15,12,act/act,5.25,4.8\n")
    r = run("price", src, "-o", tmp_path / "out.csv", "--scheduler", "tcp://127.0.0.1:9")
    assert r.code == 1
    assert "cannot reach the Dask scheduler at tcp://127.0.0.1:9" in r.err
    assert not (tmp_path / "out.csv").exists()
