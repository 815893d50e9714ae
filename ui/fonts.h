// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QIcon>

namespace ui {

// Maps the faces the layouts name ("MS Sans Serif", "System", "Arial CE") to installed
// sans-serif faces that cover the Czech letters, at the same pixel heights.
void installFontSubstitutes();

// The window icon, at 32 and 128 pixels.
QIcon windowIcon();

} // namespace ui
