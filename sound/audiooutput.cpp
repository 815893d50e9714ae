#include "audiooutput.h"

#include "sdllibrary.h"

#include <cstdlib>
#include <filesystem>

namespace sound::detail {
namespace {

constexpr int Frequency = 44100;
constexpr int Channels = 2;
constexpr int BufferFrames = 1024; // about 23 ms: short enough for a cue to start at once

// General MIDI soundfonts from Debian, the small TimGM6mb first.
constexpr const char* SoundFonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
};

// Runs on the audio thread with each piece of a channel's chunk as it is mixed.
void SDLCALL countChunk(int, void*, int length, void* counter)
{
    static_cast<std::atomic<std::uint64_t>*>(counter)->fetch_add(static_cast<std::uint64_t>(length));
}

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

// Runs on the audio thread after each buffer is mixed: counts the music's share, and ends
// the music at its limit. SDL_mixer halts music on this thread itself when it runs out.
void AudioOutput::countMusic(void* clock, Uint8*, int length)
{
    auto& music = *static_cast<MusicClock*>(clock);
    if (!sdl().Mix_PlayingMusic() || sdl().Mix_PausedMusic())
        return;
    if (music.bytes.fetch_add(static_cast<std::uint64_t>(length)) + length >= music.limit.load())
        sdl().Mix_HaltMusic();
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
    const char* driver = sdl().SDL_GetCurrentAudioDriver();
    m_driver = driver ? driver : "";
    sdl().Mix_SetPostMix(&AudioOutput::countMusic, &m_music);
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
    m_channelCounters.emplace_back(0);
    return channel;
}

void AudioOutput::releaseChannel(int channel)
{
    if (channel >= 0 && channel < static_cast<int>(m_channelInUse.size()))
        m_channelInUse[channel] = false;
}

bool AudioOutput::countChannel(int channel)
{
    return sdl().Mix_RegisterEffect(channel, &countChunk, nullptr, &m_channelCounters[channel]) != 0;
}

void AudioOutput::chooseSoundFont()
{
    if (m_soundFontChosen)
        return;
    m_soundFontChosen = true;
    const char* fromEnvironment = std::getenv("SDL_SOUNDFONTS");
    if (fromEnvironment && *fromEnvironment)
        return;
    std::error_code error;
    for (const char* font : SoundFonts) {
        if (std::filesystem::exists(font, error)) {
            sdl().Mix_SetSoundFonts(font);
            return;
        }
    }
}

} // namespace sound::detail
