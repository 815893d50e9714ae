// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules: puzzle start, guesses, misses, win and loss, game end.
#include <string>
#include <string_view>

#include "game/categories.h"
#include "game/cues.h"
#include "game/model.h"
#include "game/random.h"
#include "words/wordfile.h"

namespace game {

enum class MessageKind { Warning, Information, Custom };

// Misses still allowed in the running puzzle, from the misses the model has counted; 0
// once the figure is complete.
int missesLeft(const Model& model, Difficulty difficulty);

// What the rules need from outside. The window implements it; tests fake it.
class Host {
public:
    virtual ~Host() = default;
    // A modal message with the single button OK; returns once it is closed. Its text is
    // text followed by word, both Windows-1250: the loss names the word, which may be a
    // line of a gigabyte and is handed over as it stands rather than copied.
    virtual void message(MessageKind kind, std::string_view text, std::string_view word) = 0;
    // Plays a sound cue.
    virtual void cue(Cue cue) = 0;
    // The one-time sound set-up; an exception leaves it to be done again.
    virtual void setUpSound() = 0;
    // Whether the category is checked; the window keeps exactly one checked.
    virtual bool isChecked(Category category) const = 0;
    virtual Difficulty difficulty() const = 0;
    // "Zvuky": cues are requested only while this holds.
    virtual bool soundsOn() const = 0;
    // The number of words of a game as the spin edit holds it now.
    virtual int wordCount() const = 0;
};

class Game {
public:
    Game(Host& host, Random& random, const words::CustomWords& custom);

    const Model& model() const { return m_model; }
    const std::string& currentWord() const { return m_currentWord.text(); }
    bool isSoundSetUp() const { return m_soundSetUp; }
    // "Konec": the next puzzle start sets the sound up again.
    void forgetSoundSetUp() { m_soundSetUp = false; }

    // Starts a puzzle: draw, mask, figure and keys reset, game end (the form's FormActivate).
    void startPuzzle();
    // A click on letter key `key` (index into LetterKeys).
    void guess(int key);
    // The miss test for a letter and its two variants (' ' for none): a miss adds the next
    // step of the figure; a complete figure loses the puzzle (the form's NE).
    void judge(char base, char variant1, char variant2);
    // Reveals a letter and tests for a win (the form's Jo).
    void reveal(char letter);

    // Difficulty commands are ignored while this holds (a miss has been made).
    bool difficultyLocked() const { return m_model.parts[1]; }
    // "OK" of the word-count box: both gauges' MaxValue from the spin edit.
    void applyWordCount();
    // "Znovu": the finished gauge's MaxValue from the spin edit, both Progress to 0, a new puzzle.
    void restart();

private:
    void drawWord();
    void resetPuzzle();
    void endGameIfDue();
    void miss();
    void twoMissLastStep();
    void openingStep(Difficulty difficulty);
    void onePartStep(int fromPart);
    void fifteenMissStep();
    void lose();
    void win();
    void showPart(int part);
    void requestCue(Cue cue);

    Host& m_host;
    Random& m_random;
    const words::CustomWords& m_custom;
    Model m_model;
    words::Entry m_currentWord; // shared with the custom list's slot it came from
    bool m_soundSetUp = false;
};

} // namespace game
