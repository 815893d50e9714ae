// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/model.h"

#include <algorithm>

namespace game {

void Gauge::setProgress(int value) { m_progress = std::clamp(value, 0, m_maxValue); }

void Gauge::setMaxValue(int value)
{
    // Progress never goes below 0, so neither may the range that holds it.
    m_maxValue = std::max(value, 0);
    m_progress = std::min(m_progress, m_maxValue);
}

} // namespace game
