// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's table of cue files: the 30 names in cue order, written out here as the one
// oracle of the tests, and the draw of a cue's file from the clock of its request.
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/cues.h"
#include "game/random.h"
#include "tests/game/fake_host.h"
#include "tests/support/cuedraws.h"

using namespace game;
using testing_game::clockForFirstDraw;
using testing_game::drawsAfterSeed;
using testing_game::nextDraws;
using testing_game::nextSeed;
using testing_game::scaled;

TEST(CueFileNames, HoldTheThirtyWaveFilesInCueOrder)
{
    std::vector<std::string> expected;
    for (int n = 1; n <= 15; ++n)
        expected.push_back("TRP" + std::to_string(n) + ".WAV");
    for (int n = 0; n <= 9; ++n)
        expected.push_back("TRPJO" + std::to_string(n) + ".WAV");
    for (int n = 1; n <= 3; ++n)
        expected.push_back("TRPWIN" + std::to_string(n) + ".WAV");
    expected.push_back("TRPKILL.WAV");
    expected.push_back("TRPTRP.WAV");
    ASSERT_EQ(expected.size(), SoundFileNames.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(SoundFileNames[i], expected[i]) << i;
    EXPECT_EQ(MusicFileName, "TRAPELKA.MID");
}

TEST(CueFileNames, EachFileCarriesTheCueAndNumberItsNameHolds)
{
    struct Case {
        std::size_t index;
        Cue cue;
        std::optional<int> number;
    };
    const Case cases[] = {
        {0, Cue::Miss, 1}, {14, Cue::Miss, 15}, {15, Cue::Found, 0},           {24, Cue::Found, 9},
        {25, Cue::Won, 1}, {27, Cue::Won, 3},   {28, Cue::Lost, std::nullopt}, {29, Cue::Trap, std::nullopt},
    };
    ASSERT_EQ(SoundFileCount, 30u);
    ASSERT_EQ(CueFiles.size(), SoundFileCount);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(CueFiles[c.index].cue, c.cue);
        EXPECT_EQ(CueFiles[c.index].number, c.number);
        EXPECT_EQ(CueFiles[c.index].name, SoundFileNames[c.index]);
    }
    // The files of a cue follow one another, and cueFileIndex starts its cue's draw there.
    for (std::size_t i = 1; i < CueFiles.size(); ++i)
        EXPECT_LE(static_cast<int>(CueFiles[i - 1].cue), static_cast<int>(CueFiles[i].cue)) << i;
    EXPECT_EQ(firstCueFile(Cue::Miss), 0);
    EXPECT_EQ(firstCueFile(Cue::Found), 15);
    EXPECT_EQ(firstCueFile(Cue::Won), 25);
    EXPECT_EQ(firstCueFile(Cue::Lost), 28);
    EXPECT_EQ(firstCueFile(Cue::Trap), 29);
    EXPECT_EQ(firstCueFile(static_cast<Cue>(6)), -1);
}

TEST(CueFileNames, TheWindowStartsWithTheTrapCuesFile)
{
    EXPECT_EQ(StartingSoundFileName, "TRPTRP.WAV");
    EXPECT_EQ(StartingSoundFileName, SoundFileNames[firstCueFile(Cue::Trap)]);
}

TEST(CueFileDraw, EachCuePicksOnlyFromItsOwnFilesAndReachesAllOfThem)
{
    struct Range {
        int cue;
        int first;
        int last;
    };
    const Range ranges[] = {{1, 0, 14}, {2, 15, 24}, {3, 25, 27}};
    for (const Range& r : ranges) {
        SCOPED_TRACE("cue " + std::to_string(r.cue));
        std::set<int> seen;
        for (std::uint32_t ms = 0; ms < 20000; ++ms) {
            Random random([ms] { return ms; });
            const int index = cueFileIndex(static_cast<Cue>(r.cue), random);
            ASSERT_GE(index, r.first) << "clock " << ms;
            ASSERT_LE(index, r.last) << "clock " << ms;
            seen.insert(index);
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(r.last - r.first + 1));
    }
}

TEST(CueFileDraw, ADrawOfZeroIsRepeatedForCuesOneAndThree)
{
    struct Case {
        int cue;
        std::uint32_t n;
        int firstFile;
    };
    const Case cases[] = {{1, 16, 0}, {3, 4, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE("cue " + std::to_string(c.cue));
        const std::uint32_t clock = clockForFirstDraw(0, c.n);
        ASSERT_EQ(scaled(nextSeed(clock), c.n), 0u);

        // The same draws, worked out step by step: repeat while the value is 0.
        std::uint32_t seed = clock;
        std::uint32_t value = 0;
        int draws = 0;
        do {
            seed = nextSeed(seed);
            value = scaled(seed, c.n);
            ++draws;
        } while (value == 0);
        ASSERT_GT(draws, 1);

        Random random([clock] { return clock; });
        EXPECT_EQ(cueFileIndex(static_cast<Cue>(c.cue), random), c.firstFile + static_cast<int>(value) - 1);
        EXPECT_EQ(nextDraws(random), drawsAfterSeed(seed));
    }
}

TEST(CueFileDraw, CueTwoPlaysTheFileOfADrawOfZero)
{
    const std::uint32_t clock = clockForFirstDraw(0, 10);
    Random random([clock] { return clock; });
    const int index = cueFileIndex(Cue::Found, random);
    ASSERT_EQ(index, 15);
    EXPECT_EQ(SoundFileNames[index], "TRPJO0.WAV");
    EXPECT_EQ(nextDraws(random), drawsAfterSeed(nextSeed(clock))); // a single draw
}

TEST(CueFileDraw, ReseedsFromTheClockOnEveryCallWhateverTheCue)
{
    struct Case {
        int cue;
        int expected;
    };
    const Case cases[] = {{4, 28}, {5, 29}, {0, -1}, {6, -1}, {-1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("cue " + std::to_string(c.cue));
        Random random([] { return 777u; });
        random.draw(123456); // a seed of its own before the request
        EXPECT_EQ(cueFileIndex(static_cast<Cue>(c.cue), random), c.expected);
        EXPECT_EQ(nextDraws(random), drawsAfterSeed(777u)); // re-seeded, and nothing drawn
    }
    EXPECT_EQ(SoundFileNames[28], "TRPKILL.WAV");
    EXPECT_EQ(SoundFileNames[29], "TRPTRP.WAV");

    // Two requests in the same millisecond pick the same file, whatever came between.
    for (int cue = 1; cue <= 3; ++cue) {
        Random random([] { return 31415u; });
        const int first = cueFileIndex(static_cast<Cue>(cue), random);
        random.draw(1000);
        EXPECT_EQ(cueFileIndex(static_cast<Cue>(cue), random), first) << "cue " << cue;
    }
}

// The table of draws that the window's tests share: the clock at the request picks the file.
TEST(CueFileDraw, TheClockAtTheRequestPicksTheFileOfTheSharedTable)
{
    for (const testsupport::CueDraw& draw : testsupport::CueDraws) {
        SCOPED_TRACE(draw.what);
        Random random([&draw] { return draw.clock; });
        random.draw(99); // a seed of its own before the request
        const int index = cueFileIndex(draw.cue, random);
        ASSERT_GE(index, 0);
        EXPECT_EQ(SoundFileNames[index], draw.file);
        EXPECT_EQ(CueFiles[index].cue, draw.cue);
    }
}
