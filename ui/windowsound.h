// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's sound: the cue player, the music player and the paths of the sound files.
#include <array>
#include <string>

#include "game/cuefiles.h"
#include "sound/mediaplayer.h"
#include "ui/soundinterface.h"

namespace ui {

class WindowSound : public SoundInterface {
public:
    void openStartingFiles() override;
    // The paths are fixed against the sound folder of the moment; an error leaves them to
    // be fixed again at the next puzzle start.
    void setUp() override;
    void playCue(std::size_t file) override;
    void playMusic() override;
    void stopMusic() override;

private:
    sound::MediaPlayer m_cues;
    sound::MediaPlayer m_music;
    // Full paths of the cue files and the music, fixed at the first puzzle start.
    std::array<std::string, game::SoundFileCount> m_soundPaths;
    std::string m_musicPath;
};

} // namespace ui
