// SPDX-License-Identifier: MIT
// The file itself: a new one made with its folder, its schema version, the
// upgrade of an older file with a copy kept, and the files that are refused
// and left byte for byte as they were.
#include "orvane/store/database.h"
#include "scratch.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

using namespace orvane;
using namespace orvane::store;
using namespace orvane::store::test;

namespace {

std::int64_t Pragma(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr);
    const std::int64_t v = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : -1;
    sqlite3_finalize(s);
    sqlite3_close(db);
    return v;
}

void Exec(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
}

SecurityRecord Treasury(int n) {
    SecurityRecord r;
    r.id = "9128280" + std::to_string(10 + n % 90);
    r.id.pop_back();
    r.id += "0";
    r.description = "US Treasury note number " + std::to_string(n) + std::string(200, '.');
    r.issuer = "United States Treasury";
    r.coupon = 1 + n % 5;
    r.maturity = 20300515;
    r.calls = {{20280515, 100, CallKind::InWhole}};
    return r;
}

// A master of a few pages, closed, its log folded back into the file.
std::string MakeMaster(const Scratch& dir) {
    const std::string path = dir.Path("orvane.db");
    auto db = OpenOrFail(path);
    std::vector<SecurityRecord> many;
    for (const char* id : {"037833100", "912828N97", "912810FD5", "912810PV4", "13063AHV9",
                           "13058TRN2", "167486P45", "912810QT8"})
        for (int i = 0; i < 1; ++i) {
            SecurityRecord r = Treasury(i);
            r.id = id;
            many.push_back(r);
        }
    EXPECT_TRUE(db->SaveAll(many).outcome.ok());
    return path;
}

// Schema version 2 of a later program: version 1 and a column more.
const SchemaStep kLater[] = {
    CurrentSchema()[0],
    {2, "ALTER TABLE securities ADD COLUMN rating TEXT NOT NULL DEFAULT '';"},
};

} // namespace

TEST(Schema, NewFileWithItsFolder) {
    Scratch dir;
    const std::string path = dir.Path("data/Orvane/orvane.db");
    Opened o = Database::Open(path);
    ASSERT_TRUE(o.outcome.ok()) << o.outcome.message;
    EXPECT_EQ(o.database->Version(), CurrentSchemaVersion());
    EXPECT_EQ(o.upgradedFrom, 0);
    o.database.reset();
    EXPECT_EQ(Pragma(path, "PRAGMA user_version"), CurrentSchemaVersion());
    EXPECT_EQ(Pragma(path, "PRAGMA application_id"), 0x4F52564E);
    // Write-ahead logging stays set in the file.
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &s, nullptr);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "wal");
    sqlite3_finalize(s);
    sqlite3_close(db);
}

// An empty file (made by touch) is taken as a new master.
TEST(Schema, EmptyFileBecomesANewMaster) {
    Scratch dir;
    const std::string path = dir.Path("orvane.db");
    Write(path, "");
    EXPECT_TRUE(OpenOrFail(path));
    EXPECT_EQ(Pragma(path, "PRAGMA user_version"), CurrentSchemaVersion());
}

TEST(Schema, OlderFileUpgradedWithACopyKept) {
    Scratch dir;
    const std::string path = MakeMaster(dir);
    OpenOptions later;
    later.schema = kLater;
    Opened o = Database::Open(path, later);
    ASSERT_TRUE(o.outcome.ok()) << o.outcome.message;
    EXPECT_EQ(o.upgradedFrom, 1);
    EXPECT_EQ(o.copyOfOlder, path + ".v1.bak");
    EXPECT_EQ(o.database->Version(), 2);
    EXPECT_TRUE(o.database->Find("13063AHV9").outcome.ok());
    EXPECT_EQ(o.database->List().value.size(), 8u);
    o.database.reset();
    EXPECT_EQ(Pragma(path, "PRAGMA user_version"), 2);
    EXPECT_EQ(Pragma(path, "SELECT count(*) FROM pragma_table_info('securities') "
                           "WHERE name = 'rating'"),
              1);

    // The copy is the file as it was: version 1, every row, and this
    // program still reads it.
    EXPECT_EQ(Pragma(o.copyOfOlder, "PRAGMA user_version"), 1);
    auto copy = OpenOrFail(o.copyOfOlder);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->List().value.size(), 8u);
    EXPECT_EQ(copy->Find("13063AHV9").value.calls.size(), 1u);

    // A second upgrade of another version-1 file does not overwrite the copy.
    copy.reset();
    EXPECT_EQ(std::filesystem::copy_file(o.copyOfOlder, dir.Path("again.db")), true);
    std::filesystem::rename(dir.Path("again.db"), path);
    Opened again = Database::Open(path, later);
    ASSERT_TRUE(again.outcome.ok()) << again.outcome.message;
    EXPECT_EQ(again.copyOfOlder, path + ".v1.2.bak");
}

