/* SPDX-License-Identifier: MIT */
/* The records, statuses and codes of orvane/engine.h as a C compiler lays
   them out, printed as JSON for the Python package's test of its dtypes. */
#include "orvane/engine.h"

#include <stddef.h>
#include <stdio.h>

#define FIELD(type, name, last)                                                                    \
    printf("\"%s\": [%u, %u]%s", #name, (unsigned)offsetof(type, name),                            \
           (unsigned)sizeof(((type*)0)->name), (last) ? "" : ", ")
#define CODE(name, last) printf("\"%s\": %d%s", #name, (int)(name), (last) ? "" : ", ")

int main(void) {
    printf("{\"OrvSecurity\": {\"size\": %u, \"fields\": {", (unsigned)sizeof(OrvSecurity));
    FIELD(OrvSecurity, settlement, 0);
    FIELD(OrvSecurity, maturity, 0);
    FIELD(OrvSecurity, issue, 0);
    FIELD(OrvSecurity, firstCoupon, 0);
    FIELD(OrvSecurity, lastCoupon, 0);
    FIELD(OrvSecurity, frequency, 0);
    FIELD(OrvSecurity, basis, 0);
    FIELD(OrvSecurity, rate, 0);
    FIELD(OrvSecurity, redemption, 1);
    printf("}},\n \"OrvRisk\": {\"size\": %u, \"fields\": {", (unsigned)sizeof(OrvRisk));
    FIELD(OrvRisk, fullPrice, 0);
    FIELD(OrvRisk, macaulay, 0);
    FIELD(OrvRisk, modified, 0);
    FIELD(OrvRisk, convexity, 0);
    FIELD(OrvRisk, dv01, 1);
    printf("}},\n \"status\": {");
    CODE(ORV_OK, 0);
    CODE(ORV_BAD_DATES, 0);
    CODE(ORV_BAD_PRICE, 0);
    CODE(ORV_NO_YIELD, 0);
    CODE(ORV_BAD_LETTER, 0);
    CODE(ORV_OUT_OF_RANGE, 0);
    CODE(ORV_NULL_ARGUMENT, 0);
    CODE(ORV_BAD_ARGUMENT, 0);
    CODE(ORV_BAD_ACCRUAL_DATE, 1);
    printf("},\n \"basis\": {");
    CODE(ORV_BASIS_30_360_US, 0);
    CODE(ORV_BASIS_ACT_ACT, 0);
    CODE(ORV_BASIS_ACT_360, 0);
    CODE(ORV_BASIS_ACT_365, 0);
    CODE(ORV_BASIS_30E_360, 1);
    printf("},\n \"calendar\": {");
    CODE(ORV_CALENDAR_SIFMA_US, 1);
    printf("}}\n");
    return 0;
}
