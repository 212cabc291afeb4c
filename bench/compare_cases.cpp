// SPDX-License-Identifier: MIT
// The cases of orvane_compare: each C entry on hostile inputs (any int32 for
// a date, any double, any letter) and on realistic ones (real dates in order,
// figures a desk would type). A new entry gets its cases here: draw the
// inputs into trial.inputs, call both engines through Call, record the status
// and every output.
#include "compare.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace bench::compare {

std::string Record::Text() const {
    std::string s;
    char buf[96];
    for (const Value& v : values_) {
        switch (v.kind) {
        case Kind::Real: {
            double d;
            std::memcpy(&d, &v.bits, sizeof d);
            std::snprintf(buf, sizeof buf, "%s=%.17g ", v.name, d);
            break;
        }
        case Kind::Whole:
            std::snprintf(buf, sizeof buf, "%s=%lld ", v.name, static_cast<long long>(v.bits));
            break;
        case Kind::Letter:
            std::snprintf(buf, sizeof buf, "%s=%d ", v.name, static_cast<int>(v.bits));
            break;
        case Kind::Text: {
            char chunk[9] = {};
            std::memcpy(chunk, &v.bits, 8);
            std::snprintf(buf, sizeof buf, "%s", chunk);
            break;
        }
        case Kind::Null:
            std::snprintf(buf, sizeof buf, "%s=NULL ", v.name);
            break;
        }
        s += buf;
    }
    return s;
}

void Record::PutText(const char* name, const char* text) {
    if (text == nullptr) {
        values_.push_back({name, Kind::Null, 0});
        return;
    }
    const std::size_t n = std::strlen(text);
    for (std::size_t i = 0; i <= n; i += 8) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, text + i, std::min<std::size_t>(8, n - i));
        values_.push_back({name, Kind::Text, bits});
    }
}

