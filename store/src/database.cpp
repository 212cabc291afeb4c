// SPDX-License-Identifier: MIT
// Opening the master: the checks that leave a foreign, damaged or newer file
// as it is, the schema of a new file, and the upgrade of an older one.
#include "internal.h"

#include <ctime>
#include <filesystem>
#include <system_error>

namespace orvane::store {

namespace {

// "ORVN" in the file's header: the file is this program's.
constexpr std::int64_t kApplicationId = 0x4F52564E;

constexpr SchemaStep kSchema[] = {
    {1, R"(
CREATE TABLE securities (
  id TEXT PRIMARY KEY NOT NULL,
  description TEXT NOT NULL DEFAULT '',
  issuer TEXT NOT NULL DEFAULT '',
  mode TEXT NOT NULL DEFAULT '',
  coupon REAL,
  maturity TEXT,
  frequency INTEGER NOT NULL DEFAULT 2 CHECK (frequency IN (1, 2, 4, 12)),
  basis INTEGER NOT NULL DEFAULT 0 CHECK (basis BETWEEN 0 AND 4),
  dated TEXT,
  first_coupon TEXT,
  last_coupon TEXT,
  redemption REAL NOT NULL DEFAULT 100,
  yield REAL,
  price REAL,
  notes TEXT NOT NULL DEFAULT '',
  created TEXT NOT NULL,
  changed TEXT NOT NULL
) STRICT;
CREATE TABLE calls (
  security TEXT NOT NULL REFERENCES securities (id) ON DELETE CASCADE,
  seq INTEGER NOT NULL,
  date TEXT NOT NULL,
  price REAL NOT NULL,
  kind TEXT NOT NULL CHECK (kind IN ('in-whole', 'in-part', 'sinking-fund', 'extraordinary')),
  PRIMARY KEY (security, seq)
) STRICT;
CREATE TABLE entries (
  security TEXT NOT NULL REFERENCES securities (id) ON DELETE CASCADE,
  seq INTEGER NOT NULL,
  field TEXT NOT NULL,
  text TEXT NOT NULL,
  PRIMARY KEY (security, seq),
  UNIQUE (security, field)
) STRICT;
CREATE TABLE trades (
  number INTEGER PRIMARY KEY,
  security TEXT NOT NULL DEFAULT '',
  description TEXT NOT NULL DEFAULT '',
  side TEXT NOT NULL CHECK (side IN ('buy', 'sell')),
  trade_date TEXT NOT NULL,
  settlement TEXT NOT NULL,
  face REAL NOT NULL,
  price REAL NOT NULL,
  yield REAL,
  accrued REAL NOT NULL,
  principal REAL NOT NULL,
  total REAL NOT NULL,
  convention TEXT NOT NULL DEFAULT '',
  counterparty TEXT NOT NULL DEFAULT '',
  entered TEXT NOT NULL
) STRICT;
CREATE INDEX trades_by_date ON trades (trade_date, number);
)"},
};

// What the header and the catalogue say about a file.
struct FileFacts {
    int rc = SQLITE_OK; // of the first step that failed
    std::string detail;
    std::int64_t applicationId = 0, version = 0, objects = 0;
    std::string check = "ok"; // quick_check's first line
};

int Pragma(sql::Connection& db, std::string_view sql, std::int64_t& value) {
    sql::Statement s(db, sql);
    int rc = s.Step();
    if (rc == SQLITE_ROW) {
        value = s.Int(0);
        rc = SQLITE_OK;
    }
    return rc;
}

FileFacts ReadFacts(sql::Connection& db, bool check) {
    FileFacts f;
    auto fail = [&](int rc) {
        f.rc = rc;
        f.detail = db.Error();
        return f;
    };
    if (int rc = Pragma(db, "PRAGMA application_id", f.applicationId); rc != SQLITE_OK)
        return fail(rc);
    if (int rc = Pragma(db, "PRAGMA user_version", f.version); rc != SQLITE_OK)
        return fail(rc);
    if (int rc = Pragma(db, "SELECT count(*) FROM sqlite_schema", f.objects); rc != SQLITE_OK)
        return fail(rc);
    if (check) {
        sql::Statement s(db, "PRAGMA quick_check(1)");
        const int rc = s.Step();
        if (rc != SQLITE_ROW)
            return fail(rc);
        f.check = s.Text(0);
    }
    return f;
}

Outcome NotOurs(const std::string& path) {
    return {Code::NotADatabase,
            "The database " + path + " belongs to another program; it is left as it is."};
}

Outcome Newer(const std::string& path, std::int64_t version, int newest) {
    return {Code::Newer, "The database " + path + " is of schema version " +
                             std::to_string(version) +
                             ", written by a newer Orvane; this one reads version " +
                             std::to_string(newest) + " and leaves the file as it is."};
}

// What a file's facts forbid, before anything is written to it.
Outcome Judge(const std::string& path, const FileFacts& f, int newest) {
    if (f.rc != SQLITE_OK)
        return FailOn(path, f.rc, f.detail, "reading");
    if (f.check != "ok")
        return {Code::Damaged,
                "The database " + path + " is damaged (" + f.check + "); it is left as it is."};
    if (f.applicationId != 0 && f.applicationId != kApplicationId)
        return NotOurs(path);
    if (f.applicationId == 0 && (f.version != 0 || f.objects != 0))
        return NotOurs(path);
    if (f.version > newest)
        return Newer(path, f.version, newest);
    return {};
}

bool IsEmptyOrMissing(const std::string& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    return ec || size == 0;
}

// A free name beside the file for the copy of its older version.
std::string CopyName(const std::string& path, std::int64_t version) {
    const std::string base = path + ".v" + std::to_string(version);
    std::string name = base + ".bak";
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(name, ec); ++n)
        name = base + "." + std::to_string(n) + ".bak";
    return name;
}

// A whole copy of the database as last committed, written by SQLite's online
// backup through a reader of its own, which the write-ahead log lets read
// while the caller holds the write lock: nobody can commit in between.
int CopyDatabase(const std::string& from, const std::string& to, int busyMilliseconds,
                 std::string& detail) {
    sql::Connection source, copy;
    int rc = source.Open(from, SQLITE_OPEN_READONLY);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(source.get(), busyMilliseconds);
        rc = copy.Open(to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    }
    if (rc != SQLITE_OK) {
        detail = source.Error();
        return rc;
    }
    sqlite3_backup* b = sqlite3_backup_init(copy.get(), "main", source.get(), "main");
    if (!b) {
        detail = copy.Error();
        return sqlite3_errcode(copy.get());
    }
    rc = sqlite3_backup_step(b, -1);
    const int finish = sqlite3_backup_finish(b);
    if (rc == SQLITE_DONE)
        rc = finish;
    if (rc != SQLITE_OK)
        detail = copy.Error();
    return rc;
}

} // namespace

