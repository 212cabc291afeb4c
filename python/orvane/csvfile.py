# SPDX-License-Identifier: MIT
"""Security files in blocks of whole rows: the header checked before any
work, each block read into columns, priced and written back with the input
as it was (byte for byte) and the figures after it.

A block is read with numpy over its bytes: commas and line ends inside
quotes are part of their field ("" is a quote inside one), a line may end in
CR LF, blank lines are skipped. A line that is no row of the file (another
count of fields than the header's, a quote never closed) becomes a row of
status bad_row whose message holds the line as read, so nothing is lost and
every output row has the header's columns.
"""
import csv
import io

import numpy as np

from . import columns, messages, pricing
from .messages import CODES

QUOTE, COMMA, CR, LF = 34, 44, 13, 10
BOM = b"\xef\xbb\xbf"
# A term's field longer than this is no date or number.
_TERM_WIDTH = 40


class BadFile(Exception):
    """A file that cannot be worked: the reason, for the user."""


class Plan:
    """What the header says: its columns, which of them the output writes
    afresh, and the output's header line."""

    def __init__(self, names):
        problems = columns.check_header(names)
        if problems:
            raise BadFile("; ".join(problems))
        self.names = tuple(names)
        self.index = {name: i for i, name in enumerate(names)}
        # input columns written afresh: earlier results, and the given column
        # a row may solve for (a file with both a yield and a price column)
        both = all(g in self.index for g in columns.GIVEN)
        self.redone = tuple(n for n in names
                            if n in columns.RESULTS and (n not in columns.GIVEN or both))
        self.added = tuple(n for n in columns.RESULTS if n not in self.index)
        out_names = self.names + self.added
        self.header = _csv_line(out_names)
        self.body_line = 2  # the number of the line after the header


def _csv_line(fields):
    s = io.StringIO()
    csv.writer(s, lineterminator="\n").writerow(fields)
    return s.getvalue().encode()


def read_header(f):
    """The Plan of a file open for reading bytes, from its first line that is
    not blank; the file is left at the line after it."""
    first = f.readline()
    if first.startswith(BOM):
        first = first[len(BOM):]
    line = 1
    while first and not first.strip():
        first = f.readline()
        line += 1
    if not first:
        raise BadFile("empty file: no header")
    try:
        names = next(csv.reader([first.decode("utf-8").rstrip("\r\n")]))
    except (UnicodeDecodeError, csv.Error) as e:
        raise BadFile(f"header is not a CSV line of UTF-8 text ({e})") from None
    plan = Plan([n.strip() for n in names])
    plan.body_line = line + 1
    return plan


def blocks(f, size=1 << 18, line=2):
    """Blocks of whole rows from a file open for reading bytes, after its
    header (whose next line is `line`): (bytes, number of the block's first
    line, hard lines). A block ends at a line end outside quotes; when a
    full block has none (a quote not closed), it ends at its last line end
    and is read line by line."""
    rest = b""
    # from a pipe, what has come so far: a stream is priced as it arrives
    read = getattr(f, "read1", f.read)
    while True:
        chunk = read(size)
        data = rest + chunk
        if not chunk:
            if data:
                if not data.endswith(b"\n"):
                    data += b"\n"
                yield data, line, False
            return
        buf = np.frombuffer(data, np.uint8)
        ends = np.flatnonzero(buf == LF)
        if len(ends) == 0:
            rest = data
            continue
        q = buf == QUOTE
        if q.any():
            before = np.cumsum(q, dtype=np.int64)[ends]
            even = ends[(before & 1) == 0]
        else:
            even = ends
        hard = False
        if len(even):
            cut = int(even[-1]) + 1
        elif len(data) >= size:
            cut, hard = int(ends[-1]) + 1, True
        else:
            rest = data
            continue
        block, rest = data[:cut], data[cut:]
        yield block, line, hard
        line += block.count(b"\n")


