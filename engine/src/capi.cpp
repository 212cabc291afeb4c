// The exported entry points: each call works on a record of its own, so
// nothing carries over from one call to the next.
#include "orvane/engine.h"

#include "orvane/securities.hpp"

using namespace orvane;

extern "C" {

int PrevCouponDate(int32_t settle, int32_t redemption, int32_t* result) {
    if (!IsPackedDate(settle) || !IsPackedDate(redemption))
        return ORV_BAD_DATES;
    EngineState s;
    *result = orvane::PrevCouponDate(s, settle, redemption);
    return ORV_OK;
}

int BondCalc(int32_t settle, double coupon, int32_t redemption, double redemptionValue,
             int32_t accrual, char solve, char classLetter, double* yield, double* price,
             double* currentYield, double* accrued, double* duration) {
    EngineState s;
    return static_cast<int>(orvane::BondCalc(s, settle, coupon, redemption, redemptionValue,
                                             accrual, solve, BondCalcConvention(classLetter),
                                             *yield, *price, *currentYield, *accrued, *duration));
}

int BillCalc(int32_t settle, int32_t maturity, double face, char solve, char classLetter,
             double* discountRate, double* yield, double* price) {
    (void)classLetter; // a bill has no class
    EngineState s;
    return static_cast<int>(
        orvane::BillCalc(s, settle, maturity, face, solve, *discountRate, *yield, *price));
}

int NoteCalc(int32_t settle, double rate, int32_t maturity, int32_t issue, char solve,
             char classLetter, double* price, double* yield, double* accrued) {
    const std::optional<NoteConvention> note = NoteConventionFromLetter(classLetter);
    if (!note)
        return ORV_BAD_LETTER;
    EngineState s;
    return static_cast<int>(
        orvane::NoteCalc(s, settle, rate, maturity, issue, solve, *note, *price, *yield, *accrued));
}
}
