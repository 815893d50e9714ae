#include <gtest/gtest.h>

#include "game/keys.h"
#include "tests/game/fake_host.h"

using namespace game;
using namespace testing_game;

namespace {

class LetterKeyGuesses : public GameFixture, public ::testing::Test {};

// A word of the key's own caption is won by that key alone; every other key misses it.
TEST_F(LetterKeyGuesses, EachKeyWinsTheWordOfItsCaptionAndNoOtherKeyFindsIt)
{
    host.sounds = false;
    host.spin = 100000; // no game end in between
    for (int key = 0; key < KeyCount; ++key) {
        const std::string caption(LetterKeys[key].caption);
        SCOPED_TRACE(std::string(LetterKeys[key].name));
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
            EXPECT_EQ(game.model().mask, "?") << LetterKeys[other].name;
            EXPECT_TRUE(game.model().parts[1]) << LetterKeys[other].name; // a miss
        }
    }
}

TEST(LetterKeys, AreFoundByTheirControlNames)
{
    EXPECT_EQ(LetterKeys[keyIndex("A")].caption, "A");
    EXPECT_EQ(LetterKeys[keyIndex("ZW")].caption, cp1250("Ž"));
    EXPECT_EQ(LetterKeys[keyIndex("l")].caption, "L"); // the key for L is called "l"
    EXPECT_EQ(keyIndex("L"), -1);
    EXPECT_EQ(keyIndex(""), -1);
}

} // namespace
