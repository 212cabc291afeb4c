/* The bond arithmetic as other programs call it. Dates are packed as
   Year * 10000 + Month * 100 + Day with two-digit years; prices per 100,
   rates and yields in annual percent, accrued interest per 1,000. */
#ifndef ORVANE_ENGINE_H
#define ORVANE_ENGINE_H

#include <stdint.h>

#if defined(_WIN32)
#define ORV_API __declspec(dllexport)
#else
#define ORV_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif
/* Each entry returns 0 when it did its work; otherwise the inputs could not
   be worked with, and no output argument was written. */
enum { ORV_OK = 0, ORV_BAD_DATES = 1, ORV_BAD_PRICE = 2, ORV_NO_YIELD = 3,
       ORV_BAD_LETTER = 4, ORV_OUT_OF_RANGE = 5 };
ORV_API int PrevCouponDate(int32_t settle, int32_t redemption, int32_t *result);
ORV_API int BondCalc(int32_t settle, double coupon, int32_t redemption, double redemptionValue,
                     int32_t accrual, char solve, char classLetter,
                     double *yield, double *price, double *currentYield,
                     double *accrued, double *duration);
ORV_API int BillCalc(int32_t settle, int32_t maturity, double face, char solve, char classLetter,
                     double *discountRate, double *yield, double *price);
ORV_API int NoteCalc(int32_t settle, double rate, int32_t maturity, int32_t issue,
                     char solve, char classLetter, double *price, double *yield, double *accrued);
#ifdef __cplusplus
}
#endif

#endif
