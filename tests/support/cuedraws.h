// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which file a cue plays when the clock reads `clock` at its request: one table, iterated by
// the rules' own draw (tests/game) and by the window, which asks its sound for that file
// (tests/ui). The files are the expected values, worked out from the run-time generator.
#include <cstdint>
#include <string_view>

#include "game/cuefiles.h"

namespace testsupport {

struct CueDraw {
    const char* what;
    game::Cue cue;
    std::uint32_t clock;
    std::string_view file;
};

// clang-format off
inline constexpr CueDraw CueDraws[] = {
    {"a miss: the lowest",                         game::Cue::Miss,  4242,  "TRP1.WAV"},
    {"a miss: the highest",                        game::Cue::Miss,  99999, "TRP15.WAV"},
    {"a miss: a first draw of 0 is drawn again",   game::Cue::Miss,  1,     "TRP13.WAV"},
    {"a miss: two digits",                         game::Cue::Miss,  77777, "TRP10.WAV"},
    {"a letter found: TRPJO1",                     game::Cue::Found, 4242,  "TRPJO1.WAV"},
    {"a letter found: TRPJO0 can play",            game::Cue::Found, 1,     "TRPJO0.WAV"},
    {"a letter found: TRPJO9",                     game::Cue::Found, 99999, "TRPJO9.WAV"},
    {"a win: TRPWIN1",                             game::Cue::Won,   4242,  "TRPWIN1.WAV"},
    {"a win: a first draw of 0 is drawn again",    game::Cue::Won,   1,     "TRPWIN3.WAV"},
};
// clang-format on

// The file that the table gives `cue` at `clock`; empty when it has no such row.
constexpr std::string_view cueDrawFile(game::Cue cue, std::uint32_t clock)
{
    for (const CueDraw& draw : CueDraws)
        if (draw.cue == cue && draw.clock == clock)
            return draw.file;
    return {};
}

} // namespace testsupport
