#pragma once
// What the media player tests share: the game's files, the error text of an action, a
// record of what the observer is told, the device a sound goes to, a count of what is
// decoded, and a fixture with the audio output open.
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sound/mediaplayer.h"
#include "sound/sdllibrary.h"
#include "tests/sound/fixtures.h"
#include "tests/support/tempfolder.h"

namespace playertest {

using sound::EMCIDeviceError;
using sound::MediaPlayer;
using soundtest::MixerTicks;
using soundtest::readBytes;
using soundtest::soundFolder;
using testsupport::TempFolder;
using Kind = MediaPlayer::Kind;
using Seen = std::vector<std::pair<std::string, std::string>>;

inline std::string gameFile(const std::string& name) { return (soundFolder() / name).string(); }

// The message of the EMCIDeviceError that `action` throws, or "" when it throws none.
template <class Action> std::string errorOf(Action action)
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

// The device the player's sound goes to, as the mixer sees it once the sound has started:
// a channel for a wave, the music for MIDI; none when it is on neither or on both.
inline std::optional<Kind> deviceOf(MediaPlayer& player)
{
    player.play();
    const bool onChannel = Mix_Playing(-1) > 0;
    const bool asMusic = Mix_PlayingMusic() != 0;
    if (onChannel == asMusic)
        return std::nullopt;
    return onChannel ? Kind::Wave : Kind::Midi;
}

// Counts the sounds decoded for the output: while it lives, the audio library's two
// decoders go through counting wrappers in the table of entry points the players call.
class DecodeCounter {
public:
    DecodeCounter()
    {
        const sound::detail::SdlLibrary* library = sound::detail::sdlLibrary();
        if (!library)
            return; // no audio library: nothing can be decoded
        // The table is a plain static object, written once when the library loads.
        m_library = const_cast<sound::detail::SdlLibrary*>(library);
        s_count = 0;
        s_loadWave = std::exchange(m_library->Mix_LoadWAV_RW, &loadWave);
        s_loadMusic = std::exchange(m_library->Mix_LoadMUS_RW, &loadMusic);
    }
    ~DecodeCounter()
    {
        if (!m_library)
            return;
        m_library->Mix_LoadWAV_RW = s_loadWave;
        m_library->Mix_LoadMUS_RW = s_loadMusic;
    }
    DecodeCounter(const DecodeCounter&) = delete;
    DecodeCounter& operator=(const DecodeCounter&) = delete;

    bool isCounting() const { return m_library != nullptr; }
    int count() const { return s_count; }

private:
    static Mix_Chunk* loadWave(SDL_RWops* source, int freeSource)
    {
        ++s_count;
        return s_loadWave(source, freeSource);
    }
    static Mix_Music* loadMusic(SDL_RWops* source, int freeSource)
    {
        ++s_count;
        return s_loadMusic(source, freeSource);
    }

    inline static decltype(&::Mix_LoadWAV_RW) s_loadWave = nullptr;
    inline static decltype(&::Mix_LoadMUS_RW) s_loadMusic = nullptr;
    inline static int s_count = 0;
    sound::detail::SdlLibrary* m_library = nullptr;
};

class Player : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_audio); }

    bool m_audio = sound::ensureAudioOutput(); // before the ticks, which need the mixer
    MixerTicks ticks;
    TempFolder folder;
};

} // namespace playertest
