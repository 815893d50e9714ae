// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seven sources of words that the menu "Co hádat" chooses from, and the four
// difficulties of the menu "Obtížnost".
#include <array>
#include <string_view>

namespace game {

// In the order in which a puzzle start tests them.
enum class Category { Words, Cities, Names, Computers, Nature, Custom, Proverbs };

struct CategoryInfo {
    Category category;
    std::string_view caption;     // Windows-1250, as the window's title shows it
    const std::string_view* list; // the built-in list; nullptr for the player's own words
    int size;                     // the draw bound; the player's own words are drawn below their count
};

extern const std::array<CategoryInfo, 7> Categories;

const CategoryInfo& categoryInfo(Category category);

// How many misses lose the word (the menu "Obtížnost").
enum class Difficulty { TwoMisses, SevenMisses, ElevenMisses, FifteenMisses };

struct DifficultyInfo {
    Difficulty difficulty;
    int missesAllowed; // the misses that lose the word
};

// In the menu's order.
inline constexpr std::array<DifficultyInfo, 4> Difficulties{{
    {Difficulty::FifteenMisses, 15},
    {Difficulty::ElevenMisses, 11},
    {Difficulty::SevenMisses, 7},
    {Difficulty::TwoMisses, 2},
}};

// The difficulty read when the menu has none checked, as at the start.
inline constexpr Difficulty UsualDifficulty = Difficulty::ElevenMisses;

// The number of misses that loses the word: 2, 7, 11 or 15.
constexpr int missesAllowed(Difficulty difficulty)
{
    for (const DifficultyInfo& info : Difficulties)
        if (info.difficulty == difficulty)
            return info.missesAllowed;
    return missesAllowed(UsualDifficulty);
}

} // namespace game
