#include "sound/mediaplayer.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "sound/audiooutput.h"
#include "sound/mediafile.h"
#include "sound/midifile.h"
#include "sound/sdllibrary.h"

namespace sound {

using detail::AudioOutput;
using detail::sdl;

namespace {

enum class State {
    AtStart, // nothing played since the open, or the music slot was taken by another player
    Playing, // as far as we know; settle() learns from the mixer whether it has ended
    Paused,  // stopped part-way; play continues from here
    Ended,   // played to its end; play starts again only with auto-rewind
};

EMCIDeviceError cannotOpen(const std::string& fileName, const std::string& reason)
{
    if (fileName.empty())
        return EMCIDeviceError("Cannot open a sound without a file name");
    return EMCIDeviceError("Cannot open " + fileName + ": " + reason);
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
    double length = 0.0;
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
        if (!chunk && (chunk = sdl().Mix_LoadWAV_RW(readFrom(bytes), 1))) {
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
    bool autoRewind = true;
    Observer observer;

    std::optional<Kind> kind;        // set while a file is open
    std::string openName;            // the name the open file was opened by
    std::string bytes;               // a MIDI file as read at open; decoded from here at the first play
    std::shared_ptr<WaveSound> wave; // a wave file's sound, shared with every open of that file
    double length = 0.0;
    State state = State::AtStart;
    Mix_Chunk* chunk = nullptr;
    int channel = -1;
    Mix_Music* music = nullptr;
    std::uint64_t musicStart = 0; // AudioOutput::musicBytes() when the music started from the beginning

    void notify(const char* action)
    {
        if (observer)
            observer(action, openName);
    }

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
        if (state == State::Ended && !autoRewind)
            return;
        // From the beginning: the counting effect goes on the idle channel before the chunk.
        sdl().Mix_HaltChannel(channel);
        output.channelCounter(channel) = 0;
        if (!output.countChannel(channel))
            return;
        if (sdl().Mix_PlayChannel(channel, chunk, 0) < 0) {
            sdl().Mix_UnregisterAllEffects(channel);
            return;
        }
        state = State::Playing;
    }

    void playMusic(AudioOutput& output)
    {
        if (!music) {
            // The synthesiser and its soundfont load here, once per open file.
            output.chooseSoundFont();
            if (!(music = sdl().Mix_LoadMUS_RW(readFrom(bytes), 1)))
                return;
        }
        output.fadeInMusic();
        if (state == State::Paused) {
            sdl().Mix_ResumeMusic();
            state = State::Playing;
            return;
        }
        if (state == State::Ended && !autoRewind)
            return;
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

    double position() const
    {
        switch (state) {
        case State::AtStart: return 0.0;
        case State::Ended: return length;
        case State::Playing:
        case State::Paused: break;
        }
        if (kind == Kind::Wave) {
            if (!chunk || chunk->alen == 0)
                return 0.0;
            const double consumed = static_cast<double>(AudioOutput::instance().channelCounter(channel).load());
            return length * std::min(1.0, consumed / chunk->alen);
        }
        const AudioOutput& output = AudioOutput::instance();
        return std::min(length, static_cast<double>(output.musicBytes() - musicStart) / output.bytesPerSecond());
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

// The length of a wave file's sound; throws when the file cannot be played.
double checkedWaveSeconds(const std::string& fileName, const std::string& bytes)
{
    const WaveLayout layout = checkWaveLayout(bytes);
    if (!layout.problem.empty())
        throw cannotOpen(fileName, layout.problem);
    // Known good without decoding, so the audio library need not load yet.
    if (isPlainWave(layout))
        return plainWaveSeconds(layout);
    // Any other encoding is decoded once now: that proves the sound can be played and
    // gives its true length.
    const detail::SdlLibrary* library = detail::sdlLibrary();
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 sampleBytes = 0;
    if (!library || !library->SDL_LoadWAV_RW(readFrom(bytes), 1, &format, &samples, &sampleBytes))
        throw cannotOpen(fileName, "the wave data cannot be decoded");
    library->SDL_FreeWAV(samples);
    const double bytesPerSecond =
        static_cast<double>(format.freq) * format.channels * (SDL_AUDIO_BITSIZE(format.format) / 8);
    return bytesPerSecond > 0 ? sampleBytes / bytesPerSecond : 0.0;
}

} // namespace

MediaPlayer::MediaPlayer() : m_impl(std::make_unique<Impl>()) {}

MediaPlayer::~MediaPlayer()
{
    // A dying player stops its sound without telling anyone.
    m_impl->observer = nullptr;
    close();
}

void MediaPlayer::setFileName(std::string fileName) { m_impl->fileName = std::move(fileName); }
const std::string& MediaPlayer::fileName() const { return m_impl->fileName; }
void MediaPlayer::setAutoRewind(bool rewind) { m_impl->autoRewind = rewind; }
void MediaPlayer::setObserver(Observer observer) { m_impl->observer = std::move(observer); }

void MediaPlayer::open()
{
    close();
    Impl& m = *m_impl;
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
        wave = std::make_shared<WaveSound>();
        wave->identity = content.identity;
        wave->length = checkedWaveSeconds(m.fileName, content.bytes);
        wave->bytes = std::move(content.bytes);
        waveCache().keep(m.fileName, wave);
    }
    if (*kind == Kind::Wave) {
        length = wave->length;
    } else {
        const MidiFileInfo midi = readMidiFile(content.bytes);
        if (!midi.problem.empty())
            throw cannotOpen(m.fileName, midi.problem);
        length = midi.seconds;
    }
    m.kind = kind;
    m.openName = m.fileName;
    m.bytes = std::move(content.bytes);
    m.wave = std::move(wave);
    m.length = length;
    m.state = State::AtStart;
    m.notify("open");
}

void MediaPlayer::play()
{
    Impl& m = *m_impl;
    if (!m.kind)
        throw EMCIDeviceError(NoDeviceOpen);
    m.settle();
    AudioOutput& output = AudioOutput::instance();
    if (m.state != State::Playing && output.ensureOpen()) {
        if (m.kind == Kind::Wave)
            m.playWave(output);
        else
            m.playMusic(output);
    }
    m.notify("play");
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
    m.notify("stop");
}

void MediaPlayer::close()
{
    if (!m_impl->kind)
        return;
    m_impl->release();
    m_impl->notify("close");
    m_impl->openName.clear();
}

bool MediaPlayer::isOpen() const { return m_impl->kind.has_value(); }

bool MediaPlayer::isPlaying() const
{
    m_impl->settle();
    return m_impl->state == State::Playing;
}

double MediaPlayer::positionSeconds() const
{
    m_impl->settle();
    return m_impl->position();
}

double MediaPlayer::lengthSeconds() const { return m_impl->length; }

std::optional<MediaPlayer::Kind> kindForFileName(const std::string& fileName)
{
    const auto dot = fileName.find_last_of("./");
    if (dot == std::string::npos || fileName[dot] != '.')
        return std::nullopt;
    std::string extension = fileName.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); });
    if (extension == "WAV")
        return MediaPlayer::Kind::Wave;
    if (extension == "MID")
        return MediaPlayer::Kind::Midi;
    return std::nullopt;
}

bool ensureAudioOutput() { return AudioOutput::instance().ensureOpen(); }

std::string audioDriverName()
{
    const AudioOutput& output = AudioOutput::instance();
    return output.isOpen() ? output.driverName() : std::string();
}

} // namespace sound
