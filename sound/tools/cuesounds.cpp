// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/tools/cuesounds.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace makesounds {
namespace {

constexpr double TwoPi = 2.0 * Pi;

std::size_t sampleCount(double seconds) { return static_cast<std::size_t>(seconds * SampleRate); }
double timeOf(std::size_t i) { return static_cast<double>(i) / SampleRate; }

// ---- misses ----

// A falling sine with a soft noise click: a dull blow on wood.
Samples thud(double fromHz, double toHz, double seconds, double click, std::uint32_t seed)
{
    Samples out(sampleCount(seconds));
    Phase phase;
    Noise noise(seed);
    Filter soft;
    soft.set(450.0, 0.7);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const double hz = toHz + (fromHz - toHz) * std::exp(-t / 0.045);
        const double p = phase.step(hz);
        soft.feed(noise.next());
        // The inharmonic partials die fast: a knock that small speakers still carry.
        // Overtones up to the fourth carry the blow on small speakers, which lose the fundamental.
        out[i] = (std::sin(p) + 0.6 * std::sin(2.0 * p) + 0.35 * std::sin(3.0 * p) + 0.2 * std::sin(4.0 * p))
                     * strike(t, 0.003, seconds / 4.0)
                 + (0.6 * std::sin(2.76 * p) + 0.4 * std::sin(5.4 * p)) * strike(t, 0.002, seconds / 6.0)
                 + click * 3.0 * soft.low() * strike(t, 0.001, 0.018);
    }
    return out;
}

// A low reedy buzz that sags in pitch and trembles.
Samples buzz(double hz, double seconds, double tremoloHz)
{
    Samples out(sampleCount(seconds));
    Phase phase;
    Filter soft;
    soft.set(2000.0, 0.8);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const double pitch = hz * (1.0 - 0.1 * t / seconds);
        const double tremolo = 1.0 - 0.35 * (0.5 + 0.5 * std::sin(TwoPi * tremoloHz * t));
        // Most of the fundamental taken out: the reed's overtones are what small speakers play.
        const double p = phase.step(pitch);
        soft.feed(brassSample(p, pitch, 0.85) - 0.7 * std::sin(p));
        out[i] = soft.low() * tremolo * gate(t, 0.012, seconds * 0.55, seconds);
    }
    return out;
}

// A spring: the pitch wobbles around a falling centre and settles.
Samples boing(double hz, double seconds, double wobbleHz, double depth)
{
    Samples out(sampleCount(seconds));
    Phase phase;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const double wobble = 1.0 + depth * std::exp(-t / 0.2) * std::sin(TwoPi * wobbleHz * t);
        const double pitch = hz * wobble * (1.0 - 0.3 * t / seconds);
        const double p = phase.step(pitch);
        out[i] = (std::sin(p) + 0.3 * std::sin(2.0 * p) + 0.1 * std::sin(3.0 * p)) * strike(t, 0.004, seconds / 3.2);
    }
    return out;
}

// Two soft hooted notes, the second lower: "uh-oh".
Samples uhOh(double hz, double semitonesDown, double firstSeconds)
{
    const double secondHz = hz * std::pow(2.0, -semitonesDown / 12.0);
    const double total = firstSeconds + 0.05 + 0.24;
    Samples out(sampleCount(total));
    Phase phase;
    Filter voice;
    voice.set(900.0, 1.2);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const bool first = t < firstSeconds + 0.025;
        const double start = first ? 0.0 : firstSeconds + 0.05;
        const double local = t - start;
        const double pitch = first ? hz : secondHz * (1.0 - 0.04 * local / 0.24);
        const double length = first ? firstSeconds : 0.24;
        const double p = phase.step(pitch);
        // Odd harmonics falling as 1/n^2: a round, hollow voice.
        const double tone = std::sin(p) + std::sin(3.0 * p) / 9.0 + std::sin(5.0 * p) / 25.0;
        voice.feed(tone);
        out[i] = (0.7 * tone + 0.5 * voice.band()) * gate(local, 0.018, length * 0.6, length);
    }
    return out;
}

// A growl: frequency modulation whose depth fades while the pitch slides down.
Samples growl(double hz, double seconds)
{
    Samples out(sampleCount(seconds));
    Phase carrier, modulator;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const double pitch = hz * (1.0 - 0.3 * t / seconds);
        const double index = 0.6 + 2.6 * std::exp(-t / 0.12);
        const double m = std::sin(modulator.step(pitch * 0.5));
        const double c = carrier.step(pitch);
        // A lighter fundamental under the sidebands keeps the growl from booming.
        out[i] = (std::sin(c + index * m) - 0.4 * std::sin(c)) * gate(t, 0.01, seconds * 0.5, seconds);
    }
    return out;
}

