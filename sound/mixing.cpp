// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/mixing.h"

#include <algorithm>
#include <cmath>

namespace sound::detail {

// Scales 16-bit music by a fading gain and lays cues over it through a soft limiter. fadeFrom only
// sets up a ramp; apply moves it one step per frame, and m_done carries the position between
// buffers. The minimum length of 1 prevents a division by zero in apply.
void MusicFader::fadeFrom(double from, double target, int frames)
{
    m_gain = from;
    m_from = from;
    m_target = target;
    m_length = std::max(frames, 1);
    m_done = 0;
}

void MusicFader::apply(std::int16_t* samples, int frames, int channels)
{
    // After a fade-out the gain is 0, so this shortcut is not taken and apply keeps silencing the
    // samples.
    if (!isRamping() && m_gain == 1.0)
        return;
    constexpr double Pi = 3.14159265358979323846;
    for (int frame = 0; frame < frames; ++frame) {
        if (isRamping()) {
            ++m_done;
            const double progress = static_cast<double>(m_done) / m_length;
            m_gain = m_from + (m_target - m_from) * (0.5 - 0.5 * std::cos(Pi * progress));
        }
        for (int c = 0; c < channels; ++c) {
            std::int16_t& sample = samples[frame * channels + c];
            sample = static_cast<std::int16_t>(std::lround(sample * m_gain));
        }
    }
}

double limit(double sample)
{
    const double size = std::abs(sample);
    if (size <= LimiterKnee)
        return sample;
    constexpr double room = LimiterCeiling - LimiterKnee;
    // The curve leaves the knee with slope 1, so there is no corner. A size of 1.0 becomes about
    // 0.952.
    const double bent = LimiterKnee + room * std::tanh((size - LimiterKnee) / room);
    return sample < 0 ? -bent : bent;
}

void layCues(std::int16_t* out, const std::int32_t* cues, int count)
{
    for (int i = 0; i < count; ++i) {
        // Summing in double avoids 16-bit overflow, and the limited result fits the cast back.
        const double sum = (out[i] + CueGain * cues[i]) / 32768.0;
        out[i] = static_cast<std::int16_t>(std::lround(limit(sum) * 32768.0));
    }
}

} // namespace sound::detail
