// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/audiooutput.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "sound/sdllibrary.h"

namespace sound::detail {
namespace {

constexpr int Frequency = 44100;
constexpr int Channels = 2;
constexpr int BufferFrames = 1024; // about 23 ms: short enough for a cue to start at once
// Longer than the fade takes on any device that plays at all.
constexpr auto FadeWait = std::chrono::milliseconds(250);

// General MIDI soundfonts from Debian, the small TimGM6mb first.
constexpr const char* SoundFonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
};

} // namespace

AudioOutput& AudioOutput::instance()
{
    // Never destroyed: a player that outlives static destruction still finds it.
    static AudioOutput* const output = new AudioOutput;
    return *output;
}

bool AudioOutput::ensureOpen()
{
    if (m_open)
        return true;
    if (!sdlLibrary())
        return false;
    // SDL would otherwise take over SIGINT and SIGTERM, and the program could not be stopped.
    sdl().SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!tryOpen()) {
        // No usable sound card: play into the null device, so the game runs silently.
        sdl().SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!tryOpen())
            return false;
    }
    static bool registered = false;
    if (!registered)
        registered = std::atexit(&AudioOutput::closeAtExit) == 0;
    return true;
}

// Runs on the audio thread with each piece of a cue channel's chunk as it is mixed: keeps
// its samples for finishBuffer and hands the mixer silence in their place. A chunk that
// does not loop always fills its buffer from the start.
void AudioOutput::tapChannel(int, void* stream, int length, void* self)
{
    AudioOutput& output = *static_cast<AudioOutput*>(self);
    const auto count = static_cast<std::size_t>(length) / sizeof(std::int16_t);
    if (count > output.m_cues.size())
        return; // a buffer larger than asked for: the mixer adds this piece itself
    auto* samples = static_cast<std::int16_t*>(stream);
    for (std::size_t i = 0; i < count; ++i)
        output.m_cues[i] += samples[i];
    std::memset(stream, 0, count * sizeof(std::int16_t));
    output.m_cuesInBuffer = true;
}

// Runs on the audio thread after each buffer is mixed, when the buffer holds the music
// alone: fades the music as asked, counts its share and ends it at its limit, then lays
// the cues over it. SDL_mixer halts music on this thread itself when it runs out.
void AudioOutput::finishBuffer(void* self, Uint8* stream, int length)
{
    auto& output = *static_cast<AudioOutput*>(self);
    auto* samples = reinterpret_cast<std::int16_t*>(stream);
    const int count = length / static_cast<int>(sizeof(std::int16_t));
    const bool playing = sdl().Mix_PlayingMusic() && !sdl().Mix_PausedMusic();
    // A fade-in waits for the music to play; a fade-out of music that is not playing is done.
    int request = output.m_musicRequest.load();
    if (playing || request == FadeOut)
        request = output.m_musicRequest.exchange(None);
    if (request == FadeIn) {
        output.m_fader.fadeIn(output.m_fadeFrames);
        output.m_fadingOut = false;
    } else if (request == FadeOut) {
        output.m_fader.fadeOut(output.m_fadeFrames);
        output.m_fadingOut = true;
    }
    if (playing) {
        output.m_fader.apply(samples, count / output.m_channels, output.m_channels);
        MusicClock& music = output.m_music;
        if (music.bytes.fetch_add(static_cast<std::uint64_t>(length)) + length >= music.limit.load())
            sdl().Mix_HaltMusic();
    }
    if (output.m_fadingOut && (!playing || !output.m_fader.isRamping())) {
        // Silent now: the music waits here for the next play.
        sdl().Mix_PauseMusic();
        output.m_fadingOut = false;
        std::lock_guard lock(output.m_fadeMutex);
        ++output.m_fadeOuts;
        output.m_fadeDone.notify_all();
    }
    if (output.m_cuesInBuffer) {
        layCues(samples, output.m_cues.data(), std::min<int>(count, static_cast<int>(output.m_cues.size())));
        std::fill(output.m_cues.begin(), output.m_cues.end(), 0);
        output.m_cuesInBuffer = false;
    }
}

void AudioOutput::fadeOutAndPauseMusic()
{
    if (m_open && sdl().Mix_PlayingMusic() && !sdl().Mix_PausedMusic()) {
        std::unique_lock lock(m_fadeMutex);
        const std::uint64_t before = m_fadeOuts;
        m_musicRequest.store(FadeOut);
        m_fadeDone.wait_for(lock, FadeWait, [&] { return m_fadeOuts != before; });
    }
    sdl().Mix_PauseMusic();
}

bool AudioOutput::tryOpen()
{
    if (sdl().SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (sdl().Mix_OpenAudio(Frequency, AUDIO_S16SYS, Channels, BufferFrames) != 0) {
        sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    sdl().Mix_QuerySpec(&frequency, &format, &channels);
    m_bytesPerSecond = static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    m_channels = std::max(channels, 1);
    m_fadeFrames = static_cast<int>(MusicFadeSeconds * frequency);
    // Room for a buffer several times the size asked for, as some drivers choose.
    m_cues.assign(static_cast<std::size_t>(8 * BufferFrames * m_channels), 0);
    sdl().Mix_SetPostMix(&AudioOutput::finishBuffer, this);
    m_open = true;
    return true;
}

void AudioOutput::closeAtExit()
{
    AudioOutput& output = instance();
    if (!output.m_open)
        return;
    output.m_open = false;
    sdl().Mix_SetPostMix(nullptr, nullptr);
    sdl().Mix_CloseAudio();
    sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int AudioOutput::acquireChannel()
{
    if (!m_open)
        return -1;
    for (std::size_t i = 0; i < m_channelInUse.size(); ++i) {
        if (!m_channelInUse[i]) {
            m_channelInUse[i] = true;
            return static_cast<int>(i);
        }
    }
    const int channel = static_cast<int>(m_channelInUse.size());
    if (sdl().Mix_AllocateChannels(-1) <= channel)
        sdl().Mix_AllocateChannels(channel + 1);
    if (sdl().Mix_AllocateChannels(-1) <= channel)
        return -1;
    m_channelInUse.push_back(true);
    return channel;
}

void AudioOutput::releaseChannel(int channel)
{
    if (channel >= 0 && channel < static_cast<int>(m_channelInUse.size()))
        m_channelInUse[channel] = false;
}

bool AudioOutput::takeOverChannel(int channel)
{
    return sdl().Mix_RegisterEffect(channel, &AudioOutput::tapChannel, nullptr, this) != 0;
}

bool AudioOutput::chooseSoundFont()
{
    if (m_soundFontChosen)
        return m_soundFontNamed;
    m_soundFontChosen = true;
    const char* fromEnvironment = std::getenv("SDL_SOUNDFONTS");
    if (fromEnvironment && *fromEnvironment)
        return m_soundFontNamed = true;
    std::error_code error;
    for (const char* font : SoundFonts) {
        if (std::filesystem::exists(font, error)) {
            sdl().Mix_SetSoundFonts(font);
            return m_soundFontNamed = true;
        }
    }
    return false;
}

} // namespace sound::detail
