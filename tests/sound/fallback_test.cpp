// A machine without sound output (here: SDL asked for a driver that does not exist).
// The game still opens and checks every file and plays into the null device.
#include <gtest/gtest.h>

#include "sound/mediaplayer.h"
#include "tests/sound/fixtures.h"
#include "tests/support/tempfolder.h"

namespace {

using sound::MediaPlayer;

TEST(NoSoundOutput, FallsBackToTheNullDeviceWhereSoundsStillOpenAndPlay)
{
    ASSERT_TRUE(sound::ensureAudioOutput());
    EXPECT_EQ(sound::audioDriverName(), "dummy");

    soundtest::MixerTicks ticks;
    MediaPlayer player;
    player.setFileName((soundtest::soundFolder() / "TRPKILL.WAV").string());
    player.open();
    player.play();
    EXPECT_TRUE(player.isPlaying());
    ASSERT_TRUE(ticks.until([&] { return player.positionSeconds() >= 0.1; }));
}

TEST(NoSoundOutput, FilesAreStillCheckedAtOpen)
{
    testsupport::TempFolder folder;
    MediaPlayer player;
    const std::string path = folder.write("TRAPELKA.MID", "not a MIDI file at all");
    player.setFileName(path);
    try {
        player.open();
        FAIL() << "opened a file that is not MIDI";
    } catch (const sound::EMCIDeviceError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot open " + path + ": not a MIDI file");
    }
    EXPECT_FALSE(player.isOpen());
}

} // namespace
