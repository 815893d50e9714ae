#pragma once
// The tests' way into the main window: the window's sound and its dialogs, which the
// window offers to no one else.
#include <array>
#include <string>

#include "sound/mediaplayer.h"
#include "ui/gallows.h"
#include "ui/windowsound.h"

class TForm1Probe {
public:
    // The player of the cues and the player of the music.
    static sound::MediaPlayer& cues(TForm1& w) { return w.m_sound.m_cues; }
    static sound::MediaPlayer& music(TForm1& w) { return w.m_sound.m_music; }
    // Full paths of the cue files and the music, fixed at the first puzzle start.
    static auto& soundPaths(TForm1& w) { return w.m_sound.m_soundPaths; }
    static std::string& musicPath(TForm1& w) { return w.m_sound.m_musicPath; }
    // The common dialogs, made at their first use and kept.
    static QFileDialog* OpenDialog1(TForm1& w) { return w.OpenDialog1(); }
    static QFileDialog* OpenDialog2(TForm1& w) { return w.OpenDialog2(); }
    static QFileDialog* SaveDialog1(TForm1& w) { return w.SaveDialog1(); }
    static QFontDialog* FontDialog1(TForm1& w) { return w.FontDialog1(); }
};
