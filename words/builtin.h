// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The six built-in word lists: constant Windows-1250 text, fixed at build time.
#include <array>
#include <string_view>

namespace words {

// Draw bounds of the lists. They are the number of slots, empty ones included,
// and are never measured from the data.
inline constexpr int WordListSize = 131;
inline constexpr int CityListSize = 71;
inline constexpr int NameListSize = 131;
inline constexpr int ComputerListSize = 71;
inline constexpr int ProverbListSize = 39;
inline constexpr int NatureListSize = 71;

// WordList at positions 0..130, CityList at 131..201 (CityList index i is position 131 + i).
inline constexpr int CityListOffset = WordListSize;
extern const std::array<std::string_view, WordListSize + CityListSize> WordAndCityList;
extern const std::array<std::string_view, NameListSize> NameList;
extern const std::array<std::string_view, ComputerListSize> ComputerList;
extern const std::array<std::string_view, ProverbListSize> ProverbList;
extern const std::array<std::string_view, NatureListSize> NatureList;

} // namespace words
