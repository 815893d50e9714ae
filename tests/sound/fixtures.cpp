// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/sound/fixtures.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

#include "sound/mediaplayer.h"
#include "sound/mixing.h"
#include "tests/support/soundbytes.h"

namespace soundtest {
namespace {

using testsupport::be;
using testsupport::le;
using testsupport::midiNumber;

// The delta times in `events` count at 480 ticks per quarter. Without a tempo event MIDI plays at
// 500000 microseconds a quarter, so 960 ticks last one second and the 480 * 120 ticks of a held
// note last a minute.
std::string formatZeroMidi(const std::string& events)
{
    return testsupport::midiFile(0, 1, 480, testsupport::midiTrack(events));
}

std::string pcmWave(int channels, int rate, const std::string& samples)
{
    return testsupport::riffWave(testsupport::pcmFormat(channels, rate, 16) + testsupport::riffChunk("data", samples));
}

// The file the disk driver writes, one per process.
std::string recordingFile()
{
    // The lambda runs on the first call only, so the name stays the same and one exit handler is
    // registered.
    static const std::string file = [] {
        std::string name = "/tmp/trapelka-device-" + std::to_string(::getpid()) + ".raw";
        // The handler builds the name again instead of using `file`: it is registered before
        // `file` is complete, so at exit it runs after `file` has been destroyed.
        std::atexit([] { std::remove(("/tmp/trapelka-device-" + std::to_string(::getpid()) + ".raw").c_str()); });
        return name;
    }();
    return file;
}

} // namespace

std::filesystem::path soundFolder() { return TRAPELKA_SOUND_FOLDER; }

std::string readBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string toneWave(double seconds, int sampleRate)
{
    const auto frames = static_cast<std::uint32_t>(seconds * sampleRate);
    std::string samples;
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double s = 0.1 * std::sin(2.0 * 3.141592653589793 * 440.0 * i / sampleRate);
        // Going through int16_t first gives a negative sample its two's complement bytes: -1 is
        // written as FF FF. The peak is 0.1 * 32767, rounded to 3277.
        samples += le(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s * 32767))), 2);
    }
    return pcmWave(1, sampleRate, samples);
}

std::string rampWave(int frames)
{
    std::string samples;
    for (int f = 0; f < frames; ++f) {
        // Integer division holds each value for RampStep frames: frames 0 to 3 hold 1000, frame 4
        // holds 1001. The value fits a signed sample up to frame 127071, so a ramp can last about
        // 2.8 seconds.
        const auto value = static_cast<std::uint16_t>(RampStart + f / RampStep);
        samples += le(value, 2) + le(value, 2);
    }
    return pcmWave(2, Recording::Rate, samples);
}

std::string oneNoteMidi(int ticks)
{
    // The explicit lengths keep the zero bytes; a plain literal that starts with \x00 would be an
    // empty string.
    return formatZeroMidi(std::string("\x00\x99\x25\x64", 4)                               // side stick, drum channel
                          + midiNumber(static_cast<std::uint32_t>(ticks)) + "\x89\x25\x40" // its note off
                          + std::string("\x00\xFF\x2F\x00", 4));                           // end of track
}

std::string heldNoteMidi(int ticks)
{
    // The ticks are the delta time of the end-of-track event, so the track lasts that long with
    // the note still on.
    return formatZeroMidi(std::string("\x00\xC0\x13\x00\x90\x3C\x64", 7) // church organ, middle C
                          + midiNumber(static_cast<std::uint32_t>(ticks)) + std::string("\xFF\x2F\x00", 3));
}

std::string silentMidi(int ticks)
{
    return formatZeroMidi(midiNumber(static_cast<std::uint32_t>(ticks)) + std::string("\xFF\x2F\x00", 3));
}

bool openAudioOutput()
{
    // The player is gone when this returns, yet callers go on using the output, so the output has
    // to outlive the player that opened it.
    sound::MediaPlayer player;
    player.setFileName((soundFolder() / "TRPTRP.WAV").string());
    player.open();
    player.play();
    return !audioDriver().empty();
}

// SDL_mixer counts a paused channel as playing too: with three channels playing and one of them
// paused, this gives 2.
int channelsSounding() { return Mix_Playing(-1) - Mix_Paused(-1); }
bool musicPlaying() { return Mix_PlayingMusic() != 0; }
bool musicPaused() { return Mix_PausedMusic() != 0; }

std::string audioDriver()
{
    const char* driver = SDL_WasInit(SDL_INIT_AUDIO) ? SDL_GetCurrentAudioDriver() : nullptr;
    return driver ? driver : "";
}

