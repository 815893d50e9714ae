// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/keys.h"
#include "tests/game/fake_host.h"
#include "tests/support/keyindex.h"
#include "tests/support/letterkeys.h"

using namespace game;
using namespace testing_game;
using testsupport::ExpectedKeys;

namespace {

// The table of keys holds every key of the oracle, in its order, with its caption and
// the letters it reveals; each is found by its button's name.
TEST(LetterKeys, AreTheKeysThePlayerKnowsFoundByTheirControlNames)
{
    ASSERT_EQ(std::size(ExpectedKeys), LetterKeys.size());
    for (int key = 0; key < KeyCount; ++key) {
        const testsupport::ExpectedKey& expected = ExpectedKeys[key];
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(LetterKeys[key].name, expected.name);
        EXPECT_EQ(LetterKeys[key].caption, cp1250(expected.caption));
        EXPECT_EQ(LetterKeys[key].reveal, cp1250(expected.letters));
        EXPECT_EQ(keyIndex(expected.name), key);
    }
    EXPECT_EQ(keyIndex("L"), -1); // the key for L is called "l"
    EXPECT_EQ(keyIndex(""), -1);
}

class LetterKeyGuesses : public GameFixture, public ::testing::Test {};

// A word of the key's own caption is won by that key alone; every other key misses it.
TEST_F(LetterKeyGuesses, EachKeyWinsTheWordOfItsCaptionAndNoOtherKeyFindsIt)
{
    host.sounds = false;
    host.spin = 100000; // no game end in between
    for (int key = 0; key < KeyCount; ++key) {
        const std::string caption = cp1250(ExpectedKeys[key].caption);
        SCOPED_TRACE(ExpectedKeys[key].name);
        startWith(caption);
        game.guess(key);
        ASSERT_EQ(host.messages().size(), 1u);
        EXPECT_EQ(host.messages()[0].kind, MessageKind::Warning);
        EXPECT_EQ(host.messages()[0].model.mask, caption);

        for (int other = 0; other < KeyCount; ++other) {
            if (other == key)
                continue;
            startWith(caption);
            game.guess(other);
            EXPECT_EQ(game.model().mask, "?") << ExpectedKeys[other].name;
            EXPECT_TRUE(game.model().parts[1]) << ExpectedKeys[other].name; // a miss
        }
    }
}

// Each key on a word that holds its letters reveals them all and nothing else.
TEST_F(LetterKeyGuesses, EachKeyRevealsItsOwnLettersInAWord)
{
    host.sounds = false;
    for (int key = 0; key < KeyCount; ++key) {
        SCOPED_TRACE(ExpectedKeys[key].name);
        startWith(cp1250(ExpectedKeys[key].word));
        game.guess(key);
        EXPECT_EQ(game.model().mask, cp1250(ExpectedKeys[key].mask));
        EXPECT_FALSE(game.model().parts[1]); // a hit
    }
}

} // namespace
