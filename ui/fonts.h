#pragma once
#include <QIcon>

namespace ui {

// Maps the faces the layouts name ("MS Sans Serif", "System", "Arial CE") to installed
// sans-serif faces that cover the Czech letters, at the same pixel heights.
void installFontSubstitutes();

// The window icon in every size drawn for it.
QIcon windowIcon();

} // namespace ui