// ---- hits ----

// One bell-like note: slightly stretched partials, the higher ones dying sooner.
Samples chime(double hz, double seconds)
{
    struct Partial {
        double ratio, gain;
    };
    constexpr Partial partials[] = {{1.0, 1.0}, {2.0, 0.4}, {3.01, 0.18}, {4.16, 0.1}};
    Samples out(sampleCount(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        double sum = 0.0;
        for (const Partial& partial : partials)
            sum += partial.gain * std::sin(TwoPi * hz * partial.ratio * t) * strike(t, 0.002, 0.22 / partial.ratio);
        out[i] = sum;
    }
    fadeOut(out, 0.02);
    return out;
}

// ---- fanfares and the trombone ----

struct BrassNote {
    double note;   // MIDI note number
    double start;  // seconds
    double length; // seconds
    double gain = 1.0;
};

// A brass voice: bright at the attack, with a vibrato that grows on long notes.
Samples brass(double note, double seconds, double vibratoCents)
{
    Samples out(sampleCount(seconds + 0.06));
    Phase phase;
    const double hz = noteHz(note);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const double envelope = gate(t, 0.025, seconds, seconds + 0.06);
        const double vibrato =
            vibratoCents * std::min(1.0, std::max(0.0, t - 0.15) / 0.3) * std::sin(TwoPi * 5.5 * t) / 1200.0;
        const double pitch = hz * std::pow(2.0, vibrato);
        const double brightness = 0.3 + 0.35 * envelope * std::exp(-t / 0.4) + 0.1;
        out[i] = brassSample(phase.step(pitch), pitch, brightness) * envelope;
    }
    return out;
}

Samples fanfare(const std::vector<BrassNote>& notes, double sparkleAt)
{
    Samples out;
    for (const BrassNote& n : notes)
        mixInto(out, brass(n.note, n.length, n.length > 0.4 ? 12.0 : 0.0), n.start, n.gain);
    if (sparkleAt >= 0.0) {
        // A soft splash of filtered noise on the last chord.
        Samples splash(sampleCount(0.6));
        Noise noise(0x5eed);
        Filter airy;
        airy.set(7000.0, 0.9);
        for (std::size_t i = 0; i < splash.size(); ++i) {
            airy.feed(noise.next());
            splash[i] = airy.band() * strike(timeOf(i), 0.004, 0.16);
        }
        mixInto(out, splash, sparkleAt, 0.3);
    }
    finish(out);
    return out;
}

} // namespace

Samples missSound(int number)
{
    Samples out;
    switch (number) {
    case 1: out = thud(190, 75, 0.30, 0.5, 11); break;
    case 2: out = buzz(95, 0.38, 14); break;
    case 3: out = boing(180, 0.45, 11, 0.22); break;
    case 4: out = uhOh(noteHz(64), 3, 0.14); break;
    case 5: out = growl(140, 0.40); break;
    case 6: out = thud(240, 95, 0.25, 0.8, 23); break;
    case 7: out = buzz(88, 0.45, 9); break;
    case 8: out = boing(140, 0.50, 8, 0.3); break;
    case 9: out = uhOh(noteHz(60), 4, 0.18); break;
    case 10: out = growl(110, 0.45); break;
    case 11: out = thud(160, 62, 0.35, 0.3, 37); break;
    case 12: out = buzz(120, 0.30, 18); break;
    case 13: out = boing(230, 0.40, 14, 0.18); break;
    case 14: out = uhOh(noteHz(67), 5, 0.12); break;
    case 15: out = growl(170, 0.35); break;
    default: throw std::out_of_range("miss sound number");
    }
    finish(out);
    return out;
}

Samples hitSound(int number)
{
    struct Hit {
        double base;
        std::vector<double> steps;
    };
    // clang-format off
    static const Hit hits[] = {
        {76, {0, 7}},     {72, {0, 4, 7}}, {79, {0, 5}},    {74, {0, 7}},
        {81, {0, 4}},     {84, {0, 7}},    {77, {0, 4, 7}}, {86, {0, 5}},
        {67, {0, 4, 7, 12}}, {88, {0, 4}},
    };
    // clang-format on
    if (number < 0 || number > 9)
        throw std::out_of_range("hit sound number");
    const Hit& hit = hits[number];
    Samples out;
    for (std::size_t k = 0; k < hit.steps.size(); ++k) {
        const bool last = k + 1 == hit.steps.size();
        mixInto(out, chime(noteHz(hit.base + hit.steps[k]), last ? 0.24 : 0.12), 0.055 * k, last ? 1.0 : 0.75);
    }
    finish(out);
    return out;
}

