// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The recipes of the sound cues. Each returns finished samples at SampleRate.
#include "sound/tools/synth.h"

namespace makesounds {

Samples missSound(int number); // 1..15: a low thud, buzz, boing, "uh-oh" or growl
Samples hitSound(int number);  // 0..9: a short rising chime
Samples winSound(int number);  // 1..3: a brass fanfare
Samples lossSound();           // a sad trombone falling by semitones
Samples openingMissSound();    // a double knock, "trp trp"

} // namespace makesounds
