// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Opening in the media player: every game file, the failures with their texts, play and
// stop with nothing open, and the device chosen by the extension.
#include <SDL_mixer.h>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>

#include "game/cuefiles.h"
#include "tests/sound/playertest.h"
#include "tests/support/noise.h"

namespace {

namespace fs = std::filesystem;
using namespace playertest;

// Nothing in the test chooses a driver, so it passes only where the environment selects SDL's
// dummy one, as SDL_AUDIODRIVER=dummy does.
TEST(AudioOutput, UsesTheDeviceThatTheEnvironmentAsksForAndLeavesSignalsAlone)
{
    // The output has to be open before the handlers are read, or a handler that SDL installs at
    // its start would go unnoticed.
    ASSERT_TRUE(soundtest::openAudioOutput());
    EXPECT_EQ(soundtest::audioDriver(), "dummy");
    // SDL's own handlers would keep SIGTERM and SIGINT from ending the game.
    for (int signal : {SIGTERM, SIGINT}) {
        struct sigaction current{};
        // A null new action makes sigaction read the present handler without changing it.
        ASSERT_EQ(sigaction(signal, nullptr, &current), 0);
        EXPECT_EQ(current.sa_handler, SIG_DFL) << signal;
    }
}

// ---- opening every game file ----

std::vector<std::string> gameFileNames()
{
    // The names feed the test generator below, so a sound added to game::SoundFileNames gets a
    // test of its own without a change here.
    std::vector<std::string> names{std::string(game::MusicFileName)};
    for (std::string_view name : game::SoundFileNames)
        names.emplace_back(name);
    return names;
}

class GameFile : public ::testing::TestWithParam<std::string> {};

TEST_P(GameFile, OpensAtOnceWithoutDecodingAndPlaysOnItsDeviceUntilDestroyed)
{
    ASSERT_TRUE(soundtest::openAudioOutput());
    // The comparison minds letter case: a game file named in small letters would be expected on
    // the music device.
    const bool wave = GetParam().ends_with(".WAV");
    // Only the difference from this count matters, so decodings made by earlier tests in the same
    // process do no harm.
    const std::uint64_t before = allDecodings();
    // Held by pointer so that reset() can destroy the player while the test still runs and checks
    // for silence.
    auto player = std::make_unique<MediaPlayer>();
    player->setFileName(gameFile(GetParam()));
    player->open();
    EXPECT_EQ(allDecodings(), before) << "nothing is decoded before the first play";
    EXPECT_EQ(soundtest::channelsSounding(), 0);
    EXPECT_FALSE(soundtest::musicPlaying());
    EXPECT_EQ(deviceOf(*player), wave ? Device::Channel : Device::Music);
    player.reset();
    EXPECT_EQ(soundtest::channelsSounding(), 0) << "no sound is left";
    EXPECT_FALSE(soundtest::musicPlaying());
}

// Test names may hold no dot, so the last four characters go: "TRPTRP.WAV" becomes "TRPTRP". Two
// files that differ only in their extension would get the same name, which GoogleTest refuses.
INSTANTIATE_TEST_SUITE_P(All, GameFile, ::testing::ValuesIn(gameFileNames()),
                         [](const auto& info) { return info.param.substr(0, info.param.size() - 4); });

// ---- failures to open ----

struct BadFile {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    // The extension decides which device checks the content, and so which reason is due.
    std::string fileName;
    // The text after "Cannot open <path>: ", compared in full.
    std::string reason;
    // Writes the fixture into the folder; nullptr leaves the name absent.
    std::string (*content)();
};

// Gives a file of zero bytes, unlike a null content, which gives no file at all.
std::string nothing() { return ""; }
std::string noise() { return testsupport::noise(4000, 12345); }
std::string gameWave() { return readBytes(soundFolder() / "TRPTRP.WAV"); }
std::string gameMidi() { return readBytes(soundFolder() / "TRAPELKA.MID"); }
// In the usual layout the RIFF header takes 12 bytes and the head of the format chunk 8, so 30
// bytes end inside the format fields.
std::string waveHeaderOnly() { return gameWave().substr(0, 30); }
std::string waveCutShort()
{
    const std::string b = gameWave();
    // The file must be longer than the cut: with fewer than 1000 bytes the unsigned subtraction
    // wraps and substr returns the whole file.
    return b.substr(0, b.size() - 1000);
}
std::string midiCutShort()
{
    const std::string b = gameMidi();
    return b.substr(0, b.size() - 100);
}
// The MThd chunk is 14 bytes long (name 4, length 4, data 6), so the rest begins with the chunk
// after it.
std::string midiWithoutHeader() { return gameMidi().substr(14); }
// A complete file in a format the decoder does not know (tag 0x55, MPEG layer 3).
std::string undecodableWave()
{
    std::string b = soundtest::toneWave(0.2);
    // Byte 20 is the low byte of the little-endian format tag. The sizes stay right, so the file
    // is not taken for one cut short.
    b[20] = 0x55;
    return b;
}

// The rows with sound game data under a wrong name show that the extension alone picks the device
// and the content must then suit it. "TRP1.WAVE" shows that the extension is compared whole, not
// by its first three letters.
const BadFile BadFiles[] = {
    {"Missing", "TRPX.WAV", "no such file", nullptr},
    {"MissingMusic", "TRAPELKA.MID", "no such file", nullptr},
    {"EmptyWave", "EMPTY.WAV", "the file is empty", &nothing},
    {"EmptyMidi", "EMPTY.MID", "the file is empty", &nothing},
    {"RandomBytesAsWave", "NOISE.WAV", "not a wave file", &noise},
    {"RandomBytesAsMidi", "NOISE.MID", "not a MIDI file", &noise},
    {"WaveCutInsideItsHeader", "HEAD.WAV", "the wave file is cut short", &waveHeaderOnly},
    {"WaveWithItsDataCutShort", "SHORT.WAV", "the wave file is cut short", &waveCutShort},
    {"WaveInAFormatNothingDecodes", "MP3.WAV", "the wave data cannot be decoded", &undecodableWave},
    {"MidiWithoutMThd", "NOHEAD.MID", "not a MIDI file", &midiWithoutHeader},
    {"MidiCutShort", "SHORT.MID", "the MIDI file is cut short", &midiCutShort},
    {"WaveUnderAMidiName", "WAVE.MID", "not a MIDI file", &gameWave},
    {"MidiUnderAWaveName", "MIDI.WAV", "not a wave file", &gameMidi},
    {"UnknownExtension", "SOUND.TXT", "no device plays this type of file", &gameWave},
    {"NoExtension", "SOUND", "no device plays this type of file", &gameWave},
    {"ExtensionLongerThanWav", "TRP1.WAVE", "no device plays this type of file", &gameWave},
};

// Player is already a test fixture, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class OpenFailure : public Player, public ::testing::WithParamInterface<BadFile> {};

TEST_P(OpenFailure, ThrowsNamingTheFileAndLeavesNothingOpenNorPlaying)
{
    const BadFile& bad = GetParam();
    const std::string path =
        bad.content ? folder.write(bad.fileName, bad.content()) : folder.path(bad.fileName).string();

    // A cue is sounding when the next open fails: it is closed all the same.
    MediaPlayer player;
    // Five seconds of tone cannot run out during the test, so silence afterwards comes from the
    // failed open.
    player.setFileName(folder.write("LONG.WAV", soundtest::toneWave(5.0)));
    player.open();
    player.play();
    ASSERT_EQ(soundtest::channelsSounding(), 1);
    // The new name alone leaves the old cue open; it is the open() below that closes it.
    player.setFileName(path);
    EXPECT_EQ(errorOf([&] { player.open(); }), "Cannot open " + path + ": " + bad.reason);
    // Mix_Playing counts paused channels too, so 0 means that the cue was halted and not just
    // paused.
    EXPECT_EQ(Mix_Playing(-1), 0) << "the old cue still sounds";
    EXPECT_EQ(errorOf([&] { player.play(); }), "No MCI device open") << "a file is left open";
    EXPECT_EQ(Mix_Playing(-1), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenFailure, ::testing::ValuesIn(BadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Player, OpeningAFolderOrNoNameFails)
{
    // The name has a wave extension, so the refusal can come only from its being a folder.
    fs::create_directory(folder.path("DIR.WAV"));
    MediaPlayer player;
    player.setFileName(folder.path("DIR.WAV").string());
    EXPECT_EQ(errorOf([&] { player.open(); }),
              "Cannot open " + folder.path("DIR.WAV").string() + ": it is a folder, not a file");
    EXPECT_EQ(errorOf([&] { player.stop(); }), "No MCI device open");
    player.setFileName("");
    EXPECT_EQ(errorOf([&] { player.open(); }), "Cannot open a sound without a file name");
    EXPECT_EQ(errorOf([&] { player.stop(); }), "No MCI device open");
    // A name whose last dot lies in a folder's name has no extension.
    fs::create_directory(folder.path("folder.wav"));
    // The content is a real wave file, so only the name can be at fault. A search for the last dot
    // of the whole path would stop in "folder.wav".
    const std::string inside = folder.write("folder.wav/SOUND", gameWave());
    player.setFileName(inside);
    EXPECT_EQ(errorOf([&] { player.open(); }), "Cannot open " + inside + ": no device plays this type of file");
}

// ---- play and stop with nothing open ----

TEST_F(Player, PlayAndStopWithNoFileOpenThrowNoMciDeviceOpen)
{
    struct Setup {
        const char* name;
        // A plain function pointer takes only lambdas without captures, so the test's folder is
        // handed over as an argument.
        void (*prepare)(MediaPlayer&, const TempFolder&);
    };
    const Setup setups[] = {
        {"never opened", [](MediaPlayer&, const TempFolder&) {}},
        {"closed by a failed open",
         [](MediaPlayer& p, const TempFolder& f) {
             p.setFileName(gameFile("TRPTRP.WAV"));
             // This open succeeds, so the row covers a player that had a file and lost it, while
             // the last row never had one.
             p.open();
             p.setFileName(f.write("EMPTY.WAV", ""));
             EXPECT_THROW(p.open(), EMCIDeviceError);
         }},
        {"failed open",
         [](MediaPlayer& p, const TempFolder& f) {
             p.setFileName(f.path("GONE.MID").string());
             EXPECT_THROW(p.open(), EMCIDeviceError);
         }},
    };
    for (const Setup& setup : setups) {
        // A new player for each row keeps the state of one setup out of the next.
        MediaPlayer player;
        setup.prepare(player, folder);
        EXPECT_EQ(errorOf([&] { player.play(); }), "No MCI device open") << setup.name;
        EXPECT_EQ(errorOf([&] { player.stop(); }), "No MCI device open") << setup.name;
        EXPECT_EQ(Mix_Playing(-1), 0) << setup.name;
        EXPECT_FALSE(soundtest::musicPlaying()) << setup.name;
    }
}

// ---- the device by extension ----

TEST_F(Player, PicksTheDeviceByExtensionInAnyLetterCase)
{
    const std::pair<std::string, Device> cases[] = {
        {"a.wav", Device::Channel}, {"B.Wav", Device::Channel}, {"C.WAV", Device::Channel},
        {"d.mid", Device::Music},   {"E.Mid", Device::Music},   {"dotted.name.MID", Device::Music},
    };
    for (const auto& [name, device] : cases) {
        MediaPlayer player;
        // The content has to match the extension, or open() would refuse the file before the
        // device could be checked.
        player.setFileName(folder.write(name, device == Device::Channel ? gameWave() : gameMidi()));
        EXPECT_NO_THROW(player.open()) << name;
        EXPECT_EQ(deviceOf(player), device) << name;
    }
}

} // namespace
