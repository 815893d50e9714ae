// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The media player of the game: one wave or MIDI file at a time, opened and checked at
// once, played in the background, stopped and continued where it stopped. Use a player
// from one thread only.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace sound {

// A sound that cannot be opened ("Cannot open NAME: reason"), music that cannot be played
// ("Cannot play NAME: reason"), or a play or stop request to a player with no file open
// (NoDeviceOpen).
class EMCIDeviceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* NoDeviceOpen = "No MCI device open";

class MediaPlayer {
public:
    MediaPlayer();
    ~MediaPlayer(); // closes the open file, which stops its sound
    MediaPlayer(const MediaPlayer&) = delete;
    MediaPlayer& operator=(const MediaPlayer&) = delete;

    void setFileName(std::string fileName);

    // Closes what is open (silently stopping it), then opens the file name: the device
    // comes from the extension (".WAV" or ".MID" in any letter case), the file is read and
    // checked now. On failure throws EMCIDeviceError naming the file and leaves nothing
    // open. Nothing is decoded here, and the audio library is not loaded: that waits for
    // the first play.
    void open();
    // Starts playback from the current position, from the beginning once the sound has
    // played to its end, and returns at once. A failure to start is ignored, but music
    // that the system cannot play (no audio library, no MIDI synthesiser, no soundfont)
    // throws EMCIDeviceError "Cannot play NAME: reason" rather than play silence. Throws
    // EMCIDeviceError(NoDeviceOpen) when no file is open.
    void play();
    // Stops playback and keeps the position, so the next play continues from it.
    // Failures are ignored. Throws EMCIDeviceError(NoDeviceOpen) when no file is open.
    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

namespace detail {

// What the players have handed to the audio library to decode since the process began.
// The library is loaded privately (sound/sdllibrary.h), so nothing outside sees its calls;
// the count is there for the tests that hold the player to decoding nothing at an open
// (the game's start-up waits for no decoder) and a wave file once however often it opens.
enum class Decoding { Wave, Music };
std::uint64_t decodings(Decoding kind);

} // namespace detail

} // namespace sound
