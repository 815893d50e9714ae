// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The last stage of the audio output on its own: the music's fade and the cues laid over
// the music, on buffers made up in the test.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

#include "sound/mixing.h"

namespace {

using sound::detail::layCues;
using sound::detail::limit;
using sound::detail::LimiterCeiling;
using sound::detail::MusicFader;

constexpr int Channels = 2;

// Steady stereo music at `level` of full scale: a 440 Hz sine at 44.1 kHz.
std::vector<std::int16_t> music(int frames, double level)
{
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames * Channels));
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < Channels; ++c)
            samples[f * Channels + c] =
                static_cast<std::int16_t>(std::lround(level * 32767 * std::sin(2 * M_PI * 440 * f / 44100.0)));
    return samples;
}

// The fader run over `samples` in buffers of `bufferFrames`, as the device would ask for them.
void runInBuffers(MusicFader& fader, std::vector<std::int16_t>& samples, int bufferFrames)
{
    const int frames = static_cast<int>(samples.size()) / Channels;
    for (int at = 0; at < frames; at += bufferFrames)
        fader.apply(samples.data() + at * Channels, std::min(bufferFrames, frames - at), Channels);
}

struct FadeCase {
    int rampFrames;
    int bufferFrames;
};

class MusicFade : public ::testing::TestWithParam<FadeCase> {};

TEST_P(MusicFade, FadesOutOverTheRampWithoutAStepAndStaysSilent)
{
    const FadeCase c = GetParam();
    const std::vector<std::int16_t> steady = music(4000, 0.16);
    std::vector<std::int16_t> faded = steady;
    MusicFader fader;
    fader.fadeOut(c.rampFrames);
    runInBuffers(fader, faded, c.bufferFrames);
    EXPECT_FALSE(fader.isRamping());
    EXPECT_EQ(fader.gain(), 0.0);
    // The gain of each frame, read back where the sine is far from zero, never rises.
    double previous = 1.0;
    for (int f = 0; f < 4000; ++f) {
        const int s = steady[f * Channels];
        if (std::abs(s) < 2000)
            continue;
        const double gain = static_cast<double>(faded[f * Channels]) / s;
        EXPECT_LE(gain, previous + 1e-3) << "frame " << f;
        previous = gain;
        if (f >= c.rampFrames) {
            EXPECT_EQ(faded[f * Channels], 0) << "frame " << f;
        }
    }
    // No frame jumps further than the steady music does from one frame to the next.
    int steadyStep = 0, fadedStep = 0;
    for (std::size_t i = Channels; i < steady.size(); ++i) {
        steadyStep = std::max(steadyStep, std::abs(steady[i] - steady[i - Channels]));
        fadedStep = std::max(fadedStep, std::abs(faded[i] - faded[i - Channels]));
    }
    EXPECT_LE(fadedStep, steadyStep + 2);
}

TEST_P(MusicFade, FadesInFromSilenceOverTheRampToTheFullLevel)
{
    const FadeCase c = GetParam();
    const std::vector<std::int16_t> steady = music(4000, 0.16);
    std::vector<std::int16_t> faded = steady;
    MusicFader fader;
    fader.fadeOut(1);
    fader.apply(nullptr, 0, Channels);
    fader.fadeIn(c.rampFrames);
    runInBuffers(fader, faded, c.bufferFrames);
    EXPECT_EQ(fader.gain(), 1.0);
    EXPECT_LE(std::abs(faded[0]), 1);
    // A quarter of the ramp in, the music is still well below its level.
    const int quarter = c.rampFrames / 4;
    EXPECT_LT(std::abs(faded[quarter * Channels]), std::abs(steady[quarter * Channels]) * 0.2 + 1);
    for (std::size_t i = static_cast<std::size_t>(c.rampFrames * Channels); i < steady.size(); ++i)
        ASSERT_EQ(faded[i], steady[i]) << "sample " << i;
}

INSTANTIATE_TEST_SUITE_P(Buffers, MusicFade,
                         ::testing::Values(FadeCase{352, 1024}, FadeCase{352, 256}, FadeCase{352, 64},
                                           FadeCase{1500, 1024}));

TEST(CuesOverMusic, ALoudCueOverLoudMusicNeverReachesFullScale)
{
    // Music at full scale and a cue at full scale, in phase: the worst the sum can be.
    std::vector<std::int16_t> out = music(2000, 1.0);
    std::vector<std::int32_t> cues(out.begin(), out.end());
    layCues(out.data(), cues.data(), static_cast<int>(out.size()));
    const auto [low, high] = std::minmax_element(out.begin(), out.end());
    EXPECT_LT(*high, 32767);
    EXPECT_GT(*low, -32767);
    EXPECT_LE(*high, std::lround(LimiterCeiling * 32768));
}

TEST(CuesOverMusic, AQuietSumPassesUnbent)
{
    std::vector<std::int16_t> out = music(500, 0.16);
    const std::vector<std::int16_t> before = out;
    std::vector<std::int32_t> cues(out.size(), 8000);
    layCues(out.data(), cues.data(), static_cast<int>(out.size()));
    for (std::size_t i = 0; i < out.size(); ++i)
        ASSERT_EQ(out[i], before[i] + std::lround(8000 * sound::detail::CueGain)) << "sample " << i;
}

TEST(CuesOverMusic, TheLimiterRisesSteadilyAndStaysUnderItsCeiling)
{
    double previous = 0.0;
    for (double x = 0.0; x <= 4.0; x += 0.001) {
        const double y = limit(x);
        EXPECT_GE(y, previous);
        EXPECT_LE(y, LimiterCeiling);
        EXPECT_DOUBLE_EQ(limit(-x), -y);
        previous = y;
    }
}

} // namespace
