// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one pair of line-end conversions: to LF for the editor's text, to CR LF for a save.
#include <gtest/gtest.h>
#include <string>

#include "words/lineends.h"

namespace {

using namespace std::string_literals;

// The same text in 16-bit characters, as the window's text controls hold it.
std::u16string wide(const std::string& bytes) { return std::u16string(bytes.begin(), bytes.end()); }

struct ToLfCase {
    const char* name;
    std::string text;
    std::string withLf;
    // The count toLf must return. A CR LF pair is one line end, so this can be smaller than the
    // number of CR and LF characters.
    std::size_t lineEnds;
};

// OnlyLineEnds reads as CR LF, CR LF, LF, CR, which gives 4. The s suffix in the last row keeps
// the zero byte and the tab after it, where a plain literal would end at the zero.
const ToLfCase ToLfCases[] = {
    {"Empty", "", "", 0},
    {"NoLineEnd", "PES", "PES", 0},
    {"CrLf", "A\r\nB\r\n", "A\nB\n", 2},
    {"LoneCr", "A\rB", "A\nB", 1},
    {"LoneLf", "A\nB", "A\nB", 1},
    {"LfCrIsTwoLineEnds", "A\n\rB", "A\n\nB", 2},
    {"CrCrLf", "A\r\r\nB", "A\n\nB", 2},
    {"CrAtTheEnd", "A\r", "A\n", 1},
    {"OnlyLineEnds", "\r\n\r\n\n\r", "\n\n\n\n", 4},
    {"OtherBytesStay", "KO\xC8KA\x1A\0\t"s, "KO\xC8KA\x1A\0\t"s, 0},
};

void PrintTo(const ToLfCase& c, std::ostream* os) { *os << c.name; }

class ToLf : public testing::TestWithParam<ToLfCase> {};

TEST_P(ToLf, MakesEveryLineEndOneLfAndCountsThem)
{
    // toLf changes its argument in place and GetParam is const, so the test works on a copy.
    std::string bytes = GetParam().text;
    EXPECT_EQ(words::toLf(bytes), GetParam().lineEnds);
    EXPECT_EQ(bytes, GetParam().withLf);

    // The same row again in 16-bit characters, so both character types must follow the same rules
    // and give the same count.
    std::u16string chars = wide(GetParam().text);
    EXPECT_EQ(words::toLf(chars), GetParam().lineEnds);
    EXPECT_EQ(chars, wide(GetParam().withLf));
}

INSTANTIATE_TEST_SUITE_P(Texts, ToLf, testing::ValuesIn(ToLfCases),
                         [](const testing::TestParamInfo<ToLfCase>& info) { return info.param.name; });

struct ToCrLfCase {
    const char* name;
    std::string text;
    std::string withCrLf;
};

// No input here contains a CR: toCrLf expects text whose line ends are already LF, as toLf leaves
// it.
const ToCrLfCase ToCrLfCases[] = {
    {"Empty", "", ""},
    {"NoLineEnd", "PES", "PES"},
    {"LineEndsBetweenAndAfter", "A\nB\n", "A\r\nB\r\n"},
    {"OnlyLineEnds", "\n\n\n", "\r\n\r\n\r\n"},
    {"LeadingLineEnd", "\nA", "\r\nA"},
    {"OtherBytesStay", "KO\xC8KA\n\x1A\0"s, "KO\xC8KA\r\n\x1A\0"s},
};

void PrintTo(const ToCrLfCase& c, std::ostream* os) { *os << c.name; }

class ToCrLf : public testing::TestWithParam<ToCrLfCase> {};

TEST_P(ToCrLf, PutsACrBeforeEveryLf)
{
    std::string bytes = GetParam().text;
    words::toCrLf(bytes);
    EXPECT_EQ(bytes, GetParam().withCrLf);

    // The text grows in place here too: three LFs alone become six characters.
    std::u16string chars = wide(GetParam().text);
    words::toCrLf(chars);
    EXPECT_EQ(chars, wide(GetParam().withCrLf));
}

INSTANTIATE_TEST_SUITE_P(Texts, ToCrLf, testing::ValuesIn(ToCrLfCases),
                         [](const testing::TestParamInfo<ToCrLfCase>& info) { return info.param.name; });

TEST(LineEnds, ToCrLfUndoesToLfForTextWithCrLfLineEnds)
{
    // Four line ends: after PES, the empty line, after KOZA and after the long run of X. The round
    // trip restores the text only because all of them are CR LF; a lone LF would come back as CR
    // LF.
    const std::string saved = "PES\r\n\r\nKOZA\r\n" + std::string(100000, 'X') + "\r\nY";
    std::string text = saved;
    EXPECT_EQ(words::toLf(text), 4u);
    words::toCrLf(text);
    EXPECT_EQ(text, saved);
}

} // namespace
