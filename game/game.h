#pragma once
// The rules: puzzle start, guesses, misses, win and loss, game end.
#include <string>
#include "model.h"
#include "random.h"

namespace words { struct CustomWords; }

namespace game {

enum class MessageKind { Warning, Information, Custom };

// Menu items whose check marks the rules read.
enum class Item {
    Slova1, Msta1, Jmna1, Pota1, Faunaaflra1, Vlastn1, Pslov1, // categories
    Obtnost1, Prodti1, Prognie1, Prolidskslovnk1,              // difficulties
    Zvuky1,
};

// What the rules need from outside. The window implements it; tests fake it.
class Host {
public:
    virtual ~Host() = default;
    // A modal message with the single button OK; returns once it is closed.
    // The text is Windows-1250.
    virtual void showMessage(MessageKind kind, const std::string& text) = 0;
    // Plays sound cue 1..5.
    virtual void hrej(int cue) = 0;
    // The one-time sound set-up; an exception leaves the marker unset.
    virtual void initSound() = 0;
    virtual bool isChecked(Item item) const = 0;
    // The number of words of a game as the spin edit holds it now.
    virtual int spinEditValue() const = 0;
};

class Game {
public:
    Game(Host& host, Random& random, const words::CustomWords& custom);

    Model& model() { return m_model; }
    const Model& model() const { return m_model; }
    const std::string& currentWord() const { return m_currentWord; }
    void setCurrentWord(std::string word) { m_currentWord = std::move(word); }
    const std::string& initMarker() const { return m_initMarker; }
    void clearInitMarker() { m_initMarker.clear(); }

    // Starts a puzzle: draw, mask, figure and keys reset, game end.
    void FormActivate();
    // A click on letter key `key` (index into LetterKeys).
    void click(int key);
    // The miss handling for a letter and its two variants (' ' for none).
    void NE(char base, char variant1, char variant2);
    // Reveals a letter and tests for a win.
    void Jo(char letter);

    // Difficulty commands are ignored while this holds (a miss has been made).
    bool difficultyLocked() const { return m_model.image[1]; }
    // "OK" of the word-count box: both gauges' MaxValue from the spin edit.
    void applyWordCount();
    // "Znovu": Gauge2's MaxValue from the spin edit, both Progress to 0, a new puzzle.
    void restart();

private:
    Host& m_host;
    Random& m_random;
    const words::CustomWords& m_custom;
    Model m_model;
    std::string m_currentWord;
    std::string m_initMarker;
};

} // namespace game
