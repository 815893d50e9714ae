// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Google Benchmark of the word sources and the rules: loading a word file of 30001 lines
// (the most the game keeps; budget under 5 ms), splitting the same bytes in memory, and
// a puzzle start with each category.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "game/game.h"
#include "game/random.h"
#include "words/wordfile.h"

namespace {

// 30001 Czech-looking words of 3 to 14 letters, CR LF after each, as the editor writes them.
std::string wordFileText()
{
    static const char Letters[] = "ABC\xC8"
                                  "DEFGHIJKLMNOPR\xD8S\x8ATUVYZ\x8E\xCD\xC1\xC9";
    std::string text;
    std::uint32_t seed = 1;
    for (int line = 0; line < words::CustomWords::Capacity; ++line) {
        seed = seed * 134775813u + 1u;
        const int length = 3 + static_cast<int>(seed >> 28);
        for (int i = 0; i < length; ++i) {
            seed = seed * 134775813u + 1u;
            text += Letters[(seed >> 24) % (sizeof Letters - 1)];
        }
        text += "\r\n";
    }
    return text;
}

// A file of wordFileText() in the temporary folder, removed at exit.
const std::string& wordFilePath()
{
    static const std::string path = [] {
        const std::string p =
            (std::filesystem::temp_directory_path() / ("trapelka-bench-" + std::to_string(::getpid()) + ".KIL"))
                .string();
        std::ofstream(p, std::ios::binary) << wordFileText();
        std::atexit([] { std::remove(wordFilePath().c_str()); });
        return p;
    }();
    return path;
}

void LoadWordFileOf30001Lines(benchmark::State& state)
{
    words::CustomWords custom;
    for (auto _ : state) {
        words::loadWordFile(wordFilePath(), custom);
        benchmark::DoNotOptimize(custom.words.data());
    }
    if (custom.count != words::CustomWords::Capacity)
        state.SkipWithError("the file did not load whole");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * std::filesystem::file_size(wordFilePath()));
}
BENCHMARK(LoadWordFileOf30001Lines)->Unit(benchmark::kMillisecond);

void ParseEntriesOf30001Lines(benchmark::State& state)
{
    const std::string text = wordFileText();
    for (auto _ : state)
        benchmark::DoNotOptimize(words::parseEntries(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ParseEntriesOf30001Lines)->Unit(benchmark::kMillisecond);

// The rules' host with nothing behind it: one category checked, no sound, no boxes.
class QuietHost : public game::Host {
public:
    explicit QuietHost(game::Category category) : m_category(category) {}
    void message(game::MessageKind, std::string_view, std::string_view) override {}
    void cue(game::Cue) override {}
    void setUpSound() override {}
    bool isChecked(game::Category category) const override { return category == m_category; }
    game::Difficulty difficulty() const override { return game::Difficulty::ElevenMisses; }
    bool soundsOn() const override { return false; }
    int wordCount() const override { return 10000; }

private:
    game::Category m_category;
};

constexpr game::Category Categories[] = {game::Category::Words,     game::Category::Cities, game::Category::Names,
                                         game::Category::Computers, game::Category::Nature, game::Category::Proverbs,
                                         game::Category::Custom};
constexpr const char* CategoryNames[] = {"Slova",       "Mesta",    "Jmena",       "Pocitac",
                                         "FaunaAFlora", "Prislovi", "Vlastni30001"};

void PuzzleStart(benchmark::State& state)
{
    QuietHost host(Categories[state.range(0)]);
    std::uint32_t clock = 0;
    game::Random random([&clock] { return clock += 7919; }); // a new draw every start
    words::CustomWords custom;
    words::loadWordFile(wordFilePath(), custom);
    game::Game game(host, random, custom);
    for (auto _ : state) {
        game.startPuzzle();
        benchmark::DoNotOptimize(game.model().mask.data());
    }
    state.SetLabel(CategoryNames[state.range(0)]);
}
BENCHMARK(PuzzleStart)->DenseRange(0, 6)->Unit(benchmark::kNanosecond);

} // namespace

BENCHMARK_MAIN();
