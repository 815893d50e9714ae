#pragma once
// The 33 letter keys (A, B, C, CW, D, ... Z, ZW): the window finds each key's button and
// handler by the key's name, and the rules take its letters from here.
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

extern const std::array<LetterKey, KeyCount> LetterKeys;

// Index into LetterKeys of the control called name, or -1.
int keyIndex(std::string_view name);

} // namespace game
