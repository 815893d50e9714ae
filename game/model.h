// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The state of the running puzzle and of the game, as the rules leave it after each step.
#include <array>
#include <string>

namespace game {

// Heights of the sun: index 0 at a puzzle start, index K once figure part K is shown.
inline constexpr std::array<int, 12> MarkerTops{301, 273, 246, 219, 192, 165, 140, 115, 100, 86, 30, 3};
inline constexpr int KeyCount = 33;
// Parts 1 .. 11 of the figure, in the order of the 11-miss game; part 11 (the hanged man)
// completes it.
inline constexpr int LastPart = 11;
// The hanged man's width at rest, and while the loss message is open with his whole picture.
inline constexpr int LastPartRestingWidth = 35;
inline constexpr int LastPartLossWidth = 77;

// A progress gauge: Progress always stays within 0..MaxValue.
class Gauge {
public:
    explicit Gauge(int maxValue = 10) : m_maxValue(maxValue) {}
    int progress() const { return m_progress; }
    int maxValue() const { return m_maxValue; }
    void setProgress(int value);
    // Lowering MaxValue below Progress lowers Progress with it.
    void setMaxValue(int value);

private:
    int m_progress = 0;
    int m_maxValue;
};

enum class Alignment { Left, Center };

// The patches of the 15-miss game: each lies over the lower end of a part, which looks
// unfinished until the next miss takes the patch away (the form's Label4 .. Label7).
enum Patch { OverPart8, OverPart9, OverPart10, OverExtraPart, PatchCount };

struct Model {
    std::string mask; // the word with "?" for every hidden letter, Windows-1250
    int maskTop = 24;
    Alignment maskAlignment = Alignment::Center;
    // parts[K]: figure part K shown; parts[0] is the scene behind the figure, always shown.
    std::array<bool, LastPart + 1> parts{true};
    bool extraPart = false; // the 15-miss game's part of its 14th miss (Image15)
    std::array<bool, PatchCount> patches{};
    bool lastStepGuard = true; // cleared only by the 15-miss game's last step (Label8)
    int misses = 0;            // misses made in the running puzzle, one step of the figure each
    int sunTop = MarkerTops[0];
    bool sunFace = false; // the sun's face, only while the loss message is open
    int lastPartWidth = LastPartRestingWidth;
    std::array<bool, KeyCount> keys = filledKeys(); // shown = not yet guessed; index as LetterKeys
    int finished = 0;                               // puzzles finished in this game, without an upper bound
    Gauge wonGauge;                                 // puzzles won
    Gauge finishedGauge;                            // puzzles finished

    bool isFigureComplete() const { return parts[LastPart]; }

private:
    static std::array<bool, KeyCount> filledKeys()
    {
        std::array<bool, KeyCount> keys{};
        keys.fill(true);
        return keys;
    }
};

} // namespace game
