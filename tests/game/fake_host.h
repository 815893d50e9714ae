// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Host for the rules' tests: records every request in order, with the model as it
// stood while each message was open, and lets a test fail the sound set-up or a cue.
#include <cstdint>
#include <iterator>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "game/keys.h"
#include "game/random.h"
#include "tests/support/keyindex.h"
#include "words/cp1250.h"
#include "words/wordfile.h"

namespace testing_game {

using testsupport::keyIndex;

// UTF-8 test text as the Windows-1250 bytes the game uses; throws on what 1250 lacks.
inline std::string cp1250(std::string_view utf8) { return words::toCp1250(utf8); }

struct Event {
    enum class Type { Start, InitSound, Cue, Message };
    explicit Event(Type t) : type(t) {}
    Type type;
    game::Cue cue = game::Cue::Miss;
    game::MessageKind kind = game::MessageKind::Warning;
    std::string text;
    game::Model model; // the model while the message is open
    std::string word;  // CurrentWord while the message is open
};

class FakeHost : public game::Host {
public:
    std::vector<Event> log;
    std::set<game::Category> categories{game::Category::Words};
    game::Difficulty chosenDifficulty = game::Difficulty::ElevenMisses;
    bool sounds = true;
    int spin = 10;
    bool setUpSoundFails = false;
    int setUpSoundCalls = 0;
    std::optional<game::Cue> failingCue; // the next request of this cue throws (once)
    const game::Game* game = nullptr;

    void message(game::MessageKind kind, std::string_view text, std::string_view word) override
    {
        Event e{Event::Type::Message};
        e.kind = kind;
        e.text = std::string(text).append(word);
        if (game) {
            e.model = game->model();
            e.word = game->currentWord();
        }
        log.push_back(std::move(e));
    }
    void cue(game::Cue cue) override
    {
        if (cue == failingCue) {
            failingCue.reset();
            throw std::runtime_error("cue cannot be opened");
        }
        Event e{Event::Type::Cue};
        e.cue = cue;
        log.push_back(std::move(e));
    }
    void setUpSound() override
    {
        ++setUpSoundCalls;
        log.push_back(Event{Event::Type::InitSound});
        if (setUpSoundFails)
            throw std::runtime_error("music cannot be opened");
    }
    bool isChecked(game::Category category) const override { return categories.count(category) != 0; }
    game::Difficulty difficulty() const override { return chosenDifficulty; }
    bool soundsOn() const override { return sounds; }
    int wordCount() const override { return spin; }

    // Checks the category alone, as the window does.
    void choose(game::Category category) { categories = {category}; }
    void choose(game::Difficulty difficulty) { chosenDifficulty = difficulty; }

    // The log in short: "start init cue1 cue4 msg:custom start".
    std::string trace() const
    {
        std::string s;
        for (const Event& e : log) {
            if (!s.empty())
                s += ' ';
            switch (e.type) {
            case Event::Type::Start: s += "start"; break;
            case Event::Type::InitSound: s += "init"; break;
            case Event::Type::Cue: s += "cue" + std::to_string(static_cast<int>(e.cue)); break;
            case Event::Type::Message:
                s += e.kind == game::MessageKind::Warning  ? "msg:warning"
                     : e.kind == game::MessageKind::Custom ? "msg:custom"
                                                           : "msg:information";
                break;
            }
        }
        return s;
    }
    std::vector<Event> messages() const
    {
        std::vector<Event> result;
        for (const Event& e : log) {
            if (e.type == Event::Type::Message)
                result.push_back(e);
        }
        return result;
    }
};

// The figure as shown, in a fixed order: the parts by number, then "extra" for the extra
// part, the patches over parts 8, 9, 10 and the extra part, and the last step's guard:
// "1 2 3 4 5 6 7 8 9 10 extra patchExtra guard".
inline std::string figure(const game::Model& m)
{
    std::string s;
    auto add = [&s](const std::string& name) { s += (s.empty() ? "" : " ") + name; };
    for (int k = 1; k <= game::LastPart; ++k) {
        if (m.parts[k])
            add(std::to_string(k));
    }
    if (m.extraPart)
        add("extra");
    if (m.patches[game::OverPart8])
        add("patch8");
    if (m.patches[game::OverPart9])
        add("patch9");
    if (m.patches[game::OverPart10])
        add("patch10");
    if (m.patches[game::OverExtraPart])
        add("patchExtra");
    if (m.lastStepGuard)
        add("guard");
    return s;
}

// Rules over a FakeHost, a clock the test sets and custom words the test fills. Every
// re-seed (one per puzzle start) is logged as "start".
class GameFixture {
protected:
    FakeHost host;
    words::CustomWords custom;
    std::uint32_t clockValue = 0;
    game::Random random{[this] {
        host.log.push_back(Event{Event::Type::Start});
        return clockValue;
    }};
    game::Game game{host, random, custom};

