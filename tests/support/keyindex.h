// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A letter key found by the name of its button, as the tests name the keys: the window's
// clicks and the rules' guesses both take the key's index in the rules' table.
#include <string_view>

#include "game/keys.h"
#include "game/model.h"

namespace testsupport {

// Index into game::LetterKeys of the key whose button is called name ("A", "CW", "l"), or -1.
inline int keyIndex(std::string_view name)
{
    for (int i = 0; i < game::KeyCount; ++i) {
        if (game::LetterKeys[i].name == name)
            return i;
    }
    return -1;
}

} // namespace testsupport
