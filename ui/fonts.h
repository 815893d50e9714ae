// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QIcon>
#include <QString>

namespace ui {

// Maps the faces the layouts name ("MS Sans Serif", "System", "Arial CE") to installed
// sans-serif faces that cover the Czech letters, at the same pixel heights.
void installFontSubstitutes();

// The face that shows `face`: the face itself when it is installed, else its first installed
// substitute (installFontSubstitutes), else `face` unchanged. A control given the face that
// shows needs no look-up of a missing face and of the system's fallbacks for it.
QString shownFace(const QString& face);

// The window icon, at 32 and 128 pixels.
QIcon windowIcon();

} // namespace ui
