// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How loud the cue files are as a laptop's small speakers play them: each file measured
// through a 200 Hz high-pass, the way `sox FILE -n highpass 200 stats` does.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "game/cuefiles.h"
#include "tests/sound/fixtures.h"

namespace {

using soundtest::readBytes;
using soundtest::soundFolder;

constexpr double SampleRate = 22050.0;

// The 16-bit samples of one of the game's mono wave files (its header is checked elsewhere).
std::vector<std::int16_t> samplesOf(const std::string& name)
{
    const std::string bytes = readBytes(soundFolder() / name);
    std::vector<std::int16_t> samples;
    for (std::size_t at = 44; at + 1 < bytes.size(); at += 2)
        samples.push_back(static_cast<std::int16_t>(static_cast<unsigned char>(bytes[at])
                                                    | static_cast<unsigned char>(bytes[at + 1]) << 8));
    return samples;
}

// RMS in dB of full scale after a 2-pole Butterworth high-pass at 200 Hz (the audio
// cookbook's biquad, as sox's "highpass 200" filter is).
double speakerRmsDb(const std::vector<std::int16_t>& samples)
{
    const double w = 2.0 * M_PI * 200.0 / SampleRate;
    const double alpha = std::sin(w) / std::sqrt(2.0);
    const double a0 = 1.0 + alpha;
    const double b0 = (1.0 + std::cos(w)) / 2.0 / a0, b1 = -2.0 * b0, b2 = b0;
    const double a1 = -2.0 * std::cos(w) / a0, a2 = (1.0 - alpha) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0, energy = 0;
    for (std::int16_t sample : samples) {
        const double x = sample / 32768.0;
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        energy += y * y;
    }
    return 10.0 * std::log10(energy / static_cast<double>(samples.size()));
}

struct Level {
    std::string name;
    double db;
};

std::vector<Level> levelsOf(const std::vector<std::string>& names)
{
    std::vector<Level> levels;
    for (const std::string& name : names) {
        const std::vector<std::int16_t> samples = samplesOf(name);
        EXPECT_GT(samples.size(), 1000u) << name;
        if (samples.size() > 1000)
            levels.push_back({name, speakerRmsDb(samples)});
    }
    return levels;
}

std::vector<std::string> missNames()
{
    std::vector<std::string> names;
    for (const game::CueFile& file : game::CueFiles)
        if (file.cue == game::Cue::Miss)
            names.emplace_back(file.name);
    return names;
}

std::vector<std::string> allCueNames() { return {game::SoundFileNames.begin(), game::SoundFileNames.end()}; }

// The loudest and the quietest of `levels`, named, for the failure message.
std::string spreadOf(const std::vector<Level>& levels, double& spreadDb)
{
    const auto [low, high] =
        std::minmax_element(levels.begin(), levels.end(), [](const Level& a, const Level& b) { return a.db < b.db; });
    spreadDb = high->db - low->db;
    return low->name + " " + std::to_string(low->db) + " dB .. " + high->name + " " + std::to_string(high->db) + " dB";
}

TEST(CueLoudness, TheFifteenMissesAreWithinSixDecibelsOfEachOtherOnSmallSpeakers)
{
    const std::vector<Level> levels = levelsOf(missNames());
    ASSERT_EQ(levels.size(), 15u);
    double spread = 0.0;
    const std::string range = spreadOf(levels, spread);
    EXPECT_LE(spread, 6.0) << range;
}

TEST(CueLoudness, HitsWinsTheLossAndTheDoubleKnockSitInTheMissesRange)
{
    const std::vector<Level> levels = levelsOf(allCueNames());
    ASSERT_EQ(levels.size(), 30u);
    double spread = 0.0;
    const std::string range = spreadOf(levels, spread);
    EXPECT_LE(spread, 6.0) << range;
    // Loud enough to be heard over the music on a laptop.
    for (const Level& level : levels)
        EXPECT_GT(level.db, -20.0) << level.name;
}

TEST(CueLoudness, NoCueReachesFullScale)
{
    for (const std::string& name : allCueNames()) {
        int atFullScale = 0;
        for (std::int16_t sample : samplesOf(name))
            atFullScale += sample >= 32767 || sample <= -32767;
        EXPECT_EQ(atFullScale, 0) << name;
    }
}

} // namespace
