// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "orvane/calendar.hpp"
#include "orvane/civil.hpp"

#include <QString>
#include <cstdint>
#include <string_view>

// The dates of the entry fields: as typed, as shown, and as the engine takes
// them. A field's date holds the two digits of a year as typed, which the
// engine's century rule raises into the next century when the date falls
// before the settlement; or a four-digit year of 1900-2199, typed so that no
// rule moves it. The window's calculations and the Analysis window go through
// here to the engine, and nowhere else.
namespace orvane {

inline constexpr int kFirstFullYear = 1900, kLastFullYear = 2199;

constexpr bool HasFourDigitYear(DateRec d) {
    return d.Year >= kFirstFullYear;
}

// ParseDate's reading of m/d/yy, bit for bit; and m/d/yyyy (or mm/dd/yyyy)
// with a year of 1900-2199, its February by the Gregorian rule, refused with
// ParseDate's messages (the format message for a year outside those).
std::int16_t ParseEntryDate(std::string_view text, DateRec& date, DateWarnings* warnings);

// A date a field can hold: a two-digit date the engine works with, or a real
// day of 1900-2199.
bool IsEntryDate(DateRec d);

// What a date field shows: six blanks and DateToText; for a four-digit year
// four blanks and mm/dd/yyyy (a blank for a leading zero), as wide, and read
// back whole by a commit (which reads 15 characters).
QString EntryDateText(DateRec d);

// The date as a sentence names it: m/d/yy, or m/d/yyyy.
QString PlainDateText(DateRec d);

// The year ending in the two digits `yy` within fifty years of `around`
// (later by at most 50, earlier by at most 49).
int NearYear(int yy, int around);

// One calculation's dates on the engine's century scale. The settlement keeps
// its two-digit year (a four-digit one gives its last two digits); a
// four-digit date is placed where it lies from the settlement, a year past 99
// for the next century, so that the engine never raises it; a two-digit date
// goes as typed. The settlement's century is its own when it was typed with
// four digits; else the one that puts it within fifty years of today.
class DateScale {
public:
    DateScale(DateRec settle, int todayYear);
    // The first year of the settlement's century: 1900, 2000 or 2100.
    int Century() const { return century_; }
    // The date for the engine; a four-digit date more than a century after
    // the settlement's century lies past the engine's year 199.
    DateRec On(DateRec d) const;
    PackedDate Packed(DateRec d) const { return PackDate(On(d)); }
    // The redemption date the engine works with: on the scale, a two-digit
    // date before the settlement raised into the next century.
    DateRec Taken(DateRec d) const;
    // Taken, as a calendar date.
    civil::CivilDate Civil(DateRec d) const;

    // Whether the engine takes a redemption date as the user meant it.
    enum class Reading : std::uint8_t {
        AsMeant,    // as typed, or a century on to at most 50 years
        CenturyOn,  // two digits before the settlement, a century on to more than 50 years
        NotAfter,   // four digits, on or before the settlement
        OutOfReach, // four digits past the engine's year 199
    };
    Reading HowTaken(DateRec redemption) const;
    // The settlement on the scale.
    DateRec Settlement() const { return settle_; }

private:
    DateRec settle_;
    int century_ = 0;
};

} // namespace orvane
