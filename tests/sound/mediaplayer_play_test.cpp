// Playing in the media player over the null audio device: stop keeps the position, the
// rewind after the end, one cue at a time, silence at close, and the observer.
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <memory>

#include "tests/sound/playertest.h"

namespace {

namespace fs = std::filesystem;
using namespace playertest;

TEST_F(Player, TheMidiSynthesiserLoadsAtTheFirstPlayNotAtOpen)
{
    const DecodeCounter decoded;
    ASSERT_TRUE(decoded.isCounting());
    MediaPlayer player;
    player.setFileName(gameFile("TRAPELKA.MID"));
    player.open();
    EXPECT_EQ(decoded.count(), 0);
    // Reopening, as the first puzzle start does by the full path, loads nothing either.
    player.open();
    EXPECT_EQ(decoded.count(), 0);
    player.play();
    EXPECT_EQ(decoded.count(), 1);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(Mix_PlayingMusic(), 1);
}

// ---- stop keeps the position ----

class StopAndPlay : public Player, public ::testing::WithParamInterface<std::string> {};

TEST_P(StopAndPlay, StopKeepsThePositionAndPlayContinuesFromIt)
{
    MediaPlayer player;
    player.setFileName(gameFile(GetParam()));
    player.open();
    player.play();
    ASSERT_TRUE(ticks.until([&] { return player.positionSeconds() >= 0.2; }));
    player.stop();
    EXPECT_FALSE(player.isPlaying());
    const double stoppedAt = player.positionSeconds();
    EXPECT_LT(stoppedAt, player.lengthSeconds());
    // The device goes on taking buffers; the stopped sound adds nothing to them.
    ASSERT_TRUE(ticks.buffers(8));
    EXPECT_EQ(player.positionSeconds(), stoppedAt);
    EXPECT_EQ(Mix_Playing(-1) - Mix_Paused(-1) + (Mix_PlayingMusic() && !Mix_PausedMusic()), 0);

    player.play();
    EXPECT_TRUE(player.isPlaying());
    EXPECT_GE(player.positionSeconds(), stoppedAt) << "started again from the beginning";
    ASSERT_TRUE(ticks.until([&] { return player.positionSeconds() >= stoppedAt + 0.1; }));
}

INSTANTIATE_TEST_SUITE_P(Sounds, StopAndPlay, ::testing::Values("TRPKILL.WAV", "TRAPELKA.MID"),
                         [](const auto& info) { return info.param.substr(0, info.param.size() - 4); });

TEST_F(Player, PlayWhilePlayingGoesOnWithoutRestarting)
{
    MediaPlayer player;
    player.setFileName(gameFile("TRPWIN2.WAV"));
    player.open();
    player.play();
    ASSERT_TRUE(ticks.until([&] { return player.positionSeconds() >= 0.2; }));
    const double before = player.positionSeconds();
    player.play();
    EXPECT_GE(player.positionSeconds(), before);
    EXPECT_TRUE(player.isPlaying());
}

TEST_F(Player, StopBeforeAnyPlayLeavesThePlayerAtTheStart)
{
    MediaPlayer player;
    player.setFileName(gameFile("TRPTRP.WAV"));
    player.open();
    player.stop();
    EXPECT_EQ(player.positionSeconds(), 0.0);
    player.play();
    EXPECT_TRUE(player.isPlaying());
    EXPECT_LT(player.positionSeconds(), player.lengthSeconds());
}

// ---- the end and the rewind ----

struct EndCase {
    const char* name;
    std::string fileName;
    bool autoRewind;
};

class PlayedToTheEnd : public Player, public ::testing::WithParamInterface<EndCase> {};

TEST_P(PlayedToTheEnd, StandsAtItsEndAndRestartsOnlyWithAutoRewind)
{
    const EndCase& c = GetParam();
    const std::string content = c.fileName.ends_with(".WAV") ? soundtest::toneWave(0.8) : soundtest::oneNoteMidi(480);
    MediaPlayer player;
    player.setAutoRewind(c.autoRewind);
    player.setFileName(folder.write(c.fileName, content));
    player.open();
    player.play();
    ASSERT_TRUE(ticks.until([&] { return !player.isPlaying(); }));
    EXPECT_EQ(player.positionSeconds(), player.lengthSeconds());
    EXPECT_GT(player.lengthSeconds(), 0.4);

    player.play();
    if (c.autoRewind) {
        EXPECT_TRUE(player.isPlaying());
        EXPECT_LT(player.positionSeconds(), player.lengthSeconds());
        // It plays through to the end a second time.
        ASSERT_TRUE(ticks.until([&] { return !player.isPlaying(); }));
        EXPECT_EQ(player.positionSeconds(), player.lengthSeconds());
    } else {
        EXPECT_FALSE(player.isPlaying());
        EXPECT_EQ(player.positionSeconds(), player.lengthSeconds());
    }
    // A stop at the end changes nothing; the rewind still applies afterwards.
    player.stop();
    EXPECT_EQ(player.positionSeconds(), player.lengthSeconds());
    player.play();
    EXPECT_EQ(player.isPlaying(), c.autoRewind);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayedToTheEnd,
                         ::testing::Values(EndCase{"WaveRewinds", "TONE.WAV", true},
                                           EndCase{"WaveWithoutRewind", "TONE.WAV", false},
                                           EndCase{"MidiRewinds", "NOTE.MID", true},
                                           EndCase{"MidiWithoutRewind", "NOTE.MID", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Player, MusicWhoseLastNoteIsNeverReleasedStillEndsSoonAfterItsLastEvent)
{
    MediaPlayer player;
    player.setFileName(folder.write("HELD.MID", soundtest::heldNoteMidi(480)));
    player.open();
    player.play();
    ASSERT_TRUE(player.isPlaying());
    // Only the mixer is watched here: the audio side ends the music by itself.
    ASSERT_TRUE(ticks.until([] { return Mix_PlayingMusic() == 0; }, 400)) << "the organ drones on";
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.positionSeconds(), player.lengthSeconds());
    EXPECT_DOUBLE_EQ(player.lengthSeconds(), 0.5);
}

// ---- one cue at a time, and silence at close ----

TEST_F(Player, OpeningTheNextCueCutsOffTheOneStillSounding)
{
    MediaPlayer player;
    player.setFileName(gameFile("TRPKILL.WAV"));
    player.open();
    player.play();
    ASSERT_TRUE(ticks.until([&] { return player.positionSeconds() > 0.0; }));
    player.setFileName(gameFile("TRPJO3.WAV"));
    player.open();
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.positionSeconds(), 0.0);
    player.play();
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(Player, CloseAndDestructionSilenceTheSound)
{
    for (const char* name : {"TRPWIN1.WAV", "TRAPELKA.MID"}) {
        for (bool destroy : {false, true}) {
            auto player = std::make_unique<MediaPlayer>();
            player->setFileName(gameFile(name));
            player->open();
            player->play();
            ASSERT_TRUE(player->isPlaying()) << name;
            if (destroy)
                player.reset();
            else
                player->close();
            EXPECT_EQ(Mix_Playing(-1), 0) << name;
            EXPECT_EQ(Mix_PlayingMusic(), 0) << name;
        }
    }
}

TEST_F(Player, CuesOfTwoPlayersAndTheMusicSoundTogether)
{
    MediaPlayer cue, other, music;
    cue.setFileName(gameFile("TRPWIN3.WAV"));
    other.setFileName(gameFile("TRPKILL.WAV"));
    music.setFileName(gameFile("TRAPELKA.MID"));
    // The music first: its first play decodes the MIDI file, which on a busy machine can
    // take longer than a cue lasts, so both cues start only after it and still sound here.
    for (MediaPlayer* p : {&music, &other, &cue}) {
        p->open();
        p->play();
    }
    EXPECT_EQ(Mix_Playing(-1), 2);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    cue.stop();
    EXPECT_FALSE(cue.isPlaying());
    EXPECT_TRUE(other.isPlaying());
    EXPECT_TRUE(music.isPlaying());
    ASSERT_TRUE(ticks.until([&] { return other.positionSeconds() > 0.1 && music.positionSeconds() > 0.1; }));
}

TEST_F(Player, MusicStartedByAnotherPlayerSendsTheFirstBackToItsStart)
{
    MediaPlayer first, second;
    first.setFileName(gameFile("TRAPELKA.MID"));
    second.setFileName(folder.write("NOTE.MID", soundtest::oneNoteMidi(4800)));
    first.open();
    second.open();
    first.play();
    ASSERT_TRUE(ticks.until([&] { return first.positionSeconds() >= 0.1; }));
    first.stop();
    second.play();
    EXPECT_FALSE(first.isPlaying());
    EXPECT_EQ(first.positionSeconds(), 0.0);
    first.play();
    EXPECT_TRUE(first.isPlaying());
    EXPECT_FALSE(second.isPlaying());
    EXPECT_LT(first.positionSeconds(), 0.1);
}

// ---- the observer ----

TEST_F(Player, TheObserverIsToldEachActionInOrderWithTheOpenFilesName)
{
    const std::string a = gameFile("TRPTRP.WAV");
    const std::string b = gameFile("TRAPELKA.MID");
    MediaPlayer player;
    Seen seen;
    record(player, seen);
    player.setFileName(a);
    player.open();
    player.play();
    player.stop();
    player.play();
    player.setFileName(b);
    EXPECT_EQ(seen.back(), (std::pair<std::string, std::string>{"play", a})) << "a name change alone opens nothing";
    player.open();
    player.stop();
    player.close();
    player.close(); // nothing open: nothing to tell
    EXPECT_EQ(
        seen,
        (Seen{
            {"open", a}, {"play", a}, {"stop", a}, {"play", a}, {"close", a}, {"open", b}, {"stop", b}, {"close", b}}));
}

TEST_F(Player, AFileReadAtOpenPlaysEvenIfItIsDeletedAfterwards)
{
    MediaPlayer player;
    const std::string path = folder.write("GONE.WAV", soundtest::toneWave(0.5));
    player.setFileName(path);
    player.open();
    fs::remove(path);
    player.play();
    EXPECT_TRUE(player.isPlaying());
    ASSERT_TRUE(ticks.until([&] { return player.positionSeconds() > 0.0; }));
}

} // namespace
