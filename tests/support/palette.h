// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours of the window's pictures and scene, as the pixel tests look for them.
#include <QRgb>

namespace palette {

constexpr QRgb Sky = 0xFF0000FF;
constexpr QRgb Grass = 0xFF008000;
constexpr QRgb Sun = 0xFFFFFF00;
constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Black = 0xFF000000;
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Wood = 0xFFFF8040; // the gallows' orange
constexpr QRgb Rope = 0xFF808000;
constexpr QRgb RopeDark = 0xFF505000;
constexpr QRgb Skin = 0xFFFF00FF;
constexpr QRgb Stripe = 0xFF004040;
constexpr QRgb Shoe = 0xFF804000;
constexpr QRgb Earth = 0xFF804000;

} // namespace palette
