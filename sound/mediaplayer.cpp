// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/mediaplayer.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <map>
#include <optional>

#include "sound/audiooutput.h"
#include "sound/mediafile.h"
#include "sound/midifile.h"
#include "sound/sdllibrary.h"

namespace sound {

using detail::AudioOutput;
using detail::sdl;

namespace {

enum class Kind { Wave, Midi };

enum class State {
    AtStart, // nothing played since the open, or the music slot was taken by another player
    Playing, // as far as we know; settle() learns from the mixer whether it has ended
    Paused,  // stopped part-way; play continues from here
    Ended,   // played to its end; play starts it again from the beginning
};

std::atomic<std::uint64_t> waveDecodings{0};
std::atomic<std::uint64_t> musicDecodings{0};

// The device for a file name by its extension, ".WAV" or ".MID" in any letter case.
std::optional<Kind> kindForFileName(const std::string& fileName)
{
    const auto dot = fileName.find_last_of("./");
    if (dot == std::string::npos || fileName[dot] != '.')
        return std::nullopt;
    std::string extension = fileName.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); });
    if (extension == "WAV")
        return Kind::Wave;
    if (extension == "MID")
        return Kind::Midi;
    return std::nullopt;
}

EMCIDeviceError cannotOpen(const std::string& fileName, const std::string& reason)
{
    if (fileName.empty())
        return EMCIDeviceError("Cannot open a sound without a file name");
    return EMCIDeviceError("Cannot open " + fileName + ": " + reason);
}

// Music that the system cannot play: the text says what is missing.
EMCIDeviceError cannotPlay(const std::string& fileName, const std::string& reason)
{
    return EMCIDeviceError("Cannot play " + fileName + ": " + reason);
}

// After its last event the synthesiser lets notes ring until every voice is silent, which
// takes seconds (or never ends, for a note left held). The music ends this long after it.
constexpr double MusicTailSeconds = 1.5;

SDL_RWops* readFrom(const std::string& bytes)
{
    return sdl().SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// A wave file as read and checked once, with its sound decoded for the output at its
// first play; every later open of the same unchanged file uses it again.
struct WaveSound {
    files::FileIdentity identity;
    std::string bytes; // the file, until its sound is decoded
    Mix_Chunk* chunk = nullptr;

    WaveSound() = default;
    WaveSound(const WaveSound&) = delete;
    WaveSound& operator=(const WaveSound&) = delete;
    ~WaveSound()
    {
        if (chunk)
            sdl().Mix_FreeChunk(chunk);
    }

    // The decoded sound, decoding it now if it is not yet; null when it cannot be.
    Mix_Chunk* decoded()
    {
        if (chunk)
            return chunk;
        ++waveDecodings;
        if ((chunk = sdl().Mix_LoadWAV_RW(readFrom(bytes), 1))) {
            bytes.clear();
            bytes.shrink_to_fit();
        }
        return chunk;
    }
};

// The wave sounds read so far, by the path they were opened by. A player holds on to its
// sound, so dropping one from here never pulls it from under a playing cue.
class WaveCache {
public:
    std::shared_ptr<WaveSound> find(const std::string& path)
    {
        const auto it = m_sounds.find(path);
        if (it == m_sounds.end())
            return nullptr;
        it->second.lastUse = ++m_uses;
        return it->second.sound;
    }

    void keep(const std::string& path, std::shared_ptr<WaveSound> sound)
    {
        if (m_sounds.size() >= MaxSounds && !m_sounds.contains(path)) {
            const auto oldest = std::min_element(m_sounds.begin(), m_sounds.end(), [](const auto& a, const auto& b) {
                return a.second.lastUse < b.second.lastUse;
            });
            m_sounds.erase(oldest);
        }
        m_sounds[path] = {std::move(sound), ++m_uses};
    }

private:
    // The game has 30 cue files; a few more may come and go.
    static constexpr std::size_t MaxSounds = 64;
    struct Entry {
        std::shared_ptr<WaveSound> sound;
        std::uint64_t lastUse = 0;
    };
    std::map<std::string, Entry> m_sounds;
    std::uint64_t m_uses = 0;
};

WaveCache& waveCache()
{
    static WaveCache cache;
    return cache;
}

} // namespace

