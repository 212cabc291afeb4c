// SPDX-License-Identifier: MIT
/* The bond arithmetic as other programs call it. Dates are packed as
   Year * 10000 + Month * 100 + Day with two-digit years; prices per 100,
   rates and yields in annual percent, accrued interest per 1,000. The four
   entries of the calculator (PrevCouponDate, BondCalc, BillCalc, NoteCalc)
   take a redemption or maturity date whose two-digit year puts it before the
   settlement as one in the next century: 50715 settled on 960301 is
   15 July 2005, a year past 99 on the engine's scale (1050715). */
#ifndef ORVANE_ENGINE_H
#define ORVANE_ENGINE_H

#include <stdint.h>

#include "orvane/version.h"

/* ORV_API marks the entries: exported while the library itself is built
   (ORVANE_ENGINE_BUILD), imported from it by a caller, plain when a caller
   links the engine's objects or a static archive (ORVANE_ENGINE_STATIC). */
#if defined(ORVANE_ENGINE_STATIC)
#define ORV_API
#elif defined(_WIN32) || defined(__CYGWIN__)
#if defined(ORVANE_ENGINE_BUILD)
#define ORV_API __declspec(dllexport)
#else
#define ORV_API __declspec(dllimport)
#endif
#elif defined(__GNUC__)
#define ORV_API __attribute__((visibility("default")))
#else
#define ORV_API
#endif

