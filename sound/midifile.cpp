// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/midifile.h"

#include <algorithm>
#include <map>

namespace sound {
namespace {

// Checks a MIDI file held in memory and works out how long it plays. readMidiFile validates the
// header, then gives each MTrk chunk to a TrackReader, which adds notes and channels to the shared
// MidiFileInfo and tempo changes to one multimap common to the tracks. Once the declared tracks
// are read, secondsAt turns the latest end tick into seconds. Faults travel through info.problem,
// and a non-empty one ends the reading.
constexpr char CutShort[] = "the MIDI file is cut short";
constexpr char Damaged[] = "the MIDI file is damaged";
constexpr std::uint32_t DefaultTempo = 500000; // microseconds per quarter note, 120 bpm

// The caller must already know that `count` bytes from `at` exist. The bytes 07 A1 20 give
// 0x07A120, or 500000.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, int count)
{
    std::uint32_t value = 0;
    // Without the unsigned cast, a byte of 0x80 or more could sign-extend and overwrite the higher
    // bits.
    for (int i = 0; i < count; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Events of one track, walked with running status.
class TrackReader {
public:
    TrackReader(std::string_view track, MidiFileInfo& info, std::multimap<std::uint64_t, std::uint32_t>& tempos)
        : m_track(track), m_info(info), m_tempos(tempos)
    {}

    // The tick of the track's last event; a fault is left in info.problem.
    std::uint64_t read()
    {
        std::uint64_t tick = 0;
        int running = 0; // the last channel status, reused by events that omit theirs
        while (m_at < m_track.size()) {
            std::uint32_t delta = 0;
            if (!varLength(delta))
                return tick;
            tick += delta;
            int first = 0;
            if (!byte(first))
                return tick;
            int status = first;
            if (first < 0x80) {
                if (running == 0) {
                    fail(Damaged); // a data byte with no status to run on
                    return tick;
                }
                status = running;
            } else if (status < 0xF0) {
                // `first` moves on to the first data byte, so channelMessage gets the same input
                // whether the status was written or reused: after 90 3C 40, the bytes 3E 40 are
                // another note-on.
                running = status;
                if (!byte(first))
                    return tick;
            }
            if (status == 0xFF) {
                int type = 0;
                std::uint32_t length = 0;
                if (!byte(type) || !varLength(length) || !skip(length))
                    return tick;
                // skip has already moved m_at past the payload, so the three tempo bytes start at
                // m_at - 3.
                if (type == 0x51 && length == 3)
                    m_tempos.emplace(tick, bigEndian(m_track, m_at - 3, 3));
                if (type == 0x2F)
                    return tick; // end of track
            } else if (status == 0xF0 || status == 0xF7) {
                std::uint32_t length = 0;
                if (!varLength(length) || !skip(length))
                    return tick;
            } else if (status > 0xF0) {
                fail(Damaged); // real-time and common messages have no place in a file
                return tick;
            } else if (!channelMessage(status, first)) {
                return tick;
            }
        }
        // A track whose bytes run out exactly between two events is accepted without an
        // end-of-track event.
        return tick;
    }

private:
    void fail(const char* problem)
    {
        // The first fault is the one reported; later ones do not replace it.
        if (m_info.problem.empty())
            m_info.problem = problem;
    }
    bool byte(int& value)
    {
        if (m_at >= m_track.size()) {
            fail(CutShort);
            return false;
        }
        value = static_cast<unsigned char>(m_track[m_at++]);
        return true;
    }
    bool varLength(std::uint32_t& value)
    {
        value = 0;
        // Each byte gives seven bits, and its high bit says that another follows: 81 48 is 1 * 128
        // + 72 = 200. Four bytes give at most 28 bits, so the value cannot overflow.
        for (int i = 0; i < 4; ++i) {
            int part = 0;
            if (!byte(part))
                return false;
            value = (value << 7) | (part & 0x7F);
            if (!(part & 0x80))
                return true;
        }
        fail(Damaged); // a variable-length number has at most four bytes
        return false;
    }
    bool skip(std::uint32_t length)
    {
        // m_at never passes the track's size, so the subtraction cannot wrap, whereas m_at +
        // length might on a narrow size_t.
        if (length > m_track.size() - m_at) {
            fail(CutShort);
            return false;
        }
        m_at += length;
        return true;
    }
    // `first` is the first data byte, already read.
    bool channelMessage(int status, int first)
    {
        const int kind = status & 0xF0;
        if (first >= 0x80) {
            fail(Damaged);
            return false;
        }
        // Program change and channel pressure carry one data byte; the other channel messages
        // carry two.
        if (kind == 0xC0 || kind == 0xD0)
            return true;
        int second = 0;
        if (!byte(second))
            return false;
        if (second >= 0x80) {
            fail(Damaged);
            return false;
        }
        // A note-on with velocity 0 is MIDI's other way to write a note-off, so it is not counted.
        // Status 0x93 sets bit 3.
        if (kind == 0x90 && second > 0) {
            m_info.noteChannels |= static_cast<std::uint16_t>(1u << (status & 0x0F));
            ++m_info.notes;
        }
        return true;
    }

    std::string_view m_track;
    std::size_t m_at = 0;
    MidiFileInfo& m_info;
    std::multimap<std::uint64_t, std::uint32_t>& m_tempos;
};

// Sums the stretches between tempo changes, each at the tempo in force. With 480 ticks per
// quarter, 960 ticks at 500000 and 960 more at 250000 take 1.0 + 0.5 = 1.5 seconds.
double secondsAt(std::uint64_t endTick, int ticksPerQuarter, const std::multimap<std::uint64_t, std::uint32_t>& tempos)
{
    double seconds = 0.0;
    std::uint64_t tick = 0;
    std::uint32_t tempo = DefaultTempo;
    for (const auto& [at, microseconds] : tempos) {
        // Stopping here also keeps `tick` from passing endTick, which would wrap the unsigned
        // subtraction in the return.
        if (at >= endTick)
            break;
        seconds += static_cast<double>(at - tick) * tempo / (1e6 * ticksPerQuarter);
        tick = at;
        tempo = microseconds;
    }
    return seconds + static_cast<double>(endTick - tick) * tempo / (1e6 * ticksPerQuarter);
}

} // namespace

MidiFileInfo readMidiFile(std::string_view bytes)
{
    MidiFileInfo info;
    if (bytes.size() < 8 || bytes.substr(0, 4) != "MThd") {
        info.problem = "not a MIDI file";
        return info;
    }
    const std::uint32_t headerLength = bigEndian(bytes, 4, 4);
    if (headerLength < 6) {
        info.problem = Damaged;
        return info;
    }
    // The size is known to be at least 8, so this cannot wrap. Together with the minimum of 6 it
    // puts the three header fields, up to offset 13, inside `bytes`.
    if (headerLength > bytes.size() - 8) {
        info.problem = CutShort;
        return info;
    }
    info.format = static_cast<int>(bigEndian(bytes, 8, 2));
    const int declaredTracks = static_cast<int>(bigEndian(bytes, 10, 2));
    info.division = static_cast<int>(bigEndian(bytes, 12, 2));
    if (info.format > 2 || declaredTracks == 0 || (info.format == 0 && declaredTracks != 1) || info.division == 0) {
        info.problem = Damaged;
        return info;
    }
    // Legal but unplayable here: the synthesiser reads only the six-byte header and only
    // metrical time (ticks per quarter note), not SMPTE time code.
    if (headerLength != 6 || (info.division & 0x8000)) {
        info.problem = "this kind of MIDI file cannot be played";
        return info;
    }

    std::multimap<std::uint64_t, std::uint32_t> tempos;
    std::uint64_t lastTick = 0;
    std::size_t at = 8 + headerLength;
    // Only MTrk chunks count towards the declared number, and bytes after the last declared track
    // are not looked at.
    while (info.tracks < declaredTracks) {
        if (at + 8 > bytes.size()) {
            info.problem = CutShort;
            return info;
        }
        const std::string_view id = bytes.substr(at, 4);
        const std::uint32_t length = bigEndian(bytes, at + 4, 4);
        // The check above guarantees eight bytes at `at`, so the subtraction cannot wrap.
        if (length > bytes.size() - at - 8) {
            info.problem = CutShort;
            return info;
        }
        if (id == "MTrk") {
            TrackReader reader(bytes.substr(at + 8, length), info, tempos);
            const std::uint64_t end = reader.read();
            if (!info.problem.empty())
                return info;
            // Tracks are timed as playing together, so the longest one sets the end.
            lastTick = std::max(lastTick, end);
            ++info.tracks;
        }
        at += 8 + length; // chunks of unknown types are skipped
    }
    info.seconds = secondsAt(lastTick, info.division, tempos);
    return info;
}

} // namespace sound