MixerTicks::MixerTicks()
{
    // The mixer keeps `this` and hands it back to tick(), so the object must stay at its address
    // until the destructor unregisters it.
    if (!Mix_RegisterEffect(MIX_CHANNEL_POST, &MixerTicks::tick, nullptr, this))
        throw std::runtime_error("the mixer is not open");
}

// The effect is found by its function and not by its object, so only one MixerTicks may be alive
// at a time.
MixerTicks::~MixerTicks() { Mix_UnregisterEffect(MIX_CHANNEL_POST, &MixerTicks::tick); }

// Called on the audio thread once the mixer has finished a buffer, which is why the count is
// guarded by the mutex.
void MixerTicks::tick(int, void*, int, void* self)
{
    auto* ticks = static_cast<MixerTicks*>(self);
    {
        std::lock_guard lock(ticks->m_mutex);
        ++ticks->m_count;
    }
    ticks->m_changed.notify_all();
}

bool MixerTicks::next()
{
    std::unique_lock lock(m_mutex);
    // Taken under the lock that wait_for releases, so a buffer that comes in between is not
    // missed. Comparing counts also sends a spurious wake-up back to waiting.
    const std::uint64_t before = m_count;
    // Only a guard against a device that has stopped: buffers come every few ms.
    return m_changed.wait_for(lock, std::chrono::seconds(20), [&] { return m_count != before; });
}

bool MixerTicks::until(const std::function<bool()>& done, int maxBuffers)
{
    // The condition is tested before each wait, so one that holds already costs no buffer, and
    // once more after the last one.
    for (int i = 0; i < maxBuffers; ++i) {
        if (done())
            return true;
        if (!next())
            return false;
    }
    return done();
}

bool MixerTicks::buffers(int count)
{
    // Several buffers may pass during one next(), so `count` is the least number waited for.
    for (int i = 0; i < count; ++i)
        if (!next())
            return false;
    return true;
}

bool Recording::start()
{
    if (audioDriver().empty()) {
        // Read when the output opens. The disk driver takes buffers at the pace of a sound
        // card, so the sound cannot run ahead of the test while the test is held up.
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", recordingFile().c_str(), 1);
    }
    // The driver is asked only after the output has opened; an output opened earlier keeps its
    // driver whatever the environment now says.
    return openAudioOutput() && audioDriver() == "disk";
}

Recording::Recording(MixerTicks& ticks) : m_ticks(ticks)
{
    // The file is written through a buffer of a few mixer buffers.
    m_ticks.buffers(12);
    std::error_code error;
    m_from = std::filesystem::file_size(recordingFile(), error);
}

std::vector<std::int16_t> Recording::samples()
{
    m_ticks.buffers(12);
    const std::string bytes = readBytes(recordingFile());
    // Rounded down to a whole frame of 4 bytes, so that even indices are the left channel: a mark
    // of 4098 becomes 4096. A mark beyond the end gives no samples.
    const std::size_t from = std::min<std::size_t>(m_from, bytes.size()) / 4 * 4;
    std::vector<std::int16_t> samples((bytes.size() - from) / 2);
    std::memcpy(samples.data(), bytes.data() + from, samples.size() * 2);
    return samples;
}

// The synthesiser dithers what it writes, so the music is never quite silent while it plays.
constexpr int Dither = 2;

std::vector<Stretch> soundsIn(const std::vector<std::int16_t>& samples, long gapFrames)
{
    std::vector<Stretch> stretches;
    const long frames = static_cast<long>(samples.size()) / 2;
    // Starting with a full gap makes the first sounding frame open a stretch, so back() is never
    // called on an empty list. With a gap of 3 and sound in frames 0, 1, 4 and 8, the stretches
    // are {0, 5} and {8, 9}.
    long quiet = gapFrames;
    for (long f = 0; f < frames; ++f) {
        if (std::abs(samples[2 * f]) <= Dither && std::abs(samples[2 * f + 1]) <= Dither) {
            ++quiet;
            continue;
        }
        if (quiet >= gapFrames)
            stretches.push_back({f, f + 1});
        else
            stretches.back().end = f + 1;
        quiet = 0;
    }
    return stretches;
}

long rampFrame(const std::vector<std::int16_t>& samples, long frame)
{
    // Undoes the cue gain and then the ramp, from the left channel alone. Frame 10 holds 1002 and
    // comes back as 8, the first of its four frames; music that shifts the value by one moves the
    // result by four frames. at() throws if the recording is too short.
    const double value = samples.at(2 * frame) / sound::detail::CueGain;
    return std::lround((value - RampStart) * RampStep);
}

} // namespace soundtest
