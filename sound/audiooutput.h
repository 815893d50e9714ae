#pragma once
// The process's one audio output over SDL2_mixer, shared by every media player: opened at
// the first need, closed at process exit. Used on the thread that uses the players.
#include <atomic>
#include <cstdint>
#include <deque>
#include <limits>
#include <string>
#include <vector>

namespace sound::detail {

class AudioOutput {
public:
    static AudioOutput& instance();

    // Opens the system's default output, or SDL's silent "dummy" driver when there is
    // none. False only when even that fails; a later call tries again.
    bool ensureOpen();
    bool isOpen() const { return m_open; }
    const std::string& driverName() const { return m_driver; }
    // Bytes of mixed output per second of sound, in the device's format.
    double bytesPerSecond() const { return m_bytesPerSecond; }

    // A mixer channel for one wave player alone, or -1. Give it back with releaseChannel.
    int acquireChannel();
    void releaseChannel(int channel);
    // Counts the bytes of the channel's chunk that the mixer has consumed; reset it to
    // 0 before the chunk starts. The count lives as long as the process.
    std::atomic<std::uint64_t>& channelCounter(int channel) { return m_channelCounters[channel]; }
    // Registers the counting on the channel; the mixer drops it when the channel halts.
    bool countChannel(int channel);

    // Bytes mixed while some music was playing and not paused, since the output opened.
    std::uint64_t musicBytes() const { return m_music.bytes.load(); }
    // The audio thread halts the music once musicBytes() reaches `bytes`. Set it while no
    // music plays, before the next one starts.
    void setMusicLimit(std::uint64_t bytes) { m_music.limit.store(bytes); }
    // The player whose music is loaded into the mixer's one music slot, if any.
    const void* musicOwner() const { return m_musicOwner; }
    void setMusicOwner(const void* owner) { m_musicOwner = owner; }
    // Points the MIDI synthesiser at a General MIDI soundfont, unless SDL_SOUNDFONTS does.
    void chooseSoundFont();

private:
    AudioOutput() = default;
    bool tryOpen();
    static void closeAtExit();
    static void countMusic(void* clock, unsigned char* stream, int length);

    bool m_open = false;
    bool m_soundFontChosen = false;
    std::string m_driver;
    double m_bytesPerSecond = 0.0;
    std::vector<bool> m_channelInUse;
    std::deque<std::atomic<std::uint64_t>> m_channelCounters; // a deque never moves its elements
    struct MusicClock {
        std::atomic<std::uint64_t> bytes{0};
        std::atomic<std::uint64_t> limit{std::numeric_limits<std::uint64_t>::max()};
    };
    MusicClock m_music;
    const void* m_musicOwner = nullptr;
};

} // namespace sound::detail
