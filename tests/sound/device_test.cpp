// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the device is given when the music stops and goes on, with a cue over it: SDL's disk
// driver writes every buffer to a file, and the test reads the music's edges from it.
#include <SDL_mixer.h>
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "sound/mediaplayer.h"
#include "tests/sound/fixtures.h"
#include "tests/support/tempfolder.h"

namespace {

constexpr int Channels = 2;
constexpr int FramesPerMs = 44;

// The largest buffer, in bytes, that the device has asked the mixer for.
std::atomic<int> largestBuffer{0};

void SDLCALL noteBuffer(int, void*, int length, void*)
{
    int seen = largestBuffer.load();
    while (length > seen && !largestBuffer.compare_exchange_weak(seen, length)) {
    }
}

// The largest magnitude over frames [from, to) of both channels.
int peakOf(const std::vector<std::int16_t>& s, long from, long to)
{
    int peak = 0;
    for (long i = std::max(0L, from) * Channels; i < to * Channels && i < static_cast<long>(s.size()); ++i)
        peak = std::max(peak, std::abs(static_cast<int>(s[i])));
    return peak;
}

// The first frame at or after `from` where `quiet` frames of silence begin.
long silenceFrom(const std::vector<std::int16_t>& s, long from, long quiet)
{
    const long frames = static_cast<long>(s.size()) / Channels;
    long run = 0;
    for (long f = from; f < frames; ++f) {
        run = peakOf(s, f, f + 1) == 0 ? run + 1 : 0;
        if (run == quiet)
            return f - quiet + 1;
    }
    return -1;
}

long soundFrom(const std::vector<std::int16_t>& s, long from)
{
    const long frames = static_cast<long>(s.size()) / Channels;
    for (long f = from; f < frames; ++f)
        if (peakOf(s, f, f + 1) != 0)
            return f;
    return -1;
}

TEST(MusicOnTheDevice, FadesOnStopAndPlayCarriesACueWithoutClippingInShortPeriods)
{
    testsupport::TempFolder folder;
    ASSERT_TRUE(soundtest::Recording::start());
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    ASSERT_EQ(frequency, 44100);
    ASSERT_EQ(channels, Channels);
    ASSERT_EQ(format, AUDIO_S16SYS);
    soundtest::MixerTicks ticks;
    ASSERT_NE(Mix_RegisterEffect(MIX_CHANNEL_POST, &noteBuffer, nullptr, nullptr), 0);
    soundtest::Recording recording(ticks);

    // An organ note held for a minute: the music is at its steady level at the stop.
    sound::MediaPlayer player;
    player.setFileName(folder.write("HELD.MID", soundtest::heldNoteMidi(480 * 120)));
    player.open();
    player.play();
    ASSERT_TRUE(ticks.buffers(44)); // a second of music
    player.stop();
    ASSERT_TRUE(ticks.buffers(12));
    player.play();
    ASSERT_TRUE(ticks.buffers(22));
    // A miss at its full peak over the music, played to its end.
    sound::MediaPlayer cue;
    cue.setFileName((soundtest::soundFolder() / "TRP1.WAV").string());
    cue.open();
    cue.play();
    ASSERT_TRUE(ticks.until([] { return soundtest::channelsSounding() == 0; }));
    player.stop();

    // A period of 1024 frames at most, so a cue starts within about 23 ms.
    EXPECT_GT(largestBuffer.load(), 0);
    EXPECT_LE(largestBuffer.load(), 1024 * Channels * 2);

    const std::vector<std::int16_t> s = recording.samples();

    // The cue over the music never reaches full scale.
    const auto [lowest, highest] = std::minmax_element(s.begin(), s.end());
    EXPECT_LT(*highest, 32767);
    EXPECT_GT(*lowest, -32767);

    const long start = soundFrom(s, 0);
    ASSERT_GE(start, 0) << "the music never sounded";
    const long stopped = silenceFrom(s, start, 8 * FramesPerMs * 10);
    ASSERT_GT(stopped, start);
    const long resumed = soundFrom(s, stopped);
    ASSERT_GT(resumed, stopped) << "the music did not go on";

    const int steady = peakOf(s, stopped - 60 * FramesPerMs, stopped - 20 * FramesPerMs);
    ASSERT_GT(steady, 300) << "the held note is not sounding before the stop";
    // Stop: the last millisecond before silence is near silent, yet 12 ms earlier the
    // music still has its level, so the fade takes a few ms rather than a cut.
    EXPECT_LT(peakOf(s, stopped - FramesPerMs, stopped), steady / 4);
    EXPECT_GT(peakOf(s, stopped - 14 * FramesPerMs, stopped - 12 * FramesPerMs), steady / 2);
    // Play: the first millisecond is near silent, and 12 ms in the level is back to what the
    // synthesiser gives once the fade is over. That level is the resumed music's own: FluidSynth
    // 2.3 (Debian 12) holds the note through the pause, 2.4 (Debian 13) releases it there and
    // goes on with its fading tail, which never exceeds the level before the stop.
    const int resumedLevel = peakOf(s, resumed + 20 * FramesPerMs, resumed + 40 * FramesPerMs);
    ASSERT_GT(resumedLevel, 100) << "the music is not sounding after the play";
    EXPECT_LT(peakOf(s, resumed, resumed + FramesPerMs), steady / 4);
    EXPECT_GT(peakOf(s, resumed + 12 * FramesPerMs, resumed + 14 * FramesPerMs), resumedLevel / 2);
}

} // namespace
