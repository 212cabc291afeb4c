// SPDX-License-Identifier: MIT
#pragma once

#include "orvane/store/database.h"
#include "sqlite.h"

#include <string>
#include <string_view>

// What the parts of the database share: the connection, the clock and the
// one place where SQLite's result codes become outcomes.
namespace orvane::store {

struct Database::Impl {
    sql::Connection db;
    OpenOptions options;
    std::string path;

    // Now as ISO 8601 UTC.
    std::string Now() const;
    // SQLite's code after `doing` ("saving 912828YK0") as an outcome.
    Outcome Fail(int rc, std::string_view doing) const;
};

// A write transaction (BEGIN IMMEDIATE, so that a second writer waits for
// the first at the start, within the busy timeout, and never half way);
// rolled back unless committed.
class Transaction {
public:
    explicit Transaction(sql::Connection& db) : db_(db) {}
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction() {
        if (open_)
            db_.Exec("ROLLBACK");
    }
    int Begin() {
        const int rc = db_.Exec("BEGIN IMMEDIATE");
        open_ = rc == SQLITE_OK;
        return rc;
    }
    int Commit() {
        const int rc = db_.Exec("COMMIT");
        if (rc == SQLITE_OK)
            open_ = false;
        return rc;
    }

private:
    sql::Connection& db_;
    bool open_ = false;
};

// Outcome of SQLite's code for the file at `path`.
Outcome FailOn(const std::string& path, int rc, const std::string& detail, std::string_view doing);

} // namespace orvane::store
