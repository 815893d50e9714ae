// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The run-time's linear congruential generator, bit for bit.
#include <cstdint>
#include <functional>

namespace game {

// Milliseconds since midnight, UTC: ((h * 60 + m) * 60 + s) * 1000 + ms.
std::uint32_t utcMillisecondsOfDay();

class Random {
public:
    using Clock = std::function<std::uint32_t()>;
    explicit Random(Clock clock = utcMillisecondsOfDay) : m_clock(std::move(clock)) {}

    // Re-seeds from the clock.
    void randomize() { m_seed = m_clock(); }
    // seed := seed * 134775813 + 1 (mod 2^32); returns the upper 32 bits of seed * n,
    // so 0 <= result < n, and 0 for n == 0.
    std::uint32_t draw(std::uint32_t n)
    {
        m_seed = m_seed * 134775813u + 1u;
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(m_seed) * n) >> 32);
    }

private:
    Clock m_clock;
    std::uint32_t m_seed = 0;
};

} // namespace game
