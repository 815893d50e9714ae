// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <ctime>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "game/random.h"
#include "tests/game/fake_host.h"

using namespace game;
using testing_game::drawsAfterSeed;
using testing_game::nextDraws;
using testing_game::nextSeed;
using testing_game::scaled;

namespace {

// Builds a generator whose clock returns the given seed, so that randomize() puts it into a known
// state. The lambda captures the seed by value, which keeps the clock valid in the generator that
// is returned.
Random seeded(std::uint32_t seed)
{
    Random random([seed] { return seed; });
    random.randomize();
    return random;
}

// Five draws below n after seeding with seed, and the generator's seed once they are done. In the
// row with bound 0xFFFFFFFF the last draw, 3373101836, is one below the final seed 3373101837, as
// the high half of a 64-bit product of seed and bound gives.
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
        // The seed is compared through the draws that follow it. The two rows for 777 end on the
        // same seed, so a draw must advance the generator even when the bound is 0 or 1.
        EXPECT_EQ(nextDraws(random), drawsAfterSeed(k.seedAfter));
    }
}

TEST(Random, MatchesTheSixtyFourBitFormulaForManySeedsAndBounds)
{
    const std::uint32_t bounds[] = {0, 1, 2, 3, 4, 10, 16, 39, 71, 131, 30001, 0x80000000u, 0xFFFFFFFFu};
    std::uint32_t seed = 0x12345678u;
    for (int round = 0; round < 200; ++round) {
        // Unsigned arithmetic wraps, so each run visits the same 200 seeds and a failure can be
        // repeated.
        seed = seed * 2654435761u + 97u; // spread the starting seeds over the whole range
        for (std::uint32_t n : bounds) {
            // A fresh generator for each bound, so that exactly one step separates seed from
            // expectedSeed.
            Random random = seeded(seed);
            const std::uint32_t expectedSeed = nextSeed(seed);
            const std::uint32_t value = random.draw(n);
            ASSERT_EQ(value, scaled(expectedSeed, n)) << "seed " << seed << " n " << n;
            ASSERT_EQ(nextDraws(random), drawsAfterSeed(expectedSeed));
            // No value lies below 0, so a bound of 0 must give 0 instead.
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
    // The clock captures now by reference, so the later assignment changes what the next
    // randomize() reads.
    Random random([&now] { return now; });
    random.draw(99); // a seed of its own before the clock is read
    random.randomize();
    // The line after this expects the first draw from the same seed, so nextDraws must leave
    // random where it was.
    EXPECT_EQ(nextDraws(random), drawsAfterSeed(43200000u));
    EXPECT_EQ(random.draw(100), scaled(nextSeed(43200000u), 100));

    now = 5;
    random.randomize();
    EXPECT_EQ(nextDraws(random), drawsAfterSeed(5u));
}

TEST(Random, TheDefaultClockIsTheUtcTimeOfDayInMilliseconds)
{
    auto timeOfDay = [] {
        std::timespec ts{};
        std::timespec_get(&ts, TIME_UTC);
        std::tm utc{};
        gmtime_r(&ts.tv_sec, &utc);
        // For example, 13:45:30.250 gives ((13 * 60 + 45) * 60 + 30) * 1000 + 250 = 49530250.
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

    // Seeded with the time of day at the call: the draws after one of the readings taken
    // either side of it.
    Random random;
    const std::uint32_t first = utcMillisecondsOfDay();
    random.randomize();
    const std::uint32_t last = utcMillisecondsOfDay();
    const std::vector<std::uint32_t> drawn = nextDraws(random);
    bool found = false;
    // Tries each millisecond from first to last inclusive. The modulo carries the search over
    // midnight: from 86399999 to 1 it tries 86399999, 0 and 1. The check against last comes after
    // the comparison, so equal readings still get one try.
    for (std::uint32_t reading = first; !found; reading = (reading + 1) % 86400000u) {
        found = drawn == drawsAfterSeed(reading);
        if (reading == last)
            break;
    }
    EXPECT_TRUE(found) << "readings " << first << " to " << last;
}
