// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the MIDI file reader. Aborts (and so reports) when a property breaks: a file
// without "MThd" is not a MIDI file, the counts stay within what the bytes can hold, the
// length is finite and non-negative, and a file read without a fault has a known format
// and timing and reads the same again.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz/fuzzsupport.h"
#include "sound/midifile.h"

namespace {

using fuzzsupport::require;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const sound::MidiFileInfo info = sound::readMidiFile(bytes);
    if (bytes.substr(0, 4) != "MThd")
        require(info.problem == "not a MIDI file", "no MThd, no MIDI file");
    require(info.tracks >= 0 && static_cast<size_t>(info.tracks) * 8 <= size, "no more tracks than the bytes hold");
    require(info.notes * 3 <= size, "no more notes than the bytes hold");
    require(std::isfinite(info.seconds) && info.seconds >= 0.0, "a finite, non-negative length");
    if (info.problem.empty()) {
        require(info.division > 0, "a played file counts ticks per quarter note");
        require(info.format >= 0 && info.format <= 2, "a known format");
        const sound::MidiFileInfo again = sound::readMidiFile(bytes);
        require(again.seconds == info.seconds && again.notes == info.notes, "the same bytes read the same");
    }
    return 0;
}
