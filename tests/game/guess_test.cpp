// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/game/fake_host.h"
#include "words/builtin.h"

using namespace game;
using namespace testing_game;

namespace {

// Plays single guesses through the real rules over a fake host and checks what the player would
// see and hear. Each test puts a word in the custom slot, presses keys by their button names, then
// compares the mask, the figure and the host's request log. A guess that solves the word starts
// the next puzzle before it returns, so the winning state can only be read from the model copied
// while the message was open. The counters last across the puzzles of one test, which is why some
// loops compare with a value taken earlier.
class Guess : public GameFixture, public ::testing::Test {};

const std::string WinText = cp1250("Tentokrát se ti podařilo přežít, ale příště tě dostanu!");

// ---- hits and reveals ----------------------------------------------------------------

struct HitCase {
    // Becomes the end of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    const char* word; // UTF-8
    // The button's name, not the letter it stands for: "ZW" is the key that finds Ž.
    const char* key;
    const char* mask;  // UTF-8, after the click
    // One cue2 for each position revealed, so ANANAS with A gives three; a lone cue1 is a miss.
    const char* trace; // with "Zvuky" checked
};

// GoogleTest finds this by the argument's type and prints the case's name in place of its raw
// fields.
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

class Hits : public GameFixture, public ::testing::TestWithParam<HitCase> {};

TEST_P(Hits, RevealExactlyTheGroupsLettersAndCountOthersAsMisses)
{
    const HitCase& c = GetParam();
    startWith(cp1250(c.word));
    press(c.key);
    EXPECT_EQ(game.model().mask, cp1250(c.mask));
    EXPECT_EQ(host.trace(), c.trace);
    // The expected figure follows from the expected trace: at the fixture's default of eleven
    // misses, a first miss shows part 1.
    const bool miss = std::string(c.trace).find("cue1") != std::string::npos;
    EXPECT_EQ(figure(game.model()), miss ? "1 guard" : "guard");
    EXPECT_FALSE(game.model().keys[keyIndex(c.key)]);
}

// Every word here keeps at least one hidden letter after its key. A solved word would bring on the
// next puzzle, and the mask and keys read afterwards would belong to that one.
INSTANTIATE_TEST_SUITE_P(
    Game, Hits,
    ::testing::Values(HitCase{"AcuteAWithoutPlainA", "ÁK", "A", "Á?", "cue2"},
                      HitCase{"EFindsBothEAndEWithCaron", "DĚJEPIS", "E", "?Ě?E???", "cue2 cue2"},
                      HitCase{"EFindsEWithAcute", "ÉX", "E", "É?", "cue2"},
                      HitCase{"OFindsOWithAcute", "ÓZ", "O", "Ó?", "cue2"},
                      HitCase{"YFindsBoth", "XYÝ", "Y", "?YÝ", "cue2 cue2"},
                      HitCase{"IFindsIWithAcute", "KÍ", "I", "?Í", "cue2"},
                      HitCase{"UFindsLowerCaseURing", "DůM", "U", "?ů?", "cue2"},
                      HitCase{"UpperCaseURingIsNoHit", "DŮM", "U", "???", "cue1"},
                      HitCase{"LowerCaseLetterIsNoHit", "Ka", "A", "??", "cue1"},
                      HitCase{"BlankVariantDoesNotMatchASpace", "KO LO", "B", "?? ??", "cue1"},
                      HitCase{"BlankVariantOfAVowelDoesNotMatchASpace", "KO LO", "A", "?? ??", "cue1"},
                      HitCase{"EveryPositionRequestsItsCue", "ANANAS", "A", "A?A?A?", "cue2 cue2 cue2"},
                      HitCase{"TheLKeyIsCalledLowerCaseL", "KOLO", "l", "??L?", "cue2"},
                      HitCase{"CaronLetter", "ŽÁBA", "ZW", "Ž???", "cue2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Guess, WithoutSoundsNoCueIsRequestedOnHitsOrMisses)
{
    host.sounds = false;
    startWith(cp1250("DĚJEPIS"));
    press("E");
    press("B");
    EXPECT_EQ(game.model().mask, cp1250("?Ě?E???"));
    EXPECT_EQ(figure(game.model()), "1 guard");
    // Neither press ends the puzzle, so with the cues silent there is no message or start in the
    // log either.
    EXPECT_EQ(host.trace(), "");
}

// ---- winning ---------------------------------------------------------------------------

TEST_F(Guess, AWinShowsTheMessageThenCountsThenStartsTheNextPuzzle)
{
    startWith("AB");
    // Has to follow startWith, which writes the same slot; the running puzzle keeps "AB" and the
    // win draws "KOLO".
    nextWord("KOLO");
    press("A");
    EXPECT_EQ(host.trace(), "cue2");
    press("B");
    // The log was not cleared between the presses, so the first cue2 is still that of A.
    EXPECT_EQ(host.trace(), "cue2 cue2 cue3 msg:warning start");

    const auto messages = host.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, WinText);
    EXPECT_EQ(messages[0].word, "AB");
    EXPECT_EQ(messages[0].model.mask, "AB");
    // A win is counted only once its message is closed, so the counters still stand at zero here
    // and reach 1 below.
    EXPECT_EQ(messages[0].model.wonGauge.progress(), 0);
    EXPECT_EQ(messages[0].model.finishedGauge.progress(), 0);
    EXPECT_EQ(messages[0].model.finished, 0);

    const Model& m = game.model();
    EXPECT_EQ(m.wonGauge.progress(), 1);
    EXPECT_EQ(m.finishedGauge.progress(), 1);
    EXPECT_EQ(m.finished, 1);
    EXPECT_EQ(game.currentWord(), "KOLO");
    EXPECT_EQ(m.mask, "????");
    EXPECT_TRUE(m.keys[keyIndex("A")]);
    EXPECT_TRUE(m.keys[keyIndex("B")]);
}

TEST_F(Guess, AWinWithoutSoundsRequestsNoCue)
{
    host.sounds = false;
    startWith("A");
    press("A");
    EXPECT_EQ(host.trace(), "msg:warning start");
}

// Each key solves its word with one letter of its group, while the next word holds other letters
// of that group. Were the guess to carry on through the group after the win, pressing A on "A"
// would uncover the "Á" that follows.
TEST_F(Guess, LettersLeftInTheKeysGroupAreNotAppliedToTheNextWord)
{
    struct Case {
        const char* word;
        const char* key;
        const char* next;
        const char* nextMask;
    };
    const Case cases[] = {
        {"A", "A", "Á", "?"},
        {"E", "E", "ĚÉ", "??"},
        {"U", "U", "Úů", "??"},
        {"Ě", "E", "É", "?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        // The game lives through all the rows, so the count is compared with its value before the
        // row.
        const int finishedBefore = game.model().finished;
        startWith(cp1250(c.word));
        nextWord(cp1250(c.next));
        press(c.key);
        EXPECT_EQ(host.messages().size(), 1u);
        EXPECT_EQ(game.currentWord(), cp1250(c.next));
        EXPECT_EQ(game.model().mask, cp1250(c.nextMask));
        EXPECT_EQ(game.model().finished, finishedBefore + 1); // counted once
    }
}

TEST_F(Guess, AWordWithNothingHiddenIsAMissAndThenAWin)
{
    for (const char* word : {"", "2+2", "- ,"}) {
        SCOPED_TRACE(word);
        startWith(word);
        nextWord("KOLO");
        press("B");
        // B finds nothing and is a miss, yet no letter is hidden, so the same guess goes on to
        // win.
        EXPECT_EQ(host.trace(), "cue1 cue3 msg:warning start");
        const auto messages = host.messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].kind, MessageKind::Warning);
        EXPECT_EQ(figure(messages[0].model), "1 guard"); // the miss stays shown while the message is open
        EXPECT_EQ(figure(game.model()), "guard");
    }
    // One win for each of the three words, added up over the loop.
    EXPECT_EQ(game.model().wonGauge.progress(), 3);
}

TEST_F(Guess, ACharacterNoKeyRevealsCanNeverBeWon)
{
    for (const char* word : {"K!", "K?", "KŮ", "Kä", "K:"}) {
        SCOPED_TRACE(word);
        // The search below goes byte by byte. In Windows-1250 a letter is one byte, whereas the
        // two bytes of a UTF-8 letter could match separately.
        const std::string bytes = cp1250(word);
        startWith(bytes);
        // Every letter of the word's keys first, then misses until the puzzle ends.
        std::vector<int> order;
        for (int key = 0; key < KeyCount; ++key) {
            if (LetterKeys[key].reveal.find_first_of(bytes) != std::string_view::npos)
                order.push_back(key);
        }
        const std::size_t hits = order.size();
        for (int key = 0; key < KeyCount; ++key) {
            if (LetterKeys[key].reveal.find_first_of(bytes) == std::string_view::npos)
                order.push_back(key);
        }
        // Stops at the first message, because a further guess would already play the next puzzle.
        // With K as the one hit and eleven misses allowed, that is the twelfth guess.
        for (std::size_t i = 0; i < order.size() && host.messages().empty(); ++i) {
            game.guess(order[i]);
            if (i + 1 == hits) {
                EXPECT_EQ(game.model().mask, "K?");
            }
        }
        const auto messages = host.messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].kind, MessageKind::Custom);
        EXPECT_EQ(game.model().wonGauge.progress(), 0);
    }
}

