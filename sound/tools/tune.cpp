// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/tools/tune.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace makesounds {
namespace {

// Composes the polka as absolute-tick events and turns them into the bytes of a MIDI file.
// tuneMidiFile() sets the tracks up, then writes intro, phrases, coda and final chord one bar
// after another, and at the end joins a header with one chunk per track. The shared cursor is
// Tune::bar: accompany() and sing() both read it to find their start tick and leave it alone, so
// the calling loop advances it once both have written the bar. Track collects events in whatever
// order they arrive and orders them only when its chunk is built.
constexpr int TicksPerQuarter = 480;
constexpr int Eighth = TicksPerQuarter / 2;
constexpr int Bar = 4 * Eighth; // the tune is in 2/4

// A track under construction: events at absolute ticks, serialised with delta times.
class Track {
public:
    explicit Track(const std::string& name) { meta(0, 0x03, name); }

    void meta(std::uint32_t tick, int type, const std::string& data)
    {
        std::string bytes{'\xFF', static_cast<char>(type)};
        bytes += varLength(static_cast<std::uint32_t>(data.size()));
        add(tick, 1, bytes + data);
    }
    // A status that takes one data byte, such as program change, leaves b at -1; 0 can't serve as
    // that mark because it is a valid data value.
    void channel(std::uint32_t tick, int status, int a, int b = -1)
    {
        std::string bytes{static_cast<char>(status), static_cast<char>(a)};
        if (b >= 0)
            bytes.push_back(static_cast<char>(b));
        add(tick, 1, bytes);
    }
    // The length must be above 0: with a length of 0 the note-off would sort before its own
    // note-on and the key would keep sounding.
    void note(std::uint32_t tick, std::uint32_t length, int ch, int key, int velocity)
    {
        add(tick, 1, {static_cast<char>(0x90 | ch), static_cast<char>(key), static_cast<char>(velocity)});
        // Order 0: at a shared tick every note ends before the next one begins.
        add(tick + length, 0, {static_cast<char>(0x80 | ch), static_cast<char>(key), '\x40'});
    }

    // Sorts a copy, so the track stays unchanged. The sort has to be stable: setup events and
    // note-ons at tick 0 share order 1, and only their insertion order keeps the program change
    // ahead of the first note.
    std::string chunk() const
    {
        std::vector<Event> sorted = m_events;
        std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
            return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
        });
        std::string body;
        std::uint32_t now = 0;
        for (const Event& e : sorted) {
            // Ticks are unsigned, so this difference relies on the sort; an earlier tick coming
            // later would wrap to a huge delta.
            body += varLength(e.tick - now) + e.bytes;
            now = e.tick;
        }
        // The explicit length is needed because the literal starts with a zero byte, which is the
        // delta time; without it the string would be empty.
        body += std::string("\x00\xFF\x2F\x00", 4); // end of track at the last event
        return "MTrk" + bigEndian(static_cast<std::uint32_t>(body.size()), 4) + body;
    }

    static std::string bigEndian(std::uint32_t value, int bytes)
    {
        std::string out;
        for (int i = bytes - 1; i >= 0; --i)
            out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
        return out;
    }

private:
    struct Event {
        std::uint32_t tick;
        // Rank among events on the same tick: 0 for a note-off, 1 for everything else.
        int order;
        std::string bytes;
    };

    void add(std::uint32_t tick, int order, std::string bytes) { m_events.push_back({tick, order, std::move(bytes)}); }

    // MIDI variable-length number: seven bits per byte, highest group first, with the top bit set
    // on every byte but the last. 480 is 3 * 128 + 96, so it becomes 83 60 in hex; 0 still gives
    // one byte.
    static std::string varLength(std::uint32_t value)
    {
        std::string out(1, static_cast<char>(value & 0x7F));
        while (value >>= 7)
            out.insert(out.begin(), static_cast<char>(0x80 | (value & 0x7F)));
        return out;
    }

    std::vector<Event> m_events;
};

// A melody note: MIDI key (0 = rest) and length in eighths.
struct Step {
    int key;
    int eighths;
};
using Phrase = std::vector<std::vector<Step>>; // one list of steps per bar

enum Chord { C, F, G7, D7 };

