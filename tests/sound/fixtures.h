// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files, waits and the mixer's own state, shared by the sound tests.
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace soundtest {

// The folder where the build wrote the game's sound files.
std::filesystem::path soundFolder();
std::string readBytes(const std::filesystem::path& path);

// A canonical 16-bit PCM mono wave file holding a quiet 440 Hz tone.
std::string toneWave(double seconds, int sampleRate = 22050);
// A 16-bit PCM stereo wave file in the device's own format (44100 Hz) whose samples tell
// where in the sound they stand: frame f holds RampStart + f / RampStep on both channels.
std::string rampWave(int frames);
inline constexpr int RampStart = 1000;
inline constexpr int RampStep = 4;
// A format 0 MIDI file: one short drum note held from tick 0 to `ticks`, at 480 ticks
// per quarter and 120 bpm. The synthesiser plays on until the last voice has died away.
std::string oneNoteMidi(int ticks);
// A format 0 MIDI file whose organ note is never released; its track ends after `ticks`.
std::string heldNoteMidi(int ticks);
// A format 0 MIDI file without a note, `ticks` long.
std::string silentMidi(int ticks);

// Opens the process's audio output the way the game does, by playing a sound through a
// media player; true when the output is open (possibly opened before).
bool openAudioOutput();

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

// The sound the device was given, as SDL's disk driver writes it into a file: interleaved
// 16-bit stereo frames at 44100 Hz. start() points SDL at that driver and opens the output
// through a player; a recording made afterwards holds what is mixed from then on.
class Recording {
public:
    static constexpr int Rate = 44100;
    static constexpr int FramesPerMs = 44;

    // False when the output is open already with another driver.
    static bool start();
    // Waits until the sound of earlier tests has reached the file, and marks its end.
    explicit Recording(MixerTicks& ticks);
    // Waits until what was mixed so far has reached the file, and reads it from the mark.
    std::vector<std::int16_t> samples();

private:
    MixerTicks& m_ticks;
    std::uintmax_t m_from = 0;
};

// A stretch of sound between silences of at least the gap given to soundsIn, in frames; a
// frame of no more than the synthesiser's dither is silent.
struct Stretch {
    long first = 0;
    long end = 0; // one past the last frame that sounds
};
std::vector<Stretch> soundsIn(const std::vector<std::int16_t>& samples, long gapFrames);
// The frame of the ramp (rampWave) that a recorded frame holds, laid over the music at the
// cue gain as the output lays every cue.
long rampFrame(const std::vector<std::int16_t>& samples, long frame);

} // namespace soundtest
