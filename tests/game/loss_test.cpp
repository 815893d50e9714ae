// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/game/fake_host.h"

using namespace game;
using namespace testing_game;

namespace {

// Drives puzzles to their loss and checks each step on the way: the figure, the marker's height,
// the misses left, the cues and the counters. A table gives the steps for every difficulty, and
// one parameterized test plays it with and without sounds. The losing guess also starts the next
// puzzle, so the finished figure is read from the model kept with the message, and game.model()
// afterwards shows the fresh state. Several tests make the last miss's cue throw, which leaves the
// figure complete with the loss still to come.
class Loss : public GameFixture, public ::testing::Test {};

// Only the sentence is converted; word must already be Windows-1250. The fake host joins the
// message and its word in the same way.
std::string lossText(const std::string& word) { return cp1250("Cha chá! Neuhád! Mělo to znít takhle: ") + word; }

// Keys in order; every one of them misses the word "Ä", which no key reveals.
const char* const MissKeys[] = {"A", "B", "C", "CW", "D", "DW", "E", "F", "G", "H", "I", "J", "K", "l", "M"};
// Written as its Windows-1250 byte, so it goes to startWith without conversion.
const char* const Unsolvable = "\xC4"; // Ä

// ---- misses: the figure of each difficulty ----------------------------------------------

struct Step {
    // In the wording of figure(). For the last step this is the figure while the loss message is
    // open.
    const char* shown;
    // Index into MarkerTops, not a pixel position. It can stay put for two misses: with fifteen,
    // part 8 first appears with its patch and then without it, both at marker 8.
    int marker;
    int missesLeft;        // as the screen reader tells it
    // In the order requested. The closing 4 of a last step belongs to the loss; the message and
    // the start are added by the test.
    std::vector<int> cues; // with "Zvuky" checked; the last step also loses
};

// One step for each miss allowed, so the number of steps equals missesAllowed() and the last one
// is the loss. MissKeys must be at least as long as the longest list, which has fifteen.
struct Progression {
    const char* name;
    Difficulty difficulty;
    std::vector<Step> steps;
};

void PrintTo(const Progression& p, std::ostream* os) { *os << p.name; }

// clang-format off
const Progression Progressions[] = {
    {"TwoMisses", Difficulty::TwoMisses, {
        {"1 2 3 4 5 guard", 5, 1, {5}},
        {"1 2 3 4 5 6 7 8 9 10 11 guard", 11, 0, {1, 4}},
    }},
    {"SevenMisses", Difficulty::SevenMisses, {
        {"1 2 3 4 5 guard", 5, 6, {5}},
        {"1 2 3 4 5 6 guard", 6, 5, {1}},
        {"1 2 3 4 5 6 7 guard", 7, 4, {1}},
        {"1 2 3 4 5 6 7 8 guard", 8, 3, {1}},
        {"1 2 3 4 5 6 7 8 9 guard", 9, 2, {1}},
        {"1 2 3 4 5 6 7 8 9 10 guard", 10, 1, {1}},
        {"1 2 3 4 5 6 7 8 9 10 11 guard", 11, 0, {1, 4}},
    }},
    {"ElevenMisses", Difficulty::ElevenMisses, {
        {"1 guard", 1, 10, {1}},
        {"1 2 guard", 2, 9, {1}},
        {"1 2 3 guard", 3, 8, {1}},
        {"1 2 3 4 guard", 4, 7, {1}},
        {"1 2 3 4 5 guard", 5, 6, {1}},
        {"1 2 3 4 5 6 guard", 6, 5, {1}},
        {"1 2 3 4 5 6 7 guard", 7, 4, {1}},
        {"1 2 3 4 5 6 7 8 guard", 8, 3, {1}},
        {"1 2 3 4 5 6 7 8 9 guard", 9, 2, {1}},
        {"1 2 3 4 5 6 7 8 9 10 guard", 10, 1, {1}},
        {"1 2 3 4 5 6 7 8 9 10 11 guard", 11, 0, {1, 4}},
    }},
    {"FifteenMisses", Difficulty::FifteenMisses, {
        {"1 guard", 1, 14, {1}},
        {"1 2 guard", 2, 13, {1}},
        {"1 2 3 guard", 3, 12, {1}},
        {"1 2 3 4 guard", 4, 11, {1}},
        {"1 2 3 4 5 guard", 5, 10, {1}},
        {"1 2 3 4 5 6 guard", 6, 9, {1}},
        {"1 2 3 4 5 6 7 guard", 7, 8, {1}},
        {"1 2 3 4 5 6 7 8 patch8 guard", 8, 7, {1}},
        {"1 2 3 4 5 6 7 8 guard", 8, 6, {1}},
        {"1 2 3 4 5 6 7 8 9 patch9 guard", 9, 5, {1}},
        {"1 2 3 4 5 6 7 8 9 guard", 9, 4, {1}},
        {"1 2 3 4 5 6 7 8 9 10 patch10 guard", 10, 3, {1}},
        {"1 2 3 4 5 6 7 8 9 10 guard", 10, 2, {1}},
        {"1 2 3 4 5 6 7 8 9 10 extra patchExtra guard", 11, 1, {1}},
        {"1 2 3 4 5 6 7 8 9 10 11", 11, 0, {1, 4}},
    }},
};
// clang-format on

class Misses : public GameFixture, public ::testing::TestWithParam<std::tuple<Progression, bool>> {};

TEST_P(Misses, AdvanceTheFigureStepByStepUntilTheLoss)
{
    const auto& [progression, sounds] = GetParam();
    host.choose(progression.difficulty);
    host.sounds = sounds;
    startWith(Unsolvable);
    // Set before the last miss, since the losing guess draws it at once.
    nextWord("KOLO");
    EXPECT_EQ(missesLeft(game.model(), progression.difficulty), missesAllowed(progression.difficulty));

    for (std::size_t i = 0; i < progression.steps.size(); ++i) {
        const Step& step = progression.steps[i];
        const bool last = i + 1 == progression.steps.size();
        SCOPED_TRACE("miss " + std::to_string(i + 1));
        // Cleared before each press, so that the trace holds the requests of this miss alone.
        host.log.clear();
        press(MissKeys[i]);

        // A last step with cues {1, 4} gives "cue1 cue4 msg:custom start" with sounds and
        // "msg:custom start" without.
        std::string expected;
        for (int cue : step.cues) {
            if (sounds)
                expected += (expected.empty() ? "" : " ") + ("cue" + std::to_string(cue));
        }
        if (last)
            expected += std::string(expected.empty() ? "" : " ") + "msg:custom start";
        EXPECT_EQ(host.trace(), expected);

        // Up to the loss the live model still shows this puzzle; at the last step it is already
        // the next one, and the message's copy is used.
        if (!last) {
            EXPECT_EQ(figure(game.model()), step.shown);
            EXPECT_EQ(game.model().sunTop, MarkerTops[step.marker]);
            EXPECT_EQ(missesLeft(game.model(), progression.difficulty), step.missesLeft);
            // The first miss locks the difficulty, and the next puzzle's start, checked at the
            // end, frees it again.
            EXPECT_TRUE(game.difficultyLocked());
            continue;
        }
        const auto messages = host.messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(figure(messages[0].model), step.shown);
        EXPECT_EQ(messages[0].model.sunTop, MarkerTops[step.marker]);
        EXPECT_EQ(missesLeft(messages[0].model, progression.difficulty), step.missesLeft);
        EXPECT_EQ(messages[0].text, lossText(Unsolvable));
    }
    // The next puzzle has started from the puzzle-start state.
    EXPECT_EQ(figure(game.model()), "guard");
    EXPECT_EQ(game.model().sunTop, 301);
    EXPECT_EQ(missesLeft(game.model(), progression.difficulty), missesAllowed(progression.difficulty));
    EXPECT_FALSE(game.difficultyLocked());
    EXPECT_EQ(game.currentWord(), "KOLO");
}

// Four progressions, each with sounds off and on, make eight tests.
INSTANTIATE_TEST_SUITE_P(Game, Misses, ::testing::Combine(::testing::ValuesIn(Progressions), ::testing::Bool()),
                         [](const auto& info) {
                             // Gives names such as "TwoMissesWithSounds" and "TwoMissesSilent".
                             return std::string(std::get<0>(info.param).name)
                                    + (std::get<1>(info.param) ? "WithSounds" : "Silent");
                         });

// ---- losing ----------------------------------------------------------------------------

TEST_F(Loss, ALossCountsAndCuesBeforeTheMessageAndRestoresAfterIt)
{
    host.choose(Difficulty::TwoMisses);
    startWith("KOLO");
    nextWord("JARO");
    press("B");
    host.log.clear();
    press("C");

    EXPECT_EQ(host.trace(), "cue1 cue4 msg:custom start");
    const auto messages = host.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, lossText("KOLO"));
    const Model& during = messages[0].model;
    EXPECT_TRUE(during.sunFace);
    EXPECT_EQ(during.lastPartWidth, 77);
    // Unlike a win, a loss is in the counters before its message opens.
    EXPECT_EQ(during.finished, 1);
    EXPECT_EQ(during.finishedGauge.progress(), 1);
    EXPECT_EQ(during.wonGauge.progress(), 0);

