#pragma once
// Files and waits shared by the sound tests.
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>

namespace soundtest {

// The folder where the build wrote the game's sound files.
std::filesystem::path soundFolder();
std::string readBytes(const std::filesystem::path& path);

// A canonical 16-bit PCM mono wave file holding a quiet 440 Hz tone.
std::string toneWave(double seconds, int sampleRate = 22050);
// A format 0 MIDI file: one short drum note held from tick 0 to `ticks`, at 480 ticks
// per quarter and 120 bpm. The synthesiser plays on until the last voice has died away.
std::string oneNoteMidi(int ticks);
// A format 0 MIDI file whose organ note is never released; its track ends after `ticks`.
std::string heldNoteMidi(int ticks);

// What the mixer itself says, whether or not the audio output is open: the channels that
// sound (playing and not paused), whether music is loaded and playing, paused or not, and
// whether it is paused; the audio driver in use, empty while the output is closed.
int channelsSounding();
bool musicPlaying();
bool musicPaused();
std::string audioDriver();

// Wakes the test whenever the audio device has taken one more buffer from the mixer, so
// a test waits for the sound to move on without sleeping.
class MixerTicks {
public:
    MixerTicks(); // the audio output must be open
    ~MixerTicks();
    MixerTicks(const MixerTicks&) = delete;
    MixerTicks& operator=(const MixerTicks&) = delete;

    // Waits buffer by buffer until `done` holds; false if it still does not after
    // `maxBuffers` buffers (about 23 ms each), or if the device stops taking buffers.
    bool until(const std::function<bool()>& done, int maxBuffers = 2000);
    // Waits until `count` more buffers have been mixed.
    bool buffers(int count);

private:
    static void tick(int channel, void* stream, int length, void* self);
    bool next();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::uint64_t m_count = 0;
};

} // namespace soundtest
