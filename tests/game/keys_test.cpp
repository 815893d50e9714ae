#include <gtest/gtest.h>
#include <set>

#include "fake_host.h"
#include "game/keys.h"

using game::keyIndex;
using game::LetterKeys;
using testing_game::cp1250;

TEST(LetterKeys, AreInHandlerOrderWithTheirCaptions)
{
    const char* names[] = {"A", "B", "C", "CW", "D", "DW", "E", "F", "G", "H", "I",
                           "J", "K", "l", "M", "N", "NW", "O", "P", "Q", "R", "RW",
                           "S", "SW", "T", "TW", "U", "V", "W", "X", "Y", "Z", "ZW"};
    const char* captions[] = {"A", "B", "C", "Č", "D", "Ď", "E", "F", "G", "H", "I",
                              "J", "K", "L", "M", "N", "Ň", "O", "P", "Q", "R", "Ř",
                              "S", "Š", "T", "Ť", "U", "V", "W", "X", "Y", "Z", "Ž"};
    for (int i = 0; i < game::KeyCount; ++i) {
        EXPECT_EQ(LetterKeys[i].name, names[i]) << i;
        EXPECT_EQ(LetterKeys[i].caption, cp1250(captions[i])) << names[i];
        EXPECT_EQ(keyIndex(names[i]), i);
    }
    EXPECT_EQ(keyIndex("L"), -1); // the key for L is called "l"
    EXPECT_EQ(keyIndex(""), -1);
}

TEST(LetterKeys, KeysWithVariantsTestAndRevealExactlyTheirGroup)
{
    struct Case { const char* key; const char* missTest; const char* reveal; };
    const Case cases[] = {
        {"A", "AÁ ", "AÁ"},
        {"E", "EÉĚ", "EĚÉ"},
        {"I", "IÍ ", "IÍ"},
        {"O", "OÓ ", "OÓ"},
        {"U", "UÚů", "UÚů"},
        {"Y", "YÝ ", "YÝ"},
    };
    for (const Case& c : cases) {
        const auto& key = LetterKeys[keyIndex(c.key)];
        const std::string test(key.missTest.begin(), key.missTest.end());
        EXPECT_EQ(test, cp1250(c.missTest)) << c.key;
        EXPECT_EQ(key.reveal, cp1250(c.reveal)) << c.key;
    }
}

TEST(LetterKeys, EveryOtherKeyTestsAndRevealsItsCaptionAlone)
{
    const std::set<std::string> withVariants{"A", "E", "I", "O", "U", "Y"};
    std::set<char> revealed;
    for (const auto& key : LetterKeys) {
        for (char c : key.reveal)
            EXPECT_TRUE(revealed.insert(c).second) << "two keys reveal " << int(c);
        if (withVariants.count(std::string(key.name)))
            continue;
        EXPECT_EQ(key.missTest[0], key.caption.at(0)) << key.name;
        EXPECT_EQ(key.missTest[1], ' ') << key.name;
        EXPECT_EQ(key.missTest[2], ' ') << key.name;
        EXPECT_EQ(key.reveal, key.caption) << key.name;
    }
    EXPECT_EQ(revealed.count(' '), 0u);
    EXPECT_EQ(revealed.count('\xD9'), 0u); // upper-case Ů is revealed by no key
}
