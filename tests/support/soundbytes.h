// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one byte-builder of the tests' wave and MIDI fixtures: fields in either byte order,
// RIFF chunks, MIDI numbers, tracks and headers, put together as the files lay them out.
#include <cstdint>
#include <string>

namespace testsupport {

// `bytes` bytes of `value`, least significant first (RIFF) or most significant first (MIDI).
inline std::string le(std::uint32_t value, int bytes)
{
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    return out;
}

inline std::string be(std::uint32_t value, int bytes)
{
    std::string out;
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    return out;
}

// A RIFF chunk: its four-letter id, the size of its body, the body.
inline std::string riffChunk(const std::string& id, const std::string& body)
{
    return id + le(static_cast<std::uint32_t>(body.size()), 4) + body;
}

// A RIFF/WAVE file of these chunks.
inline std::string riffWave(const std::string& chunks)
{
    return "RIFF" + le(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

// The format chunk of PCM of `bits` bits.
inline std::string pcmFormat(int channels, int rate, int bits)
{
    const int frameBytes = channels * bits / 8;
    return riffChunk("fmt ",
                     le(1, 2) + le(static_cast<std::uint32_t>(channels), 2) + le(static_cast<std::uint32_t>(rate), 4)
                         + le(static_cast<std::uint32_t>(rate * frameBytes), 4)
                         + le(static_cast<std::uint32_t>(frameBytes), 2) + le(static_cast<std::uint32_t>(bits), 2));
}

// A MIDI variable-length number.
inline std::string midiNumber(std::uint32_t value)
{
    std::string out(1, static_cast<char>(value & 0x7F));
    while (value >>= 7)
        out.insert(out.begin(), static_cast<char>(0x80 | (value & 0x7F)));
    return out;
}

// A track chunk holding `events`.
inline std::string midiTrack(const std::string& events)
{
    return "MTrk" + be(static_cast<std::uint32_t>(events.size()), 4) + events;
}

// A MIDI file: its header, then `body` (the tracks).
inline std::string midiFile(int format, int tracks, int division, const std::string& body)
{
    return "MThd" + be(6, 4) + be(static_cast<std::uint32_t>(format), 2) + be(static_cast<std::uint32_t>(tracks), 2)
           + be(static_cast<std::uint32_t>(division), 2) + body;
}

} // namespace testsupport
