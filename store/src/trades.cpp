// SPDX-License-Identifier: MIT
// The blotter's trades: one row a ticket, kept as the ticket showed it.
#include "internal.h"

#include <cmath>

namespace orvane::store {

namespace {

bool DateOk(std::int32_t date) {
    return civil::IsDateNumber(date, 1000, 9999);
}

} // namespace

Result<std::int64_t> Database::AddTrade(const TradeRecord& t) {
    auto refuse = [](const std::string& why) {
        return Result<std::int64_t>{{Code::Refused, "The trade " + why}, 0};
    };
    if (!DateOk(t.tradeDate) || !DateOk(t.settlement))
        return refuse("needs a trade date and a settlement date.");
    if (t.side != Side::Buy && t.side != Side::Sell)
        return refuse("is neither a buy nor a sell.");
    for (double x : {t.face, t.price, t.accrued, t.principal, t.total})
        if (!std::isfinite(x))
            return refuse("has a figure that is not a number.");
    if (t.yield && !std::isfinite(*t.yield))
        return refuse("has a yield that is not a number.");

    Transaction tx(impl_->db);
    int rc = tx.Begin();
    if (rc == SQLITE_OK) {
        sql::Statement s(impl_->db, R"(INSERT INTO trades (security, description, side,
            trade_date, settlement, face, price, yield, accrued, principal, total, convention,
            counterparty, entered) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12,
            ?13, ?14))");
        s.Bind(1, t.security).Bind(2, t.description).Bind(3, SideWord(t.side));
        s.BindDate(4, t.tradeDate).BindDate(5, t.settlement).Bind(6, t.face).Bind(7, t.price);
        s.Bind(8, t.yield).Bind(9, t.accrued).Bind(10, t.principal).Bind(11, t.total);
        s.Bind(12, t.convention).Bind(13, t.counterparty).Bind(14, impl_->Now());
        rc = s.Step();
        if (rc == SQLITE_DONE)
            rc = SQLITE_OK;
    }
    const std::int64_t number = sqlite3_last_insert_rowid(impl_->db.get());
    if (rc == SQLITE_OK)
        rc = tx.Commit();
    if (rc != SQLITE_OK)
        return {impl_->Fail(rc, "recording a trade"), 0};
    return {{}, number};
}

Result<std::vector<TradeRecord>> Database::Trades(std::int32_t tradeDate) {
    Result<std::vector<TradeRecord>> result;
    sql::Statement s(impl_->db, R"(SELECT number, security, description, side, trade_date,
        settlement, face, price, yield, accrued, principal, total, convention, counterparty,
        entered FROM trades WHERE trade_date = ?1 ORDER BY number)");
    s.BindDate(1, tradeDate);
    int rc;
    while ((rc = s.Step()) == SQLITE_ROW) {
        TradeRecord t;
        t.number = s.Int(0);
        t.security = s.Text(1);
        t.description = s.Text(2);
        t.side = ReadSide(s.Text(3)).value_or(Side::Buy);
        t.tradeDate = s.Date(4);
        t.settlement = s.Date(5);
        t.face = s.Real(6);
        t.price = s.Real(7);
        t.yield = s.OptionalReal(8);
        t.accrued = s.Real(9);
        t.principal = s.Real(10);
        t.total = s.Real(11);
        t.convention = s.Text(12);
        t.counterparty = s.Text(13);
        t.entered = s.Text(14);
        result.value.push_back(std::move(t));
    }
    if (rc != SQLITE_DONE)
        result = {impl_->Fail(rc, "reading the blotter"), {}};
    return result;
}

} // namespace orvane::store