    GameFixture() { host.game = &game; }

    // Starts a puzzle on word (Windows-1250) through the category "Vlastní" and clears the log.
    void startWith(const std::string& word)
    {
        custom.words[0] = word;
        custom.count = 1;
        host.choose(game::Category::Custom);
        game.startPuzzle();
        host.log.clear();
    }
    // The word the next puzzle start draws.
    void nextWord(const std::string& word) { custom.words[0] = word; }
    // Plays whole puzzles of the word "A" from a new start, as a player does: `won` of them
    // won by its key, then `lost` lost by misses; the log is cleared after them. The counters
    // and gauges stand as those puzzles leave them, so the caller keeps the game end away
    // (host.spin) or brings it on.
    void playPuzzles(int won, int lost)
    {
        startWith("A");
        for (int i = 0; i < won; ++i)
            press("A");
        const int hit = keyIndex("A");
        for (int i = 0; i < lost; ++i) {
            const int finished = game.model().finished;
            for (int key = 0; game.model().finished == finished; ++key) {
                if (key == game::KeyCount)
                    throw std::logic_error("the keys ran out before the puzzle was lost");
                if (key != hit)
                    game.guess(key);
            }
        }
        host.log.clear();
    }
    void press(std::string_view key)
    {
        const int index = keyIndex(key);
        if (index < 0)
            throw std::invalid_argument("no key " + std::string(key));
        game.guess(index);
    }
};

// The clock value after which the first draw below n gives index:
// seed1 = ceil(index * 2^32 / n) satisfies (seed1 * n) >> 32 == index, and the clock is
// seed1 run back through the generator's step with the inverse of its odd multiplier.
inline std::uint32_t clockForFirstDraw(std::uint32_t index, std::uint32_t n)
{
    const std::uint64_t seed1 = ((static_cast<std::uint64_t>(index) << 32) + n - 1) / n;
    std::uint32_t inverse = 134775813u;
    for (int i = 0; i < 5; ++i)
        inverse *= 2u - 134775813u * inverse;
    return (static_cast<std::uint32_t>(seed1) - 1u) * inverse;
}

// One step of the generator, written out in 64-bit arithmetic.
inline std::uint32_t nextSeed(std::uint32_t seed)
{
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(seed) * 134775813u + 1u) & 0xFFFFFFFFu);
}
inline std::uint32_t scaled(std::uint32_t seed, std::uint32_t n)
{
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(seed) * n) >> 32);
}

// What a generator draws next, read from a copy so that the generator itself goes on
// untouched: two draws over the whole range. They tell every seed apart, since the step is
// one to one and such a draw is the next seed less one (0 for the next seeds 0 and 1, which
// the second draw then tells apart).
inline std::vector<std::uint32_t> nextDraws(game::Random random)
{
    const std::uint32_t first = random.draw(0xFFFFFFFFu);
    return {first, random.draw(0xFFFFFFFFu)};
}
// The same two draws after the seed `seed`, worked out in 64-bit arithmetic.
inline std::vector<std::uint32_t> drawsAfterSeed(std::uint32_t seed)
{
    return {scaled(nextSeed(seed), 0xFFFFFFFFu), scaled(nextSeed(nextSeed(seed)), 0xFFFFFFFFu)};
}

} // namespace testing_game
