// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's background music: a short polka written as a standard MIDI file.
#include <string>

namespace makesounds {

// The complete bytes of TRAPELKA.MID: format 1, a conductor track and five instrument
// tracks (clarinet, accordion, tuba, glockenspiel, drums on channel 10), about 40 s.
std::string tuneMidiFile();

} // namespace makesounds
