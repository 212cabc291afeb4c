// SPDX-License-Identifier: MIT
#include "orvane/store/identifier.h"

#include <gtest/gtest.h>

#include <string>

using namespace orvane::store;

// Published identifiers: Apple's shares, United States Treasury notes, bonds
// and TIPS, and municipal bonds of California, Chicago and Puerto Rico.
TEST(Identifier, PublishedCusipsAndIsins) {
    struct Case {
        const char* id;
        IdentifierKind kind;
    } cases[] = {
        {"037833100", IdentifierKind::Cusip},   // Apple Inc.
        {"912828N97", IdentifierKind::Cusip},   // US Treasury FRN 2018-01-31
        {"912810FD5", IdentifierKind::Cusip},   // US Treasury TIPS 3 5/8% 2028-04-15
        {"912810PV4", IdentifierKind::Cusip},   // US Treasury TIPS 2028-01-15
        {"13063AHV9", IdentifierKind::Cusip},   // State of California GO
        {"13058TRN2", IdentifierKind::Cusip},   // California School Finance Authority
        {"167486P45", IdentifierKind::Cusip},   // City of Chicago GO
        {"US0378331005", IdentifierKind::Isin}, // Apple Inc.
        {"US912810PV44", IdentifierKind::Isin}, // US Treasury 2028
        {"US912810QT88", IdentifierKind::Isin}, // US Treasury 3 1/8% 2041-11-15
        {"US912810QC53", IdentifierKind::Isin}, // US Treasury 4 1/2% 2039-08-15
        {"US912810FA17", IdentifierKind::Isin}, // US Treasury 6 3/8% 2027-08-15
        {"US13063AHV98", IdentifierKind::Isin}, // State of California GO
        {"US74514L3R62", IdentifierKind::Isin}, // Commonwealth of Puerto Rico
        {"US650116HT60", IdentifierKind::Isin}, // New York Transportation Development Corp.
        {"AU0000XVGZA3", IdentifierKind::Isin}, // Treasury Corporation of Victoria
        {"GB0002634946", IdentifierKind::Isin}, // BAE Systems
    };
    for (const Case& c : cases) {
        const IdentifierCheck r = CheckIdentifier(c.id);
        EXPECT_TRUE(r.ok) << c.id << ": " << r.message;
        EXPECT_EQ(r.kind, c.kind) << c.id;
        EXPECT_EQ(r.id, c.id);
    }
}

// A US ISIN is "US", the CUSIP and a check digit over both.
TEST(Identifier, IsinBuiltFromCusip) {
    const char* const pairs[][2] = {{"037833100", "US0378331005"},
                                    {"912810PV4", "US912810PV44"},
                                    {"13063AHV9", "US13063AHV98"}};
    for (const auto& p : pairs) {
        const std::string first11 = std::string("US") + p[0];
        EXPECT_EQ(first11 + IsinCheckDigit(first11), p[1]);
    }
}

TEST(Identifier, WrongCheckDigitNamesTheRightOne) {
    struct Case {
        const char* id;
        const char* message;
    } cases[] = {
        {"037833109", "The check digit of 037833109 should be 0"},
        {"912810FD4", "The check digit of 912810FD4 should be 5"},
        {"13063AHV1", "The check digit of 13063AHV1 should be 9"},
        {"US0378331009", "The check digit of US0378331009 should be 5"},
        {"US13063AHV90", "The check digit of US13063AHV90 should be 8"},
        // two characters swapped: caught by the doubling
        {"037833010", "The check digit of 037833010 should be 9"},
    };
    for (const Case& c : cases) {
        const IdentifierCheck r = CheckIdentifier(c.id);
        EXPECT_FALSE(r.ok) << c.id;
        EXPECT_EQ(r.message, c.message);
    }
}

TEST(Identifier, LowerCaseIsTakenAsUpperCase) {
    const IdentifierCheck cusip = CheckIdentifier(" 13063ahv9 ");
    EXPECT_TRUE(cusip.ok) << cusip.message;
    EXPECT_EQ(cusip.id, "13063AHV9");
    const IdentifierCheck isin = CheckIdentifier("us0378331005");
    EXPECT_TRUE(isin.ok) << isin.message;
    EXPECT_EQ(isin.id, "US0378331005");
    EXPECT_EQ(CheckIdentifier("037833109").id, "037833109");
}

// *, @ and # are worth 36, 37 and 38, as private placement numbers use them;
// in the eighth place they are doubled to 72, 74 and 76, whose digits add to
// 9, 11 and 13. The first seven of 1234567 add to 1+4+3+8+5+3+7 = 31.
TEST(Identifier, CusipSpecialCharacters) {
    EXPECT_EQ(CusipCheckDigit("1234567*"), '0'); // 31 + 9 = 40
    EXPECT_EQ(CusipCheckDigit("1234567@"), '8'); // 31 + 11 = 42
    EXPECT_EQ(CusipCheckDigit("1234567#"), '6'); // 31 + 13 = 44
    EXPECT_TRUE(CheckIdentifier("1234567@8").ok);
    EXPECT_EQ(CusipCheckDigit("1234567!"), 0);
}

TEST(Identifier, RefusedShapes) {
    struct Case {
        const char* id;
        const char* message;
    } cases[] = {
        {"", "A security needs its CUSIP or ISIN."},
        {"0378331", "\"0378331\" is no CUSIP (9 characters) or ISIN (12 characters): it has 7."},
        {"03783310X", "The CUSIP 03783310X has \"X\" at position 9: a CUSIP ends in its check "
                      "digit."},
        {"0378-3310", "The CUSIP 0378-3310 has \"-\" at position 5: a CUSIP has digits, letters, "
                      "*, @ and # there."},
        {"120378331004", "The ISIN 120378331004 does not begin with a two-letter country code."},
        {"US03783310*5", "The ISIN US03783310*5 has \"*\" at position 11: an ISIN has digits and "
                         "letters there."},
    };
    for (const Case& c : cases) {
        const IdentifierCheck r = CheckIdentifier(c.id);
        EXPECT_FALSE(r.ok) << c.id;
        EXPECT_EQ(r.message, c.message);
    }
}
