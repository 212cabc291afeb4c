// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// The identifiers a security is kept under: a CUSIP (nine characters, the
// last a check digit by the modulus-10 "double add double" rule) or an ISIN
// (twelve: a two-letter country code, nine characters, a Luhn check digit).
namespace orvane::store {

enum class IdentifierKind { Cusip, Isin };

struct IdentifierCheck {
    bool ok = false;
    IdentifierKind kind = IdentifierKind::Cusip;
    std::string id;      // upper case, surrounding blanks dropped; as given when refused
    std::string message; // why it was refused; empty when ok
};

// Reads a CUSIP or an ISIN by its length; lower case is taken as upper case.
// A wrong check digit is refused with the digit it should be.
IdentifierCheck CheckIdentifier(std::string_view text);

// The check digit of the first eight characters of a CUSIP ('0'..'9'), or 0
// when one of them is no CUSIP character. Digits count as themselves, letters
// A..Z as 10..35, '*' 36, '@' 37, '#' 38; every second value is doubled and
// the digits of the results are added.
char CusipCheckDigit(std::string_view first8);

// The check digit of the first eleven characters of an ISIN, or 0 when one is
// not a digit or a letter. Letters become two-digit numbers (A = 10 .. Z = 35)
// and the Luhn rule runs over the digits of the result.
char IsinCheckDigit(std::string_view first11);

} // namespace orvane::store