TEST_F(Guess, EveryBuiltInEntryIsWonByItsOwnLettersWithoutAMiss)
{
    const std::vector<std::string_view> lists[] = {
        {words::WordAndCityList.begin(), words::WordAndCityList.end()},
        {words::NameList.begin(), words::NameList.end()},
        {words::ComputerList.begin(), words::ComputerList.end()},
        {words::ProverbList.begin(), words::ProverbList.end()},
        {words::NatureList.begin(), words::NatureList.end()},
    };
    host.sounds = false;
    // The wins pile up in one game, so the game end has to stay out of reach of the whole loop.
    host.spin = 100000; // no game end in between
    int entries = 0;
    for (const auto& list : lists) {
        for (std::string_view entry : list) {
            if (entry.empty())
                continue; // the empty city slots are won only after a miss
            ++entries;
            startWith(std::string(entry));
            for (int key = 0; key < KeyCount; ++key) {
                if (LetterKeys[key].reveal.find_first_of(entry) != std::string_view::npos)
                    game.guess(key);
            }
            const auto messages = host.messages();
            // Exactly one message means that the win fell on the last key needed; keys pressed
            // after an earlier win would play the same entry again.
            ASSERT_EQ(messages.size(), 1u) << entry;
            EXPECT_EQ(messages[0].kind, MessageKind::Warning) << entry;
            // A first miss would show part 1, so its absence proves that every key pressed was a
            // hit.
            EXPECT_FALSE(messages[0].model.parts[1]) << entry;
        }
    }
    // 509 entries in all. Without this total, lists that had lost entries or were empty would pass
    // unnoticed.
    EXPECT_EQ(entries, 131 + 66 + 131 + 71 + 39 + 71);
}

TEST_F(Guess, JoWinsOnlyWhileTheFigureIsIncomplete)
{
    host.choose(Difficulty::TwoMisses);
    startWith("KO");
    press("K");
    press("B");
    host.failingCue = Cue::Miss; // the last miss's cue fails: the figure stands complete, not yet lost
    EXPECT_THROW(press("C"), std::runtime_error);
    ASSERT_TRUE(game.model().isFigureComplete());
    host.log.clear();
    // Called directly and not through guess(), so that the loss test that goes with a guess does
    // not end the puzzle first. The word is complete, but cue3 and the win stay away.
    game.reveal('O');
    EXPECT_EQ(game.model().mask, "KO");
    EXPECT_EQ(host.trace(), "cue2");
    EXPECT_EQ(game.model().wonGauge.progress(), 0);
}

} // namespace
