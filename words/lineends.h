// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Line ends of a text in memory: the editor holds one LF for each line end, a saved word
// file has CR LF. Both work in place on any string of characters that has data(), size()
// and resize() (bytes of Windows-1250 or UTF-8, Qt's UTF-16), in one pass over the text.
#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace words {

// Makes every line end (CR LF, lone CR, lone LF) one LF; returns how many line ends the
// text then holds.
template <class Text> std::size_t toLf(Text& text)
{
    using Char = std::remove_reference_t<decltype(*text.data())>;
    const Char cr = static_cast<Char>(u'\r');
    const Char lf = static_cast<Char>(u'\n');
    const std::size_t size = static_cast<std::size_t>(text.size());
    if (size == 0)
        return 0;
    Char* const chars = text.data();
    std::size_t out = 0;
    std::size_t lineEnds = 0;
    for (std::size_t in = 0; in < size; ++in) {
        const Char c = chars[in];
        if (c == cr) {
            chars[out++] = lf;
            ++lineEnds;
            if (in + 1 < size && chars[in + 1] == lf)
                ++in;
        } else {
            lineEnds += c == lf;
            chars[out++] = c;
        }
    }
    text.resize(static_cast<decltype(text.size())>(out));
    return lineEnds;
}

// Puts a CR before every LF, so that a text with LF line ends (as toLf leaves it) gets
// CR LF line ends. The text grows once, by the number of LFs, and is then moved back
// from its end.
template <class Text> void toCrLf(Text& text)
{
    using Char = std::remove_cvref_t<decltype(*std::as_const(text).data())>;
    const Char cr = static_cast<Char>(u'\r');
    const Char lf = static_cast<Char>(u'\n');
    const std::size_t size = static_cast<std::size_t>(text.size());
    const Char* const start = std::as_const(text).data();
    const std::size_t lineEnds = static_cast<std::size_t>(std::count(start, start + size, lf));
    if (lineEnds == 0)
        return;
    text.resize(static_cast<decltype(text.size())>(size + lineEnds));
    Char* const chars = text.data();
    for (std::size_t in = size, out = size + lineEnds; in != out;) {
        const Char c = chars[--in];
        chars[--out] = c;
        if (c == lf)
            chars[--out] = cr;
    }
}

} // namespace words
