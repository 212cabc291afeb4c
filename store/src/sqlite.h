// SPDX-License-Identifier: MIT
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A thin hold on SQLite's C interface: a connection and a prepared statement
// that close themselves, and the result codes passed on as they are.
namespace orvane::store::sql {

class Connection {
public:
    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&& other) noexcept : db_(other.db_) { other.db_ = nullptr; }
    Connection& operator=(Connection&& other) noexcept;
    ~Connection() { Close(); }

    // sqlite3_open_v2 with the given flags (SQLITE_OPEN_*); the extended
    // result codes are on.
    int Open(const std::string& path, int flags);
    void Close();
    sqlite3* get() const { return db_; }
    explicit operator bool() const { return db_ != nullptr; }

    // Runs statements that return no rows.
    int Exec(std::string_view sql);
    // The last error's text, as SQLite words it.
    std::string Error() const;

private:
    sqlite3* db_ = nullptr;
};

class Statement {
public:
    Statement(Connection& db, std::string_view sql);
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(s_); }

    // SQLITE_OK when the text compiled.
    int Prepared() const { return prepared_; }

    // Parameters are numbered from 1.
    Statement& Bind(int i, std::string_view text);
    Statement& Bind(int i, std::int64_t n);
    Statement& Bind(int i, double x);
    Statement& Bind(int i, std::optional<double> x);
    Statement& BindNull(int i);
    // A date number as ISO text, NULL for 0.
    Statement& BindDate(int i, std::int32_t date);
    // The first bind that failed, else SQLITE_OK.
    int BindResult() const { return bound_; }

    // SQLITE_ROW, SQLITE_DONE or an error.
    int Step();
    int Reset();

    std::string Text(int col) const;
    std::int64_t Int(int col) const;
    double Real(int col) const;
    std::optional<double> OptionalReal(int col) const;
    std::int32_t Date(int col) const; // ISO text to a date number; NULL: 0
    bool IsNull(int col) const;

private:
    void Note(int rc) {
        if (bound_ == SQLITE_OK)
            bound_ = rc;
    }
    sqlite3_stmt* s_ = nullptr;
    int prepared_ = SQLITE_OK;
    int bound_ = SQLITE_OK;
};

} // namespace orvane::store::sql
