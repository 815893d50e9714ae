// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 33 letter keys (A, B, C, CW, D, ... Z, ZW): the rules take each key's letters from
// here, and the window's list of keys (ui/formcontrols.h) is held against its names when
// it compiles.
#include <array>
#include <string_view>

#include "game/model.h"

namespace game {

struct LetterKey {
    std::string_view name;        // the button's name: "A", "CW", "l", ...
    std::string_view caption;     // Windows-1250
    std::array<char, 3> missTest; // base letter and two variants, ' ' for none
    std::string_view reveal;      // letters revealed one after the other
};

// Letters are Windows-1250 bytes; ' ' marks an empty variant place of the miss test.
inline constexpr std::array<LetterKey, KeyCount> LetterKeys{{
    {"A", "A", {'A', '\xC1', ' '}, "A\xC1"}, // A, Á
    {"B", "B", {'B', ' ', ' '}, "B"},
    {"C", "C", {'C', ' ', ' '}, "C"},
    {"CW", "\xC8", {'\xC8', ' ', ' '}, "\xC8"}, // Č
    {"D", "D", {'D', ' ', ' '}, "D"},
    {"DW", "\xCF", {'\xCF', ' ', ' '}, "\xCF"},     // Ď
    {"E", "E", {'E', '\xC9', '\xCC'}, "E\xCC\xC9"}, // test E, É, Ě; reveal E, Ě, É
    {"F", "F", {'F', ' ', ' '}, "F"},
    {"G", "G", {'G', ' ', ' '}, "G"},
    {"H", "H", {'H', ' ', ' '}, "H"},
    {"I", "I", {'I', '\xCD', ' '}, "I\xCD"}, // I, Í
    {"J", "J", {'J', ' ', ' '}, "J"},
    {"K", "K", {'K', ' ', ' '}, "K"},
    {"l", "L", {'L', ' ', ' '}, "L"},
    {"M", "M", {'M', ' ', ' '}, "M"},
    {"N", "N", {'N', ' ', ' '}, "N"},
    {"NW", "\xD2", {'\xD2', ' ', ' '}, "\xD2"}, // Ň
    {"O", "O", {'O', '\xD3', ' '}, "O\xD3"},    // O, Ó
    {"P", "P", {'P', ' ', ' '}, "P"},
    {"Q", "Q", {'Q', ' ', ' '}, "Q"},
    {"R", "R", {'R', ' ', ' '}, "R"},
    {"RW", "\xD8", {'\xD8', ' ', ' '}, "\xD8"}, // Ř
    {"S", "S", {'S', ' ', ' '}, "S"},
    {"SW", "\x8A", {'\x8A', ' ', ' '}, "\x8A"}, // Š
    {"T", "T", {'T', ' ', ' '}, "T"},
    {"TW", "\x8D", {'\x8D', ' ', ' '}, "\x8D"},     // Ť
    {"U", "U", {'U', '\xDA', '\xF9'}, "U\xDA\xF9"}, // U, Ú, ů (lower case)
    {"V", "V", {'V', ' ', ' '}, "V"},
    {"W", "W", {'W', ' ', ' '}, "W"},
    {"X", "X", {'X', ' ', ' '}, "X"},
    {"Y", "Y", {'Y', '\xDD', ' '}, "Y\xDD"}, // Y, Ý
    {"Z", "Z", {'Z', ' ', ' '}, "Z"},
    {"ZW", "\x8E", {'\x8E', ' ', ' '}, "\x8E"}, // Ž
}};

} // namespace game