    const Model& after = game.model();
    EXPECT_FALSE(after.sunFace);
    // The face and the width of 77 last only as long as the message; the next start puts back 35.
    EXPECT_EQ(after.lastPartWidth, 35);
    EXPECT_EQ(after.finished, 1);
    EXPECT_EQ(after.finishedGauge.progress(), 1);
    EXPECT_EQ(after.wonGauge.progress(), 0);
    EXPECT_EQ(game.currentWord(), "JARO");
}

TEST_F(Loss, ALossWithAFullGaugeStillCountsInTheFinishedCount)
{
    // Keeps the game end away from the eleven puzzles played here.
    host.spin = 100;
    playPuzzles(0, 10);
    ASSERT_EQ(game.model().finishedGauge.progress(), 10); // full at its 10
    ASSERT_EQ(game.model().finished, 10);
    host.choose(Difficulty::TwoMisses);
    startWith("KOLO");
    press("B");
    press("C");
    // The gauge is held at its maximum of 10, while the plain count goes on to 11.
    EXPECT_EQ(game.model().finishedGauge.progress(), 10);
    EXPECT_EQ(game.model().finished, 11);
}

TEST_F(Loss, AGuessThatLosesRevealsNothingInTheNextWord)
{
    host.choose(Difficulty::TwoMisses);
    startWith("KOLO");
    press("B");
    // The next word contains the very letter that loses this one: A misses KOLO but would fit the
    // middle of BAB if the guess went on.
    nextWord("BAB");
    press("A");
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(game.currentWord(), "BAB");
    EXPECT_EQ(game.model().mask, "???");
    EXPECT_TRUE(game.model().keys[keyIndex("A")]);
    EXPECT_EQ(figure(game.model()), "guard");
}

