// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/mask.h"

#include <algorithm>
#include <cstring>

namespace game {

namespace {

constexpr char Blank = ' ';
constexpr unsigned char FirstSign = 42; // '*'
constexpr unsigned char LastSign = 57;  // '9'

// The rule, once, for one character (unsigned char) or sixteen at a time (Chars16): a
// vector's comparisons and ?: work lane by lane, so both come from the same expression.
template <class C> constexpr C masked(C c)
{
    const auto shown = (c == Blank) | (C(c - FirstSign) <= LastSign - FirstSign);
    return shown ? c : C{} + Hidden;
}

static_assert(masked<unsigned char>(' ') == ' ' && masked<unsigned char>('*') == '*'
              && masked<unsigned char>('9') == '9' && masked<unsigned char>(')') == Hidden
              && masked<unsigned char>(':') == Hidden && masked<unsigned char>(0xFF) == Hidden);

// Sixteen characters at once (a GCC and Clang vector type, on any processor).
using Chars16 = unsigned char __attribute__((vector_size(16)));

} // namespace

// One pass through a small block (a resize first would write the whole length twice),
// sixteen characters a step.
void maskInto(const std::string& word, std::string& mask)
{
    constexpr std::size_t Block = 64 * 1024;
    char block[Block];
    mask.clear();
    mask.reserve(word.size());
    for (std::size_t done = 0; done < word.size();) {
        const std::size_t n = std::min(Block, word.size() - done);
        const char* from = word.data() + done;
        std::size_t i = 0;
        for (; i + sizeof(Chars16) <= n; i += sizeof(Chars16)) {
            Chars16 chars;
            std::memcpy(&chars, from + i, sizeof chars);
            chars = masked(chars);
            std::memcpy(block + i, &chars, sizeof chars);
        }
        for (; i < n; ++i)
            block[i] = static_cast<char>(masked(static_cast<unsigned char>(from[i])));
        mask.append(block, n);
        done += n;
    }
}

} // namespace game
