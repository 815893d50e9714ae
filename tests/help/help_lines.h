// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the help text as lines: indentation, headings with their underlines, sections, the
// Windows-1250 check, and joining a line-broken copy back to its original.
#pragma once

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "words/cp1250.h"
#include "words/errors.h"

namespace helptext {

using Lines = std::vector<std::string>;

// Underline accents by heading level 1, 2, 3: caron U+02C7, diaeresis U+00A8, acute U+00B4.
inline constexpr std::string_view AccentOfLevel[] = {"", "\u02C7", "\u00A8", "\u00B4"};
inline constexpr size_t IndentOfLevel[] = {0, 0, 2, 3};

inline std::string readFile(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One entry per line end; the final line end closes the last line and opens none.
inline Lines splitLines(const std::string& text)
{
    Lines lines;
    size_t begin = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', begin)) {
        lines.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    if (begin < text.size())
        lines.push_back(text.substr(begin));
    return lines;
}

inline size_t indentation(std::string_view line)
{
    const size_t n = line.find_first_not_of(' ');
    return n == std::string_view::npos ? line.size() : n;
}

inline std::string_view trimmed(std::string_view line) { return line.substr(indentation(line)); }

inline size_t codePoints(std::string_view s)
{
    return std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; });
}

// The text in Windows-1250 by the game's own conversion, or nothing when some character
// has no code there.
inline std::optional<std::string> toCp1250(const std::string& utf8)
{
    try {
        return words::toCp1250(utf8);
    } catch (const words::EEncodingError&) {
        return std::nullopt;
    }
}

struct Heading {
    size_t line;      // index of the heading line
    std::string text; // without indentation
    size_t indent;
    size_t underlineIndent;
    int level; // from the accent of the underline
    size_t underlineLength;
};

// level of an underline (a line that, after its indentation, repeats one accent), 0 for any other line
inline int underlineLevel(std::string_view line, size_t* length = nullptr)
{
    const std::string_view body = trimmed(line);
    for (int level = 1; level <= 3; ++level) {
        const std::string_view accent = AccentOfLevel[level];
        if (body.empty() || body.size() % accent.size() != 0)
            continue;
        bool all = true;
        for (size_t i = 0; i < body.size() && all; i += accent.size())
            all = body.substr(i, accent.size()) == accent;
        if (all) {
            if (length)
                *length = body.size() / accent.size();
            return level;
        }
    }
    return 0;
}

inline std::vector<Heading> headingsOf(const Lines& lines)
{
    std::vector<Heading> found;
    for (size_t i = 1; i < lines.size(); ++i) {
        size_t length = 0;
        if (const int level = underlineLevel(lines[i], &length))
            found.push_back({i - 1, std::string(trimmed(lines[i - 1])), indentation(lines[i - 1]),
                             indentation(lines[i]), level, length});
    }
    return found;
}

inline bool isHeadingOrUnderline(const Lines& lines, size_t i)
{
    return underlineLevel(lines[i]) != 0 || (i + 1 < lines.size() && underlineLevel(lines[i + 1]) != 0);
}

inline std::optional<Heading> headingNamed(const Lines& lines, std::string_view text)
{
    for (const Heading& h : headingsOf(lines))
        if (h.text == text)
            return h;
    return std::nullopt;
}

// The body of a section: from below the heading's underline to the next heading, lines trimmed and
// joined by single spaces so that a phrase may run over a line break.
inline std::string sectionText(const Lines& lines, std::string_view heading)
{
    const std::optional<Heading> h = headingNamed(lines, heading);
    if (!h)
        return {};
    std::string text;
    for (size_t i = h->line + 2; i < lines.size() && !isHeadingOrUnderline(lines, i); ++i)
        text += std::string(trimmed(lines[i])) + ' ';
    return text;
}

// Joins the large text back, line by line against the standard text; returns the standard lines that
// the large text breaks before their last word, or nothing if the texts differ otherwise.
inline std::optional<std::vector<size_t>> brokenLines(const Lines& standard, const Lines& large)
{
    std::vector<size_t> broken;
    size_t j = 0;
    for (size_t i = 0; i < standard.size(); ++i, ++j) {
        if (j < large.size() && large[j] == standard[i])
            continue;
        if (j + 1 >= large.size())
            return std::nullopt;
        const std::string& head = large[j];
        const std::string& tail = large[j + 1];
        const std::string_view word = trimmed(tail);
        const bool isBreak = indentation(tail) == indentation(standard[i]) && !word.empty()
                             && word.find(' ') == std::string_view::npos && !trimmed(head).empty()
                             && head + ' ' + std::string(word) == standard[i];
        if (!isBreak)
            return std::nullopt;
        broken.push_back(i);
        ++j;
    }
    if (j != large.size())
        return std::nullopt;
    return broken;
}

} // namespace helptext
