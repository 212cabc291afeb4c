// SPDX-License-Identifier: MIT
/* orvane/engine.h as a C99 program sees it (built with -std=c99 -Wall -Wextra
   -pedantic -Werror): every type and constant in use, the entries linked
   from the shared library by their C names and called on the worked bond. */
#include "orvane/engine.h"
#include "orvane/engine.h" /* included twice: the guard holds */

#include <stdio.h>
#include <string.h>

static int Fails(const char* what) {
    fprintf(stderr, "%s\n", what);
    return 1;
}

int main(void) {
    const OrvBondTerms bond = {960301, 8, 50715, 100, 960115, 'M'};
    const OrvCallRow calls[1] = {{10715, 102}};
    OrvContext ctx;
    OrvCashFlow flows[ORV_MAX_CASH_FLOWS];
    OrvToDateRow rows[ORV_MAX_CALLS + 1];
    OrvRisk risk;
    OrvWorkings workings;
    OrvTicket ticket;
    OrvThreshold threshold;
    OrvBillFigures bill;
    OrvNoteFigures note;
    const OrvSecurity security = {20081111, 20210301,          20081015, 20090301, 0,
                                  2,        ORV_BASIS_ACT_ACT, 7.85,     100};
    int32_t accrual = 0, count = 0, worst = -1;
    double yield = 7.5, price = 0, currentYield = 0, accrued = 0, duration = 0;
    double rate = 5, billYield = 0, billPrice = 0, notePrice = 0, noteYield = 5.5, noteAccrued = 0;
    const int codes[] = {ORV_OK,         ORV_BAD_DATES,    ORV_BAD_PRICE,     ORV_NO_YIELD,
                         ORV_BAD_LETTER, ORV_OUT_OF_RANGE, ORV_NULL_ARGUMENT, ORV_BAD_ARGUMENT};
    const int bases[] = {ORV_BASIS_30_360_US, ORV_BASIS_ACT_ACT, ORV_BASIS_ACT_360,
                         ORV_BASIS_ACT_365, ORV_BASIS_30E_360};

    if (sizeof codes / sizeof codes[0] != 8 || codes[6] != 6 || codes[7] != 7 || bases[4] != 4)
        return Fails("status codes");
    if (PrevCouponDate(960301, 50715, &accrual) != ORV_OK || accrual != 960115)
        return Fails("PrevCouponDate");
    if (BondCalc(960301, 8, 50715, 100, accrual, 'P', 'M', &yield, &price, &currentYield, &accrued,
                 &duration) != ORV_OK ||
        price != 103.309)
        return Fails("BondCalc");
    if (BillCalc(960301, 960530, 100, 'P', 'B', &rate, &billYield, &billPrice) != ORV_OK ||
        billPrice != 98.75)
        return Fails("BillCalc");
    if (NoteCalc(960301, 6, 960715, 960115, 'P', 'N', &notePrice, &noteYield, &noteAccrued) !=
            ORV_OK ||
        notePrice != 100.166)
        return Fails("NoteCalc");
    if (OrvBondCashFlowCount(&ctx, &bond, &count) != ORV_OK || count != 19 ||
        OrvBondCashFlows(&ctx, &bond, flows, ORV_MAX_CASH_FLOWS, &count) != ORV_OK ||
        flows[18].date != 1050715)
        return Fails("OrvBondCashFlows");
    if (OrvBondRisk(&ctx, &bond, 7.5, &risk) != ORV_OK || !(risk.macaulay > 6.75))
        return Fails("OrvBondRisk");
    if (OrvYieldToWorst(&ctx, &bond, 103.309, calls, 1, rows, &worst) != ORV_OK ||
        OrvPriceToWorst(&ctx, &bond, 7.5, calls, 1, rows, &worst) != ORV_OK)
        return Fails("to worst");
    if (OrvBondWorkings(&ctx, &bond, 'P', 7.5, 0, &workings) != ORV_OK ||
        strcmp(OrvDayCountName(workings.dayCount), "30/360") != 0 ||
        OrvDayCountName(ORV_DAYS_ACTUAL_365 + 1) != NULL)
        return Fails("OrvBondWorkings");
    if (OrvBondTicket(&ctx, &bond, 103.309, 1000000, &ticket) != ORV_OK ||
        ticket.total != 1043312.22)
        return Fails("OrvBondTicket");
    if (OrvDeMinimis(960301, 50715, 97.5, &threshold) != ORV_OK || threshold.below != 1)
        return Fails("OrvDeMinimis");
    if (OrvBillYields(&ctx, 960301, 960530, 98.75, &bill) != ORV_OK || bill.days != 90 ||
        OrvNoteTicket(&ctx, 960301, 6, 960715, 960115, 'N', 100.166, 1000000, &note) != ORV_OK ||
        note.amounts.total != 1009326.67)
        return Fails("bill and note figures");
    if (OrvSecurityPrice(&ctx, &security, 6.25, &price, &accrued) != ORV_OK ||
        !(price > 113.5977174 && price < 113.5977175) ||
        OrvSecurityYield(&ctx, &security, price, &yield) != ORV_OK ||
        !(yield > 6.2499999 && yield < 6.2500001))
        return Fails("OrvSecurityPrice and OrvSecurityYield");
    {
        const OrvSecurity two[2] = {security, security};
        const double yields[2] = {6.25, 7};
        double prices[2] = {0, 0}, accrueds[2] = {0, 0};
        int32_t status[2] = {-1, -1};
        OrvRisk risks[2];
        if (OrvSecurityPrices(&ctx, two, yields, 2, prices, accrueds, status) != ORV_OK ||
            status[0] != ORV_OK || prices[0] != price || !(prices[1] < price) ||
            OrvSecurityYields(&ctx, two, prices, 2, accrueds, status) != ORV_OK ||
            status[1] != ORV_OK ||
            OrvSecurityRisks(&ctx, two, yields, 2, risks, status) != ORV_OK ||
            OrvSecurityRisk(&ctx, &security, 6.25, &risk) != ORV_OK ||
            risks[0].modified != risk.modified || !(risk.modified > 7 && risk.modified < 9))
            return Fails("the coupon-security entries over arrays");
    }
    if (BondCalc(960301, 8, 50715, 100, accrual, 'P', 'M', &yield, NULL, &currentYield, &accrued,
                 &duration) != ORV_NULL_ARGUMENT)
        return Fails("NULL price");
    {
        /* 31 CFR 356 Appendix B, example II.A; a bill of section VI; a municipal call. */
        const OrvSecurity bond = {19900515, 20200515, 0, 0, 0, 2, ORV_BASIS_ACT_ACT, 8.75, 100};
        const OrvCall call[1] = {{20100515, 100, ORV_CALL_IN_WHOLE}};
        OrvBillRates bill = {0, 0, 0, 0};
        OrvInflationFigures inflation;
        if (OrvSecurityPriceBy(&ctx, &bond, ORV_METHOD_TREASURY, 8.84, &price, &accrued) !=
                ORV_OK ||
            price != 99.057893 ||
            OrvSecurityYieldBy(&ctx, &bond, ORV_METHOD_MSRB, price, &yield) != ORV_OK)
            return Fails("OrvSecurityPriceBy and OrvSecurityYieldBy");
        if (OrvBillFromDiscount(&ctx, 19891124, 19900222, 7.61, &bill) != ORV_OK ||
            bill.price != 98.0975 || OrvBillFromPrice(&ctx, 19891124, 19900222, 98.0975, &bill))
            return Fails("bills");
        if (OrvReferenceCpi(&ctx, 19960415, 154.4, 154.9, &price) != ORV_OK || price != 154.63333 ||
            OrvInflationPrice(&ctx, &bond, 8.84, 164, 164, &inflation) != ORV_OK ||
            inflation.indexRatio != 1)
            return Fails("inflation-protected");
        if (OrvMaturityInterestPrice(&ctx, 20240315, 20240915, 20240115, 5, ORV_BASIS_30_360_US,
                                     4.5, &price, &accrued) != ORV_OK ||
            OrvMaturityInterestYield(&ctx, 20240315, 20240915, 20240115, 5, ORV_BASIS_30_360_US,
                                     price, &yield) != ORV_OK)
            return Fails("interest at maturity");
        if (OrvMsrbPriceFromYield(&ctx, &bond, call, 1, 9, &price, &worst) != ORV_OK ||
            OrvMsrbYieldFromPrice(&ctx, &bond, call, 1, 101, &yield, &worst) != ORV_OK ||
            ORV_CALL_IN_PART + ORV_CALL_SINKING_FUND + ORV_CALL_EXTRAORDINARY != 6)
            return Fails("municipal yield to worst");
    }
    return 0;
}