namespace {

// Calls `call` on both engines, each into its own record.
template <class Call> void Both(const Entries& older, const Entries& newer, Trial& t, Call call) {
    call(older, t.older);
    call(newer, t.newer);
}

// --- inputs ---------------------------------------------------------------

// A maturity 1 to 360 months after a two-digit settlement, a third of them on
// a month's last day; the year wraps past 99 as a desk types it.
std::int32_t MaturityAfter(Draw& d, std::int32_t settle) {
    const int months = (settle / 10000) * 12 + (settle / 100 % 100 - 1) + d.Int(1, 360);
    const int y = months / 12 % 100, m = months % 12 + 1;
    const int last = orvane::MonthLength(y, m);
    return y * 10000 + m * 100 + (d.Percent(33) ? last : d.Int(1, last));
}

std::int32_t DaysAfter(std::int32_t packed, int days) {
    int y = packed / 10000, m = packed / 100 % 100, day = packed % 100 + days;
    while (day > orvane::MonthLength(y, m)) {
        day -= orvane::MonthLength(y, m);
        if (++m > 12) {
            m = 1;
            y = (y + 1) % 100;
        }
    }
    return y * 10000 + m * 100 + day;
}

double Coupon(Draw& d) {
    return d.Int(0, 120) * 0.125;
}
double Yield(Draw& d) {
    return d.Percent(90) ? d.Int(1, 20000) * 1e-3 : d.Real(-50, 50);
}
double Price(Draw& d) {
    return d.Percent(90) ? d.Int(50000, 150000) * 1e-3 : d.Real(-10, 400);
}

// A price to solve from: hostile (raw), or one a desk would type, half of
// those the older engine's price at a yield (the round trip a desk makes).
// `priceAt(yield, price)` makes that call and gives its status.
template <class PriceAt> double PriceToSolve(Draw& d, bool raw, PriceAt priceAt) {
    if (raw)
        return d.HostileReal();
    double price = Price(d);
    if (d.Percent(50) && priceAt(Yield(d), price) != ORV_OK)
        price = Price(d);
    return price;
}

OrvBondTerms RawBond(Draw& d) {
    return {d.HostileDate(), d.HostileReal(), d.HostileDate(),
            d.HostileReal(), d.HostileDate(), d.HostileLetter("MAG")};
}

// To maturity at 100 or a call price, accruing from the previous coupon (as
// the window proposes) or a date a little before it.
OrvBondTerms RealBond(Draw& d, const Entries& e) {
    OrvBondTerms b{d.ValidDate(0, 99), Coupon(d), 0, 100, 0, d.HostileLetter("MAG")};
    b.redemption = MaturityAfter(d, b.settle);
    if (d.Percent(30))
        b.redemptionValue = 100 + d.Int(0, 40) * 0.125;
    if (e.PrevCouponDate(b.settle, b.redemption, &b.accrual) != ORV_OK)
        b.accrual = b.settle;
    if (d.Percent(15))
        b.accrual = d.ValidDate(0, 99);
    return b;
}

void PutBond(Record& r, const OrvBondTerms& b) {
    r.Put("settle", b.settle);
    r.Put("coupon", b.coupon);
    r.Put("redemption", b.redemption);
    r.Put("value", b.redemptionValue);
    r.Put("accrual", b.accrual);
    r.Put("class", b.classLetter);
}

// A YYYYMMDD date: mostly real days of 1950..2150, else near misses and any int32.
std::int32_t FourDigitDate(Draw& d, bool raw) {
    if (raw && d.Percent(30))
        return d.Percent(50) ? static_cast<std::int32_t>(d.Bits())
                             : d.Int(1800, 2300) * 10000 + d.Int(0, 13) * 100 + d.Int(0, 32);
    const int y = d.Int(1950, 2150), m = d.Int(1, 12);
    return y * 10000 + m * 100 + d.Int(1, orvane::civil::LastDayOfMonth(y, m));
}

std::int32_t FourDigitMonthsAfter(std::int32_t date, int months, bool monthEnd) {
    const orvane::civil::CivilDate c = orvane::civil::FromNumber(date);
    orvane::civil::CivilDate m =
        orvane::civil::AddMonths(c, months, orvane::civil::MonthDay::Clamped);
    if (monthEnd)
        m.day = orvane::civil::LastDayOfMonth(m.year, m.month);
    return orvane::civil::ToNumber(m);
}

std::int32_t FourDigitDaysAfter(std::int32_t date, int days) {
    const orvane::civil::CivilDate c = orvane::civil::FromNumber(date);
    return orvane::civil::ToNumber(
        orvane::civil::CivilFromDays(orvane::civil::DaysFromCivil(c) + days));
}

OrvSecurity RawSecurity(Draw& d) {
    const bool odd = d.Percent(50);
    return {FourDigitDate(d, true),
            FourDigitDate(d, true),
            odd ? FourDigitDate(d, true) : 0,
            odd ? FourDigitDate(d, true) : 0,
            !odd && d.Percent(30) ? FourDigitDate(d, true) : 0,
            d.Percent(80) ? d.OneOf({1, 2, 4, 12}) : d.Int(-2, 13),
            d.Int(-1, 5),
            d.HostileReal(),
            d.HostileReal()};
}

// Regular, odd first or odd last, the odd dates on the maturity's schedule
// or a little off it; at `frequency` when one is given (it is drawn all the
// same, so that the draws after it stay where they were).
OrvSecurity RealSecurity(Draw& d, std::int32_t frequency = 0) {
    OrvSecurity s{FourDigitDate(d, false),
                  0,
                  0,
                  0,
                  0,
                  d.OneOf({1, 2, 4, 12}),
                  d.Int(0, 4),
                  Coupon(d),
                  d.Percent(80) ? 100.0 : d.Int(800, 1200) * 0.125};
    if (frequency != 0)
        s.frequency = frequency;
    const int step = 12 / s.frequency;
    const bool monthEnd = d.Percent(30);
    s.maturity = FourDigitMonthsAfter(s.settlement, d.Int(1, 360), monthEnd);
    switch (d.Int(0, 4)) {
    case 0: // odd first: a first coupon some periods before maturity, issued before settlement
    case 1: {
        // on the maturity's schedule, month ends kept or (a month-end
        // maturity's other reading) its own day, or a day off it
        const int back = d.Int(0, 40);
        s.firstCoupon = FourDigitMonthsAfter(s.maturity, -back * step, monthEnd);
        if (d.Percent(20))
            s.firstCoupon = FourDigitMonthsAfter(s.maturity, -back * step, false);
        else if (d.Percent(10))
            s.firstCoupon = FourDigitDaysAfter(s.firstCoupon, d.Percent(50) ? 1 : -1);
        s.issue = FourDigitMonthsAfter(s.settlement, -d.Int(0, 3 * step), false);
        if (s.issue >= s.settlement)
            s.issue = s.settlement - 1;
        break;
    }
    case 2: // odd last: a last coupon before settlement
        s.lastCoupon = FourDigitMonthsAfter(s.settlement, -d.Int(0, 2 * step), d.Percent(30));
        if (s.lastCoupon >= s.settlement)
            s.lastCoupon = FourDigitMonthsAfter(s.settlement, -1, false);
        break;
    default:
        break;
    }
    return s;
}

void PutSecurity(Record& r, const OrvSecurity& s) {
    r.Put("settlement", s.settlement);
    r.Put("maturity", s.maturity);
    r.Put("issue", s.issue);
    r.Put("firstCoupon", s.firstCoupon);
    r.Put("lastCoupon", s.lastCoupon);
    r.Put("frequency", s.frequency);
    r.Put("basis", s.basis);
    r.Put("rate", s.rate);
    r.Put("redemption", s.redemption);
}

// Outputs start from the same bytes on both sides: whatever an engine leaves
// unwritten compares equal only if the other left it too.
constexpr double kUnwritten = -1234.5;
constexpr std::int32_t kUnwrittenDate = 0x5a5a5a5a;

void PutTicket(Record& r, const OrvTicket& t) {
    r.Put("face", t.face);
    r.Put("principal", t.principal);
    r.Put("accrued", t.accrued);
    r.Put("total", t.total);
}

// --- the entries ----------------------------------------------------------

void PrevCoupon(Draw& d, bool raw, const Entries& o, const Entries& n, Trial& t) {
    const std::int32_t settle = raw ? d.HostileDate() : d.ValidDate(0, 99);
    const std::int32_t redemption = raw ? d.HostileDate() : MaturityAfter(d, settle);
    t.inputs.Put("settle", settle);
    t.inputs.Put("redemption", redemption);
    Both(o, n, t, [&](const Entries& e, Record& r) {
        std::int32_t out = kUnwrittenDate;
        r.Put("status", e.PrevCouponDate(settle, redemption, &out));
        r.Put("result", out);
    });
}

void Bond(Draw& d, bool raw, const Entries& o, const Entries& n, Trial& t) {
    const OrvBondTerms b = raw ? RawBond(d) : RealBond(d, o);
    const char solve = raw ? d.HostileLetter("PYpy") : d.OneOf({'P', 'Y', 'p', 'y', 'N'});
    double yield = raw ? d.HostileReal() : Yield(d), price = raw ? d.HostileReal() : Price(d);
    const double accrued = raw ? d.HostileReal() : d.Real(0, 50);
    // At the coupon rate a bond is near par, and its figures land on their
    // decimals, where a rounding's bias decides the last digit.
    if (!raw && d.Percent(15))
        yield = b.coupon;
    if (!raw && (solve == 'Y' || solve == 'y') && d.Percent(50)) {
        // the price this engine gives at the yield: the round trip a desk makes
        double cy, ai = 0, dur;
        if (o.BondCalc(b.settle, b.coupon, b.redemption, b.redemptionValue, b.accrual, 'P',
                       b.classLetter, &yield, &price, &cy, &ai, &dur) != ORV_OK)
            price = Price(d);
    }
    PutBond(t.inputs, b);
    t.inputs.Put("solve", solve);
    t.inputs.Put("yield", yield);
    t.inputs.Put("price", price);
    t.inputs.Put("accrued", accrued);
    Both(o, n, t, [&](const Entries& e, Record& r) {
        double y = yield, p = price, cy = kUnwritten, ai = accrued, dur = kUnwritten;
        r.Put("status", e.BondCalc(b.settle, b.coupon, b.redemption, b.redemptionValue, b.accrual,
                                   solve, b.classLetter, &y, &p, &cy, &ai, &dur));
        r.Put("yield", y);
        r.Put("price", p);
        r.Put("currentYield", cy);
        r.Put("accrued", ai);
        r.Put("duration", dur);
    });
}

void Bill(Draw& d, bool raw, const Entries& o, const Entries& n, Trial& t) {
    const std::int32_t settle = raw ? d.HostileDate() : d.ValidDate(0, 99);
    const std::int32_t maturity = raw ? d.HostileDate() : DaysAfter(settle, d.Int(1, 400));
    const double face = raw ? d.HostileReal() : 100;
    const char solve = raw ? d.HostileLetter("YDP") : d.OneOf({'Y', 'D', 'P', 'N'});
    const double rate = raw ? d.HostileReal() : d.Percent(50) ? 0 : d.Int(0, 10000) * 1e-3;
    const double yield = raw ? d.HostileReal() : d.Percent(50) ? 0 : d.Int(0, 10000) * 1e-3;
    const double price = raw ? d.HostileReal() : d.Percent(50) ? 0 : d.Int(900000, 1000000) * 1e-4;
    t.inputs.Put("settle", settle);
    t.inputs.Put("maturity", maturity);
    t.inputs.Put("face", face);
    t.inputs.Put("solve", solve);
    t.inputs.Put("rate", rate);
    t.inputs.Put("yield", yield);
    t.inputs.Put("price", price);
    Both(o, n, t, [&](const Entries& e, Record& r) {
        double dr = rate, y = yield, p = price;
        r.Put("status", e.BillCalc(settle, maturity, face, solve, 'M', &dr, &y, &p));
        r.Put("rate", dr);
        r.Put("yield", y);
        r.Put("price", p);
    });
}

struct NoteInputs {
    std::int32_t settle, maturity, issue;
    double rate;
    char letter;
};

NoteInputs DrawNote(Draw& d, bool raw) {
    if (raw)
        return {d.HostileDate(), d.HostileDate(), d.HostileDate(), d.HostileReal(),
                d.HostileLetter("NOP")};
    const std::int32_t issue = d.ValidDate(0, 99);
    const std::int32_t settle = DaysAfter(issue, d.Int(0, 200));
    return {settle, DaysAfter(settle, d.Int(1, 400)), issue, Coupon(d), d.OneOf({'N', 'O', 'P'})};
}

void PutNote(Record& r, const NoteInputs& in) {
    r.Put("settle", in.settle);
    r.Put("maturity", in.maturity);
    r.Put("issue", in.issue);
    r.Put("rate", in.rate);
    r.Put("class", in.letter);
}

void Note(Draw& d, bool raw, const Entries& o, const Entries& n, Trial& t) {
    const NoteInputs in = DrawNote(d, raw);
    const char solve = raw ? d.HostileLetter("PY") : d.OneOf({'P', 'Y'});
    const double price = raw ? d.HostileReal() : Price(d), yield = raw ? d.HostileReal() : Yield(d);
    PutNote(t.inputs, in);
    t.inputs.Put("solve", solve);
    t.inputs.Put("price", price);
    t.inputs.Put("yield", yield);
    Both(o, n, t, [&](const Entries& e, Record& r) {
        double p = price, y = yield, a = kUnwritten;
        r.Put("status",
              e.NoteCalc(in.settle, in.rate, in.maturity, in.issue, solve, in.letter, &p, &y, &a));
        r.Put("price", p);
        r.Put("yield", y);
        r.Put("accrued", a);
    });
}

// Issue 15: the cash flows refuse a coupon or redemption value that is not
// finite, as the risk does.
constexpr const char* kNotFiniteMend = "a coupon or redemption value not finite, now refused";
void CashFlowsMended(const OrvBondTerms& b, Trial& t) {
    t.departure = t.older.Status() == ORV_OK && t.newer.Status() == ORV_OUT_OF_RANGE &&
                  (!std::isfinite(b.coupon) || !std::isfinite(b.redemptionValue));
}

void CashFlowCount(Draw& d, bool raw, const Entries& o, const Entries& n, Trial& t) {
    const OrvBondTerms b = raw ? RawBond(d) : RealBond(d, o);
    PutBond(t.inputs, b);
    Both(o, n, t, [&](const Entries& e, Record& r) {
        OrvContext ctx{};
        std::int32_t count = kUnwrittenDate;
        r.Put("status", e.OrvBondCashFlowCount(&ctx, &b, &count));
        r.Put("count", count);
    });
    CashFlowsMended(b, t);
}

void CashFlows(Draw& d, bool raw, const Entries& o, const Entries& n, Trial& t) {
    const OrvBondTerms b = raw ? RawBond(d) : RealBond(d, o);
    const std::int32_t capacity = d.Percent(80) ? ORV_MAX_CASH_FLOWS : d.Int(0, 60);
    PutBond(t.inputs, b);
    t.inputs.Put("capacity", capacity);
    Both(o, n, t, [&](const Entries& e, Record& r) {
        OrvContext ctx{};
        OrvCashFlow flows[ORV_MAX_CASH_FLOWS];
        for (OrvCashFlow& f : flows)
            f = {kUnwrittenDate, kUnwritten, kUnwritten, kUnwritten};
        std::int32_t count = kUnwrittenDate;
        r.Put("status", e.OrvBondCashFlows(&ctx, &b, flows, capacity, &count));
        r.Put("count", count);
        for (std::int32_t k = 0; k < capacity; ++k) {
            r.Put("date", flows[k].date);
            r.Put("periods", flows[k].periods);
            r.Put("interest", flows[k].interest);
            r.Put("principal", flows[k].principal);
        }
    });
    CashFlowsMended(b, t);
}

void Risk(Draw& d, bool raw, const Entries& o, const Entries& n, Trial& t) {
    const OrvBondTerms b = raw ? RawBond(d) : RealBond(d, o);
    const double yield = raw ? d.HostileReal() : Yield(d);
    PutBond(t.inputs, b);
    t.inputs.Put("yield", yield);
    Both(o, n, t, [&](const Entries& e, Record& r) {
        OrvContext ctx{};
        OrvRisk k{kUnwritten, kUnwritten, kUnwritten, kUnwritten, kUnwritten};
        r.Put("status", e.OrvBondRisk(&ctx, &b, yield, &k));
        r.Put("fullPrice", k.fullPrice);
        r.Put("macaulay", k.macaulay);
        r.Put("modified", k.modified);
        r.Put("convexity", k.convexity);
        r.Put("dv01", k.dv01);
    });
}

void ToWorst(Draw& d, bool raw, bool yields, const Entries& o, const Entries& n, Trial& t) {
    const OrvBondTerms b = raw ? RawBond(d) : RealBond(d, o);
    const double given = raw ? d.HostileReal() : yields ? Price(d) : Yield(d);
    OrvCallRow calls[ORV_MAX_CALLS + 2];
    const std::int32_t count = raw && d.Percent(10) ? d.Int(-1, ORV_MAX_CALLS + 1) : d.Int(0, 6);
    for (int i = 0; i < count; ++i)
        calls[i] = {raw ? d.HostileDate() : DaysAfter(b.settle, d.Int(1, 3650)),
                    raw ? d.HostileReal() : 100 + d.Int(0, 24) * 0.25};
    PutBond(t.inputs, b);
    t.inputs.Put("given", given);
    t.inputs.Put("calls", count);
    for (int i = 0; i < count; ++i) {
        t.inputs.Put("call", calls[i].date);
        t.inputs.Put("at", calls[i].price);
    }
    Both(o, n, t, [&](const Entries& e, Record& r) {
        OrvContext ctx{};
        OrvToDateRow rows[ORV_MAX_CALLS + 3];
        for (OrvToDateRow& row : rows)
            row = {kUnwrittenDate, kUnwritten, kUnwrittenDate, kUnwritten, kUnwritten};
        std::int32_t worst = kUnwrittenDate;
        const auto entry = yields ? e.OrvYieldToWorst : e.OrvPriceToWorst;
        r.Put("status", entry(&ctx, &b, given, calls, count, rows, &worst));
        r.Put("worst", worst);
        for (int i = 0; i <= std::max(count, 0); ++i) {
            r.Put("date", rows[i].date);
            r.Put("value", rows[i].redemptionValue);
            r.Put("rowStatus", rows[i].status);
            r.Put("yield", rows[i].yield);
            r.Put("price", rows[i].price);
        }
    });
}

void DayCountName(Draw& d, bool raw, const Entries& o, const Entries& n, Trial& t) {
    const std::int32_t code = raw ? static_cast<std::int32_t>(d.Bits()) : d.Int(-2, 6);
    t.inputs.Put("dayCount", code);
    Both(o, n, t, [&](const Entries& e, Record& r) { r.PutText("name", e.OrvDayCountName(code)); });
}

void Workings(Draw& d, bool raw, const Entries& o, const Entries& n, Trial& t) {
    const OrvBondTerms b = raw ? RawBond(d) : RealBond(d, o);
    const char solve = raw ? d.HostileLetter("PY") : d.OneOf({'P', 'Y'});
    const double yield = raw ? d.HostileReal() : Yield(d), price = raw ? d.HostileReal() : Price(d);
    PutBond(t.inputs, b);
    t.inputs.Put("solve", solve);
    t.inputs.Put("yield", yield);
    t.inputs.Put("price", price);
    Both(o, n, t, [&](const Entries& e, Record& r) {
        OrvContext ctx{};
        OrvWorkings w;
        std::memset(&w, 0x5a, sizeof w);
        r.Put("status", e.OrvBondWorkings(&ctx, &b, solve, yield, price, &w));
        r.Put("prevCoupon", w.prevCoupon);
        r.Put("nextCoupon", w.nextCoupon);
        r.Put("accruedDays", w.accruedDays);
        r.Put("periodDays", w.periodDays);
        r.Put("accrualDays", w.accrualDays);
        r.Put("dayCount", w.dayCount);
        r.Put("periods", w.periods);
        r.Put("onePeriod", w.onePeriod);
        r.Put("priceDecimals", w.priceDecimals);
        r.Put("priceTruncated", w.priceTruncated);
        r.Put("yieldDecimals", w.yieldDecimals);
        r.Put("unrounded", w.unrounded);
        r.Put("yield", w.yield);
        r.Put("price", w.price);
        r.Put("currentYield", w.currentYield);
        r.Put("accrued", w.accrued);
        r.Put("duration", w.duration);
    });
    CashFlowsMended(b, t); // the workings read the same schedule
}

void BondTicket(Draw& d, bool raw, const Entries& o, const Entries& n, Trial& t) {
    const OrvBondTerms b = raw ? RawBond(d) : RealBond(d, o);
    const double price = raw ? d.HostileReal() : Price(d);
    const double face = raw ? d.HostileReal() : d.Int(1, 100000) * 1000.0;
    PutBond(t.inputs, b);
    t.inputs.Put("price", price);
    t.inputs.Put("face", face);
    Both(o, n, t, [&](const Entries& e, Record& r) {
        OrvContext ctx{};
        OrvTicket k{kUnwritten, kUnwritten, kUnwritten, kUnwritten};
        r.Put("status", e.OrvBondTicket(&ctx, &b, price, face, &k));
        PutTicket(r, k);
    });
}

void DeMinimis(Draw& d, bool raw, const Entries& o, const Entries& n, Trial& t) {
    const std::int32_t settle = raw ? d.HostileDate() : d.ValidDate(0, 99);
    const std::int32_t maturity = raw ? d.HostileDate() : MaturityAfter(d, settle);
    const double price = raw ? d.HostileReal() : Price(d);
    t.inputs.Put("settle", settle);
    t.inputs.Put("maturity", maturity);
    t.inputs.Put("price", price);
    Both(o, n, t, [&](const Entries& e, Record& r) {
        OrvThreshold k{kUnwrittenDate, kUnwritten, kUnwrittenDate};
        r.Put("status", e.OrvDeMinimis(settle, maturity, price, &k));
        r.Put("fullYears", k.fullYears);
        r.Put("price", k.price);
        r.Put("below", k.below);
    });
}

void BillYields(Draw& d, bool raw, const Entries& o, const Entries& n, Trial& t) {
    const std::int32_t settle = raw ? d.HostileDate() : d.ValidDate(0, 99);
    const std::int32_t maturity = raw ? d.HostileDate() : DaysAfter(settle, d.Int(1, 400));
    const double price = raw ? d.HostileReal() : d.Int(900000, 1000000) * 1e-4;
    t.inputs.Put("settle", settle);
    t.inputs.Put("maturity", maturity);
    t.inputs.Put("price", price);
    Both(o, n, t, [&](const Entries& e, Record& r) {
        OrvContext ctx{};
        OrvBillFigures k{kUnwritten, kUnwritten, kUnwritten, kUnwritten};
        r.Put("status", e.OrvBillYields(&ctx, settle, maturity, price, &k));
        r.Put("days", k.days);
        r.Put("discountRate", k.discountRate);
        r.Put("yield", k.yield);
        r.Put("equivalentYield", k.equivalentYield);
    });
}

void NoteTicket(Draw& d, bool raw, const Entries& o, const Entries& n, Trial& t) {
    const NoteInputs in = DrawNote(d, raw);
    const double price = raw ? d.HostileReal() : Price(d);
    const double face = raw ? d.HostileReal() : d.Int(1, 100000) * 1000.0;
    PutNote(t.inputs, in);
    t.inputs.Put("price", price);
    t.inputs.Put("face", face);
    Both(o, n, t, [&](const Entries& e, Record& r) {
        OrvContext ctx{};
        OrvNoteFigures k;
        std::memset(&k, 0x5a, sizeof k);
        r.Put("status", e.OrvNoteTicket(&ctx, in.settle, in.rate, in.maturity, in.issue, in.letter,
                                        price, face, &k));
        r.Put("settleToMaturity", k.settleToMaturity);
        r.Put("issueToMaturity", k.issueToMaturity);
        r.Put("issueToSettle", k.issueToSettle);
        r.Put("dayCount", k.dayCount);
        r.Put("yearDays", k.yearDays);
        r.Put("yield", k.yield);
        r.Put("accrued", k.accrued);
        PutTicket(r, k.amounts);
    });
}

void Settlement(Draw& d, bool raw, const Entries& o, const Entries& n, Trial& t) {
    const std::int32_t trade = FourDigitDate(d, raw);
    const std::int32_t days = raw ? d.Int(-2, 40) : d.Int(0, 3);
    const std::int32_t calendar = raw ? d.Int(-1, 2) : d.Int(0, 1);
    std::int32_t closings[4];
    const std::int32_t count = d.Int(0, 4);
    for (int i = 0; i < count; ++i)
        closings[i] = raw ? FourDigitDate(d, true) : FourDigitDaysAfter(trade, d.Int(0, 10));
    t.inputs.Put("trade", trade);
    t.inputs.Put("days", days);
    t.inputs.Put("calendar", calendar);
    for (int i = 0; i < count; ++i)
        t.inputs.Put("closing", closings[i]);
    Both(o, n, t, [&](const Entries& e, Record& r) {
        OrvContext ctx{};
        std::int32_t out = kUnwrittenDate;
        r.Put("status", e.OrvSettlementDate(&ctx, trade, days, calendar, closings, count, &out));
        r.Put("settlement", out);
    });
}

// Issue 15: a first coupon on a month-end maturity's own day (28 February
// before 28 February) is on its schedule, where it was refused.
bool FirstCouponOnMaturityDay(const OrvSecurity& s, const Trial& t) {
    using namespace orvane::civil;
    if (t.older.Status() != ORV_BAD_DATES || t.newer.Status() == ORV_BAD_DATES ||
        !IsDateNumber(s.maturity, 1000, 9999) || !IsDateNumber(s.firstCoupon, 1000, 9999))
        return false;
    const CivilDate m = FromNumber(s.maturity), f = FromNumber(s.firstCoupon);
    return IsLastDayOfMonth(m) && f.day == std::min(m.day, LastDayOfMonth(f.year, f.month));
}

// Issue 15: the final period's simple interest prices a yield of -100 % a
// period or less where its discount stays positive.
bool FinalPeriodPriced(const OrvSecurity& s, double yield, const Trial& t) {
    return t.older.Status() == ORV_OUT_OF_RANGE && t.newer.Status() == ORV_OK &&
           yield / 100 / s.frequency <= -1;
}

// Issue 15: no yield for a price that every yield gives, or for one whose
// yield the price entry refuses: the older engine's yield found, the newer's
// refused, and the newer's price the same at 0 % and 10 % or refused at the
// older's yield. `priceAt(engine, yield, price)` and `yieldOf(engine, price,
// yield)` make the calls, each giving its status.
template <class PriceAt, class YieldOf>
bool NoYieldMended(const Entries& o, const Entries& n, double price, PriceAt priceAt,
                   YieldOf yieldOf) {
    double old = 0, none = 0, at0 = 0, at10 = 1, back = 0;
    if (yieldOf(o, price, old) != ORV_OK || yieldOf(n, price, none) != ORV_NO_YIELD)
        return false;
    return (priceAt(n, 0, at0) == ORV_OK && priceAt(n, 10, at10) == ORV_OK && at0 == at10) ||
           priceAt(n, old, back) != ORV_OK;
}

void SecurityPrice(Draw& d, bool raw, const Entries& o, const Entries& n, Trial& t) {
    const OrvSecurity s = raw ? RawSecurity(d) : RealSecurity(d);
    const double yield = raw ? d.HostileReal() : Yield(d);
    PutSecurity(t.inputs, s);
    t.inputs.Put("yield", yield);
    Both(o, n, t, [&](const Entries& e, Record& r) {
        OrvContext ctx{};
        double price = kUnwritten, accrued = kUnwritten;
        r.Put("status", e.OrvSecurityPrice(&ctx, &s, yield, &price, &accrued));
        r.Put("price", price);
        r.Put("accrued", accrued);
    });
    t.departure = FirstCouponOnMaturityDay(s, t) || FinalPeriodPriced(s, yield, t);
}

// Issue 18: the coupon security's risk steps each payment's discount from
// the one before, where the older engine took an exponential a payment at the
// payment's time rounded to double: the same status, and each figure within 4
// doubles of the older's plus what that rounding moves it by (some
// |ln(1 + r)| x the periods to maturity x 2^-53 of it, four times over).
bool RiskStepped(const OrvSecurity& s, double yield, const OrvRisk& older, const OrvRisk& newer,
                 const Trial& t) {
    using namespace orvane::civil;
    if (t.older.Status() != ORV_OK || t.newer.Status() != ORV_OK)
        return false;
    const double days = static_cast<double>(DaysFromCivil(FromNumber(s.maturity)) -
                                            DaysFromCivil(FromNumber(s.settlement)));
    const double periods = days * s.frequency / 330 + 2; // more than any payment's
    const double times = 4 * std::fabs(std::log1p(yield / 100 / s.frequency)) * periods * 0x1p-53;
    const double a[] = {older.fullPrice, older.macaulay, older.modified, older.convexity,
                        older.dv01};
    const double b[] = {newer.fullPrice, newer.macaulay, newer.modified, newer.convexity,
                        newer.dv01};
    for (int i = 0; i < 5; ++i) {
        const double big = std::max(std::fabs(a[i]), std::fabs(b[i]));
        if (!(std::fabs(a[i] - b[i]) <= 4 * (std::nextafter(big, INFINITY) - big) + times * big))
            return false;
    }
    return true;
}

void SecurityRisk(Draw& d, bool raw, const Entries& o, const Entries& n, Trial& t) {
    const OrvSecurity s = raw ? RawSecurity(d) : RealSecurity(d);
    const double yield = raw ? d.HostileReal() : Yield(d);
    PutSecurity(t.inputs, s);
    t.inputs.Put("yield", yield);
    OrvRisk risks[2];
    Both(o, n, t, [&](const Entries& e, Record& r) {
        OrvContext ctx{};
        OrvRisk& k = risks[&e == &o ? 0 : 1];
        k = {kUnwritten, kUnwritten, kUnwritten, kUnwritten, kUnwritten};
        r.Put("status", e.OrvSecurityRisk(&ctx, &s, yield, &k));
        r.Put("fullPrice", k.fullPrice);
        r.Put("macaulay", k.macaulay);
        r.Put("modified", k.modified);
        r.Put("convexity", k.convexity);
        r.Put("dv01", k.dv01);
    });
    t.departure = RiskStepped(s, yield, risks[0], risks[1], t);
}

void SecurityYield(Draw& d, bool raw, const Entries& o, const Entries& n, Trial& t) {
    const OrvSecurity s = raw ? RawSecurity(d) : RealSecurity(d);
    const double price = PriceToSolve(d, raw, [&](double yield, double& p) {
        OrvContext ctx{};
        double accrued;
        return o.OrvSecurityPrice(&ctx, &s, yield, &p, &accrued);
    });
    PutSecurity(t.inputs, s);
    t.inputs.Put("price", price);
    Both(o, n, t, [&](const Entries& e, Record& r) {
        OrvContext ctx{};
        double yield = kUnwritten;
        r.Put("status", e.OrvSecurityYield(&ctx, &s, price, &yield));
        r.Put("yield", yield);
    });
    t.departure = FirstCouponOnMaturityDay(s, t);
    if (t.older.Status() == ORV_OK && t.newer.Status() == ORV_NO_YIELD)
        t.departure = NoYieldMended(
            o, n, price,
            [&](const Entries& e, double yield, double& p) {
                OrvContext ctx{};
                double accrued;
                return e.OrvSecurityPrice(&ctx, &s, yield, &p, &accrued);
            },
            [&](const Entries& e, double given, double& y) {
                OrvContext ctx{};
                return e.OrvSecurityYield(&ctx, &s, given, &y);
            });
}

// --- Treasury's and the municipal market's formulas -----------------------

// A method of OrvSecurityPriceBy and OrvSecurityYieldBy: any of the three, or
// (raw) one on either side of them.
std::int32_t Method(Draw& d, bool raw) {
    return raw ? d.Int(-1, 3) : d.Int(ORV_METHOD_STREET, ORV_METHOD_MSRB);
}

// A security as the method has it: Treasury's mostly semiannual on
// actual/actual with no odd last period, some settled on the dated date (an
// original issue); G-33's mostly on 30/360 US, some with interest that starts
// after the settlement.
OrvSecurity MethodSecurity(Draw& d, bool raw, std::int32_t method) {
    if (raw)
        return RawSecurity(d);
    const bool treasury = method == ORV_METHOD_TREASURY && d.Percent(80);
    OrvSecurity s = RealSecurity(d, treasury ? 2 : 0);
    if (treasury) {
        s.basis = ORV_BASIS_ACT_ACT;
        s.lastCoupon = 0;
        if (s.issue != 0 && d.Percent(30))
            s.issue = s.settlement;
    } else if (method == ORV_METHOD_MSRB && d.Percent(80)) {
        s.basis = ORV_BASIS_30_360_US;
        if (s.issue != 0 && s.firstCoupon > s.settlement && d.Percent(20))
            s.issue = FourDigitDaysAfter(s.settlement, d.Int(1, 60));
    }
    return s;
}

void PriceBy(Draw& d, bool raw, const Entries& o, const Entries& n, Trial& t) {
    const std::int32_t method = Method(d, raw);
    const OrvSecurity s = MethodSecurity(d, raw, method);
    const double yield = raw ? d.HostileReal() : Yield(d);
    PutSecurity(t.inputs, s);
    t.inputs.Put("method", method);
    t.inputs.Put("yield", yield);
    Both(o, n, t, [&](const Entries& e, Record& r) {
        OrvContext ctx{};
        double price = kUnwritten, accrued = kUnwritten;
        r.Put("status", e.OrvSecurityPriceBy(&ctx, &s, method, yield, &price, &accrued));
        r.Put("price", price);
        r.Put("accrued", accrued);
    });
    // The street method is OrvSecurityPrice, and G-33's the same formulas on
    // its days; every method lays out the schedule as OrvSecurityPrice does.
    t.departure = FirstCouponOnMaturityDay(s, t) ||
                  (method != ORV_METHOD_TREASURY && FinalPeriodPriced(s, yield, t));
}

// The yield by `method` as NoYieldMended asks for it.
bool NoYieldByMended(const Entries& o, const Entries& n, const OrvSecurity& s, std::int32_t method,
                     double price) {
    return NoYieldMended(
        o, n, price,
        [&](const Entries& e, double yield, double& p) {
            OrvContext ctx{};
            double accrued;
            return e.OrvSecurityPriceBy(&ctx, &s, method, yield, &p, &accrued);
        },
        [&](const Entries& e, double given, double& y) {
            OrvContext ctx{};
            return e.OrvSecurityYieldBy(&ctx, &s, method, given, &y);
        });
}

void YieldBy(Draw& d, bool raw, const Entries& o, const Entries& n, Trial& t) {
    const std::int32_t method = Method(d, raw);
    const OrvSecurity s = MethodSecurity(d, raw, method);
    const double price = PriceToSolve(d, raw, [&](double yield, double& p) {
        OrvContext ctx{};
        double accrued;
        return o.OrvSecurityPriceBy(&ctx, &s, method, yield, &p, &accrued);
    });
    PutSecurity(t.inputs, s);
    t.inputs.Put("method", method);
    t.inputs.Put("price", price);
    Both(o, n, t, [&](const Entries& e, Record& r) {
        OrvContext ctx{};
        double yield = kUnwritten;
        r.Put("status", e.OrvSecurityYieldBy(&ctx, &s, method, price, &yield));
        r.Put("yield", yield);
    });
    t.departure = FirstCouponOnMaturityDay(s, t);
    if (method != ORV_METHOD_TREASURY && t.older.Status() == ORV_OK &&
        t.newer.Status() == ORV_NO_YIELD)
        t.departure = NoYieldByMended(o, n, s, method, price);
}

// Interest at maturity: dated, settled up to a year and more later, maturing
// within ten years of the settlement.
struct MaturityInterestInputs {
    std::int32_t settlement, maturity, issue, basis;
    double rate;
};

MaturityInterestInputs DrawMaturityInterest(Draw& d, bool raw) {
    if (raw)
        return {FourDigitDate(d, true), FourDigitDate(d, true), FourDigitDate(d, true),
                d.Int(-1, 5), d.HostileReal()};
    const std::int32_t issue = FourDigitDate(d, false);
    const std::int32_t settlement = FourDigitDaysAfter(issue, d.Int(0, 400));
    return {settlement, FourDigitDaysAfter(settlement, d.Int(1, 3650)), issue, d.Int(0, 4),
            Coupon(d)};
}

void PutMaturityInterest(Record& r, const MaturityInterestInputs& in) {
    r.Put("settlement", in.settlement);
    r.Put("maturity", in.maturity);
    r.Put("issue", in.issue);
    r.Put("rate", in.rate);
    r.Put("basis", in.basis);
}

void MaturityInterestPrice(Draw& d, bool raw, const Entries& o, const Entries& n, Trial& t) {
    const MaturityInterestInputs in = DrawMaturityInterest(d, raw);
    const double yield = raw ? d.HostileReal() : Yield(d);
    PutMaturityInterest(t.inputs, in);
    t.inputs.Put("yield", yield);
    Both(o, n, t, [&](const Entries& e, Record& r) {
        OrvContext ctx{};
        double price = kUnwritten, accrued = kUnwritten;
        r.Put("status", e.OrvMaturityInterestPrice(&ctx, in.settlement, in.maturity, in.issue,
                                                   in.rate, in.basis, yield, &price, &accrued));
        r.Put("price", price);
        r.Put("accrued", accrued);
    });
}

void MaturityInterestYield(Draw& d, bool raw, const Entries& o, const Entries& n, Trial& t) {
    const MaturityInterestInputs in = DrawMaturityInterest(d, raw);
    const double price = PriceToSolve(d, raw, [&](double yield, double& p) {
        OrvContext ctx{};
        double accrued;
        return o.OrvMaturityInterestPrice(&ctx, in.settlement, in.maturity, in.issue, in.rate,
                                          in.basis, yield, &p, &accrued);
    });
    PutMaturityInterest(t.inputs, in);
    t.inputs.Put("price", price);
    Both(o, n, t, [&](const Entries& e, Record& r) {
        OrvContext ctx{};
        double yield = kUnwritten;
        r.Put("status", e.OrvMaturityInterestYield(&ctx, in.settlement, in.maturity, in.issue,
                                                   in.rate, in.basis, price, &yield));
        r.Put("yield", yield);
    });
}

void PutBillRates(Record& r, const OrvBillRates& k) {
    r.Put("price", k.price);
    r.Put("discountRate", k.discountRate);
    r.Put("investmentRate", k.investmentRate);
    r.Put("moneyMarketYield", k.moneyMarketYield);
}

// A bill of a few days to a year and a little more from its issue (or the
// settlement), at a discount rate or a price a desk would quote.
void BillFrom(Draw& d, bool raw, bool fromPrice, const Entries& o, const Entries& n, Trial& t) {
    const std::int32_t issue = FourDigitDate(d, raw);
    const std::int32_t maturity =
        raw ? FourDigitDate(d, true) : FourDigitDaysAfter(issue, d.Int(1, 400));
    const double given = raw            ? d.HostileReal()
                         : fromPrice    ? d.Int(900000, 1000000) * 1e-4
                         : d.Percent(5) ? 0
                                        : d.Int(1, 10000) * 1e-3;
    t.inputs.Put("issue", issue);
    t.inputs.Put("maturity", maturity);
    t.inputs.Put(fromPrice ? "price" : "discountRate", given);
    Both(o, n, t, [&](const Entries& e, Record& r) {
        OrvContext ctx{};
        OrvBillRates k{kUnwritten, kUnwritten, kUnwritten, kUnwritten};
        r.Put("status", fromPrice ? e.OrvBillFromPrice(&ctx, issue, maturity, given, &k)
                                  : e.OrvBillFromDiscount(&ctx, issue, maturity, given, &k));
        PutBillRates(r, k);
    });
}

void BillFromDiscount(Draw& d, bool raw, const Entries& o, const Entries& n, Trial& t) {
    BillFrom(d, raw, false, o, n, t);
}
void BillFromPrice(Draw& d, bool raw, const Entries& o, const Entries& n, Trial& t) {
    BillFrom(d, raw, true, o, n, t);
}

// A CPI as the index is published: three decimals, about 100 to 400.
double Cpi(Draw& d, bool raw) {
    return raw ? d.HostileReal() : d.Int(100000, 400000) * 1e-3;
}

void ReferenceCpi(Draw& d, bool raw, const Entries& o, const Entries& n, Trial& t) {
    const std::int32_t date = FourDigitDate(d, raw);
    const double three = Cpi(d, raw);
    // the next month's: mostly within a percent of it
    const double two = raw ? Cpi(d, true) : three + d.Int(-3000, 3000) * 1e-3;
    t.inputs.Put("date", date);
    t.inputs.Put("cpiThreeMonthsBefore", three);
    t.inputs.Put("cpiTwoMonthsBefore", two);
    Both(o, n, t, [&](const Entries& e, Record& r) {
        OrvContext ctx{};
        double reference = kUnwritten;
        r.Put("status", e.OrvReferenceCpi(&ctx, date, three, two, &reference));
        r.Put("referenceCpi", reference);
    });
}

void InflationPrice(Draw& d, bool raw, const Entries& o, const Entries& n, Trial& t) {
    const OrvSecurity s = MethodSecurity(d, raw, ORV_METHOD_TREASURY);
    const double yield = raw ? d.HostileReal() : d.Int(-2000, 4000) * 1e-3;
    // reference CPIs to five decimals, the dated date's up to a third lower
    const double reference = raw ? Cpi(d, true) : d.Int(20000000, 40000000) * 1e-5;
    const double dated = raw ? Cpi(d, true) : reference * d.Int(750, 1000) * 1e-3;
    PutSecurity(t.inputs, s);
    t.inputs.Put("yield", yield);
    t.inputs.Put("referenceCpi", reference);
    t.inputs.Put("datedReferenceCpi", dated);
    Both(o, n, t, [&](const Entries& e, Record& r) {
        OrvContext ctx{};
        OrvInflationFigures k{kUnwritten, kUnwritten, kUnwritten,
                              kUnwritten, kUnwritten, kUnwritten};
        r.Put("status", e.OrvInflationPrice(&ctx, &s, yield, reference, dated, &k));
        r.Put("indexRatio", k.indexRatio);
        r.Put("price", k.price);
        r.Put("adjustedPrice", k.adjustedPrice);
        r.Put("accrued", k.accrued);
        r.Put("adjustedAccrued", k.adjustedAccrued);
        r.Put("settlementAmount", k.settlementAmount);
    });
    t.departure = FirstCouponOnMaturityDay(s, t);
}

// Whether a municipal worst's difference is its rows' own: each row (the
// maturity, and each call up to it as the security redeemed on the call's
// date at its price) worked alone by G-33's price or yield, on which the two
// engines agree or depart as OrvSecurityPriceBy and OrvSecurityYieldBy do,
// one at least departing. A call after the maturity is refused alike.
bool WorstRowsDeparted(const Entries& o, const Entries& n, const OrvSecurity& s,
                       const OrvCall* calls, std::int32_t count, bool fromYield, double given) {
    bool departed = false;
    for (std::int32_t i = -1; i < count; ++i) {
        OrvSecurity row = s;
        if (i >= 0) {
            if (calls[i].date > s.maturity)
                continue;
            row.maturity = calls[i].date;
            row.redemption = calls[i].price;
        }
        Trial alone;
        Both(o, n, alone, [&](const Entries& e, Record& r) {
            OrvContext ctx{};
            double figure = kUnwritten, accrued = kUnwritten;
            r.Put("status",
                  fromYield
                      ? e.OrvSecurityPriceBy(&ctx, &row, ORV_METHOD_MSRB, given, &figure, &accrued)
                      : e.OrvSecurityYieldBy(&ctx, &row, ORV_METHOD_MSRB, given, &figure));
            r.Put("figure", figure);
        });
        if (alone.older == alone.newer)
            continue;
        const bool named =
            FirstCouponOnMaturityDay(row, alone) ||
            (fromYield ? FinalPeriodPriced(row, given, alone)
                       : alone.older.Status() == ORV_OK && alone.newer.Status() == ORV_NO_YIELD &&
                             NoYieldByMended(o, n, row, ORV_METHOD_MSRB, given));
        if (!named)
            return false;
        departed = true;
    }
    return departed;
}

// The municipal worst: calls of every kind between the settlement and the
// maturity (raw: any dates, prices and kinds, and counts past the limit).
void MsrbWorst(Draw& d, bool raw, bool fromYield, const Entries& o, const Entries& n, Trial& t) {
    const OrvSecurity s = MethodSecurity(d, raw, ORV_METHOD_MSRB);
    const double given = raw ? d.HostileReal() : fromYield ? Yield(d) : Price(d);
    OrvCall calls[ORV_MAX_CALLS + 2];
    const std::int32_t count = raw && d.Percent(10) ? d.Int(-1, ORV_MAX_CALLS + 1) : d.Int(0, 6);
    for (int i = 0; i < count; ++i) {
        if (raw) {
            calls[i] = {FourDigitDate(d, true), d.HostileReal(), d.Int(-1, 4)};
            continue;
        }
        const std::int32_t date = FourDigitDaysAfter(s.settlement, d.Int(-30, 9000));
        calls[i] = {date, 100 + d.Int(0, 12) * 0.25,
                    d.Percent(60) ? ORV_CALL_IN_WHOLE : d.Int(1, 3)};
    }
    PutSecurity(t.inputs, s);
    t.inputs.Put(fromYield ? "yield" : "price", given);
    t.inputs.Put("calls", count);
    for (int i = 0; i < count; ++i) {
        t.inputs.Put("call", calls[i].date);
        t.inputs.Put("at", calls[i].price);
        t.inputs.Put("kind", calls[i].kind);
    }
    Both(o, n, t, [&](const Entries& e, Record& r) {
        OrvContext ctx{};
        double figure = kUnwritten;
        std::int32_t worst = kUnwrittenDate;
        const OrvCall* c = count > 0 ? calls : nullptr;
        r.Put("status", fromYield
                            ? e.OrvMsrbPriceFromYield(&ctx, &s, c, count, given, &figure, &worst)
                            : e.OrvMsrbYieldFromPrice(&ctx, &s, c, count, given, &figure, &worst));
        r.Put(fromYield ? "price" : "yield", figure);
        r.Put("worst", worst);
    });
    // Each row is G-33's price or yield to its date, and the status the
    // maturity's when that one fails: a row departing as OrvSecurityPriceBy
    // or OrvSecurityYieldBy does moves the worst with it.
    if (!(t.older == t.newer) && count >= 0 && count <= ORV_MAX_CALLS)
        t.departure = WorstRowsDeparted(o, n, s, calls, count, fromYield, given);
}

void MsrbPriceFromYield(Draw& d, bool raw, const Entries& o, const Entries& n, Trial& t) {
    MsrbWorst(d, raw, true, o, n, t);
}
void MsrbYieldFromPrice(Draw& d, bool raw, const Entries& o, const Entries& n, Trial& t) {
    MsrbWorst(d, raw, false, o, n, t);
}

void YieldToWorst(Draw& d, bool raw, const Entries& o, const Entries& n, Trial& t) {
    ToWorst(d, raw, true, o, n, t);
}
void PriceToWorst(Draw& d, bool raw, const Entries& o, const Entries& n, Trial& t) {
    ToWorst(d, raw, false, o, n, t);
}

using Body = void (*)(Draw&, bool, const Entries&, const Entries&, Trial&);

// The entry's two cases: hostile inputs, then realistic ones.
void Add(std::vector<Case>& cases, const char* entry, Body body, bool (*present)(const Entries&),
         const char* departureRule = nullptr) {
    cases.push_back({std::string(entry) + " raw", present, body, true, departureRule});
    cases.push_back({std::string(entry) + " realistic", present, body, false, departureRule});
}

} // namespace