// The steps of each bar must add up to four eighths. Nothing checks this: a short bar leaves a gap
// and a long one runs into the next, though later bars keep their place because sing() starts from
// the bar number.
const Phrase PhraseA = {
    {{76, 1}, {79, 1}, {79, 1}, {76, 1}}, {{72, 1}, {76, 1}, {79, 2}},          {{77, 1}, {74, 1}, {71, 1}, {74, 1}},
    {{72, 1}, {76, 1}, {72, 2}},          {{76, 1}, {79, 1}, {84, 1}, {79, 1}}, {{81, 1}, {77, 1}, {81, 1}, {84, 1}},
    {{83, 1}, {79, 1}, {77, 1}, {74, 1}}, {{72, 1}, {67, 1}, {72, 1}, {0, 1}},
};
const std::vector<Step> ClosingBarA = {{72, 2}, {0, 2}};
// One chord per bar of the phrase; phrase() indexes this list by bar without a check, so it must
// not be shorter than the phrase.
const std::vector<Chord> ChordsA = {C, C, G7, C, C, F, G7, C};

const Phrase PhraseB = {
    {{81, 1}, {81, 1}, {84, 1}, {81, 1}}, {{79, 1}, {77, 1}, {81, 2}},          {{79, 1}, {79, 1}, {84, 1}, {79, 1}},
    {{77, 1}, {76, 1}, {79, 2}},          {{77, 1}, {77, 1}, {79, 1}, {77, 1}}, {{76, 1}, {74, 1}, {76, 1}, {72, 1}},
    {{74, 1}, {78, 1}, {81, 1}, {84, 1}}, {{83, 2}, {79, 1}, {0, 1}},
};
const std::vector<Chord> ChordsB = {F, F, C, C, G7, C, D7, G7};

// "Shave and a haircut": the playful close, then one held chord.
const Phrase Coda = {{{84, 2}, {79, 1}, {79, 1}}, {{81, 2}, {79, 2}}, {{0, 2}, {83, 2}}, {{84, 2}, {0, 2}}};
const std::vector<Chord> ChordsCoda = {C, F, G7, C};

struct Voicing {
    int root, fifth; // tuba: beat 1 and beat 2
    int notes[3];    // accordion, on the off-beats
};
// The accordion keys stay between 59 and 69 for every chord, so the hand moves little from bar to
// bar. C is handled by the return after the switch.
Voicing voicing(Chord chord)
{
    switch (chord) {
    case F: return {41, 48, {60, 65, 69}};
    case G7: return {43, 50, {59, 65, 67}};
    case D7: return {50, 45, {60, 66, 69}};
    case C: break;
    }
    return {48, 43, {60, 64, 67}};
}

// Channels count from 0 because they are or-ed into the low four bits of the status byte; 9 is
// therefore channel 10, which General MIDI reserves for percussion.
constexpr int Melody = 0, Accordion = 1, Tuba = 2, Glockenspiel = 3, Drums = 9;
// On the percussion channel the key picks an instrument, not a pitch.
constexpr int Kick = 36, Snare = 38, HiHat = 42, Crash = 49;

struct Tune {
    Track conductor{"Trapelka"};
    Track melody{"Clarinet"};
    Track accordion{"Accordion"};
    Track tuba{"Tuba"};
    Track glockenspiel{"Glockenspiel"};
    Track drums{"Drums"};
    std::uint32_t bar = 0; // the next bar to write

    // Must run before any notes are added, or notes at tick 0 would precede the program and
    // controller events in their track.
    void setUp()
    {
        conductor.meta(0, 0x58, std::string("\x02\x01\x18\x08", 4)); // 2/4
        conductor.meta(0, 0x59, std::string("\x00\x00", 2));         // C major
        tempo(0, 126);
        struct Voice {
            Track* track;
            int ch, program, volume, pan;
        };
        const Voice voices[] = {{&melody, Melody, 71, 110, 64},
                                {&accordion, Accordion, 21, 80, 44},
                                {&tuba, Tuba, 58, 100, 64},
                                {&glockenspiel, Glockenspiel, 9, 70, 88},
                                {&drums, Drums, 0, 90, 64}};
        for (const Voice& v : voices) {
            // The drum channel gets no program change, so the program in its row is not used.
            if (v.ch != Drums)
                v.track->channel(0, 0xC0 | v.ch, v.program);
            // Controllers 7, 10 and 91 are channel volume, pan and reverb send.
            v.track->channel(0, 0xB0 | v.ch, 7, v.volume);
            v.track->channel(0, 0xB0 | v.ch, 10, v.pan);
            v.track->channel(0, 0xB0 | v.ch, 91, 40);
        }
    }
    // The event holds microseconds per quarter note in three bytes: 126 bpm gives 60000000 / 126 =
    // 476190. Below 4 bpm the value would no longer fit.
    void tempo(std::uint32_t tick, int bpm) { conductor.meta(tick, 0x51, Track::bigEndian(60000000 / bpm, 3)); }

