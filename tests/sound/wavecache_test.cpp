// A wave file is read and decoded once and kept for later opens of the same file: what
// the player answers must still follow the file on disk, changed, replaced or gone.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "tests/sound/playertest.h"

namespace {

namespace fs = std::filesystem;
using namespace playertest;

// Plays the open sound to its end: the decoded sound is whole and plays each time.
void playsToItsEnd(MediaPlayer& player, MixerTicks& ticks)
{
    player.play();
    ASSERT_TRUE(player.isPlaying());
    ASSERT_TRUE(ticks.until([&] { return !player.isPlaying(); }));
    EXPECT_DOUBLE_EQ(player.positionSeconds(), player.lengthSeconds());
}

TEST_F(Player, ReopeningTheSameFilePlaysItWholeEachTime)
{
    const std::string path = folder.write("TRPJO1.WAV", soundtest::toneWave(0.1));
    MediaPlayer player;
    Seen seen;
    record(player, seen);
    player.setFileName(path);
    for (int i = 0; i < 3; ++i) {
        player.open();
        EXPECT_NEAR(player.lengthSeconds(), 0.1, 1e-3);
        playsToItsEnd(player, ticks);
    }
    // Every request still reaches the player: the cache saves the work, not the cue.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), Seen::value_type{"open", path}), 3);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), Seen::value_type{"play", path}), 3);
}

TEST_F(Player, TwoPlayersShareASoundAndEachPlaysIt)
{
    const std::string path = folder.write("TRPJO2.WAV", soundtest::toneWave(0.1));
    MediaPlayer first, second;
    first.setFileName(path);
    second.setFileName(path);
    first.open();
    second.open();
    playsToItsEnd(first, ticks);
    first.close(); // the sound stays for the other player
    playsToItsEnd(second, ticks);
}

// What becomes of the file between two opens, and what the second open must then say.
struct Change {
    const char* name;
    void (*apply)(const fs::path& file);
    std::string error; // empty: it opens, with the new length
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

class KeptSound : public Player, public ::testing::WithParamInterface<Change> {};

TEST_P(KeptSound, FollowsTheFileOnDisk)
{
    const std::string path = folder.write("TRP3.WAV", soundtest::toneWave(0.1));
    MediaPlayer player;
    player.setFileName(path);
    player.open();
    playsToItsEnd(player, ticks);
    player.close();

    GetParam().apply(path);
    if (!GetParam().error.empty()) {
        EXPECT_EQ(errorOf([&] { player.open(); }), "Cannot open " + path + ": " + GetParam().error);
        EXPECT_FALSE(player.isOpen());
        return;
    }
    player.open();
    EXPECT_NEAR(player.lengthSeconds(), GetParam().seconds, 1e-3);
    playsToItsEnd(player, ticks);
}

INSTANTIATE_TEST_SUITE_P(Changes, KeptSound, ::testing::ValuesIn(Changes),
                         [](const ::testing::TestParamInfo<Change>& info) { return info.param.name; });

} // namespace
