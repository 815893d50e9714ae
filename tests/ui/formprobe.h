#pragma once
// The tests' way into the main window: the rules, the random generator, the custom words,
// the activation flag and its dialogs, none of which the window offers to anyone else.
#include <array>
#include <functional>
#include <string>

#include "game/game.h"
#include "game/random.h"
#include "ui/formcontrols.h"
#include "ui/gallows.h"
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
    // Brings the controls up to date with the model, as after every handler.
    static void syncFromModel(TForm1& w) { w.syncFromModel(); }
    // Runs `handler` inside the window's error guard, as a connected handler runs.
    static void guarded(TForm1& w, const std::function<void()>& handler) { w.guarded(handler); }
    // The common dialogs, made at their first use and kept.
    static QFileDialog* OpenDialog1(TForm1& w) { return w.OpenDialog1(); }
    static QFileDialog* OpenDialog2(TForm1& w) { return w.OpenDialog2(); }
    static QFileDialog* SaveDialog1(TForm1& w) { return w.SaveDialog1(); }
    static QFontDialog* FontDialog1(TForm1& w) { return w.FontDialog1(); }
};
