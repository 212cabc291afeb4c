// SPDX-License-Identifier: MIT
// The pictures' figures of the bond on the desk: on the main window's own
// terms every price is its calculation's; on other terms the coupon
// security's; nothing without a yield.
#include "desk_terms.h"
#include "orvane/desk/pictures.h"
#include "orvane_test/figures.hpp"
#include "orvane_test/worked.hpp"

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

// The first worked example at 7.5 %, with its call on 7/15/01 at 102.
desk::Terms Worked(bool withCall) {
    return OnMain(kMunicipal, {kSettle, kCoupon, kMaturity, kYield, std::nullopt,
                               withCall ? kCallDate : 0, withCall ? kCallPrice : 0});
}

TEST(DeskPictures, OnTheMainWindowsTermsEveryPriceIsItsCalculations) {
    const desk::PictureFigures p = desk::PicturesOf(Worked(true));
    ASSERT_TRUE(p.asked);
    ASSERT_EQ(p.curveResult, Status::Ok);
    ASSERT_EQ(p.toMaturity.size(), 61u);
    ASSERT_EQ(p.toWorst.size(), 61u);
    EXPECT_EQ(p.toMaturity[30].Yield, kYield);
    // PRICE: 103.30905..., 126.51600... at 4.5 %, and 118.10497... to the call.
    EXPECT_EQ(Shown(p.toMaturity[30].Price, 3), "103.309");
    EXPECT_EQ(Shown(p.toMaturity.front().Price, 3), "126.516");
    EXPECT_EQ(Shown(p.toWorst.front().Price, 3), "118.104");
    std::vector<CurvePoint> own(61);
    ASSERT_EQ(PriceYieldCurve(FirstExample('M'), kYield, desk::kCurveStepBp, own), Status::Ok);
    for (std::size_t k = 0; k < own.size(); ++k)
        EXPECT_EQ(p.toMaturity[k].Price, own[k].Price) << k;
    ASSERT_EQ(p.shocksResult, Status::Ok);
    EXPECT_EQ(Shown(p.shocks.front().At.Price, 3), "110.393");
    EXPECT_EQ(Shown(p.shocks.front().Change, 3), "7.084");
}

TEST(DeskPictures, OnOtherTermsTheCouponSecuritys) {
    desk::Terms t = Worked(false);
    t.Security.Frequency = 1;
    t.Security.Basis = DayBasis::ActualActual;
    const desk::PictureFigures p = desk::PicturesOf(t);
    ASSERT_EQ(p.curveResult, Status::Ok);
    EXPECT_TRUE(p.toWorst.empty());
    const Security s = desk::SecurityOf(t);
    for (const CurvePoint& point : p.toMaturity) {
        double price = 0, accrued = 0;
        ASSERT_EQ(SecurityPrice(s, point.Yield, price, accrued), Status::Ok);
        EXPECT_EQ(point.Price, price);
    }
    EXPECT_EQ(p.shocks[3].At.Price, p.toMaturity[30].Price);
}

TEST(DeskPictures, NothingWithoutAYieldAndTheDatesStatus) {
    EXPECT_FALSE(
        desk::PicturesOf(OnMain(kMunicipal, {kSettle, kCoupon, kMaturity, std::nullopt, 103.309}))
            .asked);
    desk::Terms t = Worked(false);
    t.Security.Dated = 19960101;
    t.Security.FirstCoupon = 19960301; // on the settlement: no odd first period
    const desk::PictureFigures p = desk::PicturesOf(t);
    EXPECT_TRUE(p.asked);
    EXPECT_EQ(p.curveResult, Status::BadDates);
    EXPECT_EQ(p.shocksResult, Status::BadDates);
    EXPECT_TRUE(p.toMaturity.empty());
}

} // namespace
} // namespace orvane::test