std::span<const SchemaStep> CurrentSchema() {
    return kSchema;
}

int CurrentSchemaVersion() {
    return kSchema[std::size(kSchema) - 1].version;
}

Outcome FailOn(const std::string& path, int rc, const std::string& detail, std::string_view doing) {
    const std::string because = detail.empty() ? std::string(sqlite3_errstr(rc)) : detail;
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return {Code::Busy,
                "The database " + path + " is busy: another copy of Orvane is saving. Try again."};
    case SQLITE_NOTADB:
        return {Code::NotADatabase,
                "The file " + path + " is not a database; it is left as it is."};
    case SQLITE_CORRUPT:
        return {Code::Damaged,
                "The database " + path + " is damaged (" + because + "); it is left as it is."};
    case SQLITE_FULL:
        return {Code::Failed, "The disk holding " + path + " is full: nothing was saved."};
    }
    return {Code::Failed,
            "The database " + path + " failed while " + std::string(doing) + ": " + because + "."};
}

std::string Database::Impl::Now() const {
    const std::time_t t =
        options.now ? static_cast<std::time_t>(options.now()) : std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

Outcome Database::Impl::Fail(int rc, std::string_view doing) const {
    return FailOn(path, rc, sqlite3_errcode(db.get()) == rc ? db.Error() : std::string(), doing);
}

Database::Database(std::unique_ptr<Impl> impl, std::string path, int version)
    : impl_(std::move(impl)), path_(std::move(path)), version_(version) {}

Database::~Database() = default;

Opened Database::Open(const std::string& path, OpenOptions options) {
    Opened opened;
    const int newest = options.schema.empty() ? 0 : options.schema.back().version;

    // An existing file is first read through a read-only connection, which
    // never writes to it: only a file that passes is opened for writing.
    if (!IsEmptyOrMissing(path)) {
        sql::Connection look;
        int rc = look.Open(path, SQLITE_OPEN_READONLY);
        FileFacts facts;
        if (rc == SQLITE_OK) {
            sqlite3_busy_timeout(look.get(), options.busyMilliseconds);
            facts = ReadFacts(look, true);
        } else
            facts = {rc, look.Error()};
        look.Close();
        // A log or journal to recover needs a writer; the writer's checks
        // below see the file once it is recovered.
        const int primary = facts.rc & 0xff;
        const bool recover = facts.rc == SQLITE_READONLY_RECOVERY ||
                             facts.rc == SQLITE_READONLY_ROLLBACK ||
                             facts.rc == SQLITE_READONLY_CANTINIT || primary == SQLITE_BUSY;
        if (!recover) {
            opened.outcome = Judge(path, facts, newest);
            if (!opened.outcome.ok())
                return opened;
        }
    } else {
        std::error_code ec;
        const auto folder = std::filesystem::path(path).parent_path();
        if (!folder.empty())
            std::filesystem::create_directories(folder, ec);
    }

    auto impl = std::make_unique<Impl>();
    impl->options = options;
    impl->path = path;
    sql::Connection& db = impl->db;
    int rc = db.Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (rc != SQLITE_OK) {
        opened.outcome = FailOn(path, rc, db.Error(), "opening");
        return opened;
    }
    sqlite3_busy_timeout(db.get(), options.busyMilliseconds);
    // The log survives a killed process; FULL makes each commit durable
    // against a lost power supply as well.
    for (const char* pragma :
         {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL", "PRAGMA foreign_keys = ON"}) {
        rc = db.Exec(pragma);
        if (rc != SQLITE_OK) {
            opened.outcome = impl->Fail(rc, "opening");
            return opened;
        }
    }

    // The schema: made, upgraded or left, under the write lock so that two
    // copies starting together do it once.
    Transaction t(db);
    if (rc = t.Begin(); rc != SQLITE_OK) {
        opened.outcome = impl->Fail(rc, "opening");
        return opened;
    }
    FileFacts facts = ReadFacts(db, false);
    if (facts.rc == SQLITE_OK)
        facts.check = "ok";
    opened.outcome = Judge(path, facts, newest);
    if (!opened.outcome.ok())
        return opened;
    const std::int64_t from = facts.version;
    std::string copy;
    if (from < newest) {
        if (from > 0) {
            copy = CopyName(path, from);
            std::string detail;
            rc = CopyDatabase(path, copy, options.busyMilliseconds, detail);
            if (rc != SQLITE_OK) {
                std::error_code ec;
                std::filesystem::remove(copy, ec);
                opened.outcome = FailOn(path, rc, detail, "keeping a copy before its upgrade");
                return opened;
            }
        }
        for (const SchemaStep& step : options.schema) {
            if (step.version <= from)
                continue;
            rc = db.Exec(step.sql);
            if (rc == SQLITE_OK)
                rc = db.Exec("PRAGMA user_version = " + std::to_string(step.version));
            if (rc != SQLITE_OK)
                break;
        }
        if (rc == SQLITE_OK)
            rc = db.Exec("PRAGMA application_id = " + std::to_string(kApplicationId));
        if (rc == SQLITE_OK)
            rc = t.Commit();
        if (rc != SQLITE_OK) {
            opened.outcome = impl->Fail(rc, from == 0 ? "making its tables" : "upgrading it");
            if (!copy.empty()) {
                std::error_code ec;
                std::filesystem::remove(copy, ec);
            }
            return opened;
        }
    } else if (rc = t.Commit(); rc != SQLITE_OK) {
        opened.outcome = impl->Fail(rc, "opening");
        return opened;
    }
    if (from > 0 && from < newest) {
        opened.upgradedFrom = static_cast<int>(from);
        opened.copyOfOlder = copy;
    }
    opened.database =
        std::unique_ptr<Database>(new Database(std::move(impl), path, static_cast<int>(newest)));
    return opened;
}

} // namespace orvane::store
