// SPDX-License-Identifier: MIT
// A burst of saves for the fault tests: securities under CUSIPs of its own,
// each with its calls and entries, and trades on them, every save its own
// transaction. After each commit it writes one line to its output ("S
// <cusip>" or "T <number> <cusip>"), so that the test, which may kill it at
// any moment, knows what it was told is committed.
//
//   orvane_store_writer DATABASE PREFIX COUNT
//
// PREFIX: two characters that begin every CUSIP of this writer. A security
// numbered n has n % 5 + 1 calls, and says so in its notes.
#include "orvane/store/database.h"
#include "orvane/store/identifier.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

using namespace orvane;
using namespace orvane::store;

namespace {

void Say(const std::string& line) {
    const std::string text = line + "\n";
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(1, text.data() + done, text.size() - done);
        if (n <= 0)
            std::exit(4);
        done += static_cast<std::size_t>(n);
    }
}

std::string Cusip(const std::string& prefix, int n) {
    char first8[16];
    std::snprintf(first8, sizeof first8, "%.2s%06d", prefix.c_str(), n);
    return std::string(first8) + CusipCheckDigit(first8);
}

SecurityRecord Burst(const std::string& id, int n) {
    SecurityRecord r;
    r.id = id;
    r.description = "Burst bond " + std::to_string(n);
    r.issuer = "Writer " + id.substr(0, 2);
    r.coupon = 1 + n % 7;
    r.maturity = 20400515 + (n % 20) * 10000;
    const int calls = n % 5 + 1;
    for (int i = 0; i < calls; ++i)
        r.calls.push_back({20300515 + i * 10000, 100.0 + i, static_cast<CallKind>(i % 4)});
    r.notes = "calls=" + std::to_string(calls);
    r.entries = {{"coupon", std::to_string(r.coupon.value())}, {"maturity", "5/15/40"}};
    return r;
}

// Retries while another writer holds the file.
template <class Save> bool Retry(Save save) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const Outcome o = save();
        if (o.ok())
            return true;
        if (o.code != Code::Busy) {
            Say("E " + o.message);
            return false;
        }
    }
    Say("E busy for too long");
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4)
        return 2;
    const std::string path = argv[1], prefix = argv[2];
    const int count = std::atoi(argv[3]);
    Opened opened;
    for (int attempt = 0; attempt < 100; ++attempt) {
        opened = Database::Open(path);
        if (opened.outcome.code != Code::Busy)
            break;
    }
    if (!opened.outcome.ok()) {
        Say("E " + opened.outcome.message);
        return 3;
    }
    Database& db = *opened.database;
    for (int n = 0; n < count; ++n) {
        const std::string id = Cusip(prefix, n);
        if (!Retry([&] { return db.Save(Burst(id, n)).outcome; }))
            return 3;
        Say("S " + id);
        if (n % 3 == 0) {
            TradeRecord t;
            t.security = id;
            t.description = "Burst bond " + std::to_string(n);
            t.side = n % 2 ? Side::Sell : Side::Buy;
            t.tradeDate = 20261228;
            t.settlement = 20261229;
            t.face = 1000.0 * (n + 1);
            t.price = 100;
            t.principal = t.face;
            t.total = t.face;
            t.convention = "T+1";
            std::int64_t number = 0;
            if (!Retry([&] {
                    const auto added = db.AddTrade(t);
                    number = added.value;
                    return added.outcome;
                }))
                return 3;
            Say("T " + std::to_string(number) + " " + id);
        }
    }
    return 0;
}