struct MediaPlayer::Impl {
    std::string fileName;

    std::optional<Kind> kind;        // set while a file is open
    std::string bytes;               // a MIDI file as read at open; decoded from here at the first play
    std::shared_ptr<WaveSound> wave; // a wave file's sound, shared with every open of that file
    double length = 0.0;             // of the music, in seconds
    State state = State::AtStart;
    Mix_Chunk* chunk = nullptr;
    int channel = -1;
    Mix_Music* music = nullptr;
    std::uint64_t musicStart = 0; // AudioOutput::musicBytes() when the music started from the beginning

    // Brings `state` up to date with the mixer: a sound that was playing may have ended,
    // and another player may have taken the one music slot.
    void settle()
    {
        if (state != State::Playing && state != State::Paused)
            return;
        AudioOutput& output = AudioOutput::instance();
        if (!output.isOpen()) {
            state = State::AtStart;
        } else if (kind == Kind::Wave) {
            if (state == State::Playing && !sdl().Mix_Playing(channel))
                state = State::Ended;
        } else if (output.musicOwner() != this) {
            state = State::AtStart;
        } else if (state == State::Playing && !sdl().Mix_PlayingMusic()) {
            state = State::Ended;
        }
    }

    void playWave(AudioOutput& output)
    {
        if (!chunk && !(chunk = wave->decoded()))
            return;
        if (channel < 0 && (channel = output.acquireChannel()) < 0)
            return;
        if (state == State::Paused) {
            sdl().Mix_Resume(channel);
            state = State::Playing;
            return;
        }
        // From the beginning: the effect that takes the cue over goes on the idle channel
        // before the chunk.
        sdl().Mix_HaltChannel(channel);
        if (!output.takeOverChannel(channel))
            return;
        if (sdl().Mix_PlayChannel(channel, chunk, 0) < 0) {
            sdl().Mix_UnregisterAllEffects(channel);
            return;
        }
        state = State::Playing;
    }

    // Throws when the music cannot be decoded: the file was checked at the open, so the
    // synthesiser or its soundfont is missing, and the player would only hear silence.
    void playMusic(AudioOutput& output)
    {
        if (!music) {
            // The synthesiser and its soundfont load here, once per open file.
            const bool soundFont = output.chooseSoundFont();
            ++musicDecodings;
            if (!(music = sdl().Mix_LoadMUS_RW(readFrom(bytes), 1))) {
                const std::string mixerError = sdl().SDL_GetError();
                const std::string synthesiser = detail::synthesiserProblem();
                if (!synthesiser.empty())
                    throw cannotPlay(fileName, "the MIDI synthesiser cannot be loaded (" + synthesiser + ")");
                if (!soundFont)
                    throw cannotPlay(fileName, "no General MIDI sound font is installed");
                throw cannotPlay(fileName, mixerError.empty() ? "Unknown error code" : mixerError);
            }
        }
        output.fadeInMusic();
        if (state == State::Paused) {
            sdl().Mix_ResumeMusic();
            state = State::Playing;
            return;
        }
        // Halting first freezes the music clock, so the start is read exactly.
        sdl().Mix_HaltMusic();
        musicStart = output.musicBytes();
        output.setMusicLimit(musicStart
                             + static_cast<std::uint64_t>((length + MusicTailSeconds) * output.bytesPerSecond()));
        if (sdl().Mix_PlayMusic(music, 0) != 0)
            return;
        output.setMusicOwner(this);
        state = State::Playing;
    }

    void release()
    {
        AudioOutput& output = AudioOutput::instance();
        if (channel >= 0) {
            if (output.isOpen())
                sdl().Mix_HaltChannel(channel);
            output.releaseChannel(channel);
        }
        if (output.musicOwner() == this) {
            if (output.isOpen())
                sdl().Mix_HaltMusic();
            output.setMusicOwner(nullptr);
        }
        if (music)
            sdl().Mix_FreeMusic(music);
        chunk = nullptr;
        channel = -1;
        music = nullptr;
        kind.reset();
        wave.reset();
        bytes.clear();
        bytes.shrink_to_fit();
        length = 0.0;
        state = State::AtStart;
    }
};

