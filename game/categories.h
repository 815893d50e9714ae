#pragma once
// The seven sources of words that the menu "Co hádat" chooses from.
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

} // namespace game