TEST_F(Loss, AFailedCueStopsTheGuessAndTheLossFollowsAtTheNextOne)
{
    host.choose(Difficulty::TwoMisses);
    startWith("KOLO");
    press("B");
    host.failingCue = Cue::Miss;
    EXPECT_THROW(press("C"), std::runtime_error);
    // The part is shown before the cue is requested, so it stays although the cue threw.
    EXPECT_TRUE(game.model().parts[11]);
    EXPECT_TRUE(host.messages().empty());
    // The exception left the guess before the loss test, so nothing is counted yet.
    EXPECT_EQ(game.model().finished, 0);

    host.log.clear();
    // No part is left to add, but D still counts as a miss with its cue, and now the loss follows.
    press("D");
    EXPECT_EQ(host.trace(), "cue1 cue4 msg:custom start");
    EXPECT_EQ(game.model().finished, 1);
}

TEST_F(Loss, TheDifficultyIsReadAtEveryMiss)
{
    startWith(Unsolvable);
    // Chosen after the puzzle has started, yet the first miss already takes the big step to five
    // parts with cue5.
    host.choose(Difficulty::SevenMisses);
    press("A");
    EXPECT_EQ(figure(game.model()), "1 2 3 4 5 guard");
    EXPECT_EQ(host.trace(), "cue5");
    host.log.clear();
    host.choose(Difficulty::TwoMisses); // the window refuses this after the first miss; the rules follow what is chosen
    // Five parts are also where the first of two misses leads, so this second one completes the
    // figure and loses.
    press("B");
    EXPECT_EQ(host.trace(), "cue1 cue4 msg:custom start");
}

TEST_F(Loss, AHitWithTheFigureCompleteStillLoses)
{
    host.choose(Difficulty::TwoMisses);
    startWith("KOLO");
    press("B");
    host.failingCue = Cue::Miss;
    EXPECT_THROW(press("C"), std::runtime_error);
    host.log.clear();
    press("K"); // a hit: the loss test runs after every call
    EXPECT_EQ(host.trace(), "cue4 msg:custom start");
    // The slot was not changed, so the next puzzle is KOLO again, with its K hidden.
    EXPECT_EQ(game.model().mask, "????");
}

} // namespace