namespace {

// Throws when the wave file cannot be played.
void checkWave(const std::string& fileName, const std::string& bytes)
{
    const WaveLayout layout = checkWaveLayout(bytes);
    if (!layout.problem.empty())
        throw cannotOpen(fileName, layout.problem);
    // Known good without decoding, so the audio library need not load yet.
    if (isPlainWave(layout))
        return;
    // Any other encoding is decoded once now: that proves the sound can be played.
    const detail::SdlLibrary* library = detail::sdlLibrary();
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 sampleBytes = 0;
    if (!library || !library->SDL_LoadWAV_RW(readFrom(bytes), 1, &format, &samples, &sampleBytes))
        throw cannotOpen(fileName, "the wave data cannot be decoded");
    library->SDL_FreeWAV(samples);
}

} // namespace

MediaPlayer::MediaPlayer() : m_impl(std::make_unique<Impl>()) {}

MediaPlayer::~MediaPlayer() { m_impl->release(); }

void MediaPlayer::setFileName(std::string fileName) { m_impl->fileName = std::move(fileName); }

void MediaPlayer::open()
{
    Impl& m = *m_impl;
    m.release();
    std::shared_ptr<WaveSound> wave = waveCache().find(m.fileName);
    FileContent content = readMediaFile(m.fileName, wave ? &wave->identity : nullptr);
    if (!content.problem.empty())
        throw cannotOpen(m.fileName, content.problem);
    const std::optional<Kind> kind = kindForFileName(m.fileName);
    if (!kind)
        throw cannotOpen(m.fileName, "no device plays this type of file");

    double length = 0.0;
    if (*kind == Kind::Wave && !content.unchanged) {
        // A new or changed file: checked now, and kept for the next open.
        checkWave(m.fileName, content.bytes);
        wave = std::make_shared<WaveSound>();
        wave->identity = content.identity;
        wave->bytes = std::move(content.bytes);
        waveCache().keep(m.fileName, wave);
    }
    if (*kind == Kind::Midi) {
        const MidiFileInfo midi = readMidiFile(content.bytes);
        if (!midi.problem.empty())
            throw cannotOpen(m.fileName, midi.problem);
        length = midi.seconds;
    }
    m.kind = kind;
    m.bytes = std::move(content.bytes);
    m.wave = std::move(wave);
    m.length = length;
    m.state = State::AtStart;
}

void MediaPlayer::play()
{
    Impl& m = *m_impl;
    if (!m.kind)
        throw EMCIDeviceError(NoDeviceOpen);
    m.settle();
    if (m.state == State::Playing)
        return;
    // Without the audio library the game runs silently, but music asked for is reported:
    // the library is missing, or the synthesiser that it needs.
    if (m.kind == Kind::Midi && !detail::sdlLibrary())
        throw cannotPlay(m.fileName, "the sound library cannot be loaded (" + detail::sdlLibraryProblem() + ")");
    AudioOutput& output = AudioOutput::instance();
    if (output.ensureOpen()) {
        if (m.kind == Kind::Wave)
            m.playWave(output);
        else
            m.playMusic(output);
    }
}

void MediaPlayer::stop()
{
    Impl& m = *m_impl;
    if (!m.kind)
        throw EMCIDeviceError(NoDeviceOpen);
    m.settle();
    if (m.state == State::Playing) {
        if (m.kind == Kind::Wave)
            sdl().Mix_Pause(m.channel);
        else
            AudioOutput::instance().fadeOutAndPauseMusic();
        m.state = State::Paused;
    }
}

namespace detail {

std::uint64_t decodings(Decoding kind) { return (kind == Decoding::Wave ? waveDecodings : musicDecodings).load(); }

} // namespace detail

} // namespace sound