class Records:
    """The rows of a block: each one's span, its fields' spans where it has
    the header's count of fields, and what is wrong with it where not."""

    def __init__(self, buf, ncols, hard=False):
        q = buf == QUOTE
        lf = buf == LF
        quoted = q.any()
        if quoted:
            count = np.cumsum(q, dtype=np.int64)
            inside = self._inside(count, lf, hard)
            ends = np.flatnonzero(lf if hard else lf & ~inside)
            if len(ends) == 0 or ends[-1] != len(buf) - 1:
                # the file ended inside quotes: its last line end ends the row
                ends = np.append(ends, len(buf) - 1)
            self._split(buf, ends, ncols, inside)
            multi = self._multiline_bad(lf)
            if multi is not None:
                # a quote left open swallowed lines: read those line by line
                inside = self._inside(count, lf, False, resets=multi)
                ends = np.flatnonzero(lf & (~inside | multi))
                self._split(buf, ends, ncols, inside)
        else:
            self._split(buf, np.flatnonzero(lf), ncols, None)

    @staticmethod
    def _inside(count, lf, hard, resets=None):
        """Whether each byte lies inside quotes, the count of quotes starting
        afresh after every line end (hard) or after the line ends marked."""
        if not hard and resets is None:
            return (count & 1).astype(bool)
        if hard:
            resets = lf
        # the quotes before the last reset point at or before each byte
        at = np.where(resets, count, 0)
        base = np.maximum.accumulate(at)
        # a reset's own line end belongs to the line before it
        base = np.concatenate(([0], base[:-1]))
        return ((count - base) & 1).astype(bool)

    def _split(self, buf, ends, ncols, inside):
        starts = np.concatenate(([0], ends[:-1] + 1)).astype(np.int64)
        stop = ends.astype(np.int64)
        cr = (stop > starts) & (buf[np.maximum(stop - 1, 0)] == CR)
        stop = stop - cr
        keep = stop > starts  # blank lines are no rows
        self.start, self.stop, self.end = starts[keep], stop[keep], ends[keep]
        comma = buf == COMMA
        if inside is not None:
            comma &= ~inside
        pos = np.flatnonzero(comma)
        row = np.searchsorted(self.end, pos)  # the row each comma is in
        self.n = len(self.start)
        self.fields = np.bincount(row, minlength=self.n) + 1
        self.good = self.fields == ncols
        g = np.flatnonzero(self.good)
        self.rows = g
        cpos = pos[self.good[row]] if len(pos) else pos
        c = cpos.reshape(len(g), ncols - 1)
        self.field_start = np.empty((len(g), ncols), np.int64)
        self.field_stop = np.empty((len(g), ncols), np.int64)
        self.field_start[:, 0] = self.start[g]
        self.field_start[:, 1:] = c + 1
        self.field_stop[:, :-1] = c
        self.field_stop[:, -1] = self.stop[g]

    def _multiline_bad(self, lf):
        """The line ends inside rows that span lines and are not rows of the
        file, with the end of the row after each: None when there are none."""
        bad = np.flatnonzero(~self.good)
        if len(bad) == 0:
            return None
        mark = np.zeros(len(lf), bool)
        found = False
        for r in bad.tolist():
            a, b = int(self.start[r]), int(self.end[r])
            inner = lf[a:b]
            if inner.any():
                mark[a:b + 1] = lf[a:b + 1]
                found = True
        return mark if found else None


def _gather(buf, start, stop, width=None):
    """Fields as a bytes array, each cut to `width` (None: the longest)."""
    n = len(start)
    length = stop - start
    w = int(length.max()) if n else 1
    if width is not None:
        w = min(w, width)
    w = max(w, 1)
    idx = start[:, None] + np.arange(w)
    mat = buf[np.minimum(idx, len(buf) - 1)]
    mat[np.arange(w)[None, :] >= length[:, None]] = 0
    return np.ascontiguousarray(mat).view(f"S{w}").ravel(), length


def _unquote(v):
    if len(v) >= 2 and v[:1] == b'"' and v[-1:] == b'"':
        return v[1:-1].replace(b'""', b'"')
    return v


def _field(buf, rec, j):
    """Column j of the good rows, unquoted, cut to _TERM_WIDTH."""
    start, stop = rec.field_start[:, j], rec.field_stop[:, j]
    text, length = _gather(buf, start, stop, _TERM_WIDTH)
    long = length > _TERM_WIDTH
    quoted = buf[np.minimum(start, len(buf) - 1)] == QUOTE
    quoted &= length > 0
    fix = np.flatnonzero(long | quoted)
    if len(fix):
        text = text.astype(object)
        for i in fix.tolist():
            text[i] = _unquote(buf[start[i]:stop[i]].tobytes())
        text = np.array(text.tolist(), dtype=np.bytes_)
    return text


def _figure_text(values):
    """Each double as the shortest text that reads back to it, empty for NaN."""
    text = values.astype("S24")
    text[np.isnan(values)] = b""
    return text


def _csv_field(v):
    """A field as CSV writes it: quoted where it holds a comma, a quote or a line end."""
    if v and (b"," in v or b'"' in v or b"\n" in v or b"\r" in v):
        return b'"' + v.replace(b'"', b'""') + b'"'
    return v


def _lengths(text):
    """The length of each field of a bytes array (no field holds a NUL)."""
    w = text.dtype.itemsize
    mat = text.view(np.uint8).reshape(len(text), w)
    nz = mat != 0
    last = w - np.argmax(nz[:, ::-1], axis=1)
    return np.where(nz.any(axis=1), last, 0)


