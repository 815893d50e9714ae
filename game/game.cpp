// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game.h"

#include <algorithm>

#include "game/keys.h"
#include "game/mask.h"
#include "words/wordfile.h"

namespace game {

namespace {

// "Vyhráls na " ... "%. A jedeme znovu."
const std::string ScorePrefix = "Vyhr\xE1ls na ";
const std::string ScoreSuffix = "%. A jedeme znovu.";
// "Cha chá! Neuhád! Mělo to znít takhle: "
const std::string LossPrefix = "Cha ch\xE1! Neuh\xE1"
                               "d! M\xECl"
                               "o to zn\xEDt takhle: ";
// "Tentokrát se ti podařilo přežít, ale příště tě dostanu!"
const std::string WinText = "Tentokr\xE1t se ti poda\xF8ilo p\xF8"
                            "e\x9E\xEDt, ale p\xF8\xED\x9At\xEC t\xEC dostanu!";

constexpr char Blank = ' ';

// The patch that lies over part 8, 9 or 10.
Patch patchOver(int part) { return static_cast<Patch>(OverPart8 + part - 8); }

} // namespace

int missesLeft(const Model& model, Difficulty difficulty)
{
    if (model.isFigureComplete())
        return 0;
    return missesAllowed(difficulty) - model.misses;
}

Game::Game(Host& host, Random& random, const words::CustomWords& custom)
    : m_host(host), m_random(random), m_custom(custom)
{}

void Game::startPuzzle()
{
    m_random.randomize();
    if (!m_soundSetUp) {
        // A failing set-up throws before the flag is set, so the next start retries.
        m_host.setUpSound();
        m_soundSetUp = true;
    }
    drawWord();
    resetPuzzle();
    endGameIfDue();
}

// Every checked category draws; with one checked, exactly one draw happens, and with
// none the word stays.
void Game::drawWord()
{
    for (const CategoryInfo& category : Categories) {
        if (!m_host.isChecked(category.category))
            continue;
        if (category.list) {
            m_currentWord = std::string(category.list[m_random.draw(static_cast<std::uint32_t>(category.size))]);
        } else {
            // With no entry loaded the draw gives 0, the slot a previous load may have left.
            const auto index = m_random.draw(static_cast<std::uint32_t>(std::max(m_custom.count, 0)));
            m_currentWord = m_custom.words.at(index);
        }
    }
}

void Game::resetPuzzle()
{
    Model& m = m_model;
    if (m_host.isChecked(Category::Proverbs)) {
        m.maskTop = 72;
        m.maskAlignment = Alignment::Left;
    } else {
        m.maskTop = 24;
        m.maskAlignment = Alignment::Center;
    }
    m.patches.fill(false);
    maskInto(currentWord(), m.mask);
    m.sunTop = MarkerTops[0];
    m.lastStepGuard = true;
    std::fill(m.parts.begin() + 1, m.parts.end(), false);
    m.extraPart = false;
    m.misses = 0;
    m.keys.fill(true);
}

// The game ends at the puzzle start that finds as many finished puzzles as the game has
// words; the word just drawn is the first of the next game.
void Game::endGameIfDue()
{
    if (m_model.finished < m_host.wordCount())
        return;
    const Gauge& won = m_model.wonGauge;
    std::string score;
    // The gauge keeps 0 <= Progress <= MaxValue, so a MaxValue of 0 takes the first
    // branch and the division only ever sees MaxValue > Progress >= 0.
    if (won.progress() == won.maxValue())
        score = "100";
    else
        score = std::to_string(100LL * won.progress() / won.maxValue());
    m_host.message(MessageKind::Custom, ScorePrefix + score + ScoreSuffix, {});
    m_model.finished = 0;
    m_model.finishedGauge.setProgress(0);
    m_model.wonGauge.setProgress(0);
}

void Game::guess(int key)
{
    const LetterKey& letters = LetterKeys.at(key);
    m_model.keys[key] = false;
    judge(letters.missTest[0], letters.missTest[1], letters.missTest[2]);
    // A shown key means the guess ended its puzzle and the next one has started.
    if (m_model.keys[key])
        return;
    for (char letter : letters.reveal) {
        reveal(letter);
        if (m_model.keys[key])
            return;
    }
}

void Game::judge(char base, char variant1, char variant2)
{
    // One fast scan per letter (find is memchr), for words of any length.
    const auto occurs = [this](char c) { return currentWord().find(c) != std::string::npos; };
    const bool hit = occurs(base) || (variant1 != Blank && occurs(variant1)) || (variant2 != Blank && occurs(variant2));
    if (!hit)
        miss();
    // Tested after every guess, hit or miss.
    if (m_model.isFigureComplete())
        lose();
}

// Exactly one step of the figure per miss, then its cue; the tests of a step run from the
// top of the figure down, so a step can only enable a test that this miss has passed.
void Game::miss()
{
    ++m_model.misses;
    const Difficulty difficulty = m_host.difficulty();
    const bool opening =
        (difficulty == Difficulty::TwoMisses || difficulty == Difficulty::SevenMisses) && !m_model.parts[5];
    if (opening)
        openingStep(difficulty); // requests the trap cue in place of the miss cue
    switch (difficulty) {
    case Difficulty::TwoMisses:
        if (!opening && !m_model.isFigureComplete())
            twoMissLastStep();
        break;
    case Difficulty::SevenMisses:
    case Difficulty::ElevenMisses: onePartStep(LastPart); break;
    case Difficulty::FifteenMisses: fifteenMissStep(); break;
    }
    if (!opening)
        requestCue(Cue::Miss);
}

// The 2-miss game's second miss: parts 6 to 11 at once.
void Game::twoMissLastStep()
{
    for (int part = 6; part <= LastPart; ++part)
        m_model.parts[part] = true;
    m_model.sunTop = MarkerTops[LastPart];
}

// The first miss of the 2- and 7-miss games: parts 1 to 4, and part 5 in the 2-miss game
// (the 7-miss game's one-part step adds it in the same miss); the trap cue replaces the
// miss cue.
void Game::openingStep(Difficulty difficulty)
{
    if (difficulty == Difficulty::TwoMisses)
        m_model.parts[5] = true;
    for (int part = 1; part <= 4; ++part)
        m_model.parts[part] = true;
    m_model.sunTop = MarkerTops[5];
    requestCue(Cue::Trap);
}

// Shows the lowest part not yet shown among 1 .. fromPart, with the sun at its height.
void Game::onePartStep(int fromPart)
{
    for (int part = fromPart; part >= 1; --part) {
        if (!m_model.parts[part] && m_model.parts[part - 1])
            showPart(part);
    }
}

// The 15-miss game: one part per miss up to part 7; parts 8, 9 and 10 each come with a
// patch that the next miss takes away; miss 14 adds the extra part with its patch and
// miss 15 puts the hanged man in its place.
void Game::fifteenMissStep()
{
    Model& m = m_model;
    // Miss 15. Clearing the guard keeps the next test from bringing the extra part back.
    if (!m.parts[LastPart] && m.extraPart && m.patches[OverExtraPart]) {
        m.patches[OverExtraPart] = false;
        m.parts[LastPart] = true;
        m.extraPart = false;
        m.lastStepGuard = false;
    }
    // Miss 14: the extra part, with the sun at its top.
    if (m.lastStepGuard && !m.extraPart && m.parts[10] && !m.patches[OverPart10]) {
        m.sunTop = MarkerTops[LastPart];
        m.extraPart = true;
        m.patches[OverExtraPart] = true;
    }
    // Miss 13.
    if (!m.extraPart && m.parts[10] && m.patches[OverPart10])
        m.patches[OverPart10] = false;
    // Misses 12 and 11, then 10 and 9: the part above a whole part comes with its patch,
    // or the patch of the part below is taken away.
    for (int part = 10; part >= 9; --part) {
        const Patch below = patchOver(part - 1);
        if (!m.parts[part] && m.parts[part - 1] && !m.patches[below]) {
            showPart(part);
            m.patches[patchOver(part)] = true;
        }
        if (!m.parts[part] && m.parts[part - 1] && m.patches[below])
            m.patches[below] = false;
    }
    // Miss 8.
    if (!m.parts[8] && m.parts[7]) {
        showPart(8);
        m.patches[OverPart8] = true;
    }
    // Misses 1 to 7.
    onePartStep(7);
}

void Game::showPart(int part)
{
    m_model.sunTop = MarkerTops[part];
    m_model.parts[part] = true;
}

// Counts the loss and cues it before the message; the complete figure stays shown with the
// sun's face and the hanged man's whole picture until the message closes.
void Game::lose()
{
    Model& m = m_model;
    ++m.finished;
    m.sunFace = true;
    m.lastPartWidth = LastPartLossWidth;
    m.finishedGauge.setProgress(m.finishedGauge.progress() + 1);
    requestCue(Cue::Lost);
    m_host.message(MessageKind::Custom, LossPrefix, currentWord());
    m.sunFace = false;
    m.lastPartWidth = LastPartRestingWidth;
    startPuzzle();
}

void Game::reveal(char letter)
{
    std::string& mask = m_model.mask;
    const std::string& word = currentWord();
    for (std::size_t p = word.find(letter); p != std::string::npos; p = word.find(letter, p + 1)) {
        requestCue(Cue::Found);
        // The mask is built from the word, so it is as long; the bound only guards that.
        if (p < mask.size())
            mask[p] = letter;
    }

    const std::string_view tested = std::string_view(mask).substr(0, word.size());
    const bool solved = tested.find(Hidden) == std::string_view::npos;
    if (solved && !m_model.isFigureComplete())
        win();
}

// Cues the win and counts it once the message has closed.
void Game::win()
{
    Model& m = m_model;
    requestCue(Cue::Won);
    m_host.message(MessageKind::Warning, WinText, {});
    m.finishedGauge.setProgress(m.finishedGauge.progress() + 1);
    m.wonGauge.setProgress(m.wonGauge.progress() + 1);
    ++m.finished;
    startPuzzle();
}

void Game::requestCue(Cue cue)
{
    if (m_host.soundsOn())
        m_host.cue(cue);
}

void Game::applyWordCount()
{
    const int words = m_host.wordCount();
    m_model.wonGauge.setMaxValue(words);
    m_model.finishedGauge.setMaxValue(words);
}

void Game::restart()
{
    m_model.finishedGauge.setMaxValue(m_host.wordCount());
    m_model.finishedGauge.setProgress(0);
    m_model.wonGauge.setProgress(0);
    startPuzzle();
}

} // namespace game
