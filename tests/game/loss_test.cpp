#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "fake_host.h"

using namespace game;
using namespace testing_game;

namespace {

class Loss : public GameFixture, public ::testing::Test {};

std::string lossText(const std::string& word)
{
    return cp1250("Cha chá! Neuhád! Mělo to znít takhle: ") + word;
}

// Keys in order; every one of them misses the word "Ä", which no key reveals.
const char* const MissKeys[] = {"A", "B", "C", "CW", "D", "DW", "E", "F", "G", "H", "I", "J", "K", "l", "M"};
const char* const Unsolvable = "\xC4"; // Ä

} // namespace

// ---- misses: the figure of each difficulty ----------------------------------------------

struct Step {
    const char* shown;
    int marker;
    std::vector<int> cues; // with "Zvuky" checked; the last step also loses
};

struct Progression {
    const char* name;
    Item difficulty;
    std::vector<Step> steps;
};

void PrintTo(const Progression& p, std::ostream* os) { *os << p.name; }

const Progression Progressions[] = {
    {"TwoMisses", Item::Prolidskslovnk1, {
        {"I1 I2 I3 I4 I5 L8", 5, {5}},
        {"I1 I2 I3 I4 I5 I6 I7 I8 I9 I10 I11 L8", 11, {1, 4}},
    }},
    {"SevenMisses", Item::Prognie1, {
        {"I1 I2 I3 I4 I5 L8", 5, {5}},
        {"I1 I2 I3 I4 I5 I6 L8", 6, {1}},
        {"I1 I2 I3 I4 I5 I6 I7 L8", 7, {1}},
        {"I1 I2 I3 I4 I5 I6 I7 I8 L8", 8, {1}},
        {"I1 I2 I3 I4 I5 I6 I7 I8 I9 L8", 9, {1}},
        {"I1 I2 I3 I4 I5 I6 I7 I8 I9 I10 L8", 10, {1}},
        {"I1 I2 I3 I4 I5 I6 I7 I8 I9 I10 I11 L8", 11, {1, 4}},
    }},
    {"ElevenMisses", Item::Prodti1, {
        {"I1 L8", 1, {1}},
        {"I1 I2 L8", 2, {1}},
        {"I1 I2 I3 L8", 3, {1}},
        {"I1 I2 I3 I4 L8", 4, {1}},
        {"I1 I2 I3 I4 I5 L8", 5, {1}},
        {"I1 I2 I3 I4 I5 I6 L8", 6, {1}},
        {"I1 I2 I3 I4 I5 I6 I7 L8", 7, {1}},
        {"I1 I2 I3 I4 I5 I6 I7 I8 L8", 8, {1}},
        {"I1 I2 I3 I4 I5 I6 I7 I8 I9 L8", 9, {1}},
        {"I1 I2 I3 I4 I5 I6 I7 I8 I9 I10 L8", 10, {1}},
        {"I1 I2 I3 I4 I5 I6 I7 I8 I9 I10 I11 L8", 11, {1, 4}},
    }},
    {"FifteenMisses", Item::Obtnost1, {
        {"I1 L8", 1, {1}},
        {"I1 I2 L8", 2, {1}},
        {"I1 I2 I3 L8", 3, {1}},
        {"I1 I2 I3 I4 L8", 4, {1}},
        {"I1 I2 I3 I4 I5 L8", 5, {1}},
        {"I1 I2 I3 I4 I5 I6 L8", 6, {1}},
        {"I1 I2 I3 I4 I5 I6 I7 L8", 7, {1}},
        {"I1 I2 I3 I4 I5 I6 I7 I8 L4 L8", 8, {1}},
        {"I1 I2 I3 I4 I5 I6 I7 I8 L8", 8, {1}},
        {"I1 I2 I3 I4 I5 I6 I7 I8 I9 L5 L8", 9, {1}},
        {"I1 I2 I3 I4 I5 I6 I7 I8 I9 L8", 9, {1}},
        {"I1 I2 I3 I4 I5 I6 I7 I8 I9 I10 L6 L8", 10, {1}},
        {"I1 I2 I3 I4 I5 I6 I7 I8 I9 I10 L8", 10, {1}},
        {"I1 I2 I3 I4 I5 I6 I7 I8 I9 I10 I15 L7 L8", 11, {1}},
        {"I1 I2 I3 I4 I5 I6 I7 I8 I9 I10 I11", 11, {1, 4}},
    }},
};

class Misses : public GameFixture, public ::testing::TestWithParam<std::tuple<Progression, bool>> {};

