// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/game/fake_host.h"
#include "words/builtin.h"

using namespace game;
using namespace testing_game;

namespace {

class PuzzleStart : public GameFixture, public ::testing::Test {
protected:
    // Makes the next puzzle start's first draw below n give index.
    void firstDrawGives(std::uint32_t index, std::uint32_t n) { clockValue = clockForFirstDraw(index, n); }
};

struct CategoryList {
    Category category;
    const char* name;
    std::vector<std::string_view> entries;
};

std::vector<std::string_view> slots(const std::string_view* first, int count) { return {first, first + count}; }

std::vector<CategoryList> builtInLists()
{
    return {
        {Category::Words, "Slova", slots(words::WordAndCityList.data(), words::WordListSize)},
        {Category::Cities, "Mesta", slots(words::WordAndCityList.data() + words::CityListOffset, words::CityListSize)},
        {Category::Names, "Jmena", slots(words::NameList.data(), words::NameListSize)},
        {Category::Computers, "Pocitac", slots(words::ComputerList.data(), words::ComputerListSize)},
        {Category::Nature, "Fauna", slots(words::NatureList.data(), words::NatureListSize)},
        {Category::Proverbs, "Proverbs", slots(words::ProverbList.data(), words::ProverbListSize)},
    };
}

TEST_F(PuzzleStart, DrawsFromTheCheckedCategoryAtTheDrawnIndex)
{
    struct Case {
        Category category;
        std::uint32_t n;
        std::uint32_t index;
        const char* word;
    };
    const Case cases[] = {
        {Category::Words, 131, 0, "SLOVO"},
        {Category::Words, 131, 130, "MÍSTNOST"},
        {Category::Cities, 71, 0, "PRHA"}, // CityList starts at table position 131
        {Category::Cities, 71, 65, "VÍDEŇ"},
        {Category::Names, 131, 0, "JANA"},
        {Category::Computers, 71, 0, "TISKÁRNA"},
        {Category::Nature, 71, 1, "VůL"},
        {Category::Proverbs, 39, 0, "KDO ŠETŘÍ, MÁ ZA TŘI"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        host.choose(c.category);
        firstDrawGives(c.index, c.n);
        game.startPuzzle();
        EXPECT_EQ(game.currentWord(), cp1250(c.word));
    }
}

TEST_F(PuzzleStart, EveryIndexOfEveryBuiltInListCanBeDrawn)
{
    for (const CategoryList& list : builtInLists()) {
        host.choose(list.category);
        const auto n = static_cast<std::uint32_t>(list.entries.size());
        for (std::uint32_t index = 0; index < n; ++index) {
            firstDrawGives(index, n);
            game.startPuzzle();
            ASSERT_EQ(game.currentWord(), list.entries[index]) << list.name << " index " << index;
        }
    }
}

TEST_F(PuzzleStart, TheLastFiveCitySlotsGiveTheEmptyWord)
{
    for (std::uint32_t index = 66; index <= 70; ++index) {
        startWith("KOLO"); // a word before, so that the empty one is seen to replace it
        ASSERT_EQ(game.currentWord(), "KOLO");
        host.choose(Category::Cities);
        firstDrawGives(index, 71);
        game.startPuzzle();
        EXPECT_EQ(game.currentWord(), "") << index;
        EXPECT_EQ(game.model().mask, "") << index;
        EXPECT_EQ(words::WordAndCityList[131 + index], "");
    }
}

TEST_F(PuzzleStart, CustomWordsAreDrawnBelowTheirCountAndSlotZeroWhenNoneAreLoaded)
{
    host.choose(Category::Custom);
    custom.words[0] = "PRVNI";
    custom.words[1] = "DRUHE";
    custom.words[2] = "TRETI";
    custom.count = 3;
    firstDrawGives(2, 3);
    game.startPuzzle();
    EXPECT_EQ(game.currentWord(), "TRETI");

    custom.count = 0; // a slot left by an earlier load is still drawn
    game.startPuzzle();
    EXPECT_EQ(game.currentWord(), "PRVNI");
}

// A word of a gigabyte must not be held twice: the puzzle shares the slot's text, and a
// load that replaces the slot afterwards leaves the running puzzle's word as it was.
TEST_F(PuzzleStart, ACustomWordIsSharedWithItsSlotAndOutlivesItsReplacement)
{
    host.choose(Category::Custom);
    custom.words[0] = std::string(100000, 'K');
    custom.count = 1;
    game.startPuzzle();
    EXPECT_EQ(game.currentWord().data(), custom.words[0].text().data());

    custom.words[0] = "JINE";
    EXPECT_EQ(game.currentWord(), std::string(100000, 'K'));
    EXPECT_EQ(game.model().mask, std::string(100000, '?'));
}

TEST_F(PuzzleStart, EachCheckedCategoryDrawsInTurnAndNoneKeepsTheWord)
{
    host.categories = {Category::Words, Category::Proverbs};
    clockValue = 4242;
    game.startPuzzle();
    const std::uint32_t afterWord = nextSeed(nextSeed(4242)); // the proverb draws second
    EXPECT_EQ(game.currentWord(), words::ProverbList[scaled(afterWord, 39)]);
    EXPECT_EQ(nextDraws(random), drawsAfterSeed(afterWord));

    startWith("NECHANE");
    host.categories = {};
    game.startPuzzle();
    EXPECT_EQ(game.currentWord(), "NECHANE");
    EXPECT_EQ(game.model().mask, "???????");
    EXPECT_EQ(nextDraws(random), drawsAfterSeed(4242u)); // re-seeded, nothing drawn
}

TEST_F(PuzzleStart, TheMaskShowsSpacesDigitsAndSignsAndHidesEverythingElse)
{
    struct Case {
        const char* word;
        const char* mask;
    };
    const Case cases[] = {
        {"", ""},
        {"NEW YORK", "??? ????"},
        {"KDO ŠETŘÍ, MÁ ZA TŘI", "??? ?????, ?? ?? ???"},
        {"A*B+C,D-E.F/G", "?*?+?,?-?.?/?"},
        {"0123456789", "0123456789"},
        {")*9:", "?*9?"}, // 41 and 58 lie just outside 42..57
        {"?", "?"},
        {"DůM", "???"},
        {"kolo", "????"},
        {"ÄÖ!", "???"},
    };
    host.choose(Category::Custom);
    custom.count = 1;
    for (const Case& c : cases) {
        custom.words[0] = cp1250(c.word);
        game.startPuzzle();
        EXPECT_EQ(game.model().mask, cp1250(c.mask)) << c.word;
    }

    // A long word is masked many characters a step and in blocks: the same cases, strung
    // together at every offset and across the seams, mask the same; and a shorter word
    // after it leaves nothing of it behind.
    std::string word;
    std::string mask;
    for (int i = 0; word.size() < 200003; ++i) {
        const Case& c = cases[i % std::size(cases)];
        word += cp1250(c.word);
        mask += cp1250(c.mask);
    }
    custom.words[0] = word;
    game.startPuzzle();
    EXPECT_TRUE(game.model().mask == mask);
    custom.words[0] = "AB";
    game.startPuzzle();
    EXPECT_EQ(game.model().mask, "??");
}

// Every byte value at every place of a step of sixteen and in the characters after the
// last whole step: shown as itself when it is one of Shown, else as "?".
TEST_F(PuzzleStart, EveryByteValueIsMaskedByTheSameRuleWhereverItStands)
{
    const std::string_view Shown = " *+,-./0123456789";
    host.choose(Category::Custom);
    custom.count = 1;
    for (int value = 0; value < 256; ++value) {
        const char c = static_cast<char>(value);
        const std::size_t length = 2 * 16 + 5;
        custom.words[0] = std::string(length, c);
        game.startPuzzle();
        const char expected = Shown.find(c) != std::string_view::npos ? c : '?';
        EXPECT_EQ(game.model().mask, std::string(length, expected)) << "byte " << value;
    }
}

TEST_F(PuzzleStart, ProverbsAreLeftAlignedLowerAndOtherWordsCentred)
{
    host.choose(Category::Proverbs);
    game.startPuzzle();
    EXPECT_EQ(game.model().maskTop, 72);
    EXPECT_EQ(game.model().maskAlignment, Alignment::Left);

    host.choose(Category::Cities);
    game.startPuzzle();
    EXPECT_EQ(game.model().maskTop, 24);
    EXPECT_EQ(game.model().maskAlignment, Alignment::Center);
}

TEST_F(PuzzleStart, ResetsTheFigureAndKeysButLeavesTheLossPropertiesAndGauges)
{
    // Gauges of 20 and 30 words, with 4 puzzles won and 1 lost.
    host.spin = 20;
    game.applyWordCount();
    host.spin = 30;
    game.restart();
    playPuzzles(4, 1);
    // A puzzle of the 15-miss game lost with its loss cue failing: the complete figure, the
    // sun's face and the hanged man's whole picture stay shown, and the loss is counted.
    host.choose(Difficulty::FifteenMisses);
    startWith("A");
    host.failingCue = Cue::Lost;
    for (int key = 1; key < 15; ++key)
        game.guess(key); // B, C, Č, ... all miss
    EXPECT_THROW(game.guess(15), std::runtime_error);
    const Model& m = game.model();
    ASSERT_EQ(figure(m), "1 2 3 4 5 6 7 8 9 10 11");
    ASSERT_EQ(m.sunTop, 3);
    ASSERT_FALSE(m.keys[15]);
    ASSERT_TRUE(m.sunFace);
    host.log.clear();

    game.startPuzzle();

    EXPECT_EQ(figure(m), "guard");
    EXPECT_TRUE(m.parts[0]);
    EXPECT_EQ(m.sunTop, 301);
    for (int k = 0; k < KeyCount; ++k)
        EXPECT_TRUE(m.keys[k]) << k;
    EXPECT_TRUE(m.sunFace);
    EXPECT_EQ(m.lastPartWidth, 77);
    EXPECT_EQ(m.wonGauge.maxValue(), 20);
    EXPECT_EQ(m.wonGauge.progress(), 4);
    EXPECT_EQ(m.finishedGauge.maxValue(), 30);
    EXPECT_EQ(m.finishedGauge.progress(), 6);
    EXPECT_EQ(m.finished, 6);
    EXPECT_TRUE(host.messages().empty());
}

// The patches and the extra part that the 15-miss game shows on its way go as well.
TEST_F(PuzzleStart, ResetsThePatchesAndTheExtraPartOfTheFifteenMissGame)
{
    struct Case {
        int misses;
        const char* shown;
    };
    const Case cases[] = {
        {8, "1 2 3 4 5 6 7 8 patch8 guard"},
        {10, "1 2 3 4 5 6 7 8 9 patch9 guard"},
        {12, "1 2 3 4 5 6 7 8 9 10 patch10 guard"},
        {14, "1 2 3 4 5 6 7 8 9 10 extra patchExtra guard"},
    };
    host.choose(Difficulty::FifteenMisses);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.misses);
        startWith("A");
        for (int key = 1; key <= c.misses; ++key)
            game.guess(key); // B, C, Č, ... all miss
        ASSERT_EQ(figure(game.model()), c.shown);

        game.startPuzzle();

        EXPECT_EQ(figure(game.model()), "guard");
        EXPECT_EQ(game.model().sunTop, 301);
        for (int k = 0; k < KeyCount; ++k)
            EXPECT_TRUE(game.model().keys[k]) << k;
    }
}

