// SPDX-License-Identifier: MIT
#include "orvane/store/identifier.h"

#include <cctype>
#include <string>

namespace orvane::store {

namespace {

// A character's value in a CUSIP, or -1.
int CusipValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    switch (c) {
    case '*':
        return 36;
    case '@':
        return 37;
    case '#':
        return 38;
    }
    return -1;
}

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

IdentifierCheck Refuse(IdentifierKind kind, std::string id, std::string message) {
    return {false, kind, std::move(id), std::move(message)};
}

} // namespace

char CusipCheckDigit(std::string_view first8) {
    if (first8.size() != 8)
        return 0;
    int sum = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        int v = CusipValue(first8[i]);
        if (v < 0)
            return 0;
        if (i % 2 == 1) // the second, fourth, ... character
            v *= 2;
        sum += v / 10 + v % 10;
    }
    return static_cast<char>('0' + (10 - sum % 10) % 10);
}

char IsinCheckDigit(std::string_view first11) {
    if (first11.size() != 11)
        return 0;
    std::string digits;
    for (char c : first11) {
        if (c >= '0' && c <= '9')
            digits += c;
        else if (c >= 'A' && c <= 'Z')
            digits += std::to_string(c - 'A' + 10);
        else
            return 0;
    }
    // Luhn with the check digit still to come: the rightmost digit here is
    // the first one doubled.
    int sum = 0;
    bool doubled = true;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it, doubled = !doubled) {
        int v = *it - '0';
        if (doubled)
            v *= 2;
        sum += v / 10 + v % 10;
    }
    return static_cast<char>('0' + (10 - sum % 10) % 10);
}

IdentifierCheck CheckIdentifier(std::string_view text) {
    std::string id = Trimmed(text);
    for (char& c : id)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (id.empty())
        return Refuse(IdentifierKind::Cusip, id, "A security needs its CUSIP or ISIN.");
    if (id.size() == 9) {
        for (std::size_t i = 0; i < 9; ++i) {
            const bool ok = i < 8 ? CusipValue(id[i]) >= 0 : id[i] >= '0' && id[i] <= '9';
            if (!ok)
                return Refuse(IdentifierKind::Cusip, id,
                              "The CUSIP " + id + " has \"" + id[i] + "\" at position " +
                                  std::to_string(i + 1) +
                                  (i < 8 ? ": a CUSIP has digits, letters, *, @ and # there."
                                         : ": a CUSIP ends in its check digit."));
        }
        const char should = CusipCheckDigit(std::string_view(id).substr(0, 8));
        if (id[8] != should)
            return Refuse(IdentifierKind::Cusip, id,
                          "The check digit of " + id + " should be " + should);
        return {true, IdentifierKind::Cusip, id, {}};
    }
    if (id.size() == 12) {
        if (!std::isupper(static_cast<unsigned char>(id[0])) ||
            !std::isupper(static_cast<unsigned char>(id[1])))
            return Refuse(IdentifierKind::Isin, id,
                          "The ISIN " + id + " does not begin with a two-letter country code.");
        for (std::size_t i = 2; i < 12; ++i) {
            const unsigned char c = static_cast<unsigned char>(id[i]);
            const bool ok = i < 11 ? std::isupper(c) || std::isdigit(c) : std::isdigit(c);
            if (!ok)
                return Refuse(IdentifierKind::Isin, id,
                              "The ISIN " + id + " has \"" + id[i] + "\" at position " +
                                  std::to_string(i + 1) +
                                  (i < 11 ? ": an ISIN has digits and letters there."
                                          : ": an ISIN ends in its check digit."));
        }
        const char should = IsinCheckDigit(std::string_view(id).substr(0, 11));
        if (id[11] != should)
            return Refuse(IdentifierKind::Isin, id,
                          "The check digit of " + id + " should be " + should);
        return {true, IdentifierKind::Isin, id, {}};
    }
    return Refuse(id.size() < 12 ? IdentifierKind::Cusip : IdentifierKind::Isin, id,
                  "\"" + id + "\" is no CUSIP (9 characters) or ISIN (12 characters): it has " +
                      std::to_string(id.size()) + ".");
}

} // namespace orvane::store
