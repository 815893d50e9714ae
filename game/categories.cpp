// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/categories.h"

#include "words/builtin.h"

namespace game {

// Ties each word source to its caption and list in a table that the lookup indexes by enum value,
// so rows must keep the order of Category. Words and Cities point into one shared array, the
// cities starting at CityListOffset.
const std::array<CategoryInfo, 7> Categories{{
    {Category::Words, "Slova", words::WordAndCityList.data(), words::WordListSize},
    {Category::Cities, "M\xECsta", words::WordAndCityList.data() + words::CityListOffset, words::CityListSize},
    {Category::Names, "Jm\xE9na", words::NameList.data(), words::NameListSize},
    {Category::Computers, "Po\xE8\xEDta\xE8", words::ComputerList.data(), words::ComputerListSize},
    {Category::Nature, "Fauna a fl\xF3ra", words::NatureList.data(), words::NatureListSize},
    {Category::Custom, "Vlastn\xED", nullptr, 0},
    {Category::Proverbs, "P\xF8\xEDslov\xED", words::ProverbList.data(), words::ProverbListSize},
}};

// Category::Cities has the value 1 and so picks the second row.
const CategoryInfo& categoryInfo(Category category) { return Categories[static_cast<int>(category)]; }

} // namespace game
