// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small building blocks for the game's sound cues: oscillators that may glide, noise,
// a filter, envelopes and a 16-bit mono wave writer. Everything is deterministic.
#include <cstdint>
#include <string>
#include <vector>

namespace makesounds {

inline constexpr int SampleRate = 22050;
inline constexpr double Pi = 3.14159265358979323846;

using Samples = std::vector<double>;

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double noteHz(double midiNote);

// White noise in [-1, 1) from a fixed seed, so every build writes the same bytes.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : m_state(seed ? seed : 1) {}
    double next();

private:
    std::uint32_t m_state;
};

// A phase accumulator: the frequency may change on every sample without a click.
class Phase {
public:
    // Advances by one sample at `hz` and returns the phase before the step, in radians.
    double step(double hz);

private:
    double m_phase = 0.0;
};

// A band-limited brassy tone: harmonics 1/n, dimmed by `brightness` (0..1) per harmonic.
double brassSample(double phase, double fundamentalHz, double brightness);

// A state-variable filter (trapezoidal form, stable at every cutoff below Nyquist).
class Filter {
public:
    void set(double cutoffHz, double q);
    // Feeds one sample; low() and band() then hold the two outputs.
    void feed(double x);
    double low() const { return m_low; }
    double band() const { return m_band; }

private:
    double m_a1 = 0, m_a2 = 0, m_a3 = 0, m_k = 1;
    double m_ic1 = 0, m_ic2 = 0, m_low = 0, m_band = 0;
};

// Attack-then-exponential-decay envelope: 0 at t=0, 1 at `attack`, then e^(-(t-attack)/tau).
double strike(double t, double attack, double tau);
// Attack, hold at 1 until `release` starts, then a linear fall to 0 at `end`.
double gate(double t, double attack, double release, double end);

Samples silence(double seconds);
// Adds `src` times `gain` into `dst` starting at `atSeconds`, growing `dst` when needed.
void mixInto(Samples& dst, const Samples& src, double atSeconds, double gain = 1.0);
// Ramps the last `seconds` down to silence, so a note that is cut short does not click.
void fadeOut(Samples& samples, double seconds);
// RMS, in dB of full scale, of what passes a 200 Hz high-pass (a 2-pole Butterworth): the
// part of a sound that a laptop's small speakers carry.
double speakerRmsDb(const Samples& samples);
// Brings the sound to CueLoudnessDb as speakerRmsDb measures it, holds every peak at or
// under CuePeak with a smooth gain limiter, then ramps the first and last few ms.
void finish(Samples& samples);

inline constexpr double CueLoudnessDb = -15.0;
inline constexpr double CuePeak = 0.85; // about -1.4 dBFS: no sample reaches full scale

// The complete bytes of a RIFF/WAVE file: PCM, 16 bits, mono, SampleRate.
std::string waveFile(const Samples& samples);

} // namespace makesounds