TEST_P(Misses, AdvanceTheFigureStepByStepUntilTheLoss)
{
    const auto& [progression, sounds] = GetParam();
    host.choose(progression.difficulty);
    host.setChecked(Item::Zvuky1, sounds);
    startWith(Unsolvable);
    nextWord("KOLO");

    for (std::size_t i = 0; i < progression.steps.size(); ++i) {
        const Step& step = progression.steps[i];
        const bool last = i + 1 == progression.steps.size();
        SCOPED_TRACE("miss " + std::to_string(i + 1));
        host.log.clear();
        press(MissKeys[i]);

        std::string expected;
        for (int cue : step.cues) {
            if (sounds)
                expected += (expected.empty() ? "" : " ") + ("cue" + std::to_string(cue));
        }
        if (last)
            expected += std::string(expected.empty() ? "" : " ") + "msg:custom start";
        EXPECT_EQ(host.trace(), expected);

        if (!last) {
            EXPECT_EQ(figure(game.model()), step.shown);
            EXPECT_EQ(game.model().image12Top, MarkerTops[step.marker]);
            EXPECT_TRUE(game.difficultyLocked());
            continue;
        }
        const auto messages = host.messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(figure(messages[0].model), step.shown);
        EXPECT_EQ(messages[0].model.image12Top, MarkerTops[step.marker]);
        EXPECT_EQ(messages[0].text, lossText(Unsolvable));
    }
    // The next puzzle has started from the puzzle-start state.
    EXPECT_EQ(figure(game.model()), "L8");
    EXPECT_EQ(game.model().image12Top, 301);
    EXPECT_FALSE(game.difficultyLocked());
    EXPECT_EQ(game.currentWord(), "KOLO");
}

INSTANTIATE_TEST_SUITE_P(Game, Misses,
    ::testing::Combine(::testing::ValuesIn(Progressions), ::testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "WithSounds" : "Silent");
    });

// ---- losing ----------------------------------------------------------------------------

TEST_F(Loss, ALossCountsAndCuesBeforeTheMessageAndRestoresAfterIt)
{
    host.choose(Item::Prolidskslovnk1);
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
    EXPECT_TRUE(during.image14);
    EXPECT_EQ(during.image11Width, 77);
    EXPECT_EQ(during.label3, "1");
    EXPECT_EQ(during.gauge2.progress(), 1);
    EXPECT_EQ(during.gauge1.progress(), 0);

    const Model& after = game.model();
    EXPECT_FALSE(after.image14);
    EXPECT_EQ(after.image11Width, 35);
    EXPECT_EQ(after.label3, "1");
    EXPECT_EQ(after.gauge2.progress(), 1);
    EXPECT_EQ(after.gauge1.progress(), 0);
    EXPECT_EQ(game.currentWord(), "JARO");
}

TEST_F(Loss, ALossWithAFullGaugeStillCountsInLabel3)
{
    host.choose(Item::Prolidskslovnk1);
    host.spin = 100;
    game.model().gauge2.setProgress(10);
    game.model().label3 = "10";
    startWith("KOLO");
    press("B");
    press("C");
    EXPECT_EQ(game.model().gauge2.progress(), 10);
    EXPECT_EQ(game.model().label3, "11");
}

TEST_F(Loss, AGuessThatLosesRevealsNothingInTheNextWord)
{
    host.choose(Item::Prolidskslovnk1);
    startWith("KOLO");
    press("B");
    nextWord("BAB");
    press("A");
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(game.currentWord(), "BAB");
    EXPECT_EQ(game.model().label2, "???");
    EXPECT_TRUE(game.model().keys[keyIndex("A")]);
    EXPECT_EQ(figure(game.model()), "L8");
}

TEST_F(Loss, AFailedCueStopsTheGuessAndTheLossFollowsAtTheNextOne)
{
    host.choose(Item::Prolidskslovnk1);
    startWith("KOLO");
    press("B");
    host.failingCue = 1;
    EXPECT_THROW(press("C"), std::runtime_error);
    EXPECT_TRUE(game.model().image[11]);
    EXPECT_TRUE(host.messages().empty());
    EXPECT_EQ(game.model().label3, "0");

    host.log.clear();
    press("D");
    EXPECT_EQ(host.trace(), "cue1 cue4 msg:custom start");
    EXPECT_EQ(game.model().label3, "1");
}

TEST_F(Loss, TheDifficultyIsReadAtEveryMiss)
{
    startWith(Unsolvable);
    host.choose(Item::Prognie1);
    press("A");
    EXPECT_EQ(figure(game.model()), "I1 I2 I3 I4 I5 L8");
    EXPECT_EQ(host.trace(), "cue5");
    host.log.clear();
    host.choose(Item::Prolidskslovnk1); // the window refuses this once Image1 shows; the rules follow what is checked
    press("B");
    EXPECT_EQ(host.trace(), "cue1 cue4 msg:custom start");
}

TEST_F(Loss, AHitWithTheFigureCompleteStillLoses)
{
    host.choose(Item::Prolidskslovnk1);
    startWith("KOLO");
    press("B");
    host.failingCue = 1;
    EXPECT_THROW(press("C"), std::runtime_error);
    host.log.clear();
    press("K"); // a hit: the loss test runs after every call
    EXPECT_EQ(host.trace(), "cue4 msg:custom start");
    EXPECT_EQ(game.model().label2, "????");
}
