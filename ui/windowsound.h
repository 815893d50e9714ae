#pragma once
// The window's sound: the cue player, the music player and the paths of the sound files.
#include <array>
#include <string>

#include "game/cues.h"
#include "sound/mediaplayer.h"

class TForm1Probe;
namespace game {
class Random;
}

namespace ui {

class WindowSound {
public:
    // Opens the first starting file on the cue player and the music on the music player;
    // throws sound::EMCIDeviceError when either cannot be opened.
    void openStartingFiles();
    // Fixes every sound path against the sound folder and reopens the music by its full
    // path. An error leaves it to be done again at the next puzzle start.
    void setUp();
    // Plays the cue's file (a group's file is drawn with `random`); a cue without a file
    // plays nothing.
    void play(game::Cue cue, game::Random& random);
    // Stops the music when `playing`, else starts it; returns whether it plays now.
    bool toggleMusic(bool playing);

private:
    friend class ::TForm1Probe;

    sound::MediaPlayer m_cues;
    sound::MediaPlayer m_music;
    // Full paths of the cue files and the music, fixed at the first puzzle start.
    std::array<std::string, game::SoundFileCount> m_soundPaths;
    std::string m_musicPath;
};

} // namespace ui
