// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the media player tests share: the game's files, the error text of a request, the
// device a sound goes to as the mixer shows it, the decodes counted, and a fixture with the
// audio output open.
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "sound/mediaplayer.h"
#include "tests/sound/fixtures.h"
#include "tests/support/tempfolder.h"

namespace playertest {

using sound::EMCIDeviceError;
using sound::MediaPlayer;
using sound::detail::Decoding;
using sound::detail::decodings;
using soundtest::MixerTicks;
using soundtest::readBytes;
using soundtest::soundFolder;
using testsupport::TempFolder;

inline std::string gameFile(const std::string& name) { return (soundFolder() / name).string(); }

// The message of the EMCIDeviceError that `request` throws, or "" when it throws none.
template <class Request> std::string errorOf(Request request)
{
    try {
        request();
    } catch (const EMCIDeviceError& error) {
        return error.what();
    }
    return "";
}

// Where the mixer puts a sound: a wave on a channel of its own, MIDI into the music.
enum class Device { Channel, Music };

// The device the player's sound goes to, as the mixer sees it once the sound has started:
// none when it is on neither or on both.
inline std::optional<Device> deviceOf(MediaPlayer& player)
{
    player.play();
    const bool onChannel = soundtest::channelsSounding() > 0;
    const bool asMusic = soundtest::musicPlaying();
    if (onChannel == asMusic)
        return std::nullopt;
    return onChannel ? Device::Channel : Device::Music;
}

// The decodes of both kinds since the process began.
inline std::uint64_t allDecodings() { return decodings(Decoding::Wave) + decodings(Decoding::Music); }

class Player : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_audio); }

    bool m_audio = soundtest::openAudioOutput(); // before the ticks, which need the mixer
    MixerTicks ticks;
    TempFolder folder;
};

} // namespace playertest
