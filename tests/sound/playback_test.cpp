// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where in its sound the media player stands, heard on SDL's recording (disk) driver: stop
// keeps the place and play goes on from it, a second play changes nothing, the end sends
// the sound back to its beginning; and the kept sound of a wave file follows the file.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>

#include "sound/mediaplayer.h"
#include "tests/sound/fixtures.h"
#include "tests/support/tempfolder.h"

namespace {

namespace fs = std::filesystem;
using sound::MediaPlayer;
using sound::detail::Decoding;
using sound::detail::decodings;
using soundtest::Recording;
using soundtest::Stretch;

constexpr int Rate = Recording::Rate;
// Silence that parts two stretches of sound: longer than any inside one, shorter than the
// eight buffers a test waits between them.
constexpr long Gap = 4 * 1024;

long lengthOf(const Stretch& s) { return s.end - s.first; }
double msOf(const Stretch& s) { return static_cast<double>(lengthOf(s)) / Recording::FramesPerMs; }

class OnTheDevice : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_recording); }

    // Plays until the mixer has no sound of the kind left.
    [[nodiscard]] bool untilCuesEnd()
    {
        return ticks.until([] { return soundtest::channelsSounding() == 0; });
    }
    [[nodiscard]] bool untilMusicEnds()
    {
        return ticks.until([] { return !soundtest::musicPlaying(); });
    }

    bool m_recording = Recording::start(); // before the ticks, which need the mixer
    soundtest::MixerTicks ticks;
    testsupport::TempFolder folder;
};

// The ramp heard from its first frame to its last, in one stretch.
void expectWholeRamp(const std::vector<std::int16_t>& samples, const Stretch& s, long frames)
{
    EXPECT_LE(soundtest::rampFrame(samples, s.first), soundtest::RampStep);
    EXPECT_GE(soundtest::rampFrame(samples, s.end - 1), frames - 1 - 2 * soundtest::RampStep);
    EXPECT_NEAR(lengthOf(s), frames, 2);
}

TEST_F(OnTheDevice, AWaveStoppedGoesOnFromWhereItStopped)
{
    constexpr long Frames = 2 * Rate;
    MediaPlayer player;
    player.setFileName(folder.write("RAMP.WAV", soundtest::rampWave(Frames)));
    player.open();
    Recording recording(ticks);
    player.play();
    ASSERT_TRUE(ticks.buffers(10));
    player.stop();
    ASSERT_TRUE(ticks.buffers(8)); // the device goes on; the stopped sound adds nothing
    player.play();
    ASSERT_TRUE(untilCuesEnd());
    const std::vector<std::int16_t> samples = recording.samples();
    const std::vector<Stretch> heard = soundtest::soundsIn(samples, Gap);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_LE(soundtest::rampFrame(samples, heard[0].first), soundtest::RampStep);
    const long stoppedAt = soundtest::rampFrame(samples, heard[0].end - 1);
    EXPECT_GT(stoppedAt, 5 * 1024);
    EXPECT_NEAR(soundtest::rampFrame(samples, heard[1].first), stoppedAt, 2 * soundtest::RampStep)
        << "started again from the beginning";
    EXPECT_GE(soundtest::rampFrame(samples, heard[1].end - 1), Frames - 1 - 2 * soundtest::RampStep);
    EXPECT_NEAR(lengthOf(heard[0]) + lengthOf(heard[1]), Frames, 2) << "a part was heard twice or not at all";
}

// A held note of 1 s, stopped and continued, sounds no longer than when it plays through,
// and after the stop only what was left of it: played again from the start, it would sound
// the part before the stop twice. The synthesiser decides how long it rings: FluidSynth 2.3
// (Debian 12) holds it until the cut 1.5 s after the music's last event, 2.4 (Debian 13)
// releases it at the end of the file and at a pause.
TEST_F(OnTheDevice, MusicStoppedGoesOnFromWhereItStopped)
{
    MediaPlayer through, player;
    through.setFileName(folder.write("WHOLE.MID", soundtest::heldNoteMidi(960)));
    through.open();
    player.setFileName(folder.write("HELD.MID", soundtest::heldNoteMidi(960)));
    player.open();
    Recording recording(ticks);
    through.play();
    ASSERT_TRUE(untilMusicEnds());
    ASSERT_TRUE(ticks.buffers(8));
    player.play();
    ASSERT_TRUE(ticks.buffers(30));
    player.stop();
    ASSERT_TRUE(ticks.buffers(8));
    player.play();
    ASSERT_TRUE(untilMusicEnds());
    const std::vector<std::int16_t> samples = recording.samples();
    const std::vector<Stretch> heard = soundtest::soundsIn(samples, Gap);
    ASSERT_EQ(heard.size(), 3u);
    const double whole = msOf(heard[0]);
    EXPECT_GT(whole, 1500.0) << "the note and its ring";
    EXPECT_LE(whole, 2600.0) << "the ring is cut 1.5 s after the last event";
    EXPECT_GT(msOf(heard[1]), 500.0);
    EXPECT_GT(msOf(heard[2]), 100.0) << "nothing went on after the stop";
    EXPECT_LE(msOf(heard[1]) + msOf(heard[2]), whole + 100.0) << "a part was heard twice";
}