TEST_F(PuzzleStart, SoundIsSetUpOnceAndAgainAfterTheMarkerIsCleared)
{
    game.startPuzzle();
    EXPECT_EQ(game.isSoundSetUp(), true);
    game.startPuzzle();
    game.forgetSoundSetUp();
    game.startPuzzle();
    EXPECT_EQ(host.trace(), "start init start start init");
}

TEST_F(PuzzleStart, AFailedSoundSetUpStopsTheStartAndIsRetriedNextTime)
{
    startWith("KOLO");
    press("K");
    game.forgetSoundSetUp();
    nextWord("JARO");
    host.setUpSoundFails = true;
    host.log.clear();

    EXPECT_THROW(game.startPuzzle(), std::runtime_error);
    EXPECT_EQ(host.trace(), "start init");
    EXPECT_EQ(game.isSoundSetUp(), false);
    EXPECT_EQ(game.currentWord(), "KOLO"); // no word drawn
    EXPECT_EQ(game.model().mask, "K???");  // no mask rebuilt
    EXPECT_FALSE(game.model().keys[keyIndex("K")]);

    host.setUpSoundFails = false;
    host.log.clear();
    game.startPuzzle();
    EXPECT_EQ(host.trace(), "start init");
    EXPECT_EQ(game.isSoundSetUp(), true);
    EXPECT_EQ(game.currentWord(), "JARO");
    EXPECT_EQ(game.model().mask, "????");
}

