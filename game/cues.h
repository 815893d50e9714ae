// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which sound file each cue plays: the draw among the files of its group.
#include "game/cuefiles.h"
#include "game/random.h"

namespace game {

// Re-seeds random from the clock, then picks the file of the cue (an index into
// SoundFileNames); -1 for a number that is no cue.
int cueFileIndex(Cue cue, Random& random);

} // namespace game
