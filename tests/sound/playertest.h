#pragma once
// What the media player tests share: the game's files, the error text of an action, a
// record of what the observer is told, and a fixture with the audio output open.
#include "fixtures.h"
#include "sound/mediaplayer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace playertest {

using sound::EMCIDeviceError;
using sound::MediaPlayer;
using soundtest::MixerTicks;
using soundtest::readBytes;
using soundtest::soundFolder;
using soundtest::TempFolder;
using Kind = MediaPlayer::Kind;
using Seen = std::vector<std::pair<std::string, std::string>>;

inline std::string gameFile(const std::string& name) { return (soundFolder() / name).string(); }

// The message of the EMCIDeviceError that `action` throws, or "" when it throws none.
template <class Action>
std::string errorOf(Action action)
{
    try {
        action();
    } catch (const EMCIDeviceError& error) {
        return error.what();
    }
    return "";
}

inline void record(MediaPlayer& player, Seen& seen)
{
    player.setObserver([&seen](const char* action, const std::string& name) { seen.emplace_back(action, name); });
}

class Player : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_audio); }

    bool m_audio = sound::ensureAudioOutput(); // before the ticks, which need the mixer
    MixerTicks ticks;
    TempFolder folder;
};

} // namespace playertest