#ifdef __cplusplus
extern "C" {
#endif
/* Each entry returns 0 when it did its work; otherwise the inputs could not
   be worked with, and no output argument was written. No pointer argument
   may be NULL (ORV_NULL_ARGUMENT), except an array whose count is 0. */
enum {
    ORV_OK = 0,
    ORV_BAD_DATES = 1,
    ORV_BAD_PRICE = 2,
    ORV_NO_YIELD = 3,
    ORV_BAD_LETTER = 4,
    ORV_OUT_OF_RANGE = 5,
    ORV_NULL_ARGUMENT = 6,
    ORV_BAD_ARGUMENT = 7,
    ORV_BAD_ACCRUAL_DATE = 8 /* no day, or after the settlement */
};
ORV_API int PrevCouponDate(int32_t settle, int32_t redemption, int32_t* result);
ORV_API int BondCalc(int32_t settle, double coupon, int32_t redemption, double redemptionValue,
                     int32_t accrual, char solve, char classLetter, double* yield, double* price,
                     double* currentYield, double* accrued, double* duration);
ORV_API int BillCalc(int32_t settle, int32_t maturity, double face, char solve, char classLetter,
                     double* discountRate, double* yield, double* price);
ORV_API int NoteCalc(int32_t settle, double rate, int32_t maturity, int32_t issue, char solve,
                     char classLetter, double* price, double* yield, double* accrued);

/* The analysis entries. Each takes a record of the caller's, `ctx`, which
   needs no setting up; the record is room for entries to come. The engine
   keeps no state of its own and writes nothing into the record: every entry
   is reentrant, and threads may call any entries at the same time, sharing
   one record or each with its own. That holds for the entries to come too.
   Dates in results are on the engine's century scale (a year past 99 is 100
   and more). Amounts are per 100 of face unless named otherwise. */
typedef struct OrvContext {
    long double opaque[32];
} OrvContext; /* room to grow */

/* A coupon bond to one redemption date (maturity at 100, or a call date at
   its call price): BondCalc's arguments. */
typedef struct OrvBondTerms {
    int32_t settle;
    double coupon;
    int32_t redemption;
    double redemptionValue;
    int32_t accrual;
    char classLetter;
} OrvBondTerms;

/* The coupons after settlement and the redemption with the last one;
   `periods` is the time in half-years over which the price discounts it. */
typedef struct OrvCashFlow {
    int32_t date;
    double periods;
    double interest;
    double principal;
} OrvCashFlow;
enum { ORV_MAX_CASH_FLOWS = 400 }; /* the count never exceeds it */
ORV_API int OrvBondCashFlowCount(OrvContext* ctx, const OrvBondTerms* bond, int32_t* count);
/* ORV_OUT_OF_RANGE when `capacity` is below the count, or for a coupon or
   redemption value that is not finite (as OrvBondRisk refuses them). */
ORV_API int OrvBondCashFlows(OrvContext* ctx, const OrvBondTerms* bond, OrvCashFlow* flows,
                             int32_t capacity, int32_t* count);

/* From the cash flows at `yield`, compounded twice a year: years, years
   squared, and the fall of the full price per 1,000 of face for 0.01 %.
   (OrvSecurityRisk fills the same record per 100 of face.) */
typedef struct OrvRisk {
    double fullPrice;
    double macaulay;
    double modified;
    double convexity;
    double dv01;
} OrvRisk;
ORV_API int OrvBondRisk(OrvContext* ctx, const OrvBondTerms* bond, double yield, OrvRisk* risk);

/* `rows` holds callCount + 1: one per call, then the maturity (the bond's own
   redemption). Each row is its own BondCalc call with its status; `worst`
   indexes the lowest yield (or price) among the rows with status ORV_OK. */
enum { ORV_MAX_CALLS = 64 }; /* a longer schedule gives ORV_OUT_OF_RANGE */
typedef struct OrvCallRow {
    int32_t date;
    double price;
} OrvCallRow;
typedef struct OrvToDateRow {
    int32_t date;
    double redemptionValue;
    int32_t status;
    double yield;
    double price;
} OrvToDateRow;
ORV_API int OrvYieldToWorst(OrvContext* ctx, const OrvBondTerms* bond, double price,
                            const OrvCallRow* calls, int32_t callCount, OrvToDateRow* rows,
                            int32_t* worst);
ORV_API int OrvPriceToWorst(OrvContext* ctx, const OrvBondTerms* bond, double yield,
                            const OrvCallRow* calls, int32_t callCount, OrvToDateRow* rows,
                            int32_t* worst);

enum {
    ORV_DAYS_30_360 = 0,
    ORV_DAYS_ACTUAL_ACTUAL = 1,
    ORV_DAYS_ACTUAL_360 = 2,
    ORV_DAYS_ACTUAL_365 = 3
};
/* "30/360", "Actual/Actual", "Actual/360", "Actual/365"; NULL for another code. */
ORV_API const char* OrvDayCountName(int32_t dayCount);

/* A BondCalc call (solve 'P' or 'Y') and its workings: days from the
   previous coupon, from the accrual date, the period count, whether the
   one-period formula ran, the class's rounding (priceDecimals 0: no price
   written) and the solved value before it. */
typedef struct OrvWorkings {
    int32_t prevCoupon;
    int32_t nextCoupon;
    double accruedDays;
    double periodDays;
    double accrualDays;
    int32_t dayCount;
    double periods;
    int32_t onePeriod;
    int32_t priceDecimals;
    int32_t priceTruncated;
    int32_t yieldDecimals;
    double unrounded;
    double yield;
    double price;
    double currentYield;
    double accrued;
    double duration;
} OrvWorkings;
ORV_API int OrvBondWorkings(OrvContext* ctx, const OrvBondTerms* bond, char solve, double yield,
                            double price, OrvWorkings* workings);

/* Money for a face amount, each to the cent. */
typedef struct OrvTicket {
    double face;
    double principal;
    double accrued;
    double total;
} OrvTicket;
ORV_API int OrvBondTicket(OrvContext* ctx, const OrvBondTerms* bond, double price, double face,
                          OrvTicket* ticket);

/* 100 less 0.25 for each full year to maturity; `below` when 0 < price < it. */
typedef struct OrvThreshold {
    int32_t fullYears;
    double price;
    int32_t below;
} OrvThreshold;
ORV_API int OrvDeMinimis(int32_t settle, int32_t maturity, double price, OrvThreshold* threshold);

/* BillCalc's rates from a price per 100, and the bond-equivalent yield. */
typedef struct OrvBillFigures {
    double days;
    double discountRate;
    double yield;
    double equivalentYield;
} OrvBillFigures;
ORV_API int OrvBillYields(OrvContext* ctx, int32_t settle, int32_t maturity, double price,
                          OrvBillFigures* figures);

/* NoteCalc's yield and accrued interest from a price, its day counts, and
   the money for a face amount. */
typedef struct OrvNoteFigures {
    double settleToMaturity;
    double issueToMaturity;
    double issueToSettle;
    int32_t dayCount;
    double yearDays;
    double yield;
    double accrued;
    OrvTicket amounts;
} OrvNoteFigures;
ORV_API int OrvNoteTicket(OrvContext* ctx, int32_t settle, double rate, int32_t maturity,
                          int32_t issue, char classLetter, double price, double face,
                          OrvNoteFigures* figures);

/* The date `businessDays` open days after `trade` on `calendar`; from a closed day, T+0 is
   the next open day. Dates are YYYYMMDD. `extraClosings` (may be NULL when `closingCount`
   is 0) are closed too. ORV_BAD_DATES for a trade or closing that is no day of 1900..2199
   (or a settlement after 2199), ORV_BAD_ARGUMENT for an unknown calendar or a negative
   count, ORV_NULL_ARGUMENT for a NULL `ctx`, `settlement`, or `extraClosings` with a
   count above 0. */
enum { ORV_CALENDAR_CLASSIC = 0, ORV_CALENDAR_SIFMA_US = 1 };
ORV_API int OrvSettlementDate(OrvContext* ctx, int32_t trade, int32_t businessDays,
                              int32_t calendar, const int32_t* extraClosings, int32_t closingCount,
                              int32_t* settlement);

/* A coupon security of any common shape, by the Standard Securities
   Calculation Methods formulas of the spreadsheet functions PRICE, YIELD,
   ODDFPRICE, ODDFYIELD, ODDLPRICE and ODDLYIELD. Dates are YYYYMMDD with
   four-digit years. */
enum {
    ORV_BASIS_30_360_US = 0,
    ORV_BASIS_ACT_ACT = 1,
    ORV_BASIS_ACT_360 = 2,
    ORV_BASIS_ACT_365 = 3,
    ORV_BASIS_30E_360 = 4
}; /* the spreadsheet basis codes */
typedef struct OrvSecurity {
    int32_t settlement, maturity;
    int32_t issue;       /* dated date of an odd first period, else 0 */
    int32_t firstCoupon; /* first coupon date of an odd first period, else 0 */
    int32_t lastCoupon;  /* last coupon date before an odd last period, else 0 */
    int32_t frequency;   /* coupons a year: 1, 2, 4 or 12 */
    int32_t basis;       /* ORV_BASIS_* */
    double rate;         /* annual coupon, percent */
    double redemption;   /* per 100 of face */
} OrvSecurity;
/* Clean price per 100 and accrued interest per 100 from a yield in percent,
   unrounded. ORV_BAD_ARGUMENT: a frequency or basis not listed, or an odd
   period of more than 1,200 quasi-coupon periods; ORV_BAD_DATES: dates that
   are no days, out of order (issue < settlement < firstCoupon <= maturity;
   lastCoupon < settlement < maturity), both odd periods at once, half an odd
   first period, or a first coupon off the maturity's schedule (a maturity
   on a month's last day has two: month ends throughout, or its own day
   where the month has it; the first coupon chooses); ORV_OUT_OF_RANGE: a number that is not finite,
   a rate below 0, a redemption of 0 or less, or a yield at which the formula has no price
   (-100 % a period or less where the price compounds; in the final period, a
   simple-interest discount of zero or less). Every yield OrvSecurityYield
   gives has its price. */
ORV_API int OrvSecurityPrice(OrvContext* ctx, const OrvSecurity* s, double yield, double* price,
                             double* accrued);
/* The yield in percent from a clean price per 100, unrounded; ORV_BAD_PRICE
   for a price of 0 or less, ORV_NO_YIELD for one no yield reaches, one every
   yield gives (a last payment with no time left to discount it over), or one
   whose yield OrvSecurityPrice would refuse. */
ORV_API int OrvSecurityYield(OrvContext* ctx, const OrvSecurity* s, double price, double* yield);

/* The version of the library loaded, ORV_VERSION_MAJOR * 100 +
   ORV_VERSION_MINOR as its own header had them (101 for 1.01): a program
   built against another header can tell. */
ORV_API int32_t OrvVersion(void);

/* Treasury's and the municipal market's own formulas, as the rules publish
   them: 31 CFR Part 356, Appendix B (Treasury auctions, inflation-protected
   securities, bills) and MSRB Rule G-33 (municipal trades, with the yield to
   worst of Rules G-15 and G-12). Dates are YYYYMMDD with four-digit years;
   rates and yields in percent; amounts per 100. Statuses as the entries
   above; ORV_BAD_ARGUMENT for a method, basis or call kind not listed.

   By method: ORV_METHOD_STREET gives OrvSecurityPrice's and
   OrvSecurityYield's figures, to the bit. ORV_METHOD_TREASURY solves
   (P + A)[1 + (r/s)(i/m)] = the payments discounted v = 1/(1 + i/m) a period,
   m the frequency, r/s the part of the settlement's period still to run: the
   price P and the accrued interest A rounded to six decimals, the yield
   unrounded. For a Treasury, `s` holds the auction's settlement (the issue
   date), the maturity, an odd first period's dated date and first coupon,
   frequency 2 and the actual/actual basis; the settlement may equal the
   dated date (an original issue); a reopening is a regular security whose
   interest accrues from the coupon date before the settlement; no odd last
   period (ORV_BAD_DATES). ORV_METHOD_MSRB: the coupon formulas at the
   security's own frequency, a 30/360 US basis counting G-33's 30/360 days
   (no February rule) and the days to the next coupon as E - A, the
   settlement allowed on the dated date; an `issue` after the settlement is
   the interest commencement date of a bond whose initial period pays no
   interest, priced at that date and discounted to the settlement (the 1986
   interpretation). */
enum {
    ORV_METHOD_STREET = 0,   /* the spreadsheet functions' formulas, as OrvSecurityPrice */
    ORV_METHOD_TREASURY = 1, /* 31 CFR 356 Appendix B: the price rounded to 6 decimals */
    ORV_METHOD_MSRB = 2
}; /* MSRB Rule G-33 */
ORV_API int OrvSecurityPriceBy(OrvContext* ctx, const OrvSecurity* s, int32_t method, double yield,
                               double* price, double* accrued);
ORV_API int OrvSecurityYieldBy(OrvContext* ctx, const OrvSecurity* s, int32_t method, double price,
                               double* yield);

/* Interest at maturity (G-33): accrues from `issue`, paid with the principal.
   P = [100 + (DIR/B) R] / [1 + ((DIR - A)/B) Y] - (A/B) R, A the days from
   `issue` to settlement, DIR to maturity, B 360 (365 for actual/365; for
   actual/actual 366 in a leap year of the settlement, else 365); a 30/360 US
   basis counts G-33's 30/360. issue <= settlement < maturity. */
ORV_API int OrvMaturityInterestPrice(OrvContext* ctx, int32_t settlement, int32_t maturity,
                                     int32_t issue, double rate, int32_t basis, double yield,
                                     double* price, double* accrued);
ORV_API int OrvMaturityInterestYield(OrvContext* ctx, int32_t settlement, int32_t maturity,
                                     int32_t issue, double rate, int32_t basis, double price,
                                     double* yield);

/* Bills: from a discount rate the price is rounded to 6 decimals as Treasury rounds it.
   Then the discount rate (100 - P)/100 x 360/r, the investment rate (up to
   half a year ((100 - P)/P)(y/r); beyond, the root of
   P [1 + (r - y/2)(i/y)](1 + i/2) = 100; y = 366 when the year after `issue`
   holds a 29 February, else 365) and the money-market yield
   360 d/(360 - d r), r the days from `issue` (or the settlement) to
   maturity; the rates unrounded. */
typedef struct OrvBillRates {
    double price, discountRate, investmentRate, moneyMarketYield;
} OrvBillRates;
ORV_API int OrvBillFromDiscount(OrvContext* ctx, int32_t issue, int32_t maturity,
                                double discountRate, OrvBillRates* rates);
ORV_API int OrvBillFromPrice(OrvContext* ctx, int32_t issue, int32_t maturity, double price,
                             OrvBillRates* rates);

/* Inflation-protected: the reference CPI of a date from the CPI of the third and second
   months before it (rounded as the appendix rounds it), and the figures at an index ratio
   made from two reference CPIs.
   Ref CPI = CPI_M + [(t - 1)/D](CPI_M+1 - CPI_M), t the day, D the month's
   days, truncated to six decimals and rounded to five; the index ratio
   referenceCpi / datedReferenceCpi likewise. The price and accrued interest
   are ORV_METHOD_TREASURY's, the adjusted ones each times the ratio rounded
   to six decimals, the settlement amount their sum. ORV_OUT_OF_RANGE for a
   CPI that is not finite or not above 0. */
ORV_API int OrvReferenceCpi(OrvContext* ctx, int32_t date, double cpiThreeMonthsBefore,
                            double cpiTwoMonthsBefore, double* referenceCpi);
typedef struct OrvInflationFigures {
    double indexRatio, price, adjustedPrice, accrued, adjustedAccrued, settlementAmount;
} OrvInflationFigures;
ORV_API int OrvInflationPrice(OrvContext* ctx, const OrvSecurity* s, double yield,
                              double referenceCpi, double datedReferenceCpi,
                              OrvInflationFigures* figures);

/* Yield to worst under the municipal rules: a call's kind decides whether it counts.
   Each call is priced as the security redeemed on its date at its price
   (ORV_METHOD_MSRB); only calls in whole are weighed, every row of the
   schedule among them (each date where the premium steps down). From a
   yield: the lowest price of those and maturity. From a price: the yield to
   maturity when no call is in whole or the price is at or below par, else
   the lowest yield of those and maturity. A tie goes to the earlier date; a
   call that cannot be worked (on or before settlement, after maturity)
   is passed over. `calls` may be NULL when callCount is 0; more
   than ORV_MAX_CALLS, or fewer than 0, gives ORV_OUT_OF_RANGE. The status is
   the maturity's when that one fails. */
enum {
    ORV_CALL_IN_WHOLE = 0,
    ORV_CALL_IN_PART = 1,
    ORV_CALL_SINKING_FUND = 2,
    ORV_CALL_EXTRAORDINARY = 3
};
typedef struct OrvCall {
    int32_t date;
    double price;
    int32_t kind;
} OrvCall;
/* `worst`: the index of the call used, or callCount for the maturity. */
ORV_API int OrvMsrbPriceFromYield(OrvContext* ctx, const OrvSecurity* s, const OrvCall* calls,
                                  int32_t callCount, double yield, double* price, int32_t* worst);
ORV_API int OrvMsrbYieldFromPrice(OrvContext* ctx, const OrvSecurity* s, const OrvCall* calls,
                                  int32_t callCount, double price, double* yield, int32_t* worst);

/* The risk at a yield in percent compounded at the security's frequency,
   from the payments its price discounts: the full price per 100 (their
   present value), Macaulay and modified duration in years, convexity in years
   squared, and dv01, the fall of the full price per 100 of face for a rise of
   0.01 %. Every payment is discounted at compound interest, as OrvBondRisk
   does, the one payment of the final period (and of an odd last one) too,
   which the price discounts at simple interest. Refused where
   OrvSecurityPrice refuses at this yield, with its status, and
   ORV_OUT_OF_RANGE for a figure that is not finite. */
ORV_API int OrvSecurityRisk(OrvContext* ctx, const OrvSecurity* s, double yield, OrvRisk* risk);

/* The coupon-security entries over arrays of n securities: row i is the
   single entry on s[i] and yields[i] (or prices[i]), its figures written to
   row i of the outputs and its status to status[i]; a refused row leaves its
   figures as they were and never stops or changes another. The entry returns
   ORV_OK when it went through the rows, ORV_BAD_ARGUMENT for n < 0 and
   ORV_NULL_ARGUMENT for a NULL ctx or array (the arrays may be NULL when n is
   0), and then writes nothing. Nothing is allocated and no state kept: the
   entries are single-threaded and reentrant, so a caller may split the rows
   over threads as it likes, each with its own context. */
ORV_API int OrvSecurityPrices(OrvContext* ctx, const OrvSecurity* s, const double* yields,
                              int32_t n, double* prices, double* accrued, int32_t* status);
ORV_API int OrvSecurityYields(OrvContext* ctx, const OrvSecurity* s, const double* prices,
                              int32_t n, double* yields, int32_t* status);
ORV_API int OrvSecurityRisks(OrvContext* ctx, const OrvSecurity* s, const double* yields, int32_t n,
                             OrvRisk* risks, int32_t* status);
#ifdef __cplusplus
}
#endif

#endif