struct EndCase {
    int won;
    int maxValue;
    const char* score;
};

const EndCase EndCases[] = {
    {7, 10, "70"}, {2, 3, "66"}, {1, 20, "5"},  {0, 10, "0"}, {10, 10, "100"},
    {9, 10, "90"}, {1, 3, "33"}, {0, 0, "100"}, // MaxValue 0 holds Progress 0, so no division takes place
};

TEST_F(PuzzleStart, GameEndReportsTheScoreThenResetsTheCounters)
{
    for (const EndCase& c : EndCases) {
        SCOPED_TRACE(std::to_string(c.won) + " of " + std::to_string(c.maxValue));
        // A won gauge of c.maxValue words and a finished gauge of 10; ten puzzles played, of
        // them c.won won. The game before has ended, so the counters start from 0.
        host.spin = c.maxValue;
        game.applyWordCount();
        host.spin = 10;
        game.restart();
        host.spin = 100; // no game end while they are played
        playPuzzles(c.won, 10 - c.won);
        const Model& m = game.model();
        ASSERT_EQ(m.finished, 10);
        ASSERT_EQ(m.finishedGauge.progress(), 10);
        host.spin = 10;

        game.startPuzzle();

        const auto messages = host.messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].kind, MessageKind::Custom);
        EXPECT_EQ(messages[0].text, cp1250(std::string("Vyhráls na ") + c.score + "%. A jedeme znovu."));
        // Counters are reset only once the message has been closed.
        EXPECT_EQ(messages[0].model.finished, 10);
        EXPECT_EQ(messages[0].model.wonGauge.progress(), c.won);
        EXPECT_EQ(m.finished, 0);
        EXPECT_EQ(m.wonGauge.progress(), 0);
        EXPECT_EQ(m.finishedGauge.progress(), 0);
        EXPECT_EQ(m.wonGauge.maxValue(), c.maxValue);
        EXPECT_EQ(m.finishedGauge.maxValue(), 10);
    }
}