TEST_F(OnTheDevice, PlayWhilePlayingGoesOnWithoutRestarting)
{
    constexpr long Frames = Rate;
    MediaPlayer player;
    player.setFileName(folder.write("RAMP.WAV", soundtest::rampWave(Frames)));
    player.open();
    Recording recording(ticks);
    player.play();
    ASSERT_TRUE(ticks.buffers(10));
    player.play();
    ASSERT_TRUE(untilCuesEnd());
    const std::vector<std::int16_t> samples = recording.samples();
    const std::vector<Stretch> heard = soundtest::soundsIn(samples, Gap);
    ASSERT_EQ(heard.size(), 1u);
    expectWholeRamp(samples, heard[0], Frames);
}

TEST_F(OnTheDevice, StopBeforeAnyPlayLeavesThePlayerAtTheStart)
{
    constexpr long Frames = Rate / 2;
    MediaPlayer player;
    player.setFileName(folder.write("RAMP.WAV", soundtest::rampWave(Frames)));
    player.open();
    Recording recording(ticks);
    player.stop();
    ASSERT_TRUE(ticks.buffers(4));
    player.play();
    ASSERT_TRUE(untilCuesEnd());
    const std::vector<std::int16_t> samples = recording.samples();
    const std::vector<Stretch> heard = soundtest::soundsIn(samples, Gap);
    ASSERT_EQ(heard.size(), 1u);
    expectWholeRamp(samples, heard[0], Frames);
}

TEST_F(OnTheDevice, AWavePlayedToItsEndPlaysAgainFromTheBeginning)
{
    constexpr long Frames = Rate / 2;
    MediaPlayer player;
    player.setFileName(folder.write("RAMP.WAV", soundtest::rampWave(Frames)));
    player.open();
    Recording recording(ticks);
    for (int round = 0; round < 2; ++round) {
        player.play();
        ASSERT_TRUE(untilCuesEnd());
        ASSERT_TRUE(ticks.buffers(8));
    }
    // A stop at the end changes nothing: the next play starts from the beginning as well.
    player.stop();
    player.play();
    ASSERT_TRUE(untilCuesEnd());
    const std::vector<std::int16_t> samples = recording.samples();
    const std::vector<Stretch> heard = soundtest::soundsIn(samples, Gap);
    ASSERT_EQ(heard.size(), 3u);
    for (const Stretch& s : heard)
        expectWholeRamp(samples, s, Frames);
}

// Each play of a held note of 0.5 s sounds it whole, the note and its ring: up to the cut
// 1.5 s after the last event, or less where the synthesiser releases the note at the end of
// the file (FluidSynth 2.4, Debian 13, does so at the first play).
TEST_F(OnTheDevice, MusicPlayedToItsEndPlaysAgainFromTheBeginning)
{
    MediaPlayer player;
    player.setFileName(folder.write("HELD.MID", soundtest::heldNoteMidi(480)));
    player.open();
    Recording recording(ticks);
    for (int round = 0; round < 2; ++round) {
        player.play();
        ASSERT_TRUE(untilMusicEnds());
        ASSERT_TRUE(ticks.buffers(8));
    }
    player.stop();
    player.play();
    ASSERT_TRUE(untilMusicEnds());
    const std::vector<std::int16_t> samples = recording.samples();
    const std::vector<Stretch> heard = soundtest::soundsIn(samples, Gap);
    ASSERT_EQ(heard.size(), 3u);
    for (const Stretch& s : heard) {
        EXPECT_GT(msOf(s), 1000.0) << "not the whole note and its ring";
        EXPECT_LE(msOf(s), 2100.0) << "the ring is cut 1.5 s after the last event";
    }
}

TEST_F(OnTheDevice, MusicStartedByAnotherPlayerSendsTheFirstBackToItsStart)
{
    MediaPlayer first, second;
    first.setFileName(folder.write("HELD.MID", soundtest::heldNoteMidi(960)));
    second.setFileName(folder.write("SILENT.MID", soundtest::silentMidi(4800)));
    first.open();
    second.open();
    Recording recording(ticks);
    first.play();
    ASSERT_TRUE(ticks.buffers(30));
    first.stop();
    second.play();
    ASSERT_TRUE(ticks.buffers(8));
    first.play();
    ASSERT_TRUE(untilMusicEnds());
    const std::vector<std::int16_t> samples = recording.samples();
    const std::vector<Stretch> heard = soundtest::soundsIn(samples, Gap);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_GT(msOf(heard[0]), 500.0);
    EXPECT_NEAR(msOf(heard[1]), 2500.0, 100.0) << "the first music went on where it stopped";
}