    // Oom-pah: tuba on the beats, accordion on the off-beats, a light polka beat.
    void accompany(Chord chord, bool crash)
    {
        const std::uint32_t at = bar * Bar;
        const Voicing v = voicing(chord);
        tuba.note(at, 400, Tuba, v.root, 100);
        tuba.note(at + 2 * Eighth, 400, Tuba, v.fifth, 90);
        // Eighths are counted from 0, so the chords fall 240 and 720 ticks into the bar, between
        // the tuba notes at 0 and 480.
        for (int offbeat : {1, 3})
            for (int key : v.notes)
                accordion.note(at + offbeat * Eighth, 190, Accordion, key, 70);
        drums.note(at, 120, Drums, Kick, 90);
        drums.note(at + 2 * Eighth, 120, Drums, Kick, 72);
        drums.note(at + Eighth, 60, Drums, HiHat, 58);
        drums.note(at + 3 * Eighth, 60, Drums, HiHat, 58);
        drums.note(at + 3 * Eighth, 100, Drums, Snare, 50);
        if (crash)
            drums.note(at, 480, Drums, Crash, 80);
    }
    void sing(const std::vector<Step>& steps, bool sparkle)
    {
        std::uint32_t at = bar * Bar;
        for (const Step& s : steps) {
            const std::uint32_t length = s.eighths * Eighth;
            // Key 0 is a rest: nothing is written, but the time below still advances.
            if (s.key) {
                // Notes stop short of their full length so that repeated keys are heard apart: an
                // eighth sounds for 200 of 240 ticks, a quarter for 460 of 480.
                melody.note(at, s.eighths == 1 ? 200 : length - 20, Melody, s.key, 96);
                if (sparkle)
                    glockenspiel.note(at, 200, Glockenspiel, s.key + 12, 64);
            }
            at += length;
        }
    }
    // Leaves bar just past the phrase, so calls simply follow one another. lastBar replaces the
    // melody of the final bar only; its chord stays.
    void phrase(const Phrase& steps, const std::vector<Chord>& chords, bool sparkle,
                const std::vector<Step>* lastBar = nullptr)
    {
        for (std::size_t i = 0; i < steps.size(); ++i, ++bar) {
            accompany(chords[i], i == 0);
            sing(i + 1 == steps.size() && lastBar ? *lastBar : steps[i], sparkle);
        }
    }
};

} // namespace

std::string tuneMidiFile()
{
    Tune t;
    t.setUp();
    // Intro: four bars of accompaniment, the last closing with a snare roll.
    for (Chord chord : {C, C, G7, G7}) {
        t.accompany(chord, false);
        ++t.bar;
    }
    // The loop above has already moved past the fourth bar, hence bar - 1. The strokes are
    // sixteenths at 480, 600, 720 and 840 ticks into it, with velocities rising from 60 to 90.
    for (int i = 0; i < 4; ++i)
        t.drums.note((t.bar - 1) * Bar + 2 * Eighth + i * Eighth / 2, 60, Drums, Snare, 60 + 10 * i);

    t.phrase(PhraseA, ChordsA, false);
    t.phrase(PhraseA, ChordsA, true, &ClosingBarA);
    t.phrase(PhraseB, ChordsB, false);
    t.phrase(PhraseA, ChordsA, true, &ClosingBarA);
    for (std::size_t i = 0; i < Coda.size(); ++i, ++t.bar) {
        if (i == 2)
            t.tempo(t.bar * Bar, 112); // a little ritardando into the end
        t.accompany(ChordsCoda[i], false);
        // The glockenspiel doubles the second and fourth coda bars only.
        t.sing(Coda[i], i % 2 == 1);
    }
    // The last bar: one held C major chord with a crash.
    t.tempo(t.bar * Bar, 96);
    // 4 intro bars, 32 phrase bars and 4 coda bars come before, so this is bar 40, at tick 38400.
    const std::uint32_t at = t.bar * Bar;
    t.melody.note(at, Bar - 40, Melody, 84, 100);
    for (int key : {60, 64, 67, 72})
        t.accordion.note(at, Bar - 40, Accordion, key, 80);
    t.tuba.note(at, Bar - 40, Tuba, 36, 100);
    t.glockenspiel.note(at, 400, Glockenspiel, 96, 70);
    t.drums.note(at, 120, Drums, Kick, 100);
    t.drums.note(at, Bar, Drums, Crash, 96);

    // The conductor comes first because a format 1 file keeps its tempo map in the first track.
    // The header takes its track count from this array, so the two can't disagree.
    const Track* tracks[] = {&t.conductor, &t.melody, &t.accordion, &t.tuba, &t.glockenspiel, &t.drums};
    std::string file = "MThd" + Track::bigEndian(6, 4) + Track::bigEndian(1, 2) + Track::bigEndian(std::size(tracks), 2)
                       + Track::bigEndian(TicksPerQuarter, 2);
    for (const Track* track : tracks)
        file += track->chunk();
    return file;
}

} // namespace makesounds
