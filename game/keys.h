#pragma once
// The 33 letter keys, in the order of their handlers (A, B, C, CW, D, ... Z, ZW).
#include <array>
#include <string_view>
#include "model.h"

namespace game {

struct LetterKey {
    std::string_view name;        // control name: "A", "CW", "l", ...
    std::string_view caption;     // Windows-1250
    std::array<char, 3> missTest; // base letter and two variants, ' ' for none
    std::string_view reveal;      // letters revealed one after the other
};

extern const std::array<LetterKey, KeyCount> LetterKeys;

// Index into LetterKeys of the control called name, or -1.
int keyIndex(std::string_view name);

} // namespace game