struct SpinCase {
    int finished;
    int spin;
    int gaugeMax;
    int won;
    const char* score;
};

void PrintTo(const SpinCase& c, std::ostream* os)
{
    *os << c.won << " won of " << c.finished << " finished, spin edit " << c.spin << ", gauge " << c.gaugeMax;
}

class GameEnd : public GameFixture, public ::testing::TestWithParam<SpinCase> {};

TEST_P(GameEnd, IsDecidedByTheSpinEditAndScoredByTheGauge)
{
    const SpinCase& c = GetParam();
    // A won gauge of c.gaugeMax words; c.finished puzzles played, of them c.won won.
    host.spin = c.gaugeMax;
    game.applyWordCount();
    host.spin = 100; // no game end while they are played
    playPuzzles(c.won, c.finished - c.won);
    host.spin = c.spin;
    game.startPuzzle();
    const auto messages = host.messages();
    if (!c.score) {
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(game.model().finished, c.finished);
        return;
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, cp1250(std::string("Vyhráls na ") + c.score + "%. A jedeme znovu."));
}

const SpinCase SpinCases[] = {
    {9, 10, 10, 9, nullptr}, {10, 10, 10, 9, "90"}, {12, 10, 10, 9, "90"},
    {2, 3, 10, 2, nullptr},  {3, 3, 10, 3, "30"}, // ends at the spin edit's 3, scored out of 10
    {5, 5, 3, 5, "100"},                          // 5 won are clamped to the gauge's 3
    {1, 1, 1, 0, "0"},       {1, 1, 1, 1, "100"},
};

