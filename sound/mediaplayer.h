#pragma once
// The media player of the game: one wave or MIDI file at a time, opened and checked at
// once, played in the background, stopped and continued where it stopped. Use a player
// from one thread only.
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace sound {

// A sound that cannot be opened ("Cannot open NAME: reason"), or a play or stop request
// to a player with no file open (NoDeviceOpen).
class EMCIDeviceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* NoDeviceOpen = "No MCI device open";

class MediaPlayer {
public:
    enum class Kind { Wave, Midi };
    // Told after every successful open and every play, stop and close of an open file,
    // with the name that file was opened by.
    using Observer = std::function<void(const char* action, const std::string& fileName)>;

    MediaPlayer();
    ~MediaPlayer(); // closes the open file, which stops its sound
    MediaPlayer(const MediaPlayer&) = delete;
    MediaPlayer& operator=(const MediaPlayer&) = delete;

    void setFileName(std::string fileName);
    const std::string& fileName() const;
    // On by default: a play request after the sound played to its end starts it again;
    // off, the player stays at the end.
    void setAutoRewind(bool rewind);

    // Closes what is open (silently stopping it), then opens fileName(): the device comes
    // from the extension, the file is read and checked now. On failure throws
    // EMCIDeviceError naming the file and leaves nothing open. The MIDI synthesiser is
    // not loaded here but at the first play.
    void open();
    // Starts playback from the current position and returns at once. A failure to start
    // is ignored. Throws EMCIDeviceError(NoDeviceOpen) when no file is open.
    void play();
    // Stops playback and keeps the position, so the next play continues from it.
    // Failures are ignored. Throws EMCIDeviceError(NoDeviceOpen) when no file is open.
    void stop();
    void close();

    bool isOpen() const;
    bool isPlaying() const;
    // Seconds of the sound already played (0 at open, the length once played to its end).
    double positionSeconds() const;
    double lengthSeconds() const;

    void setObserver(Observer observer);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// The device for a file name by its extension, ".WAV" or ".MID" in any letter case.
std::optional<MediaPlayer::Kind> kindForFileName(const std::string& fileName);

// Opens the process's audio output now rather than at the first play: the system's
// default, or SDL's silent "dummy" driver when the machine has no sound output
// (SDL_AUDIODRIVER=dummy asks for that one). False only when not even that opens.
bool ensureAudioOutput();
// The SDL audio driver in use; empty while the output is not open.
std::string audioDriverName();

} // namespace sound
