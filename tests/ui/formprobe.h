#pragma once
// The tests' way into the main window: the rules, the random generator, the custom words,
// the activation flag and the window's sound, none of which the window offers
// to anyone else.
#include <array>
#include <functional>
#include <string>

#include "game/game.h"
#include "game/random.h"
#include "sound/mediaplayer.h"
#include "ui/formcontrols.h"
#include "ui/gallows.h"
#include "ui/windowsound.h"
#include "words/wordfile.h"

class TForm1Probe {
public:
    // The form's controls as the window holds them.
    static const ui::FormControls& form(const TForm1& w) { return w.m_form; }
    static game::Game& rules(TForm1& w) { return w.m_game; }
    static game::Random& random(TForm1& w) { return w.m_random; }
    static words::CustomWords& customWords(TForm1& w) { return w.m_custom; }
    // True once the activation event has started the first puzzle.
    static bool isActivated(const TForm1& w) { return w.m_activated; }
    // The player of the cues and the player of the music.
    static sound::MediaPlayer& cues(TForm1& w) { return w.m_sound.m_cues; }
    static sound::MediaPlayer& music(TForm1& w) { return w.m_sound.m_music; }
    // Full paths of the cue files and the music, fixed at the first puzzle start.
    static auto& soundPaths(TForm1& w) { return w.m_sound.m_soundPaths; }
    static std::string& musicPath(TForm1& w) { return w.m_sound.m_musicPath; }
    // Brings the controls up to date with the model, as after every handler.
    static void syncFromModel(TForm1& w) { w.syncFromModel(); }
    // Runs `handler` inside the window's error guard, as a connected handler runs.
    static void guarded(TForm1& w, const std::function<void()>& handler) { w.guarded(handler); }
};
