// SPDX-License-Identifier: MIT
#pragma once

#include "orvane/store/database.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Securities to and from CSV in the columns of the Python package's batch
// price file (id, settlement, maturity, issue, first_coupon, last_coupon,
// frequency, basis, rate, redemption, and yield or price), so that a file
// goes both ways, with the master's own columns after them: description,
// issuer, mode, calls and notes. Dates are ISO (2026-12-28), empty when
// absent; the basis is its code or name (30/360, act/act, act/360, act/365,
// 30e/360); the calls cell is "2031-11-15 102 in-whole; 2033-11-15 100
// in-part", each call its date, price and kind (in-whole when left out).
namespace orvane::store {

// One CSV record and the line it starts on (1-based).
struct CsvRow {
    int line = 0;
    std::vector<std::string> cells;
};

struct CsvText {
    std::vector<CsvRow> rows; // the header first
    int badLine = 0;          // a quote left open from this line: the rest is not read
};

// RFC 4180: commas, double quotes around a cell that holds a comma, a quote
// or a line break, a quote doubled inside; LF or CRLF. Blanks around an
// unquoted cell are dropped; blank lines are skipped.
CsvText ReadCsv(std::string_view text);
// A cell as RFC 4180 writes it.
std::string CsvCell(std::string_view text);

// The calls cell and back; ReadCalls says in `why` what it could not read.
std::string CallsCell(std::span<const CallEntry> calls);
bool ReadCalls(std::string_view cell, std::vector<CallEntry>& calls, std::string& why);

// The basis as the batch file names it ("30/360", "act/act", ...), and back
// from that name or its code (any case).
std::string_view BasisWord(Basis basis);
std::optional<Basis> ReadBasis(std::string_view cell);

// Which quote the file carries: the batch file takes one of the two.
enum class Quote { Yield, Price };

// The securities as a CSV file, each with `settlement` (a date number; 0:
// left empty, as the master keeps none) and the quote it was saved with.
std::string SecuritiesCsv(std::span<const SecurityRecord> records, std::int32_t settlement,
                          Quote quote = Quote::Yield);

struct ImportReport {
    Outcome outcome; // not Ok: the file as a whole was refused or not saved, nothing imported
    int added = 0, replaced = 0, refused = 0;
    std::vector<std::string> problems; // "Line 4: ...", one a refused line
};

// Reads securities from CSV text and saves the good lines in one
// transaction; a bad line is refused with its line number and the reason.
// `modes`: the calculator's mode names a mode cell may hold (empty: any).
ImportReport ImportSecurities(Database& db, std::string_view csv,
                              std::span<const std::string_view> modes = {});

// The blotter's trades as CSV, money to the cent.
std::string TradesCsv(std::span<const TradeRecord> trades);

// A whole file read, or written through a temporary file renamed over it.
Result<std::string> ReadWholeFile(const std::string& path);
Outcome WriteWholeFile(const std::string& path, std::string_view text);

} // namespace orvane::store
