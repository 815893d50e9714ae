// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the main window asks of its sound, behind one door: the programs give the window
// ui::WindowSound, the window tests a recorder. Every request runs on the window's thread;
// an error is a sound::EMCIDeviceError carrying the text of the error box.
#include <cstddef>

namespace ui {

class SoundInterface {
public:
    virtual ~SoundInterface() = default;

    // Opens the starting cue file, then the music, by their bare names when they lie in the
    // current folder; throws when either cannot be opened. Nothing plays.
    virtual void openStartingFiles() = 0;
    // Fixes the full path of every cue file and of the music, and opens the music again by
    // its full path; throws when the music cannot be opened, which leaves no music open.
    virtual void setUp() = 0;
    // Opens the cue file (an index into game::SoundFileNames) anew by its fixed path, which
    // cuts off the cue before, and starts it; throws when the file cannot be opened.
    virtual void playCue(std::size_t file) = 0;
    // Starts the music where it stopped, from its beginning once it has played to its end /
    // stops it where it is. Both throw "No MCI device open" when no music is open.
    virtual void playMusic() = 0;
    virtual void stopMusic() = 0;
};

} // namespace ui
