#include <ctime>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/cues.h"
#include "game/random.h"
#include "tests/game/fake_host.h"

using namespace game;
using testing_game::clockForFirstDraw;
using testing_game::nextSeed;
using testing_game::scaled;

namespace {

Random seeded(std::uint32_t seed)
{
    Random random([] { return 0u; });
    random.setSeed(seed);
    return random;
}

struct KnownDraws {
    std::uint32_t seed;
    std::uint32_t n;
    std::vector<std::uint32_t> draws;
    std::uint32_t seedAfter;
};

// Sequences worked out by hand outside this code base; seed 0 below 100 is the
// run-time's well-known 0, 3, 86, 20, 27.
const KnownDraws Known[] = {
    {0, 100, {0, 3, 86, 20, 27}, 1172187917u},
    {1, 10, {0, 8, 2, 2, 6}, 2884733762u},
    {12345, 131, {50, 37, 10, 72, 83}, 2721613530u},
    {86399999, 16, {11, 15, 5, 3, 2}, 658233048u},
    {0xFFFFFFFFu, 71, {68, 14, 36, 9, 62}, 3754609368u},
    {4000000000u, 0xFFFFFFFFu, {683132928u, 3602869253u, 1973433374u, 2147025051u, 3373101836u}, 3373101837u},
    {777, 1, {0, 0, 0, 0, 0}, 380447722u},
    {777, 0, {0, 0, 0, 0, 0}, 380447722u},
};

} // namespace

TEST(Random, DrawsTheKnownSequencesOfTheRunTimeGenerator)
{
    for (const KnownDraws& k : Known) {
        SCOPED_TRACE("seed " + std::to_string(k.seed) + " n " + std::to_string(k.n));
        Random random = seeded(k.seed);
        std::vector<std::uint32_t> draws;
        for (std::size_t i = 0; i < k.draws.size(); ++i)
            draws.push_back(random.draw(k.n));
        EXPECT_EQ(draws, k.draws);
        EXPECT_EQ(random.seed(), k.seedAfter);
    }
}

TEST(Random, MatchesTheSixtyFourBitFormulaForManySeedsAndBounds)
{
    const std::uint32_t bounds[] = {0, 1, 2, 3, 4, 10, 16, 39, 71, 131, 30001, 0x80000000u, 0xFFFFFFFFu};
    std::uint32_t seed = 0x12345678u;
    for (int round = 0; round < 200; ++round) {
        seed = seed * 2654435761u + 97u; // spread the starting seeds over the whole range
        for (std::uint32_t n : bounds) {
            Random random = seeded(seed);
            const std::uint32_t expectedSeed = nextSeed(seed);
            const std::uint32_t value = random.draw(n);
            ASSERT_EQ(value, scaled(expectedSeed, n)) << "seed " << seed << " n " << n;
            ASSERT_EQ(random.seed(), expectedSeed);
            if (n > 0)
                ASSERT_LT(value, n);
            else
                ASSERT_EQ(value, 0u);
        }
    }
}

TEST(Random, RandomizeTakesTheSeedFromTheClock)
{
    std::uint32_t now = 43200000; // noon
    Random random([&now] { return now; });
    random.setSeed(99);
    random.randomize();
    EXPECT_EQ(random.seed(), 43200000u);
    EXPECT_EQ(random.draw(100), scaled(nextSeed(43200000u), 100));

    now = 5;
    random.randomize();
    EXPECT_EQ(random.seed(), 5u);
}

TEST(Random, TheDefaultClockIsTheUtcTimeOfDayInMilliseconds)
{
    auto timeOfDay = [] {
        std::timespec ts{};
        std::timespec_get(&ts, TIME_UTC);
        std::tm utc{};
        gmtime_r(&ts.tv_sec, &utc);
        return ((static_cast<std::uint32_t>(utc.tm_hour) * 60 + utc.tm_min) * 60 + utc.tm_sec) * 1000u
               + static_cast<std::uint32_t>(ts.tv_nsec / 1000000);
    };
    const std::uint32_t before = timeOfDay();
    const std::uint32_t value = utcMillisecondsOfDay();
    const std::uint32_t after = timeOfDay();
    EXPECT_LT(value, 86400000u);
    if (before <= after) { // not across midnight
        EXPECT_LE(before, value);
        EXPECT_LE(value, after);
    }

    Random random;
    random.randomize();
    EXPECT_LT(random.seed(), 86400000u);
}

TEST(SoundFiles, HoldTheThirtyWaveFilesInCueOrder)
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

TEST(SoundFiles, EachFileCarriesTheCueAndNumberItsNameHolds)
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

TEST(SoundFiles, TheWindowStartsWithTheTrapCuesFile)
{
    EXPECT_EQ(StartingSoundFileName, "TRPTRP.WAV");
    EXPECT_EQ(StartingSoundFileName, SoundFileNames[firstCueFile(Cue::Trap)]);
}

TEST(CueFile, EachCuePicksOnlyFromItsOwnFilesAndReachesAllOfThem)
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

TEST(CueFile, ADrawOfZeroIsRepeatedForCuesOneAndThree)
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
        EXPECT_EQ(random.seed(), seed);
    }
}

TEST(CueFile, CueTwoPlaysTheFileOfADrawOfZero)
{
    const std::uint32_t clock = clockForFirstDraw(0, 10);
    Random random([clock] { return clock; });
    const int index = cueFileIndex(Cue::Found, random);
    ASSERT_EQ(index, 15);
    EXPECT_EQ(SoundFileNames[index], "TRPJO0.WAV");
    EXPECT_EQ(random.seed(), nextSeed(clock)); // a single draw
}

TEST(CueFile, ReseedsFromTheClockOnEveryCallWhateverTheCue)
{
    struct Case {
        int cue;
        int expected;
    };
    const Case cases[] = {{4, 28}, {5, 29}, {0, -1}, {6, -1}, {-1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("cue " + std::to_string(c.cue));
        Random random([] { return 777u; });
        random.setSeed(123456);
        EXPECT_EQ(cueFileIndex(static_cast<Cue>(c.cue), random), c.expected);
        EXPECT_EQ(random.seed(), 777u); // re-seeded, and nothing drawn
    }
    EXPECT_EQ(SoundFileNames[28], "TRPKILL.WAV");
    EXPECT_EQ(SoundFileNames[29], "TRPTRP.WAV");

    // Two requests in the same millisecond pick the same file, whatever came between.
    for (int cue = 1; cue <= 3; ++cue) {
        Random random([] { return 31415u; });
        const int first = cueFileIndex(static_cast<Cue>(cue), random);
        random.draw(1000);
        random.setSeed(42);
        EXPECT_EQ(cueFileIndex(static_cast<Cue>(cue), random), first) << "cue " << cue;
    }
}
