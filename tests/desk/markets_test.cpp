// SPDX-License-Identifier: MIT
// The bond on the desk by the markets' own formulas: the published examples
// of 31 CFR Part 356, Appendix B (sections II, III and VI) to their last
// printed digit, from terms as the main window and the Security Terms give
// them; G-33 beside the calculator's municipal arithmetic; the municipal
// yield to worst and the rule that picked its row.
#include "desk_terms.h"
#include "orvane/desk/markets.h"
#include "orvane/desk/text.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane::test {
namespace {

using desk::Markets;
using desk::Method;

// A Treasury as a desk types it: Treasury mode, four-digit dates, and an odd
// first period on the Security Terms (0: none).
desk::Terms TreasuryOnDesk(std::int32_t settle, std::int32_t maturity, std::int32_t dated,
                           std::int32_t first, double coupon, double yield) {
    desk::Terms t;
    t.Mode = kTreasury;
    t.Main.Settlement = settle;
    t.Main.Coupon = coupon;
    t.Main.Maturity = maturity;
    t.Main.Yield = yield;
    t.Security.Dated = dated;
    t.Security.FirstCoupon = first;
    return t;
}

const desk::MethodFigures& By(const Markets& k, Method m) {
    return k.methods[static_cast<int>(m)];
}

std::string Six(const std::optional<double>& x) {
    return x ? desk::FigureText(*x, 6) : "(none)";
}

// Appendix B, section II, and section III's real prices (the appendix's
// examples; each date as its text gives it).
TEST(DeskMarkets, TreasuryAuctionExamples) {
    struct Case {
        const char* source;
        desk::Terms terms;
        const char *price, *accrued;
        bool onDatedDate;
    } cases[] = {
        {"II.A 8 3/4 % bond 5/15/1990-5/15/2020 at 8.84 %",
         TreasuryOnDesk(19900515, 20200515, 0, 0, 8.75, 8.84), "99.057893", "0.000000", false},
        {"II.B 8 1/2 % note issued 4/2/1990, due 3/31/1992, at 8.59 %",
         TreasuryOnDesk(19900402, 19920331, 19900402, 19900930, 8.5, 8.59), "99.838183", "0.000000",
         true},
        {"II.C 8 1/2 % note issued 3/1/1990, due 5/15/1995, first coupon 11/15/1990, at 8.53 %",
         TreasuryOnDesk(19900301, 19950515, 19900301, 19901115, 8.5, 8.53), "99.805118", "0.000000",
         true},
        {"II.D 9 1/2 % note accruing from 11/15/1985, issued 11/29/1985, at 9.54 %",
         TreasuryOnDesk(19851129, 19951115, 0, 0, 9.5, 9.54), "99.730918", "0.367403", false},
        {"II.E 10 3/4 % bond dated 7/2/1985, reopened 11/4/1985, at 10.47 %",
         TreasuryOnDesk(19851104, 20050815, 19850702, 19860215, 10.75, 10.47), "102.214586",
         "3.672798", false},
        {"II.F 10 1/2 % note dated 5/16/1983, reopened 8/15/1983, at 10.53 %",
         TreasuryOnDesk(19830815, 19910515, 19830516, 19831115, 10.5, 10.53), "99.777074",
         "2.596467", false},
        {"II.G 9 3/4 % note dated 10/15/1988, reopened 11/15/1988, at 9.79 %",
         TreasuryOnDesk(19881115, 19941215, 19881015, 19890615, 9.75, 9.79), "99.738045",
         "0.825820", false},
        {"III.A 3 7/8 % inflation-protected note issued 1/15/1999 at 3.898 %",
         TreasuryOnDesk(19990115, 20090115, 0, 0, 3.875, 3.898), "99.811030", "0.000000", false},
        {"III.B 3 5/8 % inflation-protected note reopened 10/15/1998 at 3.65 %",
         TreasuryOnDesk(19981015, 20080115, 0, 0, 3.625, 3.65), "99.797017", "0.906250", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const std::optional<Markets> k = desk::MarketsOf(c.terms, {});
        ASSERT_TRUE(k);
        EXPECT_TRUE(k->treasuryLike);
        EXPECT_FALSE(k->municipal);
        EXPECT_EQ(k->onDatedDate, c.onDatedDate);
        const desk::MethodFigures& treasury = By(*k, Method::Treasury);
        ASSERT_EQ(treasury.priced, Status::Ok);
        EXPECT_EQ(Six(treasury.price), c.price);
        EXPECT_EQ(Six(treasury.accrued), c.accrued);
        EXPECT_FALSE(By(*k, Method::Msrb).applies);
        EXPECT_FALSE(By(*k, Method::Msrb).price);
        // The documented formulas take no settlement on the dated date.
        EXPECT_EQ(By(*k, Method::Street).priced, c.onDatedDate ? Status::BadDates : Status::Ok);

        // The printed price gives back the yield, to the price's rounding.
        desk::Terms fromPrice = c.terms;
        fromPrice.Main.Price = std::stod(c.price);
        const double yield = *c.terms.Main.Yield;
        fromPrice.Main.Yield.reset();
        const desk::MethodFigures back = By(*desk::MarketsOf(fromPrice, {}), Method::Treasury);
        ASSERT_EQ(back.yielded, Status::Ok);
        EXPECT_EQ(desk::FigureText(*back.yield, 6), desk::FigureText(yield, 6));
    }
}

// Treasury's formula where the terms are Treasury's: semiannual,
// Actual/Actual, no odd last period.
TEST(DeskMarkets, TreasuryMethodWhereTheTermsAreTreasurys) {
    struct Case {
        const char* name;
        desk::ModeConvention mode;
        desk::SecurityTerms terms;
        bool treasuryLike;
        std::int32_t maturity = 20300115;
    } cases[] = {
        {"Treasury mode", kTreasury, {}, true},
        {"corporate on 30/360", kCorporate, {}, false},
        {"corporate on Actual/Actual", kCorporate, {.Basis = DayBasis::ActualActual}, true},
        {"Treasury, quarterly", kTreasury, {.Frequency = 4}, false},
        {"Treasury, odd last period", kTreasury, {.LastCoupon = 20240415}, false, 20240901},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        desk::Terms t = TreasuryOnDesk(20240516, c.maturity, 0, 0, 4.25, 4.5);
        t.Mode = c.mode;
        t.Security = c.terms;
        const Markets k = *desk::MarketsOf(t, {});
        EXPECT_EQ(k.treasuryLike, c.treasuryLike);
        EXPECT_EQ(By(k, Method::Treasury).applies, c.treasuryLike);
        EXPECT_EQ(By(k, Method::Treasury).price.has_value(), c.treasuryLike);
        EXPECT_EQ(k.inflation.has_value(), c.treasuryLike);
        EXPECT_TRUE(By(k, Method::Street).price);
    }
    desk::Terms none = TreasuryOnDesk(20240516, 20300115, 0, 0, 4.25, 4.5);
    none.Main.Yield.reset();
    EXPECT_FALSE(desk::MarketsOf(none, {}));
}

// Section III: the reference CPI of the settlement from the two months' CPI,
// the index ratio, and the figures at it. III.B: 163.29032 from July and
// August 1998 (163.2, 163.4), over 161.55484 at the dated date.
TEST(DeskMarkets, InflationProtectedExamples) {
    struct Case {
        const char* source;
        desk::Terms terms;
        desk::CpiEntries cpi;
        const char *reference, *ratio, *price, *adjusted, *accrued, *adjustedAccrued, *amount;
    } cases[] = {
        {"III.B",
         TreasuryOnDesk(19981015, 20080115, 0, 0, 3.625, 3.65),
         {163.2, 163.4, 199810, 161.55484},
         "163.29032",
         "1.01074",
         "99.797017",
         "100.868837",
         "0.906250",
         "0.915983",
         "101.784820"},
        {"III.A, an index ratio of 1",
         TreasuryOnDesk(19990115, 20090115, 0, 0, 3.875, 3.898),
         {164, 164, 199901, 164},
         "164.00000",
         "1.00000",
         "99.811030",
         "99.811030",
         "0.000000",
         "0.000000",
         "99.811030"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const Markets k = *desk::MarketsOf(c.terms, c.cpi);
        ASSERT_TRUE(k.inflation);
        const desk::InflationOnDesk& f = *k.inflation;
        ASSERT_TRUE(f.referenceCpi);
        EXPECT_EQ(desk::FigureText(*f.referenceCpi, 5), c.reference);
        ASSERT_TRUE(f.figures) << static_cast<int>(f.result);
        EXPECT_EQ(desk::FigureText(f.figures->IndexRatio, 5), c.ratio);
        EXPECT_EQ(desk::FigureText(f.figures->Price, 6), c.price);
        EXPECT_EQ(desk::FigureText(f.figures->AdjustedPrice, 6), c.adjusted);
        EXPECT_EQ(desk::FigureText(f.figures->Accrued, 6), c.accrued);
        EXPECT_EQ(desk::FigureText(f.figures->AdjustedAccrued, 6), c.adjustedAccrued);
        EXPECT_EQ(desk::FigureText(f.figures->SettlementAmount, 6), c.amount);
    }
    // The months the settlement needs; without the dated date's reference
    // CPI, the settlement's alone.
    desk::CpiEntries half{163.2, 163.4, 199810, std::nullopt};
    const Markets k = *desk::MarketsOf(cases[0].terms, half);
    EXPECT_EQ(k.inflation->thirdMonth, 199807);
    EXPECT_EQ(k.inflation->secondMonth, 199808);
    EXPECT_TRUE(k.inflation->referenceCpi);
    EXPECT_FALSE(k.inflation->figures);
    desk::Terms january = cases[0].terms;
    january.Main.Settlement = 19990115;
    EXPECT_EQ(desk::MarketsOf(january, {})->inflation->thirdMonth, 199810);
    EXPECT_EQ(desk::MarketsOf(january, {})->inflation->secondMonth, 199811);
}

// The two months' CPI belong to the settlement's month: a settlement in
// another month takes them off; the dated date's reference CPI stays.
TEST(DeskMarkets, CpiFollowsTheSettlementsMonth) {
    desk::CpiEntries cpi{163.2, 163.4, 199810, 161.55484};
    EXPECT_FALSE(desk::RefitCpi(cpi, 19981030));
    EXPECT_EQ(cpi.threeMonthsBefore, 163.2);
    EXPECT_TRUE(desk::RefitCpi(cpi, 19981102));
    EXPECT_EQ(cpi, (desk::CpiEntries{std::nullopt, std::nullopt, 0, 161.55484}));
    EXPECT_FALSE(desk::RefitCpi(cpi, 19990102)); // nothing typed for a month
}

// Appendix B, section VI: a bill's price from its discount rate rounded to
// six decimals, and its rates. Where the appendix prints no investment rate
// (VI.A, VI.C), it is (100 - P)/P x 365/r, worked by hand.
TEST(DeskMarkets, BillExamples) {
    struct Case {
        const char* source;
        desk::BillEntries bill;
        const char *price, *discount, *investment;
        bool treasuryPrice;
    } cases[] = {
        {"VI.A 90 days at 7.610 %",
         {19891124, 19900222, std::nullopt, 7.61},
         "98.097500",
         "7.610",
         "7.865",
         true},
        {"VI.C 182 days at 95.934567",
         {19821230, 19830630, 95.934567, std::nullopt},
         "95.934567",
         "8.042",
         "8.499",
         false},
        {"VI.D.1 20 days at 7.930 %",
         {19900601, 19900621, std::nullopt, 7.93},
         "99.559444",
         "7.930",
         "8.076",
         true},
        {"VI.D.2 52 weeks at 92.265000",
         {19900607, 19910606, 92.265, std::nullopt},
         "92.265000",
         "7.650",
         "8.237",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const desk::BillQuotes q = desk::BillQuotesOf(c.bill);
        ASSERT_EQ(q.result, Status::Ok);
        EXPECT_EQ(q.fromDiscount, !c.bill.price);
        EXPECT_EQ(desk::FigureText(q.rates.Price, 6), c.price);
        EXPECT_EQ(desk::FigureText(q.rates.DiscountRate, 3), c.discount);
        EXPECT_EQ(desk::FigureText(q.rates.InvestmentRate, 3), c.investment);
        const double d = q.rates.DiscountRate, days = q.rates.Days;
        EXPECT_DOUBLE_EQ(q.rates.MoneyMarketYield, 360 * d / (360 - d / 100 * days));
        EXPECT_EQ(q.treasuryPrice.has_value(), c.treasuryPrice);
        if (q.treasuryPrice) {
            EXPECT_EQ(desk::FigureText(*q.treasuryPrice, 6), c.price);
        }
    }
    // With both, the rates follow the price; Treasury's price the rate.
    const desk::BillQuotes both = desk::BillQuotesOf({19900607, 19910606, 92.2650004, 7.65});
    EXPECT_FALSE(both.fromDiscount);
    EXPECT_EQ(desk::FigureText(*both.treasuryPrice, 6), "92.265000");
    EXPECT_EQ(desk::BillQuotesOf({19900607, 19910606, std::nullopt, std::nullopt}).result,
              Status::BadPrice);
    EXPECT_EQ(desk::BillQuotesOf({19900607, 19900607, 99, std::nullopt}).result, Status::BadDates);
}

// A California general obligation 5 % of 11/1/2036, settled 12/28/2026, in
// municipal mode.
desk::Terms Municipal(std::optional<double> yield, std::optional<double> price) {
    desk::Terms t;
    t.Mode = kMunicipal;
    t.Main.Settlement = 20261228;
    t.Main.Coupon = 5;
    t.Main.Maturity = 20361101;
    t.Main.Accrual = 20261101;
    t.Main.Yield = yield;
    t.Main.Price = price;
    return t;
}

// G-33 beside the main window's municipal arithmetic: one formula where the
// coupon period is 180 days of 30/360 on both; apart where the calculator
// counts its period otherwise, keeps another coupon day, or the Security
// Terms or a later start of interest set the bond apart.
TEST(DeskMarkets, MsrbBesideTheMainWindow) {
    struct Case {
        const char* name;
        std::int32_t settlement, maturity;
        desk::SecurityTerms terms;
        bool same;
        double mainDays;
        std::int32_t mainStart, msrbStart;
    } cases[] = {
        {"coupons on the 1st", 20261228, 20361101, {}, true, 180, 20261101, 20261101},
        {"coupons on the 30th, through February: 178 days of 30/360",
         20341115,
         20350830,
         {},
         false,
         178,
         20340830,
         20340830},
        {"a February maturity: the main window keeps the 28th",
         20341115,
         20350228,
         {},
         false,
         180,
         20340828,
         20340831},
        {"quarterly on the Security Terms",
         20261228,
         20361101,
         {.Frequency = 4},
         false,
         180,
         20261101,
         20261101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        desk::Terms t = Municipal(4.6, 101);
        t.Main.Settlement = c.settlement;
        t.Main.Maturity = c.maturity;
        t.Main.Accrual = c.mainStart;
        t.Security = c.terms;
        const Markets k = *desk::MarketsOf(t, {});
        ASSERT_TRUE(k.beside);
        const desk::MsrbBeside& b = *k.beside;
        const desk::MethodFigures& g33 = By(k, Method::Msrb);
        ASSERT_TRUE(g33.price && g33.yield);
        ASSERT_TRUE(b.mainPriceUnrounded && b.mainYieldUnrounded);
        EXPECT_EQ(b.priceSameUnrounded, c.same)
            << *b.mainPriceUnrounded << " against G-33's " << *g33.price;
        EXPECT_EQ(b.yieldSameUnrounded, c.same);
        if (c.same) {
            EXPECT_TRUE(b.priceAgrees);
            EXPECT_TRUE(b.yieldAgrees);
        }
        EXPECT_EQ(b.mainPeriodDays, c.mainDays);
        EXPECT_EQ(b.msrbPeriodDays, 360.0 / c.terms.Frequency);
        EXPECT_EQ(b.periodStart, c.mainStart);
        EXPECT_EQ(b.msrbPeriodStart, c.msrbStart);
        EXPECT_EQ(b.terms.frequency, c.terms.Frequency != 2);
        // The main window's price as it shows it: cut to three decimals.
        EXPECT_EQ(*b.mainPrice, std::trunc(*b.mainPriceUnrounded * 1000) / 1000);
    }
    // Interest from a date after the settlement: G-33 brings the price at
    // that date back to the settlement.
    desk::Terms later = Municipal(4.6, std::nullopt);
    later.Security.Dated = 20270115;
    later.Security.FirstCoupon = 20270501;
    const Markets k = *desk::MarketsOf(later, {});
    EXPECT_EQ(k.beside->commencement, 20270115);
    EXPECT_EQ(By(k, Method::Msrb).priced, Status::Ok);
    EXPECT_EQ(By(k, Method::Msrb).accrued, 0);
    EXPECT_EQ(By(k, Method::Street).priced, Status::BadDates);
}

// The yield to worst as the municipal rules have it: a trade done on yield
// states the lowest price of the calls in whole and maturity; one done on
// price the yield to maturity at or below par or without a call in whole,
// above par the lowest yield of the premium calls, the par call and
// maturity. A call in part, by sinking fund or extraordinary is never the
// worst, however low its figure.
TEST(DeskMarkets, MunicipalYieldToWorst) {
    const desk::Call whole{20311101, 102, desk::CallKind::InWhole};
    const desk::Call par{20331101, 100, desk::CallKind::InWhole};
    const desk::Call inPart{20281101, 100, desk::CallKind::InPart};
    const desk::Call sinking{20291101, 100, desk::CallKind::SinkingFund};
    struct Case {
        const char* name;
        std::vector<desk::Call> calls;
        std::optional<double> yield, price;
        int worst;
        WorstRule rule;
        std::vector<int> notWeighed;
    } cases[] = {
        {"done on yield: the lowest price, the call in part passed over",
         {inPart, whole, par},
         4.6,
         std::nullopt,
         2,
         WorstRule::LowestPrice,
         {0}},
        {"done on price above par: the lowest yield",
         {inPart, whole, par},
         std::nullopt,
         104,
         2,
         WorstRule::LowestYield,
         {0}},
        {"the premium call lower than the par call",
         {whole, par},
         std::nullopt,
         110,
         0,
         WorstRule::LowestYield,
         {}},
        {"done on price at par: to maturity",
         {whole, par},
         std::nullopt,
         100,
         2,
         WorstRule::AtOrBelowPar,
         {}},
        {"done on price below par: to maturity",
         {whole, par},
         std::nullopt,
         97.5,
         2,
         WorstRule::AtOrBelowPar,
         {}},
        {"no call in whole: to maturity",
         {inPart, sinking},
         std::nullopt,
         104,
         2,
         WorstRule::NotCallable,
         {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        desk::Terms t = Municipal(c.yield, c.price);
        t.Calls = c.calls;
        const Markets k = *desk::MarketsOf(t, {});
        ASSERT_TRUE(k.worst);
        ASSERT_EQ(k.schedule.size(), c.calls.size() + 1);
        EXPECT_EQ(k.schedule.back().Date, 20361101);
        const desk::Worst& w = c.yield ? k.worst->byPrice : k.worst->byYield;
        EXPECT_TRUE(w.asked);
        EXPECT_FALSE((c.yield ? k.worst->byYield : k.worst->byPrice).asked);
        ASSERT_EQ(w.result, Status::Ok);
        EXPECT_EQ(w.worst, c.worst);
        EXPECT_EQ(c.yield ? k.worst->priceRule : k.worst->yieldRule, c.rule);
        EXPECT_EQ(k.worst->notWeighed, c.notWeighed);
        ASSERT_EQ(w.rows.size(), k.schedule.size());
        for (std::size_t r = 0; r < w.rows.size(); ++r)
            EXPECT_EQ(w.rows[r].Date, k.schedule[r].Date);
        // Every row is worked, the calls passed over too: the one in part is
        // lower than the worst stated.
        if (!c.notWeighed.empty() && c.calls[0].Kind == desk::CallKind::InPart) {
            const ToDateRow& passed = w.rows[0];
            ASSERT_EQ(passed.Result, Status::Ok);
            const auto& stated = w.rows[static_cast<std::size_t>(w.worst)];
            if (c.yield) {
                EXPECT_LT(passed.Price, stated.Price);
            } else if (c.rule == WorstRule::LowestYield) {
                EXPECT_LT(passed.Yield, stated.Yield);
            }
        }
    }
}

} // namespace
} // namespace orvane::test
