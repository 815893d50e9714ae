// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A standard MIDI file read far enough to check it and to know how long it plays.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace sound {

struct MidiFileInfo {
    int format = 0;
    int tracks = 0;                 // MTrk chunks read
    int division = 0;               // ticks per quarter note
    double seconds = 0.0;           // start to the last event of the longest track, through the tempo map
    std::uint16_t noteChannels = 0; // bit n set: a note sounds on channel n+1
    std::size_t notes = 0;          // note-on events with a velocity above 0
    std::string problem;            // empty when the whole file was read
};

// Reads the header, every track and every event. A file without "MThd" is "not a MIDI
// file"; a chunk or an event that runs past its end is "cut short"; anything else that
// cannot be an event is "damaged". A longer header or SMPTE time "cannot be played".
MidiFileInfo readMidiFile(std::string_view bytes);

} // namespace sound
