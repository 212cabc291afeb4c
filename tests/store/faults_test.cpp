// SPDX-License-Identifier: MIT
// Saves under faults: two writers at once, and a writer killed (SIGKILL) at
// seeded random moments of a burst of saves, many times over one file. The
// checks ask nothing of the clock: every save a writer reported committed is
// there, and no security lacks one of its calls or entries.
#include "orvane/store/database.h"
#include "orvane_test/draw.hpp"
#include "scratch.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <map>
#include <set>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

using namespace orvane::store;
using namespace orvane::store::test;

namespace {

// A writer process and the lines it has written so far.
class Writer {
public:
    Writer(const std::string& db, const std::string& prefix, int count) {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], 1);
            close(fds[0]);
            close(fds[1]);
            const std::string n = std::to_string(count);
            execl(ORVANE_STORE_WRITER, ORVANE_STORE_WRITER, db.c_str(), prefix.c_str(), n.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        out_ = fds[0];
    }
    ~Writer() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            Wait();
        }
        if (out_ >= 0)
            close(out_);
    }

    // Reads until `lines` lines are in, or the writer ends; false at its end.
    bool ReadLines(std::size_t lines) {
        while (lines_.size() < lines) {
            char buffer[4096];
            const ssize_t n = read(out_, buffer, sizeof buffer);
            if (n <= 0)
                return false;
            partial_.append(buffer, static_cast<std::size_t>(n));
            std::size_t end;
            while ((end = partial_.find('\n')) != std::string::npos) {
                lines_.push_back(partial_.substr(0, end));
                partial_.erase(0, end + 1);
            }
        }
        return true;
    }
    void ReadAll() { ReadLines(static_cast<std::size_t>(-1)); }

    void Kill() { kill(pid_, SIGKILL); }
    // The exit status, or 128 + the signal.
    int Wait() {
        int status = 0;
        if (pid_ <= 0)
            return -1;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string partial_; // a line not yet ended: written when the writer was killed
    std::vector<std::string> lines_;
};

// What the writers said was committed.
struct Reported {
    std::set<std::string> securities;
    std::map<std::int64_t, std::string> trades;

    void Take(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            std::istringstream in(line);
            std::string kind, a, b;
            in >> kind >> a >> b;
            if (kind == "S")
                securities.insert(a);
            else if (kind == "T")
                trades[std::stoll(a)] = b;
            else
                ADD_FAILURE() << "writer: " << line;
        }
    }
};

// Every reported row is there, and every security is whole.
void ExpectWhole(const std::string& path, const Reported& reported) {
    Opened opened = Database::Open(path);
    ASSERT_TRUE(opened.outcome.ok()) << opened.outcome.message;
    Database& db = *opened.database;
    const auto all = db.All();
    ASSERT_TRUE(all.outcome.ok()) << all.outcome.message;
    std::set<std::string> present;
    for (const SecurityRecord& r : all.value) {
        present.insert(r.id);
        const std::size_t calls = std::stoul(r.notes.substr(r.notes.find('=') + 1));
        EXPECT_EQ(r.calls.size(), calls) << r.id << ": a security without all its calls";
        EXPECT_EQ(r.entries.size(), 2u) << r.id << ": a security without all its entries";
    }
    for (const std::string& id : reported.securities)
        EXPECT_TRUE(present.count(id)) << id << " was reported committed and is not there";
    const auto trades = db.Trades(20261228);
    ASSERT_TRUE(trades.outcome.ok()) << trades.outcome.message;
    std::map<std::int64_t, std::string> kept;
    for (const TradeRecord& t : trades.value) {
        kept[t.number] = t.security;
        EXPECT_TRUE(present.count(t.security)) << "trade " << t.number << " on a missing bond";
    }
    for (const auto& [number, id] : reported.trades)
        EXPECT_EQ(kept[number], id) << "trade " << number << " was reported committed";
}

} // namespace

TEST(Faults, TwoWritersAtOnceBothKeepTheirRows) {
    Scratch dir;
    const std::string path = dir.Path("orvane.db");
    Reported reported;
    {
        Writer a(path, "AA", 120), b(path, "BB", 120);
        a.ReadAll();
        b.ReadAll();
        EXPECT_EQ(a.Wait(), 0);
        EXPECT_EQ(b.Wait(), 0);
        reported.Take(a.Lines());
        reported.Take(b.Lines());
    }
    EXPECT_EQ(reported.securities.size(), 240u);
    EXPECT_EQ(reported.trades.size(), 80u);
    ExpectWhole(path, reported);
}

// Killed after a seeded number of reported saves and a seeded pause, thirty
// times over the same file: the kill falls before, inside and after commits.
TEST(Faults, KilledInABurstOfSavesLosesNoCommittedRow) {
    Scratch dir;
    const std::string path = dir.Path("orvane.db");
    orvane::test::Draw draw(17);
    Reported reported;
    for (int round = 0; round < 30; ++round) {
        const std::string prefix = {static_cast<char>('A' + round % 26),
                                    static_cast<char>('0' + round / 26)};
        Writer w(path, prefix, 400);
        w.ReadLines(static_cast<std::size_t>(draw.Int(0, 30)));
        usleep(static_cast<useconds_t>(draw.Int(0, 4000)));
        w.Kill();
        w.Wait();
        w.ReadAll(); // the lines written before the kill
        reported.Take(w.Lines());
        ExpectWhole(path, reported);
        if (HasFailure())
            break;
    }
    EXPECT_FALSE(reported.securities.empty());
}
