# SPDX-License-Identifier: MIT
"""python3 -m orvane price IN.csv -o OUT.csv (and orvane-batch): a file of
securities priced in blocks, on this machine's cores or a Dask cluster."""
import argparse
import collections
import os
import queue
import signal
import sys
import threading
import time

from . import batch, columns, csvfile

PROGRAM = "orvane price"
INTERRUPTED = 130


class _Done:
    """A block worked in this process, in the form of a future."""

    def __init__(self, value):
        self.value = value

    def result(self):
        return self.value

    def done(self):
        return True


class Inline:
    """Blocks priced here, one after another, on `threads` threads."""

    window = 1

    def __init__(self, plan, threads):
        self.plan, self.threads = plan, threads

    def submit(self, block, line, hard):
        return _Done(csvfile.price_block(block, self.plan, line, hard, self.threads))

    def close(self):
        pass


def _ignore_interrupts():
    signal.signal(signal.SIGINT, signal.SIG_IGN)


class Processes:
    """Blocks priced by `jobs` worker processes, a few blocks ahead."""

    def __init__(self, plan, jobs):
        import multiprocessing
        from concurrent.futures import ProcessPoolExecutor

        ctx = multiprocessing.get_context("forkserver")
        ctx.set_forkserver_preload(["orvane.csvfile"])
        self.plan = plan
        self.window = jobs + 4
        self.pool = ProcessPoolExecutor(jobs, mp_context=ctx, initializer=_ignore_interrupts)

    def submit(self, block, line, hard):
        return self.pool.submit(csvfile.price_block, block, self.plan, line, hard, 1)

    def close(self):
        self.pool.shutdown(wait=True, cancel_futures=True)


class Summary:
    def __init__(self):
        self.rows = 0
        self.written = 0
        self.counts = collections.Counter()
        self.started = time.monotonic()

    def add(self, counts, rows):
        self.counts.update(counts)
        self.rows += rows

    def lines(self):
        seconds = time.monotonic() - self.started
        refused = {k: v for k, v in sorted(self.counts.items()) if k != "ok"}
        out = [
            f"rows read: {self.rows}",
            f"priced: {self.counts.get('ok', 0)}",
            f"refused: {sum(refused.values())}"
            + (" (" + ", ".join(f"{k} {v}" for k, v in refused.items()) + ")" if refused else ""),
            f"time: {seconds:.2f} s",
            f"rows per second: {self.rows / seconds if seconds > 0 else 0:.0f}",
        ]
        return out


def _progress(source, size):
    if not sys.stderr.isatty() or size is None:
        return None
    try:
        import tqdm
    except ImportError:
        return None
    tqdm.tqdm.monitor_interval = 0
    return tqdm.tqdm(total=size, unit="B", unit_scale=True, unit_divisor=1024,
                     desc="pricing", file=sys.stderr, leave=False)


def run(source, out, runner, plan, stop, block_size, progress=None):
    """Blocks from `source` through `runner` into `out` in order, until the
    file ends or stop() says so: the Summary. The blocks are read and handed
    out here, and written by a thread of their own as each is done in turn,
    so that rows go out while the next ones are awaited (a stream on a pipe).
    Once stopped, only blocks already done are written."""
    summary = Summary()
    out.write(plan.header)
    out.flush()
    ready = queue.Queue(maxsize=runner.window)
    failed = []

    def write():
        stopped = False
        while (item := ready.get()) is not None:
            future, size = item
            if failed or (stopped := stopped or (stop() and not future.done())):
                continue  # what follows a block not written is not written either
            try:
                output, counts, rows = future.result()
                out.write(output)
                out.flush()
            except BaseException as e:  # noqa: B902  said by the caller, in its words
                failed.append(e)
                continue
            summary.add(counts, rows)
            summary.written += rows
            if progress is not None:
                progress.update(size)
                progress.set_postfix_str(f"{summary.rows} rows", refresh=False)

    writer = threading.Thread(target=write, name="orvane-writer")
    writer.start()
    try:
        for block, line, hard in csvfile.blocks(source, block_size, plan.body_line):
            if stop() or failed:
                break
            item = (runner.submit(block, line, hard), len(block))
            while not failed:
                try:
                    ready.put(item, timeout=0.1)
                    break
                except queue.Full:
                    continue
    finally:
        ready.put(None)
        writer.join()
    if failed:
        raise failed[0]
    return summary


