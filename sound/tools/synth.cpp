// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/tools/synth.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace makesounds {

double noteHz(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

double Noise::next()
{
    // xorshift32: fast, and the same sequence on every platform.
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return static_cast<double>(m_state) / 2147483648.0 - 1.0;
}

double Phase::step(double hz)
{
    const double before = m_phase;
    m_phase += 2.0 * Pi * hz / SampleRate;
    if (m_phase > 2.0 * Pi)
        m_phase -= 2.0 * Pi;
    return before;
}

double brassSample(double phase, double fundamentalHz, double brightness)
{
    double sum = 0.0;
    double weight = 1.0;
    // Harmonics stop below 0.45 of the sample rate, so nothing folds back as noise.
    for (int n = 1; n * fundamentalHz < 0.45 * SampleRate && n <= 24; ++n) {
        sum += weight / n * std::sin(n * phase);
        weight *= brightness;
    }
    return sum;
}

void Filter::set(double cutoffHz, double q)
{
    const double g = std::tan(Pi * std::min(cutoffHz, 0.45 * SampleRate) / SampleRate);
    m_k = 1.0 / q;
    m_a1 = 1.0 / (1.0 + g * (g + m_k));
    m_a2 = g * m_a1;
    m_a3 = g * m_a2;
}

void Filter::feed(double x)
{
    const double v3 = x - m_ic2;
    const double v1 = m_a1 * m_ic1 + m_a2 * v3;
    const double v2 = m_ic2 + m_a2 * m_ic1 + m_a3 * v3;
    m_ic1 = 2.0 * v1 - m_ic1;
    m_ic2 = 2.0 * v2 - m_ic2;
    m_band = v1;
    m_low = v2;
}

double strike(double t, double attack, double tau)
{
    if (t < 0.0)
        return 0.0;
    if (t < attack)
        return t / attack;
    return std::exp(-(t - attack) / tau);
}

double gate(double t, double attack, double release, double end)
{
    if (t < 0.0 || t >= end)
        return 0.0;
    if (t < attack)
        return t / attack;
    if (t < release)
        return 1.0;
    return (end - t) / (end - release);
}

Samples silence(double seconds) { return Samples(static_cast<std::size_t>(seconds * SampleRate), 0.0); }

void mixInto(Samples& dst, const Samples& src, double atSeconds, double gain)
{
    const auto start = static_cast<std::size_t>(atSeconds * SampleRate);
    if (dst.size() < start + src.size())
        dst.resize(start + src.size(), 0.0);
    for (std::size_t i = 0; i < src.size(); ++i)
        dst[start + i] += gain * src[i];
}

void fadeOut(Samples& samples, double seconds)
{
    const std::size_t ramp = std::min(samples.size(), static_cast<std::size_t>(seconds * SampleRate));
    for (std::size_t i = 0; i < ramp; ++i)
        samples[samples.size() - 1 - i] *= static_cast<double>(i) / ramp;
}

double speakerRmsDb(const Samples& samples)
{
    // The high-pass of the audio cookbook at 200 Hz, Q = 1/sqrt(2), in direct form I.
    const double w = 2.0 * Pi * 200.0 / SampleRate;
    const double alpha = std::sin(w) / (2.0 * std::sqrt(0.5));
    const double a0 = 1.0 + alpha;
    const double b0 = (1.0 + std::cos(w)) / 2.0 / a0, b1 = -(1.0 + std::cos(w)) / a0, b2 = b0;
    const double a1 = -2.0 * std::cos(w) / a0, a2 = (1.0 - alpha) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0, sum = 0;
    for (double x : samples) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        sum += y * y;
    }
    if (samples.empty() || sum <= 0.0)
        return -200.0;
    return 10.0 * std::log10(sum / samples.size());
}

namespace {

// Lowers the gain around every peak above CuePeak: the gain each sample needs is spread
// 3 ms to both sides and smoothed, so the limiter neither clicks nor distorts audibly.
void limitPeaks(Samples& samples)
{
    const std::size_t n = samples.size();
    const auto reach = static_cast<std::size_t>(0.003 * SampleRate);
    std::vector<double> need(n, 1.0);
    for (std::size_t i = 0; i < n; ++i)
        if (std::abs(samples[i]) > CuePeak)
            need[i] = CuePeak / std::abs(samples[i]);
    std::vector<double> gain(n, 1.0);
    for (std::size_t i = 0; i < n; ++i) {
        if (need[i] >= 1.0)
            continue;
        const std::size_t from = i > reach ? i - reach : 0;
        const std::size_t to = std::min(n, i + reach + 1);
        for (std::size_t j = from; j < to; ++j)
            gain[j] = std::min(gain[j], need[i]);
    }
    // A short moving average over the reach: never above the spread minimum at a peak.
    std::vector<double> smooth(n, 1.0);
    double sum = 0.0;
    const std::size_t half = reach / 2;
    for (std::size_t i = 0; i < n + half; ++i) {
        sum += i < n ? gain[i] : 1.0;
        if (i >= 2 * half + 1)
            sum -= i - (2 * half + 1) < n ? gain[i - (2 * half + 1)] : 1.0;
        if (i >= half) {
            const std::size_t window = std::min<std::size_t>(i + 1, 2 * half + 1);
            smooth[i - half] = sum / window;
        }
    }
    for (std::size_t i = 0; i < n; ++i)
        samples[i] *= smooth[i];
    // A sample the averaging left over the ceiling is held at it.
    for (double& s : samples)
        s = std::clamp(s, -CuePeak, CuePeak);
}

} // namespace

void finish(Samples& samples)
{
    // Limiting lowers the loudness a little, so the two steps alternate until both hold.
    for (int round = 0; round < 6; ++round) {
        const double level = speakerRmsDb(samples);
        if (level <= -199.0)
            break;
        const double gain = std::pow(10.0, (CueLoudnessDb - level) / 20.0);
        for (double& s : samples)
            s *= gain;
        limitPeaks(samples);
    }
    // Short ramps at both ends: the cue never starts or stops with a click.
    const std::size_t rampIn = SampleRate / 1000 * 2;
    for (std::size_t i = 0; i < rampIn && i < samples.size(); ++i)
        samples[i] *= static_cast<double>(i) / rampIn;
    fadeOut(samples, 0.008);
}

namespace {

void putLe(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

std::string waveFile(const Samples& samples)
{
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    putLe(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    putLe(out, 16, 4);
    putLe(out, 1, 2); // PCM
    putLe(out, 1, 2); // mono
    putLe(out, SampleRate, 4);
    putLe(out, SampleRate * 2, 4); // bytes per second
    putLe(out, 2, 2);              // bytes per frame
    putLe(out, 16, 2);             // bits per sample
    out += "data";
    putLe(out, dataBytes, 4);
    for (double s : samples) {
        const double clamped = std::clamp(s, -1.0, 1.0);
        const auto value = static_cast<std::int16_t>(std::lround(clamped * 32767.0));
        putLe(out, static_cast<std::uint16_t>(value), 2);
    }
    return out;
}

} // namespace makesounds
