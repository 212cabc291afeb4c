// SPDX-License-Identifier: MIT
#pragma once

#include "orvane/store/outcome.h"
#include "orvane/store/records.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The security master and the blotter: one SQLite file, in write-ahead
// logging with a busy timeout so that two running copies of the program can
// both save, every save one transaction. The file carries its schema version
// (PRAGMA user_version); an older file is upgraded in one transaction after a
// copy of it is kept beside it, a newer one is refused and left as it is, and
// so is a file that is no database, another program's, or damaged.
namespace orvane::store {

// One step of the schema: the statements that bring a file to `version`
// from the version before.
struct SchemaStep {
    int version;
    std::string_view sql;
};

// The schema this program writes, step by step from an empty file.
std::span<const SchemaStep> CurrentSchema();
int CurrentSchemaVersion();

struct OpenOptions {
    // Tests give other steps to make older and newer files.
    std::span<const SchemaStep> schema = CurrentSchema();
    int busyMilliseconds = 5000;
    // Seconds since 1970-01-01 UTC for the created, changed and entered
    // times; none: the system clock.
    std::function<std::int64_t()> now;
};

template <class T> struct Result {
    Outcome outcome;
    T value{};
};

class Database;

struct Opened {
    Outcome outcome;
    std::unique_ptr<Database> database; // set when outcome is Ok
    // After an upgrade: the versions and where the copy of the older file is.
    int upgradedFrom = 0;
    std::string copyOfOlder;
};

// How many rows a save of several securities added and replaced.
struct SaveCounts {
    int added = 0, replaced = 0;
};

class Database {
public:
    // Opens the file, making it (and its folder) when it is not there.
    static Opened Open(const std::string& path, OpenOptions options = {});
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const std::string& Path() const { return path_; }
    int Version() const { return version_; }

    // Saves the security under its identifier (checked, stored in upper
    // case), replacing what was there; the value says whether it replaced.
    // A replaced security keeps its created time.
    Result<bool> Save(const SecurityRecord& record);
    // Saves all of them in one transaction, or none: the first refusal or
    // failure ends it.
    Result<SaveCounts> SaveAll(std::span<const SecurityRecord> records);
    // The security under the identifier (any case); NotFound when none.
    Result<SecurityRecord> Find(std::string_view id);
    Outcome Remove(std::string_view id);
    // Every security, by identifier.
    Result<std::vector<SecuritySummary>> List();
    Result<std::vector<SecurityRecord>> All();

    // Records the trade; the value is its number on the blotter.
    Result<std::int64_t> AddTrade(const TradeRecord& trade);
    // The trades of one trade date, in the order entered.
    Result<std::vector<TradeRecord>> Trades(std::int32_t tradeDate);

private:
    struct Impl;
    explicit Database(std::unique_ptr<Impl> impl, std::string path, int version);
    std::unique_ptr<Impl> impl_;
    std::string path_;
    int version_ = 0;
};

// Checks a record before it is saved: its identifier, dates, frequency,
// basis, calls and figures. The identifier comes back in upper case.
Outcome CheckRecord(SecurityRecord& record);

} // namespace orvane::store
