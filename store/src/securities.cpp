// SPDX-License-Identifier: MIT
// The securities of the master: a row of terms with its calls and the main
// window's entries, written together in one transaction.
#include "internal.h"
#include "orvane/store/identifier.h"

#include <cctype>
#include <cmath>

namespace orvane::store {

namespace {

bool DateOk(std::int32_t date) {
    return date == 0 || civil::IsDateNumber(date, 1000, 9999);
}

std::string Upper(std::string_view text) {
    std::string s;
    for (char c : text)
        if (c != ' ' && c != '\t')
            s += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

int InsertSecurity(sql::Connection& db, const SecurityRecord& r, const std::string& created,
                   const std::string& changed) {
    sql::Statement s(db, R"(INSERT INTO securities (id, description, issuer, mode, coupon,
        maturity, frequency, basis, dated, first_coupon, last_coupon, redemption, yield, price,
        notes, created, changed) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12,
        ?13, ?14, ?15, ?16, ?17))");
    s.Bind(1, r.id).Bind(2, r.description).Bind(3, r.issuer).Bind(4, r.mode).Bind(5, r.coupon);
    s.BindDate(6, r.maturity).Bind(7, std::int64_t{r.frequency});
    s.Bind(8, std::int64_t{static_cast<int>(r.basis)});
    s.BindDate(9, r.dated).BindDate(10, r.firstCoupon).BindDate(11, r.lastCoupon);
    s.Bind(12, r.redemption).Bind(13, r.yield).Bind(14, r.price).Bind(15, r.notes);
    s.Bind(16, created).Bind(17, changed);
    int rc = s.Step();
    if (rc != SQLITE_DONE)
        return rc;
    sql::Statement call(db, "INSERT INTO calls (security, seq, date, price, kind) "
                            "VALUES (?1, ?2, ?3, ?4, ?5)");
    for (std::size_t i = 0; i < r.calls.size(); ++i) {
        const CallEntry& c = r.calls[i];
        call.Reset();
        call.Bind(1, r.id).Bind(2, static_cast<std::int64_t>(i)).BindDate(3, c.date);
        call.Bind(4, c.price).Bind(5, CallKindWord(c.kind));
        if (rc = call.Step(); rc != SQLITE_DONE)
            return rc;
    }
    sql::Statement entry(db, "INSERT INTO entries (security, seq, field, text) "
                             "VALUES (?1, ?2, ?3, ?4)");
    for (std::size_t i = 0; i < r.entries.size(); ++i) {
        entry.Reset();
        entry.Bind(1, r.id).Bind(2, static_cast<std::int64_t>(i));
        entry.Bind(3, r.entries[i].first).Bind(4, r.entries[i].second);
        if (rc = entry.Step(); rc != SQLITE_DONE)
            return rc;
    }
    return SQLITE_DONE;
}

// Saves one checked record inside the caller's transaction.
int SaveOne(sql::Connection& db, const SecurityRecord& r, const std::string& now, bool& replaced) {
    std::string created = now;
    {
        sql::Statement find(db, "SELECT created FROM securities WHERE id = ?1");
        find.Bind(1, r.id);
        const int rc = find.Step();
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            return rc;
        replaced = rc == SQLITE_ROW;
        if (replaced)
            created = find.Text(0);
    }
    if (replaced) {
        // Its calls and entries go with it (ON DELETE CASCADE).
        sql::Statement drop(db, "DELETE FROM securities WHERE id = ?1");
        drop.Bind(1, r.id);
        if (const int rc = drop.Step(); rc != SQLITE_DONE)
            return rc;
    }
    return InsertSecurity(db, r, created, now);
}

const char* const kSecurityColumns =
    "id, description, issuer, mode, coupon, maturity, frequency, basis, dated, first_coupon, "
    "last_coupon, redemption, yield, price, notes, created, changed";

SecurityRecord ReadSecurity(const sql::Statement& s) {
    SecurityRecord r;
    r.id = s.Text(0);
    r.description = s.Text(1);
    r.issuer = s.Text(2);
    r.mode = s.Text(3);
    r.coupon = s.OptionalReal(4);
    r.maturity = s.Date(5);
    r.frequency = static_cast<int>(s.Int(6));
    r.basis = static_cast<Basis>(s.Int(7));
    r.dated = s.Date(8);
    r.firstCoupon = s.Date(9);
    r.lastCoupon = s.Date(10);
    r.redemption = s.Real(11);
    r.yield = s.OptionalReal(12);
    r.price = s.OptionalReal(13);
    r.notes = s.Text(14);
    r.created = s.Text(15);
    r.changed = s.Text(16);
    return r;
}

// The calls and entries of a record read from its row.
int ReadParts(sql::Connection& db, SecurityRecord& r) {
    sql::Statement calls(db, "SELECT date, price, kind FROM calls WHERE security = ?1 "
                             "ORDER BY seq");
    calls.Bind(1, r.id);
    int rc;
    while ((rc = calls.Step()) == SQLITE_ROW)
        r.calls.push_back({calls.Date(0), calls.Real(1),
                           ReadCallKind(calls.Text(2)).value_or(CallKind::InWhole)});
    if (rc != SQLITE_DONE)
        return rc;
    sql::Statement entries(db, "SELECT field, text FROM entries WHERE security = ?1 "
                               "ORDER BY seq");
    entries.Bind(1, r.id);
    while ((rc = entries.Step()) == SQLITE_ROW)
        r.entries.emplace_back(entries.Text(0), entries.Text(1));
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool Finite(std::optional<double> x) {
    return !x || std::isfinite(*x);
}

} // namespace

Outcome CheckRecord(SecurityRecord& r) {
    const IdentifierCheck id = CheckIdentifier(r.id);
    if (!id.ok)
        return {Code::Refused, id.message};
    r.id = id.id;
    auto refuse = [&](const std::string& why) { return Outcome{Code::Refused, r.id + ": " + why}; };
    const struct {
        std::int32_t date;
        const char* name;
    } dates[] = {{r.maturity, "maturity"},
                 {r.dated, "dated date"},
                 {r.firstCoupon, "first coupon"},
                 {r.lastCoupon, "last coupon"}};
    for (const auto& d : dates)
        if (!DateOk(d.date))
            return refuse(std::string("the ") + d.name + " " + std::to_string(d.date) +
                          " is no date.");
    if (!IsFrequency(r.frequency))
        return refuse("frequency " + std::to_string(r.frequency) + ": use 1, 2, 4 or 12.");
    if (!IsBasis(static_cast<int>(r.basis)))
        return refuse("basis " + std::to_string(static_cast<int>(r.basis)) + ": use 0 to 4.");
    if (!Finite(r.coupon) || !Finite(r.yield) || !Finite(r.price) || !std::isfinite(r.redemption))
        return refuse("a figure that is not a number.");
    for (const CallEntry& c : r.calls) {
        if (c.date == 0 || !DateOk(c.date))
            return refuse("a call on " + std::to_string(c.date) + ", which is no date.");
        if (!std::isfinite(c.price))
            return refuse("a call price that is not a number.");
        if (static_cast<int>(c.kind) < 0 || static_cast<int>(c.kind) >= kCallKindCount)
            return refuse("a call of no known kind.");
    }
    for (std::size_t i = 0; i < r.entries.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (r.entries[i].first == r.entries[j].first)
                return refuse("the entry " + r.entries[i].first + " twice.");
    return {};
}

Result<bool> Database::Save(const SecurityRecord& record) {
    Result<SaveCounts> saved = SaveAll(std::span(&record, 1));
    return {saved.outcome, saved.value.replaced == 1};
}

Result<SaveCounts> Database::SaveAll(std::span<const SecurityRecord> records) {
    Result<SaveCounts> result;
    std::vector<SecurityRecord> checked(records.begin(), records.end());
    for (SecurityRecord& r : checked)
        if (result.outcome = CheckRecord(r); !result.outcome.ok())
            return result;
    Transaction t(impl_->db);
    int rc = t.Begin();
    const std::string now = impl_->Now();
    for (std::size_t i = 0; rc == SQLITE_OK && i < checked.size(); ++i) {
        bool replaced = false;
        rc = SaveOne(impl_->db, checked[i], now, replaced);
        if (rc == SQLITE_DONE) {
            rc = SQLITE_OK;
            ++(replaced ? result.value.replaced : result.value.added);
        }
    }
    if (rc == SQLITE_OK)
        rc = t.Commit();
    if (rc != SQLITE_OK) {
        result.outcome = impl_->Fail(rc, checked.size() == 1 ? "saving " + checked[0].id
                                                             : std::string("saving securities"));
        result.value = {};
    }
    return result;
}

Result<SecurityRecord> Database::Find(std::string_view id) {
    Result<SecurityRecord> result;
    const std::string key = Upper(id);
    sql::Statement s(impl_->db,
                     std::string("SELECT ") + kSecurityColumns + " FROM securities WHERE id = ?1");
    s.Bind(1, key);
    // One read transaction, so that the row and its parts agree.
    impl_->db.Exec("BEGIN");
    int rc = s.Step();
    if (rc == SQLITE_ROW) {
        result.value = ReadSecurity(s);
        rc = ReadParts(impl_->db, result.value);
    } else if (rc == SQLITE_DONE) {
        result.outcome = {Code::NotFound, "No security " + key + " in " + impl_->path + "."};
        rc = SQLITE_OK;
    }
    impl_->db.Exec("COMMIT");
    if (rc != SQLITE_OK)
        result = {impl_->Fail(rc, "reading " + key), {}};
    return result;
}

Outcome Database::Remove(std::string_view id) {
    const std::string key = Upper(id);
    Transaction t(impl_->db);
    int rc = t.Begin();
    if (rc == SQLITE_OK) {
        sql::Statement s(impl_->db, "DELETE FROM securities WHERE id = ?1");
        s.Bind(1, key);
        rc = s.Step();
        if (rc == SQLITE_DONE && sqlite3_changes(impl_->db.get()) == 0)
            return {Code::NotFound, "No security " + key + " in " + impl_->path + "."};
        if (rc == SQLITE_DONE)
            rc = t.Commit();
    }
    return rc == SQLITE_OK ? Outcome{} : impl_->Fail(rc, "removing " + key);
}

Result<std::vector<SecuritySummary>> Database::List() {
    Result<std::vector<SecuritySummary>> result;
    sql::Statement s(impl_->db, "SELECT id, description, issuer, mode, coupon, maturity "
                                "FROM securities ORDER BY id");
    int rc;
    while ((rc = s.Step()) == SQLITE_ROW)
        result.value.push_back(
            {s.Text(0), s.Text(1), s.Text(2), s.Text(3), s.OptionalReal(4), s.Date(5)});
    if (rc != SQLITE_DONE)
        result = {impl_->Fail(rc, "listing its securities"), {}};
    return result;
}

Result<std::vector<SecurityRecord>> Database::All() {
    Result<std::vector<SecurityRecord>> result;
    sql::Statement s(impl_->db,
                     std::string("SELECT ") + kSecurityColumns + " FROM securities ORDER BY id");
    impl_->db.Exec("BEGIN");
    int rc;
    while ((rc = s.Step()) == SQLITE_ROW) {
        result.value.push_back(ReadSecurity(s));
        if (rc = ReadParts(impl_->db, result.value.back()); rc != SQLITE_OK)
            break;
    }
    impl_->db.Exec("COMMIT");
    if (rc != SQLITE_DONE)
        result = {impl_->Fail(rc, "reading its securities"), {}};
    return result;
}

} // namespace orvane::store
