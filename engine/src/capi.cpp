// The exported entry points: each call works on a record of its own, so
// nothing carries over from one call to the next.
#include "orvane/engine.h"

#include "orvane/securities.hpp"

using namespace orvane;

// A C caller reads the engine's status as the plain number: each ORV_ code
// is the Status of the same name.
static_assert(ORV_OK == static_cast<int>(Status::Ok));
static_assert(ORV_BAD_DATES == static_cast<int>(Status::BadDates));
static_assert(ORV_BAD_PRICE == static_cast<int>(Status::BadPrice));
static_assert(ORV_NO_YIELD == static_cast<int>(Status::NoYield));
static_assert(ORV_BAD_LETTER == static_cast<int>(Status::BadLetter));
static_assert(ORV_OUT_OF_RANGE == static_cast<int>(Status::OutOfRange));
static_assert(ORV_NULL_ARGUMENT == static_cast<int>(Status::NullArgument));
static_assert(ORV_BAD_ARGUMENT == static_cast<int>(Status::BadArgument));

extern "C" {

int PrevCouponDate(int32_t settle, int32_t redemption, int32_t* result) {
    if (!result)
        return ORV_NULL_ARGUMENT;
    if (!IsPackedDate(settle) || !IsPackedDate(redemption))
        return ORV_BAD_DATES;
    EngineState s;
    *result = orvane::PrevCouponDate(s, settle, redemption);
    return ORV_OK;
}

int BondCalc(int32_t settle, double coupon, int32_t redemption, double redemptionValue,
             int32_t accrual, char solve, char classLetter, double* yield, double* price,
             double* currentYield, double* accrued, double* duration) {
    if (!yield || !price || !currentYield || !accrued || !duration)
        return ORV_NULL_ARGUMENT;
    EngineState s;
    return static_cast<int>(orvane::BondCalc(s, settle, coupon, redemption, redemptionValue,
                                             accrual, solve, classLetter, *yield, *price,
                                             *currentYield, *accrued, *duration));
}

int BillCalc(int32_t settle, int32_t maturity, double face, char solve, char classLetter,
             double* discountRate, double* yield, double* price) {
    if (!discountRate || !yield || !price)
        return ORV_NULL_ARGUMENT;
    EngineState s;
    return static_cast<int>(orvane::BillCalc(s, settle, maturity, face, solve, classLetter,
                                             *discountRate, *yield, *price));
}

int NoteCalc(int32_t settle, double rate, int32_t maturity, int32_t issue, char solve,
             char classLetter, double* price, double* yield, double* accrued) {
    if (!price || !yield || !accrued)
        return ORV_NULL_ARGUMENT;
    EngineState s;
    return static_cast<int>(orvane::NoteCalc(s, settle, rate, maturity, issue, solve, classLetter,
                                             *price, *yield, *accrued));
}
}
