// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Playing in the media player over the null audio device, as the mixer's own state shows
// it: the synthesiser loaded at the first play, one cue at a time, silence when a player
// goes, cues and music together, the music ended by itself. Where in a sound the player
// stands is heard on a recording device: playback_test.cpp.
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <memory>

#include "tests/sound/playertest.h"

namespace {

namespace fs = std::filesystem;
using namespace playertest;

TEST_F(Player, TheMidiSynthesiserLoadsAtTheFirstPlayNotAtOpen)
{
    const std::uint64_t before = decodings(Decoding::Music);
    MediaPlayer player;
    player.setFileName(gameFile("TRAPELKA.MID"));
    player.open();
    EXPECT_EQ(decodings(Decoding::Music), before);
    // Reopening, as the first puzzle start does by the full path, loads nothing either.
    player.open();
    EXPECT_EQ(decodings(Decoding::Music), before);
    player.play();
    EXPECT_EQ(decodings(Decoding::Music), before + 1);
    EXPECT_TRUE(soundtest::musicPlaying());
    EXPECT_FALSE(soundtest::musicPaused());
}

TEST_F(Player, MusicWhoseLastNoteIsNeverReleasedStillEndsSoonAfterItsLastEvent)
{
    MediaPlayer player;
    player.setFileName(folder.write("HELD.MID", soundtest::heldNoteMidi(480)));
    player.open();
    player.play();
    ASSERT_TRUE(soundtest::musicPlaying());
    // Only the mixer is watched here: the audio side ends the music by itself.
    ASSERT_TRUE(ticks.until([] { return Mix_PlayingMusic() == 0; }, 400)) << "the organ drones on";
}

// ---- one cue at a time, and silence when a player goes ----

TEST_F(Player, OpeningTheNextCueCutsOffTheOneStillSounding)
{
    MediaPlayer player;
    player.setFileName(gameFile("TRPKILL.WAV"));
    player.open();
    player.play();
    ASSERT_TRUE(ticks.buffers(2));
    player.setFileName(folder.write("LONG.WAV", soundtest::toneWave(5.0)));
    player.open();
    EXPECT_EQ(Mix_Playing(-1), 0);
    player.play();
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(Player, DestructionSilencesTheSound)
{
    for (const std::string& path : {folder.write("LONG.WAV", soundtest::toneWave(5.0)), gameFile("TRAPELKA.MID")}) {
        auto player = std::make_unique<MediaPlayer>();
        player->setFileName(path);
        player->open();
        player->play();
        ASSERT_EQ(soundtest::channelsSounding() + soundtest::musicPlaying(), 1) << path;
        player.reset();
        EXPECT_EQ(Mix_Playing(-1), 0) << path;
        EXPECT_EQ(Mix_PlayingMusic(), 0) << path;
    }
}

TEST_F(Player, CuesOfTwoPlayersAndTheMusicSoundTogether)
{
    MediaPlayer cue, other, music;
    cue.setFileName(folder.write("CUE.WAV", soundtest::toneWave(5.0)));
    other.setFileName(folder.write("OTHER.WAV", soundtest::toneWave(5.0)));
    music.setFileName(gameFile("TRAPELKA.MID"));
    // The music first: its first play decodes the MIDI file, which on a busy machine takes
    // a while.
    for (MediaPlayer* p : {&music, &other, &cue}) {
        p->open();
        p->play();
    }
    EXPECT_EQ(Mix_Playing(-1), 2);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    cue.stop();
    EXPECT_EQ(soundtest::channelsSounding(), 1) << "the other cue stopped as well";
    EXPECT_EQ(Mix_Paused(-1), 1);
    EXPECT_TRUE(soundtest::musicPlaying());
    EXPECT_FALSE(soundtest::musicPaused());
}

TEST_F(Player, ANewNameOpensNothingUntilTheNextOpen)
{
    MediaPlayer player;
    player.setFileName(folder.write("LONG.WAV", soundtest::toneWave(5.0)));
    player.open();
    player.play();
    player.setFileName(folder.path("GONE.WAV").string());
    EXPECT_EQ(soundtest::channelsSounding(), 1);
    EXPECT_EQ(errorOf([&] { player.stop(); }), "") << "the open file is no longer the player's";
    EXPECT_EQ(Mix_Paused(-1), 1);
    EXPECT_EQ(errorOf([&] { player.open(); }), "Cannot open " + folder.path("GONE.WAV").string() + ": no such file");
}

TEST_F(Player, AFileReadAtOpenPlaysEvenIfItIsDeletedAfterwards)
{
    MediaPlayer player;
    const std::string path = folder.write("GONE.WAV", soundtest::toneWave(5.0));
    player.setFileName(path);
    player.open();
    fs::remove(path);
    player.play();
    EXPECT_EQ(soundtest::channelsSounding(), 1);
}

} // namespace
