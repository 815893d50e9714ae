// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in lists: sizes, exact entries, duplicates and the characters they use.
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "words/builtin.h"
#include "words/cp1250.h"

namespace {

using words::WordAndCityList;

// What one list must look like. Slots and filled slots are counted apart because they differ for
// CityList, which has 71 slots but only 66 names.
struct ListInfo {
    const char* name;
    // A view into the list's own table, so copying a ListInfo copies no entries.
    std::span<const std::string_view> entries;
    int size;
    int nonEmpty;
    // Length of the longest entry in stored bytes. The lists hold Windows-1250, one byte per
    // character, so "NEJNEOBHOSPODAŘOVÁVATELNĚJŠÍMI" counts as 30 although its UTF-8 form is
    // longer.
    size_t longest;
};

std::vector<ListInfo> allLists()
{
    // Words and cities share one table of 202 entries. The first 131 are WordList, and the rest
    // from offset 131 are CityList, 202 - 131 = 71 slots.
    const std::span<const std::string_view> table(WordAndCityList);
    return {
        {"WordList", table.first(words::WordListSize), 131, 131, 30},
        {"CityList", table.subspan(words::CityListOffset), 71, 66, 19},
        {"NameList", words::NameList, 131, 131, 12},
        {"ComputerList", words::ComputerList, 71, 71, 18},
        {"ProverbList", words::ProverbList, 39, 39, 36},
        {"NatureList", words::NatureList, 71, 71, 11},
    };
}

ListInfo list(const std::string& name)
{
    // The temporary vector lives until the loop ends, and the match is returned by value, so the
    // caller's copy stays valid afterwards.
    for (const ListInfo& l : allLists())
        if (name == l.name)
            return l;
    // ADD_FAILURE records the failure but does not leave the function. The empty ListInfo returned
    // next has no entries, so the bounds check in HoldsTheListedWord stops that test before it
    // indexes anything.
    ADD_FAILURE() << "no list " << name;
    return {};
}

TEST(BuiltinLists, HaveTheFixedSlotCountsAndNonEmptyEntries)
{
    EXPECT_EQ(WordAndCityList.size(), 202u);
    EXPECT_EQ(words::CityListOffset, 131);
    for (const ListInfo& l : allLists()) {
        // Adds the list's name to failures inside this pass, since the numbers alone would not
        // tell which list is wrong.
        SCOPED_TRACE(l.name);
        EXPECT_EQ(static_cast<int>(l.entries.size()), l.size);
        int nonEmpty = 0;
        size_t longest = 0;
        for (std::string_view e : l.entries) {
            // Adds 1 for a filled slot and 0 for an empty one, so empty slots still count towards
            // the size checked above.
            nonEmpty += !e.empty();
            longest = std::max(longest, e.size());
        }
        EXPECT_EQ(nonEmpty, l.nonEmpty);
        EXPECT_EQ(longest, l.longest);
    }
    EXPECT_EQ(words::WordListSize, 131);
    EXPECT_EQ(words::CityListSize, 71);
    EXPECT_EQ(words::NameListSize, 131);
    EXPECT_EQ(words::ComputerListSize, 71);
    EXPECT_EQ(words::ProverbListSize, 39);
    EXPECT_EQ(words::NatureListSize, 71);
}

TEST(BuiltinLists, CityListEndsWithFiveEmptySlotsAtTablePositions197To201)
{
    // Table position 196 is city index 196 - 131 = 65, the last filled city. Positions 197 to 201
    // are therefore city indices 66 to 70.
    EXPECT_EQ(words::fromCp1250(WordAndCityList[196]), "VÍDEŇ");
    for (int position = 197; position <= 201; ++position)
        EXPECT_EQ(WordAndCityList[static_cast<size_t>(position)], "") << position;
    // The other half of the rule: no gap may come earlier, so the empty slots are exactly the last
    // five of the table.
    for (int position = 0; position < 197; ++position)
        EXPECT_FALSE(WordAndCityList[static_cast<size_t>(position)].empty()) << position;
}

struct Sample {
    const char* list;
    // Index within the named list, not within the shared table: CityList 65 is table position 196.
    int index;
    const char* utf8;
};

// The ringed U is written in lower case here among capitals because the lists store it that way. A
// capital Ů in a row would make the comparison fail.
const Sample Samples[] = {
    {"WordList", 0, "SLOVO"},
    {"WordList", 10, "PÍSEŇ"},
    {"WordList", 21, "NEJNEOBHOSPODAŘOVÁVATELNĚJŠÍMI"},
    {"WordList", 22, "DůM"},
    {"WordList", 42, "MIMOZEMŠŤANÉ"},
    {"WordList", 58, "RůŽE"},
    {"WordList", 98, "MEDůZA"},
    {"WordList", 106, "KůLNA"},
    {"WordList", 116, "VÝTVARNÁ VÝCHOVA"},
    {"WordList", 123, "MEDVĚD"},
    {"WordList", 129, "HNůJ"},
    {"WordList", 130, "MÍSTNOST"},
    {"CityList", 0, "PRHA"},
    {"CityList", 10, "RYCHNOV NAD KNĚŽNOU"},
    {"CityList", 17, "ÚSTÍ NAD LABEM"},
    {"CityList", 39, "HAVLÍČKůV BROD"},
    {"CityList", 64, "BUDAPEŠŤ"},
    {"CityList", 65, "VÍDEŇ"},
    {"NameList", 0, "JANA"},
    {"NameList", 29, "MICHELANGELO"},
    {"NameList", 50, "MŇOUK"},
    {"NameList", 93, "LUĎEK"},
    {"NameList", 109, "RENÉ"},
    {"NameList", 130, "ADOLF"},
    {"ComputerList", 12, "OPERAČNÍ PAMĚŤ"},
    {"ComputerList", 27, "TABULKOVÝ PROCESOR"},
    {"ComputerList", 46, "QUITE"},
    {"ComputerList", 64, "KŘEMÍKOVÉ ÚDOLÍ"},
    {"ComputerList", 70, "NOTEBOOK"},
    {"ProverbList", 0, "KDO ŠETŘÍ, MÁ ZA TŘI"},
    {"ProverbList", 2, "KDO JINÉMU JÁMU KOPÁ, SÁM DO NÍ PADÁ"},
    {"ProverbList", 5, "CO MůŽEŠ UDĚLAT DNES, TO NEODKLÁDEJ"},
    {"ProverbList", 9, "HOST DO DOMU, BůH DO DOMU"},
    {"ProverbList", 17, "VESELÁ MYSL PůL ZDRAVÍ"},
    {"ProverbList", 29, "KDO ZAVÁHÁ - NEŽERE"},
    {"ProverbList", 38, "O KOM SE MLUVÍVÁ, NA BLÍZKU BÍVÁ"},
    {"NatureList", 1, "VůL"},
    {"NatureList", 2, "KůŇ"},
    {"NatureList", 18, "MEDVĚD"},
    {"NatureList", 29, "LÍSKOVÝ KEŘ"},
    {"NatureList", 31, "MRCHOŽROUT"},
    {"NatureList", 54, "BůVOL"},
    {"NatureList", 70, "MODŘÍN"},
};

// GoogleTest finds this function by its name and parameter type and uses it to show the row in its
// output, for example "CityList[65] VÍDEŇ".
void PrintTo(const Sample& s, std::ostream* os) { *os << s.list << '[' << s.index << "] " << s.utf8; }

class BuiltinEntry : public testing::TestWithParam<Sample> {};

TEST_P(BuiltinEntry, HoldsTheListedWord)
{
    const Sample& s = GetParam();
    const ListInfo l = list(s.list);
    // An ASSERT, not an EXPECT, because the next line indexes the list. The cast turns a negative
    // index into a huge number, so that is caught here as well.
    ASSERT_LT(static_cast<size_t>(s.index), l.entries.size());
    EXPECT_EQ(words::fromCp1250(l.entries[static_cast<size_t>(s.index)]), s.utf8);
}

INSTANTIATE_TEST_SUITE_P(Samples, BuiltinEntry, testing::ValuesIn(Samples),
                         [](const testing::TestParamInfo<Sample>& info) {
                             // Forms names such as WordList_21. GoogleTest needs each name to be
                             // unique, so two rows must not share both list and index.
                             return std::string(info.param.list) + "_" + std::to_string(info.param.index);
                         });

TEST(BuiltinLists, StoreTheRingedULowerCaseAsByte249)
{
    // Compares raw bytes, without fromCp1250, so a fault in the conversion cannot hide a wrong
    // byte. 0xF9 is 249, the lower-case ů; the capital would be 0xD9.
    EXPECT_EQ(WordAndCityList[22], "D\xF9M");
    EXPECT_EQ(WordAndCityList[words::CityListOffset + 39], "HAVL\xCD\xC8K\xF9V BROD");
    EXPECT_EQ(words::NatureList[54], "B\xF9VOL");
}

TEST(BuiltinLists, RepeatEntriesOnlyAtTheListedIndices)
{
    // Maps each repeated entry to its indices in rising order. Lists without repeats still need
    // their empty row, because at() below throws for a missing key.
    const std::map<std::string, std::map<std::string, std::vector<int>>> expected = {
        {"WordList", {{"PÍSEŇ", {10, 59}}, {"KALENDÁŘ", {13, 25}}}},
        {"CityList", {{"KARLOVY VARY", {12, 46}}, {"VÍDEŇ", {18, 65}}}},
        {"NameList", {{"BOŽENA", {24, 64}}, {"IGNÁC", {80, 89}}, {"JÁCHYM", {85, 117}}, {"MICHAL", {118, 123}}}},
        {"ComputerList", {}},
        {"ProverbList", {{"ČAS JSOU PENÍZE", {13, 21}}}},
        {"NatureList", {}},
    };
    for (const ListInfo& l : allLists()) {
        std::map<std::string, std::vector<int>> seen;
        // Empty slots are skipped, otherwise the five at the end of CityList would be reported as
        // one entry repeated at 66 to 70.
        for (size_t i = 0; i < l.entries.size(); ++i)
            if (!l.entries[i].empty())
                seen[words::fromCp1250(l.entries[i])].push_back(static_cast<int>(i));
        // Keeps only entries seen at least twice. Comparing the whole remainder then catches a new
        // repeat as well as one that has gone.
        std::erase_if(seen, [](const auto& item) { return item.second.size() < 2; });
        EXPECT_EQ(seen, expected.at(l.name)) << l.name;
    }
}

TEST(BuiltinLists, UseOnlyCapitalsTheRingedUAndSpaceWithPunctuationOnlyInProverbs)
{
    // The accented capitals that the lists may use. Capital Ů (0xD9) is left out, so an entry that
    // stores it fails the check below.
    const std::string accented = "\xC1\xC8\xCF\xC9\xCC\xCD\xD2\xD8\x8A\x8D\xDA\xDD\x8E"; // ÁČĎÉĚÍŇŘŠŤÚÝŽ
    std::set<unsigned char> used;
    std::set<std::string> withRingedU;
    for (const ListInfo& l : allLists()) {
        const bool proverbs = std::string(l.name) == "ProverbList";
        for (std::string_view e : l.entries) {
            for (char c : e) {
                // Where char is signed, 0xF9 is a negative value and would not equal the int 0xF9,
                // so the byte is compared as unsigned.
                const auto b = static_cast<unsigned char>(c);
                used.insert(b);
                const bool letter = (c >= 'A' && c <= 'Z') || accented.find(c) != std::string::npos || b == 0xF9;
                const bool punctuation = c == ',' || c == '-';
                EXPECT_TRUE(letter || c == ' ' || (proverbs && punctuation))
                    << l.name << ": byte " << int(b) << " in " << words::fromCp1250(e);
                if (b == 0xF9)
                    withRingedU.insert(words::fromCp1250(e));
                // QUITE is the one entry allowed to hold a Q, and so it alone satisfies Q in the
                // alphabet check below.
                if (c == 'Q') {
                    EXPECT_EQ(e, "QUITE");
                }
            }
        }
    }
    // The reverse check: each allowed letter must also occur somewhere, so the allowed set cannot
    // be wider than what the lists use.
    for (char c = 'A'; c <= 'Z'; ++c)
        EXPECT_TRUE(used.count(static_cast<unsigned char>(c))) << c;
    for (char c : accented)
        EXPECT_TRUE(used.count(static_cast<unsigned char>(c))) << int(static_cast<unsigned char>(c));
    EXPECT_TRUE(used.count(','));
    EXPECT_TRUE(used.count('-'));
    const std::set<std::string> ringed = {"DůM",
                                          "RůŽE",
                                          "MEDůZA",
                                          "KůLNA",
                                          "HNůJ",
                                          "HAVLÍČKůV BROD",
                                          "VůL",
                                          "KůŇ",
                                          "BůVOL",
                                          "CO MůŽEŠ UDĚLAT DNES, TO NEODKLÁDEJ",
                                          "HOST DO DOMU, BůH DO DOMU",
                                          "VESELÁ MYSL PůL ZDRAVÍ"};
    // Set equality works both ways: an entry that gains a ringed U fails, and so does a listed one
    // that loses it.
    EXPECT_EQ(withRingedU, ringed);
}

} // namespace
