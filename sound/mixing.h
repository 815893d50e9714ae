// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The last stage of the audio output, run on the audio thread for every buffer: the
// music's gain (faded, never switched) and the cues laid over it without clipping.
// Plain arithmetic on interleaved 16-bit frames, so it is tested without a device.
#include <cstdint>

namespace sound::detail {

// How long the music takes to fade out on stop and in on play: long enough that the
// cut makes no click, short enough that the stop is not heard as a fade.
inline constexpr double MusicFadeSeconds = 0.008;
// Cues are laid over the music at this gain (about -2 dB), and what still rises above
// LimiterKnee is bent smoothly below LimiterCeiling, so the sum never reaches full scale.
inline constexpr double CueGain = 0.8;
inline constexpr double LimiterKnee = 0.85;
inline constexpr double LimiterCeiling = 0.97;

// The music's gain across buffers: 1 while it plays, 0 once faded out, and in between
// a raised-cosine ramp that runs over `frames` frames and may span several buffers.
class MusicFader {
public:
    // Starts a ramp from the present gain down to silence.
    void fadeOut(int frames) { fadeFrom(m_gain, 0.0, frames); }
    // Starts a ramp from silence up to the full level.
    void fadeIn(int frames) { fadeFrom(0.0, 1.0, frames); }
    // Multiplies `frames` interleaved frames by the gain, moving along the ramp.
    void apply(std::int16_t* samples, int frames, int channels);
    bool isRamping() const { return m_done < m_length; }
    double gain() const { return m_gain; }

private:
    void fadeFrom(double from, double target, int frames);

    double m_gain = 1.0;
    double m_from = 1.0;
    double m_target = 1.0;
    int m_length = 0;
    int m_done = 0;
};

// Adds `cues` (the cue channels' own samples, summed) times CueGain onto `out` and bends
// the sum with the limiter. Both hold `count` samples.
void layCues(std::int16_t* out, const std::int32_t* cues, int count);
// The limiter alone, on a sample in full-scale units: the identity up to LimiterKnee,
// then a smooth curve that approaches LimiterCeiling and never passes it.
double limit(double sample);

} // namespace sound::detail
