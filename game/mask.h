// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mask of a word: what the player sees of it before guessing.
#include <string>

namespace game {

// Stands in the mask for every character that is not shown.
constexpr char Hidden = '?';

// Builds the mask of `word` into `mask`, reusing its buffer: space and the codes 42..57
// (* + , - . / 0..9) stand as themselves, every other character becomes Hidden. Fast
// enough for a word that is a line of a gigabyte.
void maskInto(const std::string& word, std::string& mask);

} // namespace game