// A step that fails rolls the whole upgrade back: the file keeps its
// version and its bytes, and no copy is left.
TEST(Schema, FailedUpgradeChangesNothing) {
    Scratch dir;
    const std::string path = MakeMaster(dir);
    const std::string before = Bytes(path);
    const SchemaStep broken[] = {
        CurrentSchema()[0],
        {2, "ALTER TABLE securities ADD COLUMN rating TEXT; ALTER TABLE nowhere ADD x TEXT;"},
    };
    OpenOptions later;
    later.schema = broken;
    Opened o = Database::Open(path, later);
    EXPECT_EQ(o.outcome.code, Code::Failed);
    EXPECT_NE(o.outcome.message.find(path), std::string::npos) << o.outcome.message;
    EXPECT_FALSE(o.database);
    EXPECT_EQ(Bytes(path), before);
    EXPECT_FALSE(std::filesystem::exists(path + ".v1.bak"));
    EXPECT_EQ(Pragma(path, "PRAGMA user_version"), 1);
}

TEST(Schema, NewerFileRefusedAndLeftAsItIs) {
    Scratch dir;
    const std::string path = dir.Path("orvane.db");
    {
        OpenOptions later;
        later.schema = kLater;
        auto db = OpenOrFail(path, later);
        SecurityRecord r = Treasury(1);
        r.id = "037833100";
        ASSERT_TRUE(db->Save(r).outcome.ok());
    }
    const std::string before = Bytes(path);
    Opened o = Database::Open(path);
    EXPECT_EQ(o.outcome.code, Code::Newer);
    EXPECT_EQ(o.outcome.message, "The database " + path +
                                     " is of schema version 2, written by a newer Orvane; this "
                                     "one reads version 1 and leaves the file as it is.");
    EXPECT_FALSE(o.database);
    EXPECT_EQ(Bytes(path), before);
}

// Files that are no master of this program's, or a damaged one: each is
// reported by name and keeps every byte.
TEST(Schema, ForeignOrDamagedFilesLeftByteForByte) {
    struct Case {
        const char* what;
        void (*make)(const Scratch& dir, const std::string& path);
        Code code;
        const char* says; // the message, after the file's name
    } cases[] = {
        {"a text file",
         [](const Scratch&, const std::string& p) {
             Write(p, "id,maturity\n13063AHV9,2036-11-01\n");
         },
         Code::NotADatabase, " is not a database; it is left as it is."},
        {"random bytes",
         [](const Scratch&, const std::string& p) {
             std::string b(8192, '\0');
             for (std::size_t i = 0; i < b.size(); ++i)
                 b[i] = static_cast<char>((i * 2654435761u) >> 13);
             Write(p, b);
         },
         Code::NotADatabase, " is not a database; it is left as it is."},
        {"another program's database",
         [](const Scratch&, const std::string& p) {
             Exec(p, "CREATE TABLE photos (name TEXT); INSERT INTO photos VALUES ('x');");
         },
         Code::NotADatabase, " belongs to another program; it is left as it is."},
        {"another program's application id",
         [](const Scratch&, const std::string& p) { Exec(p, "PRAGMA application_id = 42;"); },
         Code::NotADatabase, " belongs to another program; it is left as it is."},
        {"a master whose header is wiped",
         [](const Scratch& d, const std::string& p) {
             std::string b = Bytes(MakeMaster(d));
             std::fill(b.begin(), b.begin() + 16, '\0');
             Write(p, b);
         },
         Code::NotADatabase, " is not a database; it is left as it is."},
        {"a master cut short",
         [](const Scratch& d, const std::string& p) {
             const std::string b = Bytes(MakeMaster(d));
             Write(p, b.substr(0, b.size() / 2));
         },
         Code::Damaged, " is damaged ("},
        {"a master with a page overwritten",
         [](const Scratch& d, const std::string& p) {
             std::string b = Bytes(MakeMaster(d));
             for (std::size_t i = 4096; i < 4096 + 200 && i < b.size(); ++i)
                 b[i] = static_cast<char>(0xA5);
             Write(p, b);
         },
         Code::Damaged, " is damaged ("},
    };
    for (const Case& c : cases) {
        Scratch dir;
        const std::string path = dir.Path("refused.db");
        c.make(dir, path);
        const std::string before = Bytes(path);
        ASSERT_FALSE(before.empty()) << c.what;
        Opened o = Database::Open(path);
        EXPECT_EQ(o.outcome.code, c.code) << c.what << ": " << o.outcome.message;
        const std::string start =
            std::string(c.code == Code::NotADatabase &&
                                std::string(c.says).find("belongs") == std::string::npos
                            ? "The file "
                            : "The database ") +
            path + c.says;
        EXPECT_EQ(o.outcome.message.substr(0, start.size()), start) << c.what;
        EXPECT_FALSE(o.database) << c.what;
        EXPECT_EQ(Bytes(path), before) << c.what << ": the file was changed";
    }
}
