// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1250 <-> UTF-8 conversion.
#include <gtest/gtest.h>
#include <string>

#include "words/cp1250.h"
#include "words/errors.h"

namespace {

using words::fromCp1250;
using words::toCp1250;

struct Letter {
    const char* utf8;
    // The expected Windows-1250 code, unsigned so that values above 0x7F print as positive numbers
    // in a failure.
    unsigned char byte;
};

// Every Czech letter with a diacritic, both cases.
const Letter CzechLetters[] = {
    {"Á", 0xC1}, {"Č", 0xC8}, {"Ď", 0xCF}, {"É", 0xC9}, {"Ě", 0xCC}, {"Í", 0xCD}, {"Ň", 0xD2}, {"Ó", 0xD3},
    {"Ř", 0xD8}, {"Š", 0x8A}, {"Ť", 0x8D}, {"Ú", 0xDA}, {"Ů", 0xD9}, {"Ý", 0xDD}, {"Ž", 0x8E}, {"á", 0xE1},
    {"č", 0xE8}, {"ď", 0xEF}, {"é", 0xE9}, {"ě", 0xEC}, {"í", 0xED}, {"ň", 0xF2}, {"ó", 0xF3}, {"ř", 0xF8},
    {"š", 0x9A}, {"ť", 0x9D}, {"ú", 0xFA}, {"ů", 0xF9}, {"ý", 0xFD}, {"ž", 0x9E},
};

TEST(Cp1250, MapsEveryCzechLetterToItsByteAndBack)
{
    for (const Letter& l : CzechLetters) {
        const std::string byte(1, static_cast<char>(l.byte));
        EXPECT_EQ(toCp1250(l.utf8), byte) << l.utf8;
        EXPECT_EQ(fromCp1250(byte), l.utf8) << int(l.byte);
    }
    // Has all the accented letters within running text, in both cases. The size check matters
    // because a round trip alone would also pass if both functions left the text unchanged.
    const std::string sentence = "Příliš žluťoučký kůň úpěl ďábelské ódy, PŘÍLIŠ ŽLUŤOUČKÝ KŮŇ ÚPĚL ĎÁBELSKÉ ÓDY";
    EXPECT_EQ(fromCp1250(toCp1250(sentence)), sentence);
    EXPECT_EQ(toCp1250(sentence).size(), 78u); // one byte per character
}

TEST(Cp1250, RoundTripsEveryByte)
{
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end. A byte comes back only if no other byte shares its character.
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(toCp1250(fromCp1250(byte)), byte) << b;
    }
}

TEST(Cp1250, CarriesUnassignedBytesAsC1Controls)
{
    // The literals are split because a hex escape takes in all hex digits that follow: "\x81B"
    // would be read as one number, not as 0x81 and the letter B.
    EXPECT_EQ(fromCp1250("A\x81"
                         "B\x83\x88\x90\x98"
                         "C"),
              "A\u0081"
              "B\u0083\u0088\u0090\u0098"
              "C");
    // The lengths are given because the text starts with a zero byte, which would otherwise end
    // it. U+0090 takes two bytes in UTF-8, so two bytes become three.
    EXPECT_EQ(fromCp1250(std::string("\0\x90", 2)), std::string("\0\u0090", 3));
    EXPECT_EQ(toCp1250("\u0081\u00E1\u0098"), "\x81\xE1\x98");
    EXPECT_THROW(toCp1250("\u0080"), words::EEncodingError); // a C1 control that has no byte
}

TEST(Cp1250, ConvertsEmptyTextAndLongText)
{
    EXPECT_EQ(fromCp1250(""), "");
    EXPECT_EQ(toCp1250(""), "");
    std::string long1250(100000, '\xF9');
    const std::string utf8 = fromCp1250(long1250);
    // Byte 0xF9 becomes ů, which takes two bytes in UTF-8, so 100000 bytes grow to 200000.
    EXPECT_EQ(utf8.size(), 200000u);
    EXPECT_EQ(toCp1250(utf8), long1250);
}

TEST(Cp1250, AcceptsCharactersOfOtherLanguagesThatTheCodePageHolds)
{
    EXPECT_EQ(toCp1250("€ąßń„"), "\x80\xB9\xDF\xF1\x84");
}

struct Unwritable {
    const char* text;
    const char* named; // what the message must contain
};

void PrintTo(const Unwritable& u, std::ostream* os) { *os << u.named; }

class Cp1250Unwritable : public testing::TestWithParam<Unwritable> {};

TEST_P(Cp1250Unwritable, ThrowsAnEncodingErrorNamingTheCharacter)
{
    try {
        toCp1250(GetParam().text);
        // Reached only when toCp1250 accepts the text, which is the failure this test looks for.
        FAIL() << "no error for " << GetParam().text;
    } catch (const words::EEncodingError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().named), std::string::npos) << e.what();
    }
}

// The first three rows are valid characters without a byte in the code page. The last three are
// malformed UTF-8: a lead byte without its continuation, a three-byte character cut short, and an
// encoded surrogate. For those the message need only mention UTF-8.
INSTANTIATE_TEST_SUITE_P(Characters, Cp1250Unwritable,
                         testing::Values(Unwritable{"PES ñ", "\"ñ\" (U+00F1)"}, Unwritable{"漢字", "\"漢\" (U+6F22)"},
                                         Unwritable{"KŮŇ 😀", "\"😀\" (U+1F600)"}, Unwritable{"A\xC3(", "UTF-8"},
                                         Unwritable{"AB\xE6\xBC", "UTF-8"}, Unwritable{"\xED\xA0\x80", "UTF-8"}));

} // namespace