Samples winSound(int number)
{
    // clang-format off
    switch (number) {
    case 1: // up the C major triad to a held chord
        return fanfare({{72, 0.00, 0.10}, {76, 0.11, 0.10}, {79, 0.22, 0.10},
                        {72, 0.33, 0.80, 0.6}, {76, 0.33, 0.80, 0.6}, {79, 0.33, 0.80, 0.6},
                        {84, 0.33, 0.80, 0.8}}, 0.33);
    case 2: // "ta-ta-ta-taaa, ta-taaa"
        return fanfare({{67, 0.00, 0.08}, {67, 0.10, 0.08}, {67, 0.20, 0.08},
                        {72, 0.30, 0.30}, {67, 0.66, 0.10},
                        {72, 0.78, 0.55, 0.7}, {76, 0.78, 0.55, 0.6}, {79, 0.78, 0.55, 0.6}}, 0.78);
    case 3: // a quick run up in F to a bright chord
        return fanfare({{65, 0.00, 0.07}, {69, 0.08, 0.07}, {72, 0.16, 0.07}, {77, 0.24, 0.07},
                        {77, 0.32, 0.85, 0.7}, {81, 0.32, 0.85, 0.6}, {84, 0.32, 0.85, 0.6},
                        {89, 0.32, 0.85, 0.5}}, 0.32);
    default:
        throw std::out_of_range("win sound number");
    }
    // clang-format on
}

Samples lossSound()
{
    // Four falling semitones, "wah wah wah waaah", the last with a widening vibrato.
    struct Step {
        double note, start, length;
    };
    constexpr Step steps[] = {{55, 0.0, 0.27}, {54, 0.31, 0.27}, {53, 0.62, 0.27}, {52, 0.93, 0.62}};
    Samples out;
    for (const Step& step : steps) {
        const bool last = step.length > 0.4;
        Samples note(sampleCount(step.length));
        Phase phase;
        Filter mute;
        for (std::size_t i = 0; i < note.size(); ++i) {
            const double t = timeOf(i);
            const double scoop = -0.3 * std::exp(-t / 0.04); // semitones, sliding in
            const double vibrato = last ? 0.35 * std::min(1.0, t / 0.5) * std::sin(TwoPi * 5.0 * t) : 0.0;
            const double droop = last ? -0.6 * std::max(0.0, t - 0.45) / 0.17 : 0.0;
            const double hz = noteHz(step.note + scoop + vibrato + droop);
            // The plunger mute opens on each note: the filter cutoff rises, "wah".
            const double open = 1.0 - std::exp(-t / 0.09);
            mute.set(260.0 + 1500.0 * open * (last ? 0.8 + 0.2 * std::sin(TwoPi * 5.0 * t) : 1.0), 1.8);
            mute.feed(brassSample(phase.step(hz), hz, 0.75));
            note[i] = mute.low() * gate(t, 0.03, step.length - 0.05, step.length);
        }
        mixInto(out, note, step.start);
    }
    finish(out);
    return out;
}

Samples openingMissSound()
{
    // One "trp" is two light taps and a firmer knock, like a rolled r.
    auto knock = [](double pitchScale, std::uint32_t seed) {
        Samples out(sampleCount(0.16));
        Noise noise(seed);
        Filter wood;
        wood.set(950.0 * pitchScale, 6.0);
        Phase body;
        constexpr double taps[][2] = {{0.0, 0.35}, {0.026, 0.45}, {0.052, 1.0}};
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = timeOf(i);
            double envelope = 0.0;
            for (const auto& tap : taps)
                envelope += tap[1] * strike(t - tap[0], 0.001, 0.012);
            wood.feed(noise.next());
            const double thump = std::sin(body.step(pitchScale * (140.0 + 70.0 * std::exp(-t / 0.03))))
                                 * strike(t - 0.052, 0.002, 0.045);
            out[i] = 4.0 * wood.band() * envelope + 0.8 * thump;
        }
        fadeOut(out, 0.03);
        return out;
    };
    Samples out;
    mixInto(out, knock(1.0, 101), 0.0);
    mixInto(out, knock(0.9, 202), 0.2);
    mixInto(out, silence(0.02), 0.36);
    finish(out);
    return out;
}

} // namespace makesounds
