// SPDX-License-Identifier: MIT
#pragma once

#include "orvane/store/database.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A folder of its own for each test, removed after it, and the file helpers
// the tests share.
namespace orvane::store::test {

class Scratch {
public:
    Scratch() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "orvane-store-XXXXXX").string();
        dir_ = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::string Path(const std::string& name) const { return dir_ + "/" + name; }
    const std::string& Dir() const { return dir_; }

private:
    std::string dir_;
};

inline std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A clock that stands still unless moved.
struct StillClock {
    std::int64_t seconds = 1798416000; // 2026-12-28T00:00:00Z
};

inline OpenOptions At(StillClock& clock) {
    OpenOptions o;
    o.now = [&clock] { return clock.seconds; };
    return o;
}

// The database or the test stops with the message.
inline std::unique_ptr<Database> OpenOrFail(const std::string& path, OpenOptions options = {}) {
    Opened o = Database::Open(path, std::move(options));
    EXPECT_TRUE(o.outcome.ok()) << o.outcome.message;
    return std::move(o.database);
}

// A sale of a million of the California bond, as the ticket shows it.
inline TradeRecord CaliforniaSale() {
    TradeRecord t;
    t.security = "13063AHV9";
    t.description = "CA GO 5% 2036";
    t.side = Side::Sell;
    t.tradeDate = 20261228;
    t.settlement = 20261229;
    t.face = 1000000;
    t.price = 101.122;
    t.yield = 4.6;
    t.accrued = 9631.94;
    t.principal = 1011220;
    t.total = 1020851.94;
    t.convention = "T+1";
    t.counterparty = "Dealer, Inc.";
    return t;
}

// The same security field by field, its times aside.
inline void ExpectSame(const SecurityRecord& a, const SecurityRecord& b) {
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.description, b.description);
    EXPECT_EQ(a.issuer, b.issuer);
    EXPECT_EQ(a.mode, b.mode);
    EXPECT_EQ(a.coupon, b.coupon);
    EXPECT_EQ(a.maturity, b.maturity);
    EXPECT_EQ(a.calls, b.calls);
    EXPECT_EQ(a.frequency, b.frequency);
    EXPECT_EQ(a.basis, b.basis);
    EXPECT_EQ(a.dated, b.dated);
    EXPECT_EQ(a.firstCoupon, b.firstCoupon);
    EXPECT_EQ(a.lastCoupon, b.lastCoupon);
    EXPECT_EQ(a.redemption, b.redemption);
    EXPECT_EQ(a.yield, b.yield);
    EXPECT_EQ(a.price, b.price);
    EXPECT_EQ(a.notes, b.notes);
    EXPECT_EQ(a.entries, b.entries);
}

} // namespace orvane::store::test
