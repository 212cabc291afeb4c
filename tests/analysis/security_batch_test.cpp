// SPDX-License-Identifier: MIT
// The coupon-security entries over arrays: each row exactly the single
// entry's figures and status, bit for bit, on many drawn rows good and bad;
// a refused row leaves its figures as they were and touches no other; no
// rows, a negative count and NULL arrays; and no heap.
#include "orvane/engine.h"
#include "orvane_test/draw.hpp"
#include "orvane_test/securities.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <vector>

extern std::atomic<bool> gCountAllocations;
extern std::atomic<int> gAllocations;

namespace {

using orvane::test::Draw;

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool SameBits(const OrvRisk& a, const OrvRisk& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// A marker no entry writes: the figures of a refused row keep it.
constexpr double kUntouched = -1234.5;
constexpr OrvRisk kUntouchedRisk{kUntouched, kUntouched, kUntouched, kUntouched, kUntouched};

// Mostly good securities of every shape, a fifth spoiled in one term: a date
// that is no day or out of order, a frequency or basis not listed, a number
// that is no number; the yields and prices around the market's, some hostile.
struct Rows {
    std::vector<OrvSecurity> securities;
    std::vector<double> yields, prices;
};

Rows DrawRows(int n, std::uint64_t seed) {
    Draw draw(seed);
    Rows rows;
    for (int i = 0; i < n; ++i) {
        OrvSecurity s = orvane::test::MixedSecurity(draw);
        switch (draw.Percent(20) ? draw.Int(0, 6) : -1) {
        case 0:
            s.maturity = draw.HostileDate();
            break;
        case 1:
            s.settlement = s.maturity;
            break;
        case 2:
            s.frequency = draw.Int(-1, 13);
            break;
        case 3:
            s.basis = draw.Int(-2, 7);
            break;
        case 4:
            s.rate = draw.HostileReal();
            break;
        case 5:
            s.redemption = draw.HostileReal();
            break;
        case 6:
            s.lastCoupon = s.firstCoupon ? s.firstCoupon : s.settlement;
            break;
        default:
            break;
        }
        rows.securities.push_back(s);
        rows.yields.push_back(draw.Percent(95) ? draw.Real(-1, 15) : draw.HostileReal());
        rows.prices.push_back(draw.Percent(95) ? draw.Real(60, 140) : draw.HostileReal());
    }
    return rows;
}

TEST(SecurityBatch, EachRowIsTheSingleEntry) {
    const int n = 20000;
    const Rows rows = DrawRows(n, 20260118);
    OrvContext ctx;
    std::vector<double> prices(n, kUntouched), accrued(n, kUntouched), yields(n, kUntouched);
    std::vector<OrvRisk> risks(n, kUntouchedRisk);
    std::vector<int32_t> priced(n, -1), solved(n, -1), risked(n, -1);
    ASSERT_EQ(OrvSecurityPrices(&ctx, rows.securities.data(), rows.yields.data(), n, prices.data(),
                                accrued.data(), priced.data()),
              ORV_OK);
    ASSERT_EQ(OrvSecurityYields(&ctx, rows.securities.data(), rows.prices.data(), n, yields.data(),
                                solved.data()),
              ORV_OK);
    ASSERT_EQ(OrvSecurityRisks(&ctx, rows.securities.data(), rows.yields.data(), n, risks.data(),
                               risked.data()),
              ORV_OK);
    int good[3] = {0, 0, 0};
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        const OrvSecurity& s = rows.securities[i];
        double price = kUntouched, acc = kUntouched, yield = kUntouched;
        OrvRisk risk = kUntouchedRisk;
        ASSERT_EQ(priced[i], OrvSecurityPrice(&ctx, &s, rows.yields[i], &price, &acc));
        ASSERT_TRUE(SameBits(prices[i], price) && SameBits(accrued[i], acc));
        ASSERT_EQ(solved[i], OrvSecurityYield(&ctx, &s, rows.prices[i], &yield));
        ASSERT_TRUE(SameBits(yields[i], yield));
        ASSERT_EQ(risked[i], OrvSecurityRisk(&ctx, &s, rows.yields[i], &risk));
        ASSERT_TRUE(SameBits(risks[i], risk));
        good[0] += priced[i] == ORV_OK;
        good[1] += solved[i] == ORV_OK;
        good[2] += risked[i] == ORV_OK;
    }
    // Both kinds of row are there in numbers.
    for (const int g : good) {
        EXPECT_GT(g, n / 2);
        EXPECT_LT(g, n * 95 / 100);
    }
}

// A row refused in the middle: its figures stay, its neighbours are priced,
// and the statuses are the row's own.
TEST(SecurityBatch, ARefusedRowStopsNothing) {
    OrvSecurity s[3] = {
        {20240210, 20340115, 0, 0, 0, 12, ORV_BASIS_ACT_ACT, 5.25, 100},
        {20240210, 20340115, 0, 0, 0, 3, ORV_BASIS_ACT_ACT, 5.25, 100},
        {20081111, 20210301, 20081015, 20090301, 0, 2, ORV_BASIS_ACT_ACT, 7.85, 100},
    };
    const double yields[3] = {4.8, 4.8, 6.25};
    double prices[3] = {kUntouched, kUntouched, kUntouched}, accrued[3] = {0, kUntouched, 0};
    int32_t status[3] = {-1, -1, -1};
    OrvContext ctx;
    ASSERT_EQ(OrvSecurityPrices(&ctx, s, yields, 3, prices, accrued, status), ORV_OK);
    EXPECT_EQ(status[0], ORV_OK);
    EXPECT_EQ(status[1], ORV_BAD_ARGUMENT);
    EXPECT_EQ(status[2], ORV_OK);
    EXPECT_EQ(prices[1], kUntouched);
    EXPECT_EQ(accrued[1], kUntouched);
    double one = 0, oneAccrued = 0;
    ASSERT_EQ(OrvSecurityPrice(&ctx, &s[2], 6.25, &one, &oneAccrued), ORV_OK);
    EXPECT_TRUE(SameBits(prices[2], one));
}

// No rows is no work, and the arrays may then be NULL; a negative count or a
// NULL context is refused with nothing written.
TEST(SecurityBatch, CountsAndNullArrays) {
    OrvContext ctx;
    EXPECT_EQ(OrvSecurityPrices(&ctx, nullptr, nullptr, 0, nullptr, nullptr, nullptr), ORV_OK);
    EXPECT_EQ(OrvSecurityYields(&ctx, nullptr, nullptr, 0, nullptr, nullptr), ORV_OK);
    EXPECT_EQ(OrvSecurityRisks(&ctx, nullptr, nullptr, 0, nullptr, nullptr), ORV_OK);
    EXPECT_EQ(OrvSecurityPrices(nullptr, nullptr, nullptr, 0, nullptr, nullptr, nullptr),
              ORV_NULL_ARGUMENT);
    const OrvSecurity s{20240210, 20340115, 0, 0, 0, 12, ORV_BASIS_ACT_ACT, 5.25, 100};
    const double given = 4.8;
    double out = kUntouched, out2 = kUntouched;
    int32_t status = -1;
    OrvRisk risk = kUntouchedRisk;
    EXPECT_EQ(OrvSecurityPrices(&ctx, &s, &given, -1, &out, &out2, &status), ORV_BAD_ARGUMENT);
    EXPECT_EQ(OrvSecurityYields(&ctx, &s, &given, -1, &out, &status), ORV_BAD_ARGUMENT);
    EXPECT_EQ(OrvSecurityRisks(&ctx, &s, &given, -1, &risk, &status), ORV_BAD_ARGUMENT);
    EXPECT_EQ(out, kUntouched);
    EXPECT_EQ(out2, kUntouched);
    EXPECT_EQ(status, -1);
    EXPECT_TRUE(SameBits(risk, kUntouchedRisk));
}

TEST(SecurityBatch, AllocatesNothing) {
    const int n = 2000;
    const Rows rows = DrawRows(n, 7);
    std::vector<double> a(n), b(n);
    std::vector<OrvRisk> risks(n);
    std::vector<int32_t> status(n);
    OrvContext ctx;
    gAllocations = 0;
    gCountAllocations = true;
    const int results[] = {
        OrvSecurityPrices(&ctx, rows.securities.data(), rows.yields.data(), n, a.data(), b.data(),
                          status.data()),
        OrvSecurityYields(&ctx, rows.securities.data(), rows.prices.data(), n, a.data(),
                          status.data()),
        OrvSecurityRisks(&ctx, rows.securities.data(), rows.yields.data(), n, risks.data(),
                         status.data()),
    };
    gCountAllocations = false;
    EXPECT_EQ(gAllocations, 0);
    for (const int st : results)
        EXPECT_EQ(st, ORV_OK);
}

} // namespace