class _Lines:
    """Output rows assembled field by field: each piece is one field of every
    row, as a byte buffer with each row's start and length in it; the rows
    are then copied out of the pieces in one gather."""

    def __init__(self, n):
        self.n = n
        self.buffers, self.starts, self.lengths = [], [], []
        self.size = 0

    def _add(self, buffer, start, length):
        self.buffers.append(buffer)
        self.starts.append(np.asarray(start, np.int64) + self.size)
        self.lengths.append(np.asarray(length, np.int64))
        self.size += len(buffer)

    def span(self, buffer, start, stop):
        """A field (or run of fields) as it stands in the input."""
        self._add(buffer, start, stop - start)

    def fixed(self, text, length=None):
        """A bytes array, a row each."""
        w = text.dtype.itemsize
        self._add(np.ascontiguousarray(text).view(np.uint8).ravel(), np.arange(self.n) * w,
                  _lengths(text) if length is None else length)

    def listed(self, values):
        """A list of bytes, a row each."""
        lengths = np.fromiter(map(len, values), np.int64, len(values))
        starts = np.cumsum(lengths) - lengths
        self._add(np.frombuffer(b"".join(values), np.uint8), starts, lengths)

    def byte(self, byte):
        self._add(np.array([byte], np.uint8), np.zeros(self.n, np.int64), np.ones(self.n, np.int64))

    def pack(self):
        if self.n == 0:
            return b""
        source = np.concatenate(self.buffers)
        start = np.stack(self.starts, axis=1)
        length = np.stack(self.lengths, axis=1)
        # the rows in runs of about _PACK_BYTES, so that the gather's index
        # stays small whatever the block
        row_end = np.cumsum(length.sum(axis=1))
        cuts = np.searchsorted(row_end, np.arange(_PACK_BYTES, int(row_end[-1]), _PACK_BYTES))
        out = []
        for a, b in zip(np.concatenate(([0], cuts)), np.concatenate((cuts, [self.n]))):
            if a == b:
                continue
            s, l = start[a:b].ravel(), length[a:b].ravel()
            end = np.cumsum(l)
            index = np.arange(int(end[-1]), dtype=np.int64)
            index += np.repeat(s - (end - l), l)
            out.append(source[index].tobytes())
        return b"".join(out)


_PACK_BYTES = 1 << 18


def price_block(block, plan, first_line=2, hard=False, threads=1):
    """A block of rows priced: (output bytes, {status name: rows}, rows)."""
    buf = np.frombuffer(block, np.uint8)
    ncols = len(plan.names)
    rec = Records(buf, ncols, hard)
    g = rec.rows
    get = lambda name: _field(buf, rec, plan.index[name]) if name in plan.index else None
    t = pricing.read_terms(get, len(g))
    fig = pricing.work(t, threads)

    n = rec.n
    status = np.full(n, CODES[messages.BAD_ROW], np.int32)
    status[g] = t.status
    msg = np.empty(n, dtype=object)
    msg[g] = [m.encode() for m in t.message.tolist()]
    bad = np.flatnonzero(~rec.good)
    if len(bad):
        lines = first_line + np.searchsorted(np.flatnonzero(buf == LF), rec.start[bad])
        for r, line in zip(bad.tolist(), lines.tolist()):
            raw = buf[rec.start[r]:rec.stop[r]].tobytes()
            k = int(rec.fields[r])
            why = (f"line {line}: {k} fields, the header has {ncols}" if raw.count(b'"') % 2 == 0
                   else f"line {line}: a quote not closed")
            msg[r] = why.encode() + b": " + raw

    out = _Lines(n)
    results = {}
    for name in columns.FIGURES:
        full = np.full(n, np.nan)
        full[g] = getattr(fig, name)
        results[name] = _figure_text(full)
    solved = np.zeros(n, np.int8)
    solved[g] = fig.solved
    results["status"] = np.array([m.encode() for m in messages.NAMES], dtype=np.bytes_)[status]
    message = [_csv_field(m) for m in msg.tolist()]

    def result(name):
        if name == "message":
            out.listed(message)
        else:
            out.fixed(results[name])

    empty = np.frombuffer(b"," * (ncols - 1), np.uint8)
    if not plan.redone:
        # the input row as it was (a bad line's fields empty: its text is in
        # the message), then the results
        start, stop = rec.start.copy(), rec.stop.copy()
        start[bad] = len(buf)
        stop[bad] = len(buf) + len(empty)
        out.span(np.concatenate((buf, empty)), start, stop)
    else:
        for j, name in enumerate(plan.names):
            if j:
                out.byte(COMMA)
            if name in columns.GIVEN:
                # the given figure stays as written, the solved one is written in
                keep = np.zeros(n, bool)
                keep[g] = solved[g] != (1 if name == "price" else 2)
                out.fixed(_merge(results[name], keep, buf, rec, j))
            elif name in columns.RESULTS:
                result(name)
            else:
                start, stop = np.zeros(n, np.int64), np.zeros(n, np.int64)
                start[g], stop[g] = rec.field_start[:, j], rec.field_stop[:, j]
                out.span(buf, start, stop)
    for name in plan.added:
        out.byte(COMMA)
        result(name)
    out.byte(LF)
    counts = {}
    for code, rows in zip(*np.unique(status, return_counts=True)):
        counts[messages.NAMES[code]] = int(rows)
    return out.pack(), counts, n


def _merge(text, keep_input, buf, rec, j):
    """The figure's text, or the input field's where `keep_input` (a price or
    yield: a field of a few characters)."""
    n = len(text)
    given = np.zeros(n, "S1")
    if len(rec.rows):
        t = _field(buf, rec, j)
        given = given.astype(t.dtype)
        given[rec.rows] = t
    width = max(text.dtype.itemsize, given.dtype.itemsize)
    return np.where(keep_input, given.astype(f"S{width}"), text.astype(f"S{width}"))
