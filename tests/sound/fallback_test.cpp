// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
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
    ASSERT_TRUE(soundtest::openAudioOutput());
    EXPECT_EQ(soundtest::audioDriver(), "dummy");

    soundtest::MixerTicks ticks;
    MediaPlayer player;
    player.setFileName((soundtest::soundFolder() / "TRPKILL.WAV").string());
    player.open();
    player.play();
    EXPECT_EQ(soundtest::channelsSounding(), 1);
    // The null device takes the sound at the pace of a sound card, to its end.
    ASSERT_TRUE(ticks.until([] { return soundtest::channelsSounding() == 0; }));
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
    EXPECT_THROW(player.play(), sound::EMCIDeviceError) << "a file is left open";
}

} // namespace
