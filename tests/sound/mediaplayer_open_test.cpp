// Opening in the media player: every game file, the failures with their texts, play and
// stop with nothing open, and the device chosen by the extension.
#include <SDL_mixer.h>
#include <csignal>
#include <gtest/gtest.h>

#include "sound/midifile.h"
#include "tests/sound/playertest.h"

namespace {

namespace fs = std::filesystem;
using namespace playertest;

TEST(AudioOutput, UsesTheDeviceThatTheEnvironmentAsksForAndLeavesSignalsAlone)
{
    ASSERT_TRUE(sound::ensureAudioOutput());
    EXPECT_EQ(sound::audioDriverName(), "dummy");
    // SDL's own handlers would keep SIGTERM and SIGINT from ending the game.
    for (int signal : {SIGTERM, SIGINT}) {
        struct sigaction current {};
        ASSERT_EQ(sigaction(signal, nullptr, &current), 0);
        EXPECT_EQ(current.sa_handler, SIG_DFL) << signal;
    }
}

// ---- opening every game file ----

std::vector<std::string> gameFileNames()
{
    std::vector<std::string> names{"TRAPELKA.MID", "TRPKILL.WAV", "TRPTRP.WAV"};
    for (int n = 1; n <= 15; ++n)
        names.push_back("TRP" + std::to_string(n) + ".WAV");
    for (int n = 0; n <= 9; ++n)
        names.push_back("TRPJO" + std::to_string(n) + ".WAV");
    for (int n = 1; n <= 3; ++n)
        names.push_back("TRPWIN" + std::to_string(n) + ".WAV");
    return names;
}

class GameFile : public ::testing::TestWithParam<std::string> {};

TEST_P(GameFile, OpensAtOnceWithItsDeviceAndLengthThenCloses)
{
    const std::string path = gameFile(GetParam());
    const bool wave = GetParam().ends_with(".WAV");
    const DecodeCounter decoded;
    ASSERT_TRUE(decoded.isCounting());
    MediaPlayer player;
    player.setFileName(path);
    player.open();
    EXPECT_TRUE(player.isOpen());
    const double expected = wave ? (fs::file_size(path) - 44) / 44100.0 : sound::readMidiFile(readBytes(path)).seconds;
    EXPECT_NEAR(player.lengthSeconds(), expected, 1e-9);
    EXPECT_GT(player.lengthSeconds(), 0.1);
    EXPECT_EQ(player.positionSeconds(), 0.0);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(decoded.count(), 0) << "nothing is decoded before the first play";
    EXPECT_EQ(deviceOf(player), wave ? Kind::Wave : Kind::Midi);
    player.close();
    EXPECT_FALSE(player.isOpen());
    EXPECT_EQ(errorOf([&] { player.play(); }), "No MCI device open") << "no device is left";
    EXPECT_EQ(player.lengthSeconds(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(All, GameFile, ::testing::ValuesIn(gameFileNames()),
                         [](const auto& info) { return info.param.substr(0, info.param.size() - 4); });

// ---- failures to open ----

struct BadFile {
    const char* name;
    std::string fileName;
    std::string reason;
    // Writes the fixture into the folder; nullptr leaves the name absent.
    std::string (*content)();
};

std::string nothing() { return ""; }
std::string noise()
{
    std::string bytes(4000, '\0');
    std::uint32_t state = 12345;
    for (char& c : bytes) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 24);
    }
    return bytes;
}
std::string gameWave() { return readBytes(soundFolder() / "TRPTRP.WAV"); }
std::string gameMidi() { return readBytes(soundFolder() / "TRAPELKA.MID"); }
std::string waveHeaderOnly() { return gameWave().substr(0, 30); }
std::string waveCutShort()
{
    const std::string b = gameWave();
    return b.substr(0, b.size() - 1000);
}
std::string midiCutShort()
{
    const std::string b = gameMidi();
    return b.substr(0, b.size() - 100);
}
std::string midiWithoutHeader() { return gameMidi().substr(14); }
// A complete file in a format the decoder does not know (tag 0x55, MPEG layer 3).
std::string undecodableWave()
{
    std::string b = soundtest::toneWave(0.2);
    b[20] = 0x55;
    return b;
}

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
};

class OpenFailure : public Player, public ::testing::WithParamInterface<BadFile> {};

TEST_P(OpenFailure, ThrowsNamingTheFileAndLeavesNothingOpenNorPlaying)
{
    const BadFile& bad = GetParam();
    const std::string path =
        bad.content ? folder.write(bad.fileName, bad.content()) : folder.path(bad.fileName).string();

    // A cue is sounding when the next open fails: it is closed all the same.
    MediaPlayer player;
    Seen seen;
    record(player, seen);
    player.setFileName(gameFile("TRPKILL.WAV"));
    player.open();
    player.play();
    player.setFileName(path);
    EXPECT_EQ(errorOf([&] { player.open(); }), "Cannot open " + path + ": " + bad.reason);
    EXPECT_FALSE(player.isOpen());
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(Mix_Playing(-1), 0) << "the old cue still sounds";
    const std::string old = gameFile("TRPKILL.WAV");
    EXPECT_EQ(seen, (Seen{{"open", old}, {"play", old}, {"close", old}}));
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenFailure, ::testing::ValuesIn(BadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Player, OpeningAFolderOrNoNameFails)
{
    fs::create_directory(folder.path("DIR.WAV"));
    MediaPlayer player;
    player.setFileName(folder.path("DIR.WAV").string());
    EXPECT_EQ(errorOf([&] { player.open(); }),
              "Cannot open " + folder.path("DIR.WAV").string() + ": it is a folder, not a file");
    EXPECT_FALSE(player.isOpen());
    player.setFileName("");
    EXPECT_EQ(errorOf([&] { player.open(); }), "Cannot open a sound without a file name");
    EXPECT_FALSE(player.isOpen());
}

// ---- play and stop with nothing open ----

TEST_F(Player, PlayAndStopWithNoFileOpenThrowNoMciDeviceOpen)
{
    struct Setup {
        const char* name;
        void (*prepare)(MediaPlayer&, const TempFolder&);
    };
    const Setup setups[] = {
        {"never opened", [](MediaPlayer&, const TempFolder&) {}},
        {"closed",
         [](MediaPlayer& p, const TempFolder&) {
             p.setFileName(gameFile("TRPTRP.WAV"));
             p.open();
             p.close();
         }},
        {"failed open",
         [](MediaPlayer& p, const TempFolder& f) {
             p.setFileName(f.path("GONE.MID").string());
             EXPECT_THROW(p.open(), EMCIDeviceError);
         }},
    };
    for (const Setup& setup : setups) {
        MediaPlayer player;
        Seen seen;
        setup.prepare(player, folder);
        record(player, seen);
        EXPECT_EQ(errorOf([&] { player.play(); }), "No MCI device open") << setup.name;
        EXPECT_EQ(errorOf([&] { player.stop(); }), "No MCI device open") << setup.name;
        EXPECT_TRUE(seen.empty()) << setup.name;
        EXPECT_EQ(Mix_Playing(-1), 0) << setup.name;
    }
}

// ---- the device by extension ----

TEST_F(Player, PicksTheDeviceByExtensionInAnyLetterCase)
{
    const std::pair<std::string, Kind> cases[] = {
        {"a.wav", Kind::Wave}, {"B.Wav", Kind::Wave}, {"C.WAV", Kind::Wave},
        {"d.mid", Kind::Midi}, {"E.Mid", Kind::Midi}, {"dotted.name.MID", Kind::Midi},
    };
    for (const auto& [name, kind] : cases) {
        MediaPlayer player;
        player.setFileName(folder.write(name, kind == Kind::Wave ? gameWave() : gameMidi()));
        EXPECT_NO_THROW(player.open()) << name;
        EXPECT_EQ(deviceOf(player), kind) << name;
        EXPECT_EQ(sound::kindForFileName(name), kind) << name;
    }
    EXPECT_EQ(sound::kindForFileName("folder.wav/SOUND"), std::nullopt);
    EXPECT_EQ(sound::kindForFileName("TRP1.WAVE"), std::nullopt);
}

} // namespace
