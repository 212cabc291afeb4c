// SPDX-License-Identifier: MIT
// Securities to and from CSV: the batch price file's columns, then the
// master's own.
#include "cells.h"
#include "orvane/store/csv.h"
#include "orvane/store/identifier.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

namespace orvane::store {

namespace {

enum Column {
    Id,
    Settlement,
    Maturity,
    Issue,
    FirstCoupon,
    LastCoupon,
    Frequency,
    BasisColumn,
    Rate,
    Redemption,
    Yield,
    Price,
    Description,
    Issuer,
    Mode,
    Calls,
    Notes,
    kColumns
};

constexpr std::array<std::string_view, kColumns> kNames = {
    "id",          "settlement", "maturity", "issue",      "first_coupon", "last_coupon",
    "frequency",   "basis",      "rate",     "redemption", "yield",        "price",
    "description", "issuer",     "mode",     "calls",      "notes"};

// Columns of the batch file that a security of the master does not keep:
// read and passed over. A settlement comes from the default convention
// when the bond is loaded; the price file's results are figures of a day.
constexpr std::string_view kPassedOver[] = {
    "trade",     "settle_rule", "accrued", "duration", "modified_duration",
    "convexity", "dv01",        "status",  "message"};

std::string Lower(std::string_view s) {
    std::string t(s);
    for (char& c : t)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t;
}

std::string Joined(std::span<const std::string_view> words) {
    std::string s;
    for (std::size_t i = 0; i < words.size(); ++i)
        s += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + std::string(words[i]);
    return s;
}

std::string Line(int line, const std::string& why) {
    return "Line " + std::to_string(line) + ": " + why + ".";
}

// One line's cells into a record; false with `why` when it is refused.
bool ReadRecord(const std::array<int, kColumns>& at, const std::vector<std::string>& cells,
                std::span<const std::string_view> modes, SecurityRecord& r, std::string& why) {
    auto cell = [&](Column c) -> std::string_view {
        return at[c] < 0 ? std::string_view() : std::string_view(cells[at[c]]);
    };
    const IdentifierCheck id = CheckIdentifier(cell(Id));
    if (!id.ok) {
        why = id.message;
        if (why.back() == '.')
            why.pop_back();
        return false;
    }
    r.id = id.id;
    const struct {
        Column column;
        std::int32_t& date;
    } dates[] = {{Maturity, r.maturity},
                 {Issue, r.dated},
                 {FirstCoupon, r.firstCoupon},
                 {LastCoupon, r.lastCoupon}};
    for (const auto& d : dates) {
        if (cell(d.column).empty())
            continue;
        d.date = ReadIsoDate(cell(d.column));
        if (d.date == 0) {
            why = "not a date: " + std::string(cell(d.column));
            return false;
        }
    }
    if (r.maturity == 0) {
        why = "no maturity";
        return false;
    }
    if (!cell(Frequency).empty()) {
        const std::string_view f = cell(Frequency);
        double x = 0;
        if (!ReadNumberCell(f, x) || !IsFrequency(static_cast<int>(x)) ||
            x != static_cast<int>(x)) {
            why = "frequency " + std::string(f) + ": use 1, 2, 4 or 12";
            return false;
        }
        r.frequency = static_cast<int>(x);
    }
    if (!cell(BasisColumn).empty()) {
        const auto basis = ReadBasis(cell(BasisColumn));
        if (!basis) {
            why = "basis " + std::string(cell(BasisColumn)) +
                  ": use 0 to 4, or 30/360, act/act, act/360, act/365, 30e/360";
            return false;
        }
        r.basis = *basis;
    }
    const struct {
        Column column;
        const char* name;
    } numbers[] = {{Rate, "rate"}, {Redemption, "redemption"}, {Yield, "yield"}, {Price, "price"}};
    for (const auto& n : numbers) {
        const std::string_view text = cell(n.column);
        if (text.empty())
            continue;
        double x = 0;
        if (!ReadNumberCell(text, x)) {
            why = std::string(n.name) + " " + std::string(text) + ": not a number";
            return false;
        }
        switch (n.column) {
        case Rate:
            r.coupon = x;
            break;
        case Redemption:
            r.redemption = x;
            break;
        case Yield:
            r.yield = x;
            break;
        default:
            r.price = x;
        }
    }
    r.description = cell(Description);
    r.issuer = cell(Issuer);
    r.notes = cell(Notes);
    r.mode = cell(Mode);
    if (!r.mode.empty() && !modes.empty()) {
        const std::string asked = Lower(r.mode);
        bool found = false;
        for (std::string_view m : modes)
            if (Lower(m) == asked) {
                r.mode = m;
                found = true;
            }
        if (!found) {
            why = "mode " + std::string(cell(Mode)) + ": use " + Joined(modes);
            return false;
        }
    }
    if (!ReadCalls(cell(Calls), r.calls, why))
        return false;
    const Outcome checked = CheckRecord(r);
    if (!checked.ok()) {
        why = checked.message;
        if (!why.empty() && why.back() == '.')
            why.pop_back();
        return false;
    }
    return true;
}

} // namespace

std::string SecuritiesCsv(std::span<const SecurityRecord> records, std::int32_t settlement,
                          Quote quote) {
    const Column quoteColumn = quote == Quote::Yield ? Yield : Price;
    std::string s;
    for (int c = 0; c < kColumns; ++c)
        if (c != (quote == Quote::Yield ? Price : Yield))
            s += (s.empty() ? "" : ",") + std::string(kNames[c]);
    s += "\n";
    const auto number = [](std::optional<double> x) { return x ? ShortestText(*x) : ""; };
    for (const SecurityRecord& r : records) {
        s += CsvCell(r.id) + "," + IsoDate(settlement) + "," + IsoDate(r.maturity) + "," +
             IsoDate(r.dated) + "," + IsoDate(r.firstCoupon) + "," + IsoDate(r.lastCoupon) + "," +
             std::to_string(r.frequency) + "," + std::string(BasisWord(r.basis)) + "," +
             number(r.coupon) + "," + ShortestText(r.redemption) + "," +
             number(quoteColumn == Yield ? r.yield : r.price) + "," + CsvCell(r.description) + "," +
             CsvCell(r.issuer) + "," + CsvCell(r.mode) + "," + CsvCell(CallsCell(r.calls)) + "," +
             CsvCell(r.notes) + "\n";
    }
    return s;
}

ImportReport ImportSecurities(Database& db, std::string_view csv,
                              std::span<const std::string_view> modes) {
    ImportReport report;
    const CsvText text = ReadCsv(csv);
    if (text.rows.empty()) {
        report.outcome = {Code::Refused, text.badLine
                                             ? Line(text.badLine, "a quoted cell is never closed")
                                             : "The file is empty: it has no header line."};
        return report;
    }
    std::array<int, kColumns> at;
    at.fill(-1);
    const CsvRow& header = text.rows.front();
    for (std::size_t i = 0; i < header.cells.size(); ++i) {
        const std::string name = Lower(header.cells[i]);
        int column = -1;
        for (int c = 0; c < kColumns; ++c)
            if (name == kNames[c])
                column = c;
        const bool passed = std::find(std::begin(kPassedOver), std::end(kPassedOver), name) !=
                            std::end(kPassedOver);
        if (column < 0 && !passed) {
            report.outcome = {Code::Refused, "The header has a column \"" + header.cells[i] +
                                                 "\" that is not one of " +
                                                 Joined(std::span(kNames.data(), kNames.size())) +
                                                 "."};
            return report;
        }
        if (column >= 0 && at[column] >= 0) {
            report.outcome = {Code::Refused, "The header has the column " + name + " twice."};
            return report;
        }
        if (column >= 0)
            at[column] = static_cast<int>(i);
    }
    for (Column needed : {Id, Maturity})
        if (at[needed] < 0) {
            report.outcome = {Code::Refused,
                              "The header has no " + std::string(kNames[needed]) + " column."};
            return report;
        }

    std::vector<SecurityRecord> records;
    std::map<std::string, int> lineOf;
    for (std::size_t i = 1; i < text.rows.size(); ++i) {
        const CsvRow& row = text.rows[i];
        std::string why;
        SecurityRecord r;
        if (row.cells.size() != header.cells.size())
            why = std::to_string(row.cells.size()) + " cells where the header has " +
                  std::to_string(header.cells.size());
        else if (ReadRecord(at, row.cells, modes, r, why)) {
            const auto [seen, fresh] = lineOf.emplace(r.id, row.line);
            if (fresh) {
                records.push_back(std::move(r));
                continue;
            }
            why = r.id + " is on line " + std::to_string(seen->second) + " as well";
        }
        report.problems.push_back(Line(row.line, why));
        ++report.refused;
    }
    if (text.badLine) {
        report.problems.push_back(Line(
            text.badLine, "a quoted cell is never closed; the lines from there on are not read"));
        ++report.refused;
    }
    const Result<SaveCounts> saved = db.SaveAll(records);
    report.outcome = saved.outcome;
    report.added = saved.value.added;
    report.replaced = saved.value.replaced;
    return report;
}

} // namespace orvane::store
