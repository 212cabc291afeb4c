// SPDX-License-Identifier: MIT
// CSV as RFC 4180 has it, the calls cell, and whole files.
#include "orvane/store/csv.h"

#include "cells.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace orvane::store {

namespace {

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

std::string Lower(std::string_view s) {
    std::string t(s);
    for (char& c : t)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t;
}

} // namespace

CsvText ReadCsv(std::string_view text) {
    CsvText out;
    std::vector<std::string> cells;
    std::string cell;
    bool inQuotes = false, quoted = false;
    int line = 1, rowLine = 1;
    auto endCell = [&] {
        cells.push_back(quoted ? cell : std::string(Trim(cell)));
        cell.clear();
        quoted = false;
    };
    auto endRow = [&] {
        const bool blank = cells.size() == 1 && cells[0].empty();
        if (!blank)
            out.rows.push_back({rowLine, std::move(cells)});
        cells.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inQuotes) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                inQuotes = false;
            } else {
                line += c == '\n';
                cell += c;
            }
        } else if (c == '"' && !quoted && Trim(cell).empty()) {
            cell.clear();
            inQuotes = quoted = true;
        } else if (c == ',') {
            endCell();
        } else if (c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            i += c == '\r';
            endCell();
            endRow();
            rowLine = ++line;
        } else if (!quoted || (c != ' ' && c != '\t')) {
            cell += c; // blanks after a closing quote are dropped
        }
    }
    if (inQuotes) {
        out.badLine = rowLine;
        return out;
    }
    if (!cell.empty() || quoted || !cells.empty()) {
        endCell();
        endRow();
    }
    return out;
}

std::string CsvCell(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos && Trim(text) == text)
        return std::string(text);
    std::string s = "\"";
    for (char c : text) {
        if (c == '"')
            s += '"';
        s += c;
    }
    return s + '"';
}

std::string CallsCell(std::span<const CallEntry> calls) {
    std::string s;
    for (const CallEntry& c : calls) {
        if (!s.empty())
            s += "; ";
        s +=
            IsoDate(c.date) + " " + ShortestText(c.price) + " " + std::string(CallKindWord(c.kind));
    }
    return s;
}

bool ReadNumberCell(std::string_view cell, double& x) {
    cell = Trim(cell);
    if (!cell.empty() && cell.front() == '+')
        cell.remove_prefix(1);
    const auto r = std::from_chars(cell.data(), cell.data() + cell.size(), x);
    return !cell.empty() && r.ec == std::errc() && r.ptr == cell.data() + cell.size() &&
           std::isfinite(x);
}

bool ReadCalls(std::string_view cell, std::vector<CallEntry>& calls, std::string& why) {
    calls.clear();
    while (!cell.empty()) {
        const std::size_t semi = cell.find(';');
        const std::string_view part = Trim(cell.substr(0, semi));
        cell = semi == std::string_view::npos ? std::string_view() : cell.substr(semi + 1);
        if (part.empty())
            continue;
        std::vector<std::string_view> words;
        for (std::size_t at = 0; at < part.size();) {
            const std::size_t start = part.find_first_not_of(" \t", at);
            if (start == std::string_view::npos)
                break;
            const std::size_t end = std::min(part.find_first_of(" \t", start), part.size());
            words.push_back(part.substr(start, end - start));
            at = end;
        }
        if (words.size() < 2 || words.size() > 3) {
            why = "call \"" + std::string(part) +
                  "\": write each call as its date, price and kind, as 2031-11-15 102 in-whole";
            return false;
        }
        CallEntry c;
        c.date = ReadIsoDate(words[0]);
        if (c.date == 0) {
            why = "call: not a date: " + std::string(words[0]);
            return false;
        }
        if (!ReadNumberCell(words[1], c.price)) {
            why = "call on " + std::string(words[0]) + ": price " + std::string(words[1]) +
                  " is not a number";
            return false;
        }
        if (words.size() == 3) {
            const auto kind = ReadCallKind(Lower(words[2]));
            if (!kind) {
                why = "call on " + std::string(words[0]) + ": " + std::string(words[2]) +
                      " is no kind of call: use in-whole, in-part, sinking-fund or extraordinary";
                return false;
            }
            c.kind = *kind;
        }
        calls.push_back(c);
    }
    return true;
}

namespace {

constexpr std::string_view kBasisWords[] = {"30/360", "act/act", "act/360", "act/365", "30e/360"};

} // namespace

std::string_view BasisWord(Basis basis) {
    return kBasisWords[static_cast<int>(basis)];
}

std::optional<Basis> ReadBasis(std::string_view cell) {
    // The Python package's longer names as well.
    constexpr std::string_view kLonger[] = {"30/360 us", "actual/actual", "actual/360",
                                            "actual/365"};
    const std::string word = Lower(Trim(cell));
    for (int i = 0; i < 5; ++i)
        if (word == kBasisWords[i] || word == std::to_string(i) || (i < 4 && word == kLonger[i]))
            return static_cast<Basis>(i);
    return std::nullopt;
}

std::string TradesCsv(std::span<const TradeRecord> trades) {
    std::string s = "number,trade_date,settlement,security,description,side,face,price,yield,"
                    "accrued,principal,total,convention,counterparty,entered\n";
    const auto money = [](double x) {
        char text[64];
        std::snprintf(text, sizeof text, "%.2f", x);
        return std::string(text);
    };
    for (const TradeRecord& t : trades) {
        s += std::to_string(t.number) + "," + IsoDate(t.tradeDate) + "," + IsoDate(t.settlement) +
             "," + CsvCell(t.security) + "," + CsvCell(t.description) + "," +
             std::string(SideWord(t.side)) + "," + money(t.face) + "," + ShortestText(t.price) +
             "," + (t.yield ? ShortestText(*t.yield) : "") + "," + money(t.accrued) + "," +
             money(t.principal) + "," + money(t.total) + "," + CsvCell(t.convention) + "," +
             CsvCell(t.counterparty) + "," + t.entered + "\n";
    }
    return s;
}

Result<std::string> ReadWholeFile(const std::string& path) {
    Result<std::string> r;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return {{Code::Failed, "The file " + path + " cannot be read."}, {}};
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        r.value.append(buffer, n);
    if (std::ferror(f))
        r = {{Code::Failed, "The file " + path + " cannot be read."}, {}};
    std::fclose(f);
    return r;
}

Outcome WriteWholeFile(const std::string& path, std::string_view text) {
    const std::string temporary = path + ".part";
    std::FILE* f = std::fopen(temporary.c_str(), "wb");
    if (!f)
        return {Code::Failed, "The file " + path + " cannot be written."};
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = std::fflush(f) == 0 && ok;
    ok = fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    std::error_code ec;
    if (ok)
        std::filesystem::rename(temporary, path, ec);
    if (!ok || ec) {
        std::filesystem::remove(temporary, ec);
        return {Code::Failed, "The file " + path + " could not be written in full."};
    }
    return {};
}

} // namespace orvane::store
