// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvane/window/entry_dates.h"

#include "orvane/schedule.hpp"

#include <string>

namespace orvane {

namespace {

bool IsSeparator(char c) {
    return c == '/' || c == '-';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The 1-based position of the second separator when the text (blanks read as
// zeros, as ParseDate reads them) ends in four characters after it; else 0.
int FourDigitYearAt(const std::string& t) {
    const int len = static_cast<int>(t.size());
    int found = 0;
    for (int k = 1; k <= len; ++k)
        if (IsSeparator(t[static_cast<std::size_t>(k - 1)]) && ++found == 2)
            return len >= 8 && len <= 10 && len - k == 4 ? k : 0;
    return 0;
}

// The design's century rule, in one place: a two-digit date before `earlier`
// lies in the next century.
DateRec RaisedPast(DateRec d, DateRec earlier) {
    if (PackDate(d) < PackDate(earlier))
        d.Year = static_cast<std::int16_t>(d.Year + 100);
    return d;
}

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

// Month and day as DateToText writes them: a blank for a leading zero.
std::string MonthAndDay(DateRec d) {
    auto two = [](int v) { return v < 10 ? " " + std::to_string(v) : std::to_string(v); };
    return two(d.Month) + "/" + two(d.Day) + "/";
}

} // namespace

std::int16_t ParseEntryDate(std::string_view text, DateRec& date, DateWarnings* warnings) {
    std::string t(text.substr(0, 15));
    for (char& ch : t)
        if (ch == ' ')
            ch = '0';
    const int j = FourDigitYearAt(t);
    if (j == 0)
        return ParseDate(text, date, warnings);
    // ParseDate reads the shape, the month and the day of the same text with
    // the century left out; the year and February are read here.
    const std::string digits = t.substr(static_cast<std::size_t>(j), 4);
    DateRec twoDigit;
    const std::int16_t read =
        ParseDate(t.substr(0, static_cast<std::size_t>(j)) + digits.substr(2), twoDigit, nullptr);
    std::int16_t code = 0;
    int year = 0;
    bool allDigits = true;
    for (const char ch : digits) {
        allDigits = allDigits && IsDigit(ch);
        year = year * 10 + (ch - '0');
    }
    if (!allDigits || read == 1) {
        code = 1;
    } else {
        if (year < kFirstFullYear || year > kLastFullYear)
            code = 1;
        if (read >= 2 && read <= 4)
            code = read;
        // ParseDate's February follows the two-digit rule, this one the calendar's.
        if (read == 5 || read == 6 ||
            (read == 0 && twoDigit.Month == 2 && twoDigit.Day > civil::LastDayOfMonth(year, 2)))
            code = civil::IsLeapYear(year) ? 5 : 6;
    }
    if (code == 0) {
        date = {static_cast<std::int16_t>(year), twoDigit.Month, twoDigit.Day};
    } else {
        date = {};
        if (warnings != nullptr)
            warnings->Warning(ParseDateMessage(code));
    }
    return code;
}

bool IsEntryDate(DateRec d) {
    if (HasFourDigitYear(d))
        return d.Year <= kLastFullYear && civil::IsValid(d.Year, d.Month, d.Day);
    return IsValidDate(d);
}

QString EntryDateText(DateRec d) {
    if (HasFourDigitYear(d))
        return "    " + Text(MonthAndDay(d) + std::to_string(d.Year));
    return "      " + Text(DateToText(d));
}

QString PlainDateText(DateRec d) {
    return EntryDateText(d).remove(' ');
}

int NearYear(int yy, int around) {
    const int low = around - 49;
    return low + ((yy % 100 - low) % 100 + 100) % 100;
}

DateScale::DateScale(DateRec settle, int todayYear) {
    if (HasFourDigitYear(settle)) {
        century_ = settle.Year - settle.Year % 100;
        settle_ = {static_cast<std::int16_t>(settle.Year % 100), settle.Month, settle.Day};
    } else {
        // A settlement the default rule moved into the next century is year
        // 100 of today's century.
        century_ = NearYear(settle.Year % 100, todayYear) - settle.Year;
        settle_ = settle;
    }
}

DateRec DateScale::On(DateRec d) const {
    if (!HasFourDigitYear(d))
        return d;
    return {static_cast<std::int16_t>(d.Year - century_), d.Month, d.Day};
}

DateRec DateScale::Taken(DateRec d) const {
    return HasFourDigitYear(d) ? On(d) : RaisedPast(d, settle_);
}

DateScale::Reading DateScale::HowTaken(DateRec d) const {
    const DateRec taken = Taken(d);
    if (HasFourDigitYear(d)) {
        if (PackDate(taken) <= PackDate(settle_))
            return Reading::NotAfter;
        return IsValidDate(taken) ? Reading::AsMeant : Reading::OutOfReach;
    }
    DateRec fiftyOn = settle_;
    fiftyOn.Year = static_cast<std::int16_t>(fiftyOn.Year + 50);
    return taken == d || PackDate(taken) <= PackDate(fiftyOn) ? Reading::AsMeant
                                                              : Reading::CenturyOn;
}

civil::CivilDate DateScale::Civil(DateRec d) const {
    const DateRec t = Taken(d);
    return {century_ + t.Year, t.Month, t.Day};
}

} // namespace orvane
