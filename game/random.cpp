// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/random.h"

#include <chrono>

namespace game {

std::uint32_t utcMillisecondsOfDay()
{
    using namespace std::chrono;
    // system_clock counts UTC without leap seconds, so every day has exactly 86 400 000 ms.
    const auto sinceEpoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    constexpr long long MillisecondsPerDay = 24LL * 60 * 60 * 1000;
    long long ofDay = sinceEpoch % MillisecondsPerDay;
    if (ofDay < 0)
        ofDay += MillisecondsPerDay;
    return static_cast<std::uint32_t>(ofDay);
}

} // namespace game