// ---- the kept sound of a wave file ----

TEST_F(OnTheDevice, ReopeningTheSameFilePlaysItWholeEachTimeDecodedOnce)
{
    const std::string path = folder.write("TRPJO1.WAV", soundtest::toneWave(0.1));
    const std::uint64_t before = decodings(Decoding::Wave);
    MediaPlayer player;
    player.setFileName(path);
    Recording recording(ticks);
    for (int i = 0; i < 3; ++i) {
        player.open();
        player.play();
        ASSERT_TRUE(untilCuesEnd());
        ASSERT_TRUE(ticks.buffers(8));
    }
    EXPECT_EQ(decodings(Decoding::Wave), before + 1);
    // Every request still reaches the mixer: the cache saves the work, not the cue.
    const std::vector<Stretch> heard = soundtest::soundsIn(recording.samples(), Gap);
    ASSERT_EQ(heard.size(), 3u);
    for (const Stretch& s : heard)
        EXPECT_NEAR(msOf(s), 100.0, 3.0);
}

TEST_F(OnTheDevice, TwoPlayersShareASoundAndEachPlaysIt)
{
    const std::string path = folder.write("TRPJO2.WAV", soundtest::toneWave(0.1));
    const std::uint64_t before = decodings(Decoding::Wave);
    auto first = std::make_unique<MediaPlayer>();
    MediaPlayer second;
    first->setFileName(path);
    second.setFileName(path);
    first->open();
    second.open();
    Recording recording(ticks);
    first->play();
    ASSERT_TRUE(untilCuesEnd());
    ASSERT_TRUE(ticks.buffers(8));
    first.reset(); // the sound stays for the other player
    second.play();
    ASSERT_TRUE(untilCuesEnd());
    EXPECT_EQ(decodings(Decoding::Wave), before + 1);
    const std::vector<Stretch> heard = soundtest::soundsIn(recording.samples(), Gap);
    ASSERT_EQ(heard.size(), 2u);
    for (const Stretch& s : heard)
        EXPECT_NEAR(msOf(s), 100.0, 3.0);
}

// What becomes of the file between two opens, and what the second open must then say.
struct Change {
    const char* name;
    void (*apply)(const fs::path& file);
    std::string error; // empty: it opens, and plays its new sound
    double seconds = 0.0;
};

void writeAt(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

const Change Changes[] = {
    {"WrittenInPlaceLonger", [](const fs::path& f) { writeAt(f, soundtest::toneWave(0.3)); }, "", 0.3},
    {"ReplacedByRename",
     [](const fs::path& f) {
         writeAt(fs::path(f).replace_extension(".new"), soundtest::toneWave(0.2));
         fs::rename(fs::path(f).replace_extension(".new"), f);
     },
     "", 0.2},
    {"CutShortInPlace", [](const fs::path& f) { writeAt(f, soundtest::toneWave(0.1).substr(0, 60)); },
     "the wave file is cut short"},
    {"Removed", [](const fs::path& f) { fs::remove(f); }, "no such file"},
    {"ReplacedByAFolder",
     [](const fs::path& f) {
         fs::remove(f);
         fs::create_directory(f);
     },
     "it is a folder, not a file"},
    {"ReplacedByALinkToDevZero",
     [](const fs::path& f) {
         fs::remove(f);
         fs::create_symlink("/dev/zero", f);
     },
     "it is a device, not a file"},
};

void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

class KeptSound : public OnTheDevice, public ::testing::WithParamInterface<Change> {};

TEST_P(KeptSound, FollowsTheFileOnDisk)
{
    const std::string path = folder.write("TRP3.WAV", soundtest::toneWave(0.1));
    MediaPlayer player;
    player.setFileName(path);
    player.open();
    player.play();
    ASSERT_TRUE(untilCuesEnd());
    const std::uint64_t before = decodings(Decoding::Wave);

    GetParam().apply(path);
    if (!GetParam().error.empty()) {
        try {
            player.open();
            FAIL() << "opened";
        } catch (const sound::EMCIDeviceError& error) {
            EXPECT_EQ(std::string(error.what()), "Cannot open " + path + ": " + GetParam().error);
        }
        EXPECT_THROW(player.play(), sound::EMCIDeviceError) << "a file is left open";
        return;
    }
    Recording recording(ticks);
    player.open();
    player.play();
    ASSERT_TRUE(untilCuesEnd());
    EXPECT_EQ(decodings(Decoding::Wave), before + 1) << "the new sound was not decoded";
    const std::vector<Stretch> heard = soundtest::soundsIn(recording.samples(), Gap);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(msOf(heard[0]), 1000.0 * GetParam().seconds, 3.0);
}

INSTANTIATE_TEST_SUITE_P(Changes, KeptSound, ::testing::ValuesIn(Changes),
                         [](const ::testing::TestParamInfo<Change>& info) { return info.param.name; });

} // namespace