def _parser():
    p = argparse.ArgumentParser(prog="orvane",
                                description="Bond arithmetic for files of securities.")
    sub = p.add_subparsers(dest="command", required=True)
    price = sub.add_parser(
        "price",
        help="price a CSV file of securities",
        description="Price every security of a CSV file: its yield from a price or its price "
        "from a yield, with accrued interest and risk. Columns: "
        + ", ".join(columns.INPUT)
        + ". Written: the input columns, then "
        + ", ".join(columns.RESULTS)
        + ".",
    )
    price.add_argument("input", help="the CSV file, - for standard input")
    price.add_argument("-o", "--output", default="-",
                       help="the CSV file written (default: standard output)")
    price.add_argument("-j", "--jobs", type=int, default=None,
                       help="worker processes (default: every core, %(default)s)")
    where = price.add_mutually_exclusive_group()
    where.add_argument("--scheduler", metavar="tcp://HOST:PORT",
                       help="send the work to a running Dask scheduler")
    where.add_argument("--local-cluster", type=int, metavar="N",
                       help="start a Dask cluster of N worker processes on this machine")
    price.add_argument("--block-size", type=int, default=1 << 18, help=argparse.SUPPRESS)
    price.add_argument("--no-progress", action="store_true", help="no progress bar")
    return p


def _fail(message, code=1):
    print(f"{PROGRAM}: {message}", file=sys.stderr)
    return code


def main(argv=None):
    args = _parser().parse_args(argv)
    jobs = args.jobs if args.jobs is not None else batch.default_threads()
    if jobs < 1:
        return _fail(f"-j {jobs}: use 1 or more", 2)
    if args.local_cluster is not None and args.local_cluster < 1:
        return _fail(f"--local-cluster {args.local_cluster}: use 1 or more", 2)
    name = "standard input" if args.input == "-" else args.input
    try:
        source = sys.stdin.buffer if args.input == "-" else open(args.input, "rb")
    except OSError as e:
        return _fail(f"cannot read {name}: {e.strerror}")
    with source:
        try:
            plan = csvfile.read_header(source)
        except csvfile.BadFile as e:
            return _fail(f"{name}: {e}")
        except OSError as e:
            return _fail(f"cannot read {name}: {e.strerror}")
        size = None
        if args.input != "-":
            try:
                size = os.fstat(source.fileno()).st_size - source.tell()
            except OSError:
                size = None
        interrupted = []
        previous = signal.signal(signal.SIGINT, lambda *_: interrupted.append(True))
        runner = client = out = None
        try:
            if args.scheduler or args.local_cluster:
                from . import dask as odask

                try:
                    client = odask.connect(args.scheduler, args.local_cluster)
                except (OSError, TimeoutError) as e:
                    where = args.scheduler or f"a local cluster of {args.local_cluster}"
                    return _fail(f"cannot reach the Dask scheduler at {where}: {e}")
                runner = odask.Blocks(client, plan)
            elif jobs == 1:
                runner = Inline(plan, 1)
            else:
                runner = Processes(plan, jobs)
            # opened only now: a file that cannot be worked leaves it as it was
            try:
                out = sys.stdout.buffer if args.output == "-" else open(args.output, "wb")
            except OSError as e:
                return _fail(f"cannot write {args.output}: {e.strerror}")
            progress = None if args.no_progress else _progress(source, size)
            summary = run(source, out, runner, plan, lambda: bool(interrupted), args.block_size,
                          progress)
            if progress is not None:
                progress.close()
        except OSError as e:
            return _fail(f"stopped: {e.filename or name + ' or ' + args.output}: "
                         f"{e.strerror or e}")
        except Exception as e:  # a worker or the cluster failed: say so, not a trace
            return _fail(f"stopped: {type(e).__name__}: {e}")
        finally:
            if runner is not None:
                runner.close()
            if client is not None:
                odask.close(client)
            signal.signal(signal.SIGINT, previous)
            if out is not None and out is not sys.stdout.buffer:
                out.close()
            elif out is not None:
                out.flush()
    for line in summary.lines():
        print(line, file=sys.stderr)
    if interrupted:
        where = "standard output" if args.output == "-" else args.output
        print(f"interrupted: {summary.written} rows written to {where}", file=sys.stderr)
        return INTERRUPTED
    return 0


def batch_main(argv=None):
    """orvane-batch: the price command's arguments, with or without the word."""
    argv = list(sys.argv[1:] if argv is None else argv)
    if argv[:1] != ["price"] and argv[:1] not in (["-h"], ["--help"]):
        argv.insert(0, "price")
    return main(argv)
