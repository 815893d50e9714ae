// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/keys.h"

namespace game {

int keyIndex(std::string_view name)
{
    for (int i = 0; i < KeyCount; ++i) {
        if (LetterKeys[i].name == name)
            return i;
    }
    return -1;
}

} // namespace game
