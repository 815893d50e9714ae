// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/cues.h"

namespace game {

int cueFileIndex(Cue cue, Random& random)
{
    random.randomize();
    const CueGroup* group = cueGroup(cue);
    if (!group)
        return -1;
    const int first = firstCueFile(cue);
    if (!group->firstNumber)
        return first;
    // A draw below the end of the group's numbers, repeated while it falls below the first
    // one: a group that starts at 0 draws once, one that starts at 1 draws again on a 0.
    const auto lowest = static_cast<std::uint32_t>(*group->firstNumber);
    const auto end = lowest + static_cast<std::uint32_t>(group->count);
    std::uint32_t number = 0;
    do
        number = random.draw(end);
    while (number < lowest);
    return first + static_cast<int>(number - lowest);
}

} // namespace game
