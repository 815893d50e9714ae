// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The process's one audio output over SDL2_mixer, shared by every media player: opened at
// the first need, closed at process exit. Used on the thread that uses the players.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <limits>
#include <mutex>
#include <vector>

#include "sound/mixing.h"

namespace sound::detail {

class AudioOutput {
public:
    static AudioOutput& instance();

    // Opens the system's default output, or SDL's silent "dummy" driver when there is
    // none. False only when even that fails; a later call tries again.
    bool ensureOpen();
    bool isOpen() const { return m_open; }
    // Bytes of mixed output per second of sound, in the device's format.
    double bytesPerSecond() const { return m_bytesPerSecond; }

    // A mixer channel for one wave player alone, or -1. Give it back with releaseChannel.
    int acquireChannel();
    void releaseChannel(int channel);
    // Takes the channel's sound over, to be laid over the music with headroom; the mixer
    // drops the effect that does so when the channel halts.
    bool takeOverChannel(int channel);

    // Bytes mixed while some music was playing and not paused, since the output opened.
    std::uint64_t musicBytes() const { return m_music.bytes.load(); }
    // The audio thread halts the music once musicBytes() reaches `bytes`. Set it while no
    // music plays, before the next one starts.
    void setMusicLimit(std::uint64_t bytes) { m_music.limit.store(bytes); }
    // The player whose music is loaded into the mixer's one music slot, if any.
    const void* musicOwner() const { return m_musicOwner; }
    void setMusicOwner(const void* owner) { m_musicOwner = owner; }
    // Fades the music out over a few ms and pauses it, waiting for the audio thread to
    // do so; pauses it at once when the device takes no buffers.
    void fadeOutAndPauseMusic();
    // The next buffers of music that play fade in from silence; call before it plays.
    void fadeInMusic() { m_musicRequest.store(FadeIn); }
    // Points the MIDI synthesiser at a General MIDI soundfont, unless SDL_SOUNDFONTS does.
    // False when neither names one.
    bool chooseSoundFont();

private:
    AudioOutput() = default;
    bool tryOpen();
    static void closeAtExit();
    static void finishBuffer(void* output, unsigned char* stream, int length);
    static void tapChannel(int channel, void* stream, int length, void* self);

    bool m_open = false;
    bool m_soundFontChosen = false;
    bool m_soundFontNamed = false;
    double m_bytesPerSecond = 0.0;
    std::vector<bool> m_channelInUse;
    struct MusicClock {
        std::atomic<std::uint64_t> bytes{0};
        std::atomic<std::uint64_t> limit{std::numeric_limits<std::uint64_t>::max()};
    };
    MusicClock m_music;
    const void* m_musicOwner = nullptr;

    // Audio thread only: the cue channels' samples of the buffer being mixed, summed.
    std::vector<std::int32_t> m_cues;
    bool m_cuesInBuffer = false;
    int m_channels = 2;
    int m_fadeFrames = 1;
    MusicFader m_fader;
    bool m_fadingOut = false;
    enum Request { None, FadeIn, FadeOut };
    std::atomic<int> m_musicRequest{None};
    std::mutex m_fadeMutex;
    std::condition_variable m_fadeDone;
    std::uint64_t m_fadeOuts = 0; // under m_fadeMutex: fade-outs finished by the audio thread
};

} // namespace sound::detail
