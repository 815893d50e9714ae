#include "tests/sound/fixtures.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace soundtest {
namespace {

void putLe(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void putBe(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::string variableLength(std::uint32_t v)
{
    std::string out(1, static_cast<char>(v & 0x7F));
    while (v >>= 7)
        out.insert(out.begin(), static_cast<char>(0x80 | (v & 0x7F)));
    return out;
}

std::string formatZeroMidi(const std::string& track)
{
    std::string out = "MThd";
    putBe(out, 6, 4);
    putBe(out, 0, 2);
    putBe(out, 1, 2);
    putBe(out, 480, 2);
    out += "MTrk";
    putBe(out, static_cast<std::uint32_t>(track.size()), 4);
    return out + track;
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
    std::string out = "RIFF";
    putLe(out, 36 + 2 * frames, 4);
    out += "WAVEfmt ";
    putLe(out, 16, 4);
    putLe(out, 1, 2);
    putLe(out, 1, 2);
    putLe(out, static_cast<std::uint32_t>(sampleRate), 4);
    putLe(out, static_cast<std::uint32_t>(sampleRate * 2), 4);
    putLe(out, 2, 2);
    putLe(out, 16, 2);
    out += "data";
    putLe(out, 2 * frames, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double s = 0.1 * std::sin(2.0 * 3.141592653589793 * 440.0 * i / sampleRate);
        putLe(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s * 32767))), 2);
    }
    return out;
}

std::string oneNoteMidi(int ticks)
{
    return formatZeroMidi(std::string("\x00\x99\x25\x64", 4) // side stick, drum channel
                          + variableLength(static_cast<std::uint32_t>(ticks)) + "\x89\x25\x40" // its note off
                          + std::string("\x00\xFF\x2F\x00", 4));                               // end of track
}

std::string heldNoteMidi(int ticks)
{
    return formatZeroMidi(std::string("\x00\xC0\x13\x00\x90\x3C\x64", 7) // church organ, middle C
                          + variableLength(static_cast<std::uint32_t>(ticks)) + std::string("\xFF\x2F\x00", 3));
}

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
    if (!Mix_RegisterEffect(MIX_CHANNEL_POST, &MixerTicks::tick, nullptr, this))
        throw std::runtime_error("the mixer is not open");
}

MixerTicks::~MixerTicks() { Mix_UnregisterEffect(MIX_CHANNEL_POST, &MixerTicks::tick); }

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
    const std::uint64_t before = m_count;
    // Only a guard against a device that has stopped: buffers come every few ms.
    return m_changed.wait_for(lock, std::chrono::seconds(20), [&] { return m_count != before; });
}

bool MixerTicks::until(const std::function<bool()>& done, int maxBuffers)
{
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
    for (int i = 0; i < count; ++i)
        if (!next())
            return false;
    return true;
}

} // namespace soundtest
