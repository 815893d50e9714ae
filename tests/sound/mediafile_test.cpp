// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Checking sound files before a decoder sees them: reading, the wave chunk layout, and
// the MIDI reader with its length through the tempo map.
#include <SDL.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "sound/mediafile.h"
#include "sound/midifile.h"
#include "tests/sound/fixtures.h"
#include "tests/support/ordinaryuser.h"
#include "tests/support/soundbytes.h"
#include "tests/support/tempfolder.h"

namespace {

using namespace std::string_literals;

using testsupport::be;
using testsupport::le;
using testsupport::midiFile;
using testsupport::midiNumber;
using testsupport::midiTrack;
using testsupport::riffChunk;
using testsupport::riffWave;

// A frame is 4 bytes here, so the 400 data bytes used below are 100 frames.
const std::string PcmFormat = testsupport::pcmFormat(2, 8000, 16);

// ---- wave layout ----

struct WaveCase {
    // Becomes part of the test's name, so it must be unique in its table and hold only letters,
    // digits and underscores.
    const char* name;
    std::string bytes;
    // Empty for a wave that must be accepted; only then are the two data fields below compared.
    std::string problem;
    std::size_t dataOffset = 0;
    std::size_t dataBytes = 0;
};

std::vector<WaveCase> waveCases()
{
    const std::string data = riffChunk("data", std::string(400, '\0'));
    // 12 bytes of RIFF header, 24 of format chunk and 8 of data header put the samples at 44, in
    // 444 bytes altogether. The cuts below fall in the samples (434), inside the format chunk (30)
    // and right behind it (36).
    const std::string whole = riffWave(PcmFormat + data);
    // CutAfterTheFormatChunk and CompleteButWithoutData both end after the format chunk. They
    // differ in the RIFF size: the first still promises the data and is cut short, the second
    // promises nothing more and is damaged. The LIST chunk has 3 bytes, so a pad byte follows that
    // its own size does not count: 8 + 3 + 1 moves the data from 44 to 56.
    return {
        {"PlainPcm", whole, "", 44, 400},
        {"OddListChunkIsPaddedBeforeTheData", riffWave(PcmFormat + riffChunk("LIST", "abc") + "\0"s + data), "", 56,
         400},
        {"RiffWithoutWave", "RIFF" + le(4, 4) + "AVI ", "not a wave file"},
        {"TooShortForAHeader", "RIFF", "not a wave file"},
        {"TextFile", "hello, this is not a sound at all", "not a wave file"},
        {"DataCutShort", whole.substr(0, whole.size() - 10), "the wave file is cut short"},
        {"CutInsideTheFormatChunk", whole.substr(0, 30), "the wave file is cut short"},
        {"CutAfterTheFormatChunk", whole.substr(0, 36), "the wave file is cut short"},
        {"DataBeforeFormat", riffWave(data + PcmFormat), "the wave file is damaged"},
        {"FormatChunkTooSmall", riffWave(riffChunk("fmt ", std::string(14, '\0')) + data), "the wave file is damaged"},
        {"CompleteButWithoutData", riffWave(PcmFormat), "the wave file is damaged"},
    };
}

class WaveLayout : public ::testing::TestWithParam<WaveCase> {};

TEST_P(WaveLayout, FindsTheDataOrNamesTheFault)
{
    const WaveCase& c = GetParam();
    const sound::WaveLayout layout = sound::checkWaveLayout(c.bytes);
    EXPECT_EQ(layout.problem, c.problem);
    if (c.problem.empty()) {
        // These values are fixed because every accepted case uses PcmFormat; an accepted case with
        // another format would need them in WaveCase.
        EXPECT_EQ(layout.formatTag, 1);
        EXPECT_EQ(layout.channels, 2);
        EXPECT_EQ(layout.sampleRate, 8000u);
        EXPECT_EQ(layout.bitsPerSample, 16);
        EXPECT_EQ(layout.dataOffset, c.dataOffset);
        EXPECT_EQ(layout.dataBytes, c.dataBytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WaveLayout, ::testing::ValuesIn(waveCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- plain encodings, judged without the decoder ----

struct EncodingCase {
    const char* name;
    std::uint16_t tag;
    std::uint16_t channels;
    std::uint32_t rate;
    std::uint16_t bits;
    // A plain wave needs exactly channels * bits / 8 here: 24-bit stereo takes 6. The table has
    // one row below that product and one above it, and neither is plain.
    std::uint16_t blockAlign;
    // False does not mean that the wave cannot be played, only that the header alone does not
    // settle it.
    bool plain;
};

// The rows marked plain show the accepted set: tag 1 with 8, 16, 24 or 32 bits, tag 3 with 32
// bits, and tags 6 and 7 with 8 bits. Eight channels are still plain and nine are not. A change to
// isPlainWave that widens this set needs a row here, so that the decoder is asked about it.
const EncodingCase EncodingCases[] = {
    {"Pcm8Mono", 1, 1, 22050, 8, 1, true},
    {"Pcm16Mono", 1, 1, 22050, 16, 2, true},
    {"Pcm16Stereo", 1, 2, 44100, 16, 4, true},
    {"Pcm24Stereo", 1, 2, 48000, 24, 6, true},
    {"Pcm32EightChannels", 1, 8, 8000, 32, 32, true},
    {"Float32Stereo", 3, 2, 44100, 32, 8, true},
    {"ALaw", 6, 1, 8000, 8, 1, true},
    {"MuLaw", 7, 2, 8000, 8, 2, true},
    {"Pcm12BitsIsForTheDecoder", 1, 1, 22050, 12, 2, false},
    {"Float64IsForTheDecoder", 3, 1, 22050, 64, 8, false},
    {"NineChannelsAreForTheDecoder", 1, 9, 22050, 16, 18, false},
    {"NoChannels", 1, 0, 22050, 16, 0, false},
    {"NoSampleRate", 1, 1, 0, 16, 2, false},
    {"BlockAlignTooSmall", 1, 2, 22050, 16, 2, false},
    {"BlockAlignPadded", 1, 1, 22050, 16, 4, false},
    {"MsAdpcmIsForTheDecoder", 2, 1, 22050, 4, 256, false},
    {"Mp3IsForTheDecoder", 0x55, 1, 22050, 0, 1, false},
};

std::string encodedWave(const EncodingCase& c, std::size_t dataBytes)
{
    // Derived from the row so that the header agrees with itself: 48000 * 6 gives 288000 for
    // 24-bit stereo.
    const std::uint32_t bytesPerSecond = c.rate * c.blockAlign;
    const std::string format = riffChunk("fmt ", le(c.tag, 2) + le(c.channels, 2) + le(c.rate, 4)
                                                     + le(bytesPerSecond, 4) + le(c.blockAlign, 2) + le(c.bits, 2));
    return riffWave(format + riffChunk("data", std::string(dataBytes, '\0')));
}

// The length in seconds of a wave's whole sample frames as its layout gives them; 0 for a
// wave that is not plain.
double plainWaveSeconds(const sound::WaveLayout& layout)
{
    // Must come before the division: the rows without channels or sample rate would divide by
    // zero.
    if (!sound::isPlainWave(layout))
        return 0.0;
    // The integer division drops a part frame before the conversion to double: 4801 bytes in
    // frames of 6 are 800 frames, or 1/60 s at 48000 Hz.
    return static_cast<double>(layout.dataBytes / layout.blockAlign) / layout.sampleRate;
}

class PlainEncoding : public ::testing::TestWithParam<EncodingCase> {};

// A wave taken as plain must be one the decoder accepts, with the same length, since
// the player opens it without asking the decoder.
TEST_P(PlainEncoding, IsTakenOnlyWhenTheDecoderAgreesAndWithItsLength)
{
    const EncodingCase& c = GetParam();
    // 4801 bytes: a part frame at the end for every frame size but one byte.
    const std::string bytes = encodedWave(c, 4801);
    const sound::WaveLayout layout = sound::checkWaveLayout(bytes);
    // Holds for the rows that are not plain as well: an unusual encoding is no fault of the chunk
    // layout.
    ASSERT_EQ(layout.problem, "");
    EXPECT_EQ(sound::isPlainWave(layout), c.plain);
    // The decoder is not asked about these rows, so the test says nothing on whether it would take
    // them.
    if (!c.plain) {
        EXPECT_EQ(plainWaveSeconds(layout), 0.0);
        return;
    }
    SDL_AudioSpec decoded;
    Uint8* samples = nullptr;
    Uint32 sampleBytes = 0;
    // SDL reads straight from `bytes`, which must live through the call; the 1 makes SDL close the
    // stream itself, also on failure.
    ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &decoded, &samples,
                             &sampleBytes),
              nullptr)
        << SDL_GetError();
    // Only the byte count and the format are needed from here on, so the samples go before a check
    // can end the test.
    SDL_FreeWAV(samples);
    // Measured in the decoder's output format, which can differ from the file's. SDL expands A-law
    // to 16 bits: 4801 bytes become 9602, and 9602 / (8000 * 1 * 2) is still 0.600125 s.
    const double decodedSeconds =
        static_cast<double>(sampleBytes) / (decoded.freq * decoded.channels * (SDL_AUDIO_BITSIZE(decoded.format) / 8));
    EXPECT_NEAR(plainWaveSeconds(layout), decodedSeconds, 1e-9);
    // Computed from the row alone, so a block size or rate misread from the header shows up even
    // if the decoder agrees with it.
    EXPECT_NEAR(plainWaveSeconds(layout), static_cast<double>(4801 / c.blockAlign) / c.rate, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlainEncoding, ::testing::ValuesIn(EncodingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- MIDI ----

std::string tempo(std::uint32_t delta, std::uint32_t microseconds)
{
    // The tempo is the length of a quarter note in microseconds, in three bytes: 500000 is 07 A1
    // 20, or 120 beats a minute.
    return midiNumber(delta) + "\xFF\x51\x03"s + be(microseconds, 3);
}
// The s suffix keeps the leading zero byte, which is the delta time; as a plain literal this would
// be an empty string.
const std::string EndOfTrack = "\x00\xFF\x2F\x00"s;
const std::string NoteOn = "\x00\x90\x3C\x64"s;
// Ends the key that NoteOn starts; the delta time before it is the length of the note.
std::string noteOff(std::uint32_t delta) { return midiNumber(delta) + "\x80\x3C\x40"s; }

struct MidiCase {
    const char* name;
    std::string bytes;
    std::string problem;
    double seconds = 0.0;
    // Counts note-on events with a velocity above zero; a velocity of zero is a note-off.
    std::size_t notes = 0;
    // One bit for each channel that has a note, bit 0 for the first: status bytes 0x90 and 0x99
    // together give 0x0201.
    std::uint16_t channels = 0;
};

std::vector<MidiCase> midiCases()
{
    // A header of 14 bytes and then one track, so cutting at 14 leaves no track at all, cutting at
    // 10 splits the header, and dropping the last 3 bytes splits the end-of-track event.
    const std::string simple = midiFile(0, 1, 480, midiTrack(NoteOn + noteOff(480) + EndOfTrack));
    // In the tempo case the first 480 ticks last 0.5 s and the next 480 last 1 s, so the tempo in
    // one track must govern the notes of the other. The bytes 83 60 are a delta time of 3 * 128 +
    // 96 = 480 ticks. The running-status case counts two notes: the one after the text event
    // reuses status 0x90, and the last event has velocity zero.
    return {
        {"OneNoteOfAQuarterAt120Bpm", simple, "", 0.5, 1, 0x0001},
        {"TempoChangeHalfwaySlowsTheRest",
         midiFile(1, 2, 480,
                  midiTrack(tempo(0, 500000) + tempo(480, 1000000) + EndOfTrack)
                      + midiTrack(NoteOn + noteOff(960) + EndOfTrack)),
         "", 1.5, 1, 0x0001},
        {"LongestTrackSetsTheLength",
         midiFile(1, 2, 480,
                  midiTrack("\x00\x99\x24\x64"s + "\x83\x60\x89\x24\x40"s + EndOfTrack)
                      + midiTrack(NoteOn + noteOff(240) + EndOfTrack)),
         "", 0.5, 2, 0x0201},
        {"RunningStatusCarriesOnAfterAMetaEvent",
         midiFile(0, 1, 480,
                  midiTrack(NoteOn + "\x00\xFF\x01\x02hi"s + "\x00\x40\x64"s + "\x83\x60\x3C\x00"s + EndOfTrack)),
         "", 0.5, 2, 0x0001},
        {"SmpteTimeCannotBePlayed", midiFile(0, 1, 0xE728, midiTrack(NoteOn + noteOff(1000) + EndOfTrack)),
         "this kind of MIDI file cannot be played"},
        {"LongerHeaderCannotBePlayed",
         "MThd" + be(8, 4) + be(0, 2) + be(1, 2) + be(480, 2) + "\0\0"s + midiTrack(NoteOn + noteOff(480) + EndOfTrack),
         "this kind of MIDI file cannot be played"},
        {"UnknownChunkIsSkipped",
         "MThd" + be(6, 4) + be(0, 2) + be(1, 2) + be(480, 2) + "XFIH" + be(3, 4) + "abc"
             + midiTrack(NoteOn + noteOff(480) + EndOfTrack),
         "", 0.5, 1, 0x0001},
        {"NoteOnWithZeroVelocityIsNoNote", midiFile(0, 1, 480, midiTrack("\x00\x90\x3C\x00"s + EndOfTrack)), "", 0.0, 0,
         0},
        {"WaveFile", riffWave(PcmFormat), "not a MIDI file"},
        {"TrackWithoutHeader", midiTrack(NoteOn + EndOfTrack), "not a MIDI file"},
        {"HeaderOnly", simple.substr(0, 14), "the MIDI file is cut short"},
        {"HeaderCut", simple.substr(0, 10), "the MIDI file is cut short"},
        {"TrackCut", simple.substr(0, simple.size() - 3), "the MIDI file is cut short"},
        {"FewerTracksThanDeclared", midiFile(1, 2, 480, midiTrack(NoteOn + EndOfTrack)), "the MIDI file is cut short"},
        {"EventCutInsideItsTrack", midiFile(0, 1, 480, midiTrack("\x00\x90\x3C"s)), "the MIDI file is cut short"},
        {"MetaLongerThanItsTrack", midiFile(0, 1, 480, midiTrack("\x00\xFF\x01\x10hi"s)), "the MIDI file is cut short"},
        {"HeaderLengthTooSmall", "MThd" + be(4, 4) + be(0, 2) + be(1, 2), "the MIDI file is damaged"},
        {"FormatThree", midiFile(3, 1, 480, midiTrack(EndOfTrack)), "the MIDI file is damaged"},
        {"FormatZeroWithTwoTracks", midiFile(0, 2, 480, midiTrack(EndOfTrack) + midiTrack(EndOfTrack)),
         "the MIDI file is damaged"},
        {"DivisionZero", midiFile(0, 1, 0, midiTrack(EndOfTrack)), "the MIDI file is damaged"},
        {"DataByteWithNoStatus", midiFile(0, 1, 480, midiTrack("\x00\x3C\x64"s + EndOfTrack)),
         "the MIDI file is damaged"},
        {"StatusWhereADataByteBelongs", midiFile(0, 1, 480, midiTrack("\x00\x90\x90\x64"s + EndOfTrack)),
         "the MIDI file is damaged"},
        {"DeltaTimeOfFiveBytes", midiFile(0, 1, 480, midiTrack("\x81\x81\x81\x81\x01\x90\x3C\x64"s + EndOfTrack)),
         "the MIDI file is damaged"},
        {"RealTimeMessageInATrack", midiFile(0, 1, 480, midiTrack("\x00\xF8"s + EndOfTrack)),
         "the MIDI file is damaged"},
    };
}

class MidiFile : public ::testing::TestWithParam<MidiCase> {};

TEST_P(MidiFile, ReadsLengthAndNotesOrNamesTheFault)
{
    const MidiCase& c = GetParam();
    const sound::MidiFileInfo info = sound::readMidiFile(c.bytes);
    EXPECT_EQ(info.problem, c.problem);
    // For a refused file only the message is checked; its length and notes are left open.
    if (c.problem.empty()) {
        EXPECT_NEAR(info.seconds, c.seconds, 1e-9);
        EXPECT_EQ(info.notes, c.notes);
        EXPECT_EQ(info.noteChannels, c.channels);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MidiFile, ::testing::ValuesIn(midiCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- reading ----

TEST(ReadMediaFile, ReadsTheWholeFile)
{
    testsupport::TempFolder folder;
    const std::string bytes = soundtest::toneWave(2.0); // larger than one read buffer
    const sound::FileContent content = sound::readMediaFile(folder.write("A.WAV", bytes));
    EXPECT_EQ(content.problem, "");
    EXPECT_EQ(content.bytes, bytes);
}

TEST(ReadMediaFile, NamesWhyAFileCannotBeHad)
{
    testsupport::TempFolder folder;
    // The folder bears a sound file's name, so the name cannot give it away.
    std::filesystem::create_directory(folder.path("D.WAV"));
    struct Case {
        std::string path;
        std::string problem;
    };
    const Case cases[] = {
        {"", "no file name given"},
        {folder.path("MISSING.WAV").string(), "no such file"},
        {folder.path("NOFOLDER/X.WAV").string(), "no such file"},
        {folder.path("D.WAV").string(), "it is a folder, not a file"},
        {folder.write("EMPTY.WAV", ""), "the file is empty"},
    };
    for (const Case& c : cases) {
        const sound::FileContent content = sound::readMediaFile(c.path);
        EXPECT_EQ(content.problem, c.problem) << c.path;
        // A failed read must hand over no bytes along with its message.
        EXPECT_TRUE(content.bytes.empty()) << c.path;
    }
}

TEST(ReadMediaFile, ReportsAFileItMayNotRead)
{
    if (testsupport::ignoresFilePermissions()) {
        // Root reads every file: the test runs again as an ordinary user.
        EXPECT_EQ(testsupport::rerunAsOrdinaryUser({TRAPELKA_THIS_TEST_FILTER}), "");
        // The rest would fail for root, who can read the locked file; the rerun has already gone
        // through it.
        return;
    }
    testsupport::TempFolder folder;
    const std::string path = folder.write("LOCKED.WAV", soundtest::toneWave(0.1));
    // This does not keep the file from being deleted afterwards: removing it takes rights on the
    // folder, not on the file.
    std::filesystem::permissions(path, std::filesystem::perms::none);
    EXPECT_EQ(sound::readMediaFile(path).problem, "permission denied");

    // A file read before is not taken again unchanged once its rights are taken away.
    const std::string known = folder.write("KNOWN.WAV", soundtest::toneWave(0.1));
    const files::FileIdentity identity = sound::readMediaFile(known).identity;
    // Shows that the known identity is recognised while the file is readable. Without this the
    // check for `unchanged` below would also pass if no file were ever recognised.
    ASSERT_TRUE(sound::readMediaFile(known, &identity).unchanged);
    // Changing the rights leaves the size and the modification time as they were, so a comparison
    // of those two alone would still find the file unchanged.
    std::filesystem::permissions(known, std::filesystem::perms::none);
    const sound::FileContent again = sound::readMediaFile(known, &identity);
    EXPECT_FALSE(again.unchanged);
    EXPECT_EQ(again.problem, "permission denied");
}

} // namespace
