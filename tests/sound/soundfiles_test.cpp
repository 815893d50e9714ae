// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sound files that the build writes beside the programs: their names, their wave
// format, their length and loudness, and the music's structure.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "game/cuefiles.h"
#include "sound/midifile.h"
#include "tests/sound/fixtures.h"
#include "tests/support/tempfolder.h"

namespace {

namespace fs = std::filesystem;
using soundtest::readBytes;
using soundtest::soundFolder;

// Reads the n bytes from `at` as an unsigned number with the lowest byte first, going from the
// last byte down: 22 56 in hex gives 0x5622, or 22050. The cast matters where char is signed,
// since a byte of 0x80 or more would otherwise spread ones over the higher bits. Nothing checks
// the range, so the caller makes sure that at + n lies within b, and n is at most 4.
std::uint32_t le(const std::string& b, std::size_t at, int n)
{
    std::uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

// The counterpart of le for MIDI, which stores the highest byte first: 00 06 gives 6. The same
// limits on `at` and n hold.
std::uint32_t be(const std::string& b, std::size_t at, int n)
{
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i)
        v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

// A cue's file name with the shortest and longest length allowed, in seconds, both ends included.
struct Cue {
    std::string name;
    double minSeconds;
    double maxSeconds;
};

// Every cue file of the game's table, with the length its kind of cue may have.
std::vector<Cue> allCues()
{
    std::vector<Cue> cues;
    for (const game::CueFile& file : game::CueFiles) {
        const std::string name(file.name);
        // There is no default: a kind of cue without a case here adds no entry, and the tests that
        // go by this list would pass over its files.
        switch (file.cue) {
        case game::Cue::Miss: cues.push_back({name, 0.2, 0.55}); break;
        case game::Cue::Found: cues.push_back({name, 0.15, 0.45}); break; // letters found
        case game::Cue::Won: cues.push_back({name, 1.0, 1.5}); break;     // fanfares
        case game::Cue::Lost: cues.push_back({name, 1.3, 1.8}); break;
        case game::Cue::Trap: cues.push_back({name, 0.25, 0.5}); break;
        }
    }
    return cues;
}

// The samples of a wave file, after checking every field of its 44-byte header.
std::vector<double> checkedSamplesOf(const std::string& name)
{
    const std::string b = readBytes(soundFolder() / name);
    EXPECT_GE(b.size(), 44u);
    // EXPECT_GE only records the failure and goes on, so this return keeps the header reads below
    // inside the string. Callers get an empty vector.
    if (b.size() < 44)
        return {};
    EXPECT_EQ(b.substr(0, 4), "RIFF");
    // The RIFF size leaves out its own 8-byte start, and the data size the whole header. With 4410
    // samples (0.2 s) the file has 8864 bytes, and the two fields hold 8856 and 8820.
    EXPECT_EQ(le(b, 4, 4), b.size() - 8);
    EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(le(b, 16, 4), 16u);    // format chunk size
    EXPECT_EQ(le(b, 20, 2), 1u);     // PCM
    EXPECT_EQ(le(b, 22, 2), 1u);     // mono
    EXPECT_EQ(le(b, 24, 4), 22050u); // samples per second
    EXPECT_EQ(le(b, 28, 4), 44100u); // bytes per second
    EXPECT_EQ(le(b, 32, 2), 2u);     // bytes per frame
    EXPECT_EQ(le(b, 34, 2), 16u);    // bits per sample
    EXPECT_EQ(b.substr(36, 4), "data");
    EXPECT_EQ(le(b, 40, 4), b.size() - 44);
    std::vector<double> samples;
    // Going through int16_t restores the sign: 0xC000 is read as 49152, becomes -16384 and yields
    // -0.5. Values therefore run from -1 to just below 1.
    for (std::size_t at = 44; at + 1 < b.size(); at += 2)
        samples.push_back(static_cast<std::int16_t>(le(b, at, 2)) / 32768.0);
    return samples;
}

// Zero crossings per second, halved: a rough pitch, enough to tell low from high.
double roughPitch(const std::vector<double>& samples)
{
    // A tone crosses zero twice per cycle, so one second at 440 Hz has about 880 crossings and
    // gives 440. A sample of exactly 0 counts as positive.
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        crossings += (samples[i - 1] < 0.0) != (samples[i] < 0.0);
    return crossings / 2.0 / (samples.size() / 22050.0);
}

class CueFile : public ::testing::TestWithParam<Cue> {};

TEST_P(CueFile, IsAudibleMonoPcmOfASensibleLengthThatStartsAndEndsQuietly)
{
    const Cue& cue = GetParam();
    const std::vector<double> samples = checkedSamplesOf(cue.name);
    ASSERT_FALSE(samples.empty());
    const double seconds = samples.size() / 22050.0;
    EXPECT_GE(seconds, cue.minSeconds);
    EXPECT_LE(seconds, cue.maxSeconds);

    double peak = 0.0, energy = 0.0;
    for (double s : samples) {
        peak = std::max(peak, std::abs(s));
        energy += s * s;
    }
    // Root mean square over the whole file, so long silence pulls it down even when the peak is
    // high.
    const double rms = std::sqrt(energy / samples.size());
    // Loudness itself is measured in loudness_test.cpp; a steady hoot needs little peak.
    EXPECT_GE(peak, 0.3) << "too quiet";
    EXPECT_LE(peak, 0.95) << "no headroom, may clip";
    EXPECT_GE(rms, 0.05) << "mostly silence";
    // A sound that starts or stops away from zero clicks.
    EXPECT_LT(std::abs(samples.front()), 0.01);
    // In 16-bit steps, 0.01 allows values up to 327 either side of zero.
    EXPECT_LT(std::abs(samples.back()), 0.01);
}

// GoogleTest accepts only letters, digits and underscores in these names, so the four characters
// of the extension are cut: TRP1.WAV runs as TRP1.
INSTANTIATE_TEST_SUITE_P(Cues, CueFile, ::testing::ValuesIn(allCues()),
                         [](const auto& info) { return info.param.name.substr(0, info.param.name.size() - 4); });

TEST(SoundFiles, EveryFileIsWrittenUnderItsUpperCaseNameAndNothingHalfWrittenIsLeft)
{
    std::set<std::string> expected{"TRAPELKA.MID"};
    for (const Cue& cue : allCues())
        expected.insert(cue.name);
    // Thirty cue files and the music. The set drops repeated names, so a duplicate in the table
    // shows up here as a lower count.
    ASSERT_EQ(expected.size(), 31u);
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(soundFolder())) {
        const std::string name = entry.path().filename().string();
        // Other files in the folder are passed over. Comparing whole sets then reports a missing
        // file as well as a stray one.
        if (name.rfind("TRP", 0) == 0 || name.rfind("TRAPELKA", 0) == 0 || name.ends_with(".part"))
            found.insert(name);
    }
    EXPECT_EQ(found, expected);
}

TEST(SoundFiles, NoTwoCuesAreTheSameAndTheWholeSetIsSmall)
{
    std::map<std::string, std::string> byContent;
    std::uintmax_t total = fs::file_size(soundFolder() / "TRAPELKA.MID");
    for (const Cue& cue : allCues()) {
        const std::string bytes = readBytes(soundFolder() / cue.name);
        total += bytes.size();
        // emplace keeps the earlier entry when the content is already there, so `it` names the
        // file that this one repeats.
        const auto [it, fresh] = byContent.emplace(bytes, cue.name);
        EXPECT_TRUE(fresh) << cue.name << " is the same as " << it->second;
    }
    EXPECT_LT(total, 1500u * 1000u);
}

TEST(SoundFiles, MissesSoundLowAndLetterChimesSoundHigh)
{
    // Starting values that the first measured file of each kind replaces. The highest miss and the
    // lowest chime are compared, so a single file out of place fails the test.
    double highestMiss = 0.0, lowestHit = 1e9;
    for (const game::CueFile& file : game::CueFiles) {
        if (file.cue == game::Cue::Miss)
            highestMiss = std::max(highestMiss, roughPitch(checkedSamplesOf(std::string(file.name))));
        else if (file.cue == game::Cue::Found)
            lowestHit = std::min(lowestHit, roughPitch(checkedSamplesOf(std::string(file.name))));
    }
    EXPECT_LT(highestMiss, 500.0);
    EXPECT_GT(lowestHit, 600.0);
}

TEST(SoundFiles, TheMusicIsAFormat1MidiFileWhoseChunksTileTheFile)
{
    const std::string b = readBytes(soundFolder() / "TRAPELKA.MID");
    ASSERT_GE(b.size(), 14u);
    ASSERT_EQ(b.substr(0, 4), "MThd");
    EXPECT_EQ(be(b, 4, 4), 6u);
    EXPECT_EQ(be(b, 8, 2), 1u);
    const std::uint32_t declared = be(b, 10, 2);
    EXPECT_LT(be(b, 12, 2), 0x8000u) << "ticks per quarter note, not SMPTE";
    std::size_t at = 14;
    std::uint32_t tracks = 0;
    // Each step skips the 8-byte chunk head and its content: a track of 20 bytes at 14 leads to
    // 42. Fewer than 8 leftover bytes end the loop and then fail the comparison of `at` with the
    // file size.
    while (at + 8 <= b.size()) {
        ASSERT_EQ(b.substr(at, 4), "MTrk");
        const std::uint32_t length = be(b, at + 4, 4);
        // Must come before the substr below, which relies on the chunk ending within the file.
        ASSERT_LE(at + 8 + length, b.size());
        // The length 3 is given explicitly because the last byte is zero and would otherwise end
        // the literal early.
        EXPECT_EQ(b.substr(at + 8 + length - 3, 3), std::string("\xFF\x2F\x00", 3)) << "ends with end of track";
        at += 8 + length;
        ++tracks;
    }
    EXPECT_EQ(at, b.size());
    EXPECT_EQ(tracks, declared);
    EXPECT_GE(tracks, 4u);
}

TEST(SoundFiles, TheMusicPlaysHalfAMinuteOrMoreWithMelodyBassAndDrums)
{
    const sound::MidiFileInfo info = sound::readMidiFile(readBytes(soundFolder() / "TRAPELKA.MID"));
    ASSERT_EQ(info.problem, "");
    EXPECT_GE(info.seconds, 30.0);
    EXPECT_LE(info.seconds, 45.0);
    // Bit c stands for channel c + 1, counting from 1 as musicians do, hence bit 9 for channel 10.
    EXPECT_TRUE(info.noteChannels & (1u << 9)) << "drums on channel 10";
    int channels = 0;
    for (int c = 0; c < 16; ++c)
        channels += (info.noteChannels >> c) & 1;
    EXPECT_GE(channels, 3);
    EXPECT_GE(info.notes, 200u);
}

TEST(SoundFiles, TheToolWritesTheSameBytesOnEveryRun)
{
    testsupport::TempFolder folder;
    // The quotes keep paths with spaces whole when the shell splits the command.
    const std::string command = std::string("\"") + TRAPELKA_MAKESOUNDS + "\" \"" + folder.path("out").string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::set<std::string> names{"TRAPELKA.MID"};
    for (const Cue& cue : allCues())
        names.insert(cue.name);
    for (const std::string& name : names)
        EXPECT_EQ(readBytes(folder.path("out") / name), readBytes(soundFolder() / name)) << name;
    // Into a fresh folder it writes exactly these files, and nothing half-written.
    std::set<std::string> written;
    for (const auto& entry : fs::directory_iterator(folder.path("out")))
        written.insert(entry.path().filename().string());
    EXPECT_EQ(written, names);
}

TEST(SoundFiles, TheToolRefusesToRunWithoutAFolder)
{
    const std::string command = std::string("\"") + TRAPELKA_MAKESOUNDS + "\" 2>/dev/null";
    const int status = std::system(command.c_str());
    // std::system returns a wait status here, not the exit code, and WEXITSTATUS has a meaning
    // only after a normal exit. Asking for exactly 2 also tells a refusal from the shell's 127 for
    // a program it cannot find.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

} // namespace