std::vector<Case> AllCases() {
    std::vector<Case> c;
    Add(c, "PrevCouponDate", PrevCoupon, [](const Entries& e) { return !!e.PrevCouponDate; });
    Add(c, "BondCalc", Bond, [](const Entries& e) { return e.BondCalc && e.PrevCouponDate; });
    Add(c, "BillCalc", Bill, [](const Entries& e) { return !!e.BillCalc; });
    Add(c, "NoteCalc", Note, [](const Entries& e) { return !!e.NoteCalc; });
    Add(
        c, "OrvBondCashFlowCount", CashFlowCount,
        [](const Entries& e) { return e.OrvBondCashFlowCount && e.PrevCouponDate; },
        kNotFiniteMend);
    Add(
        c, "OrvBondCashFlows", CashFlows,
        [](const Entries& e) { return e.OrvBondCashFlows && e.PrevCouponDate; }, kNotFiniteMend);
    Add(c, "OrvBondRisk", Risk, [](const Entries& e) { return e.OrvBondRisk && e.PrevCouponDate; });
    Add(c, "OrvYieldToWorst", YieldToWorst,
        [](const Entries& e) { return e.OrvYieldToWorst && e.PrevCouponDate; });
    Add(c, "OrvPriceToWorst", PriceToWorst,
        [](const Entries& e) { return e.OrvPriceToWorst && e.PrevCouponDate; });
    Add(c, "OrvDayCountName", DayCountName, [](const Entries& e) { return !!e.OrvDayCountName; });
    Add(
        c, "OrvBondWorkings", Workings,
        [](const Entries& e) { return e.OrvBondWorkings && e.PrevCouponDate; }, kNotFiniteMend);
    Add(c, "OrvBondTicket", BondTicket,
        [](const Entries& e) { return e.OrvBondTicket && e.PrevCouponDate; });
    Add(c, "OrvDeMinimis", DeMinimis, [](const Entries& e) { return !!e.OrvDeMinimis; });
    Add(c, "OrvBillYields", BillYields, [](const Entries& e) { return !!e.OrvBillYields; });
    Add(c, "OrvNoteTicket", NoteTicket, [](const Entries& e) { return !!e.OrvNoteTicket; });
    Add(c, "OrvSettlementDate", Settlement, [](const Entries& e) { return !!e.OrvSettlementDate; });
    Add(
        c, "OrvSecurityPrice", SecurityPrice, [](const Entries& e) { return !!e.OrvSecurityPrice; },
        "a first coupon on a month-end maturity's own day, now on its schedule; a final-period "
        "yield of -100 % a period or less, now priced");
    Add(
        c, "OrvSecurityYield", SecurityYield,
        [](const Entries& e) { return e.OrvSecurityYield && e.OrvSecurityPrice; },
        "a first coupon on a month-end maturity's own day, now on its schedule; a price every "
        "yield gives, or one whose yield the price refuses, now no yield");
    Add(
        c, "OrvSecurityPriceBy", PriceBy, [](const Entries& e) { return !!e.OrvSecurityPriceBy; },
        "a first coupon on a month-end maturity's own day, now on its schedule; by the street "
        "and G-33 methods, a final-period yield of -100 % a period or less, now priced");
    Add(
        c, "OrvSecurityYieldBy", YieldBy,
        [](const Entries& e) { return e.OrvSecurityYieldBy && e.OrvSecurityPriceBy; },
        "a first coupon on a month-end maturity's own day, now on its schedule; by the street "
        "and G-33 methods, a price every yield gives, or one whose yield the price refuses, now "
        "no yield");
    Add(
        c, "OrvSecurityRisk", SecurityRisk, [](const Entries& e) { return !!e.OrvSecurityRisk; },
        "discounts stepped from payment to payment: the same status, every figure within 4 "
        "doubles and the older's rounding of the payments' times");
    Add(c, "OrvMaturityInterestPrice", MaturityInterestPrice,
        [](const Entries& e) { return !!e.OrvMaturityInterestPrice; });
    Add(c, "OrvMaturityInterestYield", MaturityInterestYield,
        [](const Entries& e) { return e.OrvMaturityInterestYield && e.OrvMaturityInterestPrice; });
    Add(c, "OrvBillFromDiscount", BillFromDiscount,
        [](const Entries& e) { return !!e.OrvBillFromDiscount; });
    Add(c, "OrvBillFromPrice", BillFromPrice,
        [](const Entries& e) { return !!e.OrvBillFromPrice; });
    Add(c, "OrvReferenceCpi", ReferenceCpi, [](const Entries& e) { return !!e.OrvReferenceCpi; });
    Add(
        c, "OrvInflationPrice", InflationPrice,
        [](const Entries& e) { return !!e.OrvInflationPrice; },
        "a first coupon on a month-end maturity's own day, now on its schedule");
    Add(
        c, "OrvMsrbPriceFromYield", MsrbPriceFromYield,
        [](const Entries& e) { return e.OrvMsrbPriceFromYield && e.OrvSecurityPriceBy; },
        "to maturity or a call, a first coupon on a month-end maturity's own day, now on its "
        "schedule; a final-period yield of -100 % a period or less, now priced");
    Add(
        c, "OrvMsrbYieldFromPrice", MsrbYieldFromPrice,
        [](const Entries& e) {
            return e.OrvMsrbYieldFromPrice && e.OrvSecurityYieldBy && e.OrvSecurityPriceBy;
        },
        "to maturity or a call, a first coupon on a month-end maturity's own day, now on its "
        "schedule; a price every yield gives, or one whose yield the price refuses, now no "
        "yield");
    return c;
}

} // namespace bench::compare
