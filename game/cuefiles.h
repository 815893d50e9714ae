// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's sound files: one table of cue groups, from which the names of the cue files,
// the files each cue draws from and the list that the sound tool writes all follow.
// Header-only and free of the rules, so the tool that writes the files needs nothing else.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace game {

// The numbers are the cues' own (1 .. 5).
enum class Cue { Miss = 1, Found = 2, Won = 3, Lost = 4, Trap = 5 };

// The files of one cue: the stem followed by each number from firstNumber on, `count`
// files in all; a group without a first number is the one file named by its stem.
struct CueGroup {
    Cue cue;
    std::string_view stem;
    std::optional<int> firstNumber = std::nullopt;
    int count = 1;
};

// In cue order: TRP1..TRP15 (a miss), TRPJO0..TRPJO9 (a letter found), TRPWIN1..TRPWIN3
// (a word won), TRPKILL (a word lost), TRPTRP (the opening step of the 2- and 7-miss games).
// clang-format off
inline constexpr std::array CueGroups{
    CueGroup{Cue::Miss, "TRP", 1, 15},
    CueGroup{Cue::Found, "TRPJO", 0, 10},
    CueGroup{Cue::Won, "TRPWIN", 1, 3},
    CueGroup{Cue::Lost, "TRPKILL"},
    CueGroup{Cue::Trap, "TRPTRP"},
};
// clang-format on

inline constexpr std::string_view CueFileExtension = ".WAV";
inline constexpr std::string_view MusicFileName = "TRAPELKA.MID";

// The group of a cue; null for a number that is no cue.
constexpr const CueGroup* cueGroup(Cue cue)
{
    for (const CueGroup& group : CueGroups)
        if (group.cue == cue)
            return &group;
    return nullptr;
}

// The place of a cue's first file among all cue files; -1 for a number that is no cue.
constexpr int firstCueFile(Cue cue)
{
    int first = 0;
    for (const CueGroup& group : CueGroups) {
        if (group.cue == cue)
            return first;
        first += group.count;
    }
    return -1;
}

inline constexpr std::size_t SoundFileCount = [] {
    std::size_t count = 0;
    for (const CueGroup& group : CueGroups)
        count += static_cast<std::size_t>(group.count);
    return count;
}();

// One cue file: its cue, its number (none in a group without numbers) and its name, in
// upper case as the build writes it and the game opens it.
struct CueFile {
    Cue cue{};
    std::optional<int> number;
    std::string_view name;
};

namespace cuefiles_detail {

// Room for the longest name a group can give; a longer one stops the compilation.
struct NameBuffer {
    std::array<char, 16> chars{};
    std::size_t size = 0;

    constexpr void append(std::string_view text)
    {
        for (char c : text)
            chars.at(size++) = c;
    }
    constexpr void appendNumber(int number)
    {
        if (number >= 10)
            appendNumber(number / 10);
        chars.at(size++) = static_cast<char>('0' + number % 10);
    }
};

// Each cue once, in the order of its number, every group at least one file, and only a
// group with numbers more than one; numbers never negative.
constexpr bool isWellFormed()
{
    int expected = 1;
    for (const CueGroup& group : CueGroups) {
        if (static_cast<int>(group.cue) != expected++ || group.count < 1 || group.stem.empty())
            return false;
        if (group.firstNumber ? *group.firstNumber < 0 : group.count != 1)
            return false;
    }
    return true;
}
static_assert(isWellFormed());

constexpr std::array<NameBuffer, SoundFileCount> nameBuffers()
{
    std::array<NameBuffer, SoundFileCount> names{};
    std::size_t i = 0;
    for (const CueGroup& group : CueGroups) {
        for (int k = 0; k < group.count; ++k) {
            NameBuffer& name = names[i++];
            name.append(group.stem);
            if (group.firstNumber)
                name.appendNumber(*group.firstNumber + k);
            name.append(CueFileExtension);
        }
    }
    return names;
}

// The characters of every name, for the views below to point into.
inline constexpr std::array<NameBuffer, SoundFileCount> Names = nameBuffers();

constexpr std::array<CueFile, SoundFileCount> cueFiles()
{
    std::array<CueFile, SoundFileCount> files{};
    std::size_t i = 0;
    for (const CueGroup& group : CueGroups) {
        for (int k = 0; k < group.count; ++k, ++i) {
            files[i].cue = group.cue;
            if (group.firstNumber)
                files[i].number = *group.firstNumber + k;
            files[i].name = std::string_view(Names[i].chars.data(), Names[i].size);
        }
    }
    return files;
}

} // namespace cuefiles_detail

// Every cue file in table order: first the files of cue 1, then those of cue 2, and so on.
inline constexpr std::array<CueFile, SoundFileCount> CueFiles = cuefiles_detail::cueFiles();

// The names of CueFiles alone, in the same order.
inline constexpr std::array<std::string_view, SoundFileCount> SoundFileNames = [] {
    std::array<std::string_view, SoundFileCount> names{};
    for (std::size_t i = 0; i < SoundFileCount; ++i)
        names[i] = CueFiles[i].name;
    return names;
}();

// The cue file that the window opens at start-up, before any puzzle: the trap cue's.
inline constexpr std::string_view StartingSoundFileName = SoundFileNames[firstCueFile(Cue::Trap)];

} // namespace game
