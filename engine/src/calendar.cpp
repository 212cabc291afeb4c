#include "orvane/calendar.hpp"

#include "orvane/numeric.hpp"

#include <array>

namespace orvane {

namespace {

constexpr std::array<std::string_view, 7> kMessages = {
    "",
    "INVALID Date FORMAT - PLEASE RE-ENTER!",
    "mm CAN ONLY BE 1 TO 12!",
    "dd CAN ONLY BE 1 TO 31!",
    "APR, JUN, SEP & NOV ONLY HAVE 30 DAYS!",
    "FEB ONLY HAS 29 DAYS IN A LEAP YEAR!",
    "FEBRUARY ONLY HAS 28 DAYS!",
};

bool IsSeparator(char c) {
    return c == '/' || c == '-';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Two digits at 0-based positions p and p + 1, or -1 when either is not a digit.
int TwoDigits(const std::string& t, std::size_t p) {
    if (!IsDigit(t[p]) || !IsDigit(t[p + 1]))
        return -1;
    return (t[p] - '0') * 10 + (t[p + 1] - '0');
}

int OneDigit(const std::string& t, std::size_t p) {
    return IsDigit(t[p]) ? t[p] - '0' : -1;
}

struct Separators {
    int i, j; // 1-based positions; L and L + 1 when missing
};

Separators FindSeparators(const std::string& t) {
    const int len = static_cast<int>(t.size());
    Separators sep{len, len + 1};
    for (int k = 1; k <= len; ++k)
        if (IsSeparator(t[k - 1])) {
            sep.i = k;
            break;
        }
    for (int k = sep.i + 1; k <= len; ++k)
        if (IsSeparator(t[k - 1])) {
            sep.j = k;
            break;
        }
    return sep;
}

// Admits exactly m/d/yy, m/dd/yy, mm/d/yy and mm/dd/yy, '-' for either '/'.
bool AcceptedShape(Separators s) {
    return (s.i == 2 || s.i == 3) && (s.j >= 4 && s.j <= 6) && !(s.i == 3 && s.j == 4) &&
           !(s.i == 2 && s.j == 6);
}

} // namespace

std::int16_t ParseDate(std::string_view text, DateRec& date, DateWarnings* warnings) {
    std::string t(text.substr(0, 15));
    for (char& c : t)
        if (c == ' ')
            c = '0';
    const int len = static_cast<int>(t.size());
    const Separators sep = FindSeparators(t);
    const int i = sep.i, j = sep.j;
    std::int16_t code = len < 6 || len > 8 || !AcceptedShape(sep) ? 1 : 0;
    int year = 0, month = 0, day = 0;
    if (code == 0) {
        month = i == 2 ? OneDigit(t, 0) : TwoDigits(t, 0);
        day = j - i == 2 ? OneDigit(t, i) : TwoDigits(t, i);
        // The year is the two characters after j; a short text has none.
        const bool has_year = len - j >= 2;
        year = has_year ? TwoDigits(t, j) : -1;
        // A non-digit where a digit is read is a format error, so that no
        // pasted text reads as some other date.
        const bool non_digit = month < 0 || day < 0 || (has_year && year < 0);
        if (len - j != 2)
            code = 1;
        if (year < 0 || year > 100)
            code = 1;
        if (!non_digit) {
            if (month < 1 || month > 12)
                code = 2;
            if (day < 1 || day > 31)
                code = 3;
            if ((month == 4 || month == 6 || month == 9 || month == 11) && day > 30)
                code = 4;
            if (has_year && month == 2 && year % 4 == 0 && day > 29)
                code = 5;
            if (has_year && month == 2 && year % 4 != 0 && day > 28)
                code = 6;
        } else {
            code = 1;
        }
    }
    if (code == 0) {
        date = {static_cast<std::int16_t>(year), static_cast<std::int16_t>(month),
                static_cast<std::int16_t>(day)};
    } else {
        date = {};
        if (warnings != nullptr)
            warnings->Warning(kMessages[code]);
    }
    return code;
}

std::string_view ParseDateMessage(std::int16_t code) {
    return code >= 0 && code < static_cast<std::int16_t>(kMessages.size()) ? kMessages[code] : "";
}

std::string DateToText(DateRec d) {
    auto two = [](int v) {
        std::string s = std::to_string(v);
        return s.size() < 2 ? " " + s : s;
    };
    int year = d.Year;
    while (year > 99)
        year -= 100;
    std::string text = two(d.Month) + "/" + two(d.Day) + "/" + two(year);
    if (text.size() > 6 && text[6] == ' ')
        text[6] = '0';
    return text;
}

long double DayNumber360(DateRec d) {
    return 360.0L * d.Year + 30.0L * d.Month + d.Day;
}

// The day counts are whole numbers; they are worked in integers, which gives
// the same values as the real-number rules and costs no x87 mode switches.
double Days360(DateRec from, DateRec to) {
    if (from.Day == 31)
        from.Day = 30;
    if (to.Day == 31 && from.Day == 30)
        to.Day = 30;
    auto number = [](DateRec d) { return 360L * d.Year + 30L * d.Month + d.Day; };
    return static_cast<double>(number(to) - number(from));
}

namespace {

long ActualDayCount(DateRec d) {
    long yp = d.Year;
    long x = 0;
    if (d.Month < 3)
        yp = d.Year - 1;
    else
        x = (4L * d.Month + 23) / 10; // TruncToLong(0.4 M + 2.3): 3, 3, 4, 4, 5, 5, 5, 6, 6, 7
    // Floor, not truncation, so that year 00's leap day counts (Y' = -1).
    const long leap = yp >= 0 ? yp / 4 : -((3 - yp) / 4);
    return leap + 365L * d.Year + 31L * (d.Month - 1) + d.Day - x;
}

} // namespace

long double ActualDayNumber(DateRec d) {
    return static_cast<long double>(ActualDayCount(d));
}

double ActualDays(DateRec from, DateRec to) {
    return static_cast<double>(ActualDayCount(to) - ActualDayCount(from));
}

void AddDays(DateRec& d, std::int16_t n) {
    d.Day = static_cast<std::int16_t>(d.Day + n);
    auto next_month = [&d](int length) {
        d.Day = static_cast<std::int16_t>(d.Day - length);
        ++d.Month;
    };
    if (d.Month == 2 && !IsLeapYear(d.Year) && d.Day > 28)
        next_month(28);
    if (d.Month == 2 && IsLeapYear(d.Year) && d.Day > 29)
        next_month(29);
    if ((d.Month == 4 || d.Month == 6 || d.Month == 9 || d.Month == 11) && d.Day > 30)
        next_month(30);
    if ((d.Month == 1 || d.Month == 3 || d.Month == 5 || d.Month == 7 || d.Month == 8 ||
         d.Month == 10) &&
        d.Day > 31)
        next_month(31);
    if (d.Month == 12 && d.Day > 31) {
        d.Day = static_cast<std::int16_t>(d.Day - 31);
        d.Month = 1;
        ++d.Year;
    }
}

void TrimLeadingBlanks(std::string& text) {
    if (text.empty() || text[0] != ' ')
        return;
    std::size_t count = 0;
    while (count < text.size() && text[count] == ' ')
        ++count;
    if (count > 1)
        text.erase(0, count);
}

} // namespace orvane