INSTANTIATE_TEST_SUITE_P(Game, GameEnd, ::testing::ValuesIn(SpinCases));

TEST_F(PuzzleStart, TheWordDrawnBeforeTheGameEndMessageStays)
{
    host.spin = 100; // no game end while they are played
    playPuzzles(10, 0);
    host.spin = 10;
    host.choose(Category::Words);
    firstDrawGives(0, 131);
    game.startPuzzle();

    const auto messages = host.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].word, "SLOVO");
    EXPECT_EQ(messages[0].model.mask, "?????");
    EXPECT_EQ(host.trace(), "start msg:custom"); // one start, one draw (the sound set up before)
    EXPECT_EQ(game.currentWord(), "SLOVO");
    EXPECT_EQ(game.model().mask, "?????");
}

TEST_F(PuzzleStart, WordCountOkSetsBothGaugesAndStartsNothing)
{
    host.spin = 100; // no game end while they are played
    playPuzzles(5, 2);
    const Model& m = game.model();
    ASSERT_EQ(m.finishedGauge.progress(), 7);
    host.spin = 6;
    game.applyWordCount();
    EXPECT_EQ(m.wonGauge.maxValue(), 6);
    EXPECT_EQ(m.finishedGauge.maxValue(), 6);
    EXPECT_EQ(m.wonGauge.progress(), 5);
    EXPECT_EQ(m.finishedGauge.progress(), 6); // lowered with its MaxValue
    EXPECT_EQ(m.finished, 7);
    EXPECT_EQ(host.trace(), "");
}

TEST_F(PuzzleStart, ZnovuResetsTheGaugesButNotTheFinishedCountAndStartsAPuzzle)
{
    playPuzzles(2, 0);
    startWith("KOLO");
    press("B");
    const Model& m = game.model();
    ASSERT_EQ(m.wonGauge.progress(), 2);
    ASSERT_EQ(m.finishedGauge.progress(), 2);
    host.spin = 20;
    host.log.clear();

    game.restart();

    EXPECT_EQ(host.trace(), "start");
    EXPECT_EQ(m.finishedGauge.maxValue(), 20);
    EXPECT_EQ(m.wonGauge.maxValue(), 10); // only the word-count OK sets it
    EXPECT_EQ(m.wonGauge.progress(), 0);
    EXPECT_EQ(m.finishedGauge.progress(), 0);
    EXPECT_EQ(m.finished, 2);
    EXPECT_EQ(figure(m), "guard");
    EXPECT_EQ(m.mask, "????");

    // The finished puzzles still count: with the finished count at the spin edit's value "Znovu" ends the game.
    host.spin = 100; // no game end while they are played
    playPuzzles(18, 0);
    ASSERT_EQ(m.finished, 20);
    host.spin = 20;
    game.restart();
    EXPECT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(m.finished, 0);
}

TEST(BuiltInWords, EveryEntryIsMaskedToItsLengthAndEveryHiddenCharacterHasAKey)
{
    std::set<char> revealable;
    for (const auto& key : LetterKeys)
        revealable.insert(key.reveal.begin(), key.reveal.end());

    FakeHost host;
    host.choose(Category::Custom);
    words::CustomWords custom;
    custom.count = 1;
    Random random;
    Game game(host, random, custom);
    for (const CategoryList& list : builtInLists()) {
        for (std::size_t i = 0; i < list.entries.size(); ++i) {
            const std::string entry(list.entries[i]);
            custom.words[0] = entry;
            game.startPuzzle();
            const std::string& mask = game.model().mask;
            ASSERT_EQ(mask.size(), entry.size()) << list.name << " " << i;
            for (std::size_t p = 0; p < entry.size(); ++p) {
                EXPECT_TRUE(mask[p] == entry[p] || (mask[p] == '?' && revealable.count(entry[p])))
                    << list.name << " " << i << " position " << p;
            }
        }
    }
}

} // namespace
