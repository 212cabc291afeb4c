// SPDX-License-Identifier: MIT
#include "sqlite.h"

#include "orvane/store/records.h"

namespace orvane::store::sql {

Connection& Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        Close();
        db_ = other.db_;
        other.db_ = nullptr;
    }
    return *this;
}

int Connection::Open(const std::string& path, int flags) {
    Close();
    const int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    if (db_)
        sqlite3_extended_result_codes(db_, 1);
    return rc;
}

void Connection::Close() {
    if (db_)
        sqlite3_close_v2(db_);
    db_ = nullptr;
}

int Connection::Exec(std::string_view sql) {
    const std::string text(sql);
    return sqlite3_exec(db_, text.c_str(), nullptr, nullptr, nullptr);
}

std::string Connection::Error() const {
    return db_ ? sqlite3_errmsg(db_) : "out of memory";
}

Statement::Statement(Connection& db, std::string_view sql) {
    prepared_ =
        sqlite3_prepare_v2(db.get(), sql.data(), static_cast<int>(sql.size()), &s_, nullptr);
    bound_ = prepared_;
}

Statement& Statement::Bind(int i, std::string_view text) {
    Note(sqlite3_bind_text(s_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
    return *this;
}

Statement& Statement::Bind(int i, std::int64_t n) {
    Note(sqlite3_bind_int64(s_, i, n));
    return *this;
}

Statement& Statement::Bind(int i, double x) {
    Note(sqlite3_bind_double(s_, i, x));
    return *this;
}

Statement& Statement::Bind(int i, std::optional<double> x) {
    return x ? Bind(i, *x) : BindNull(i);
}

Statement& Statement::BindNull(int i) {
    Note(sqlite3_bind_null(s_, i));
    return *this;
}

Statement& Statement::BindDate(int i, std::int32_t date) {
    return date == 0 ? BindNull(i) : Bind(i, std::string_view(IsoDate(date)));
}

int Statement::Step() {
    if (bound_ != SQLITE_OK)
        return bound_;
    return sqlite3_step(s_);
}

int Statement::Reset() {
    return sqlite3_reset(s_);
}

std::string Statement::Text(int col) const {
    const unsigned char* t = sqlite3_column_text(s_, col);
    return t ? std::string(reinterpret_cast<const char*>(t),
                           static_cast<std::size_t>(sqlite3_column_bytes(s_, col)))
             : std::string();
}

std::int64_t Statement::Int(int col) const {
    return sqlite3_column_int64(s_, col);
}

double Statement::Real(int col) const {
    return sqlite3_column_double(s_, col);
}

std::optional<double> Statement::OptionalReal(int col) const {
    if (IsNull(col))
        return std::nullopt;
    return Real(col);
}

std::int32_t Statement::Date(int col) const {
    return IsNull(col) ? 0 : ReadIsoDate(Text(col));
}

bool Statement::IsNull(int col) const {
    return sqlite3_column_type(s_, col) == SQLITE_NULL;
}

} // namespace orvane::store::sql
