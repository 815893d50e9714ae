#pragma once
// Putting a whole text into a multi-line text control without freezing the window.
#include <QString>
#include <QTextOption>

class QPlainTextEdit;

namespace ui {

// The control wraps at word boundaries, and a word longer than a line anywhere; but its
// work on one line grows with the square of a stretch that has no place to break, so a
// stretch of some ten thousand characters would hold the window for seconds. A text
// with a stretch longer than this is shown wrapped anywhere instead, which costs the same
// for any text.
inline constexpr qsizetype LongestStretchWrappedAtWords = 8192;

// How a control should wrap this text, by the rule above.
QTextOption::WrapMode wrapModeFor(const QString& text);

// Replaces the control's text by text, wrapped as wrapModeFor says.
void setMemoText(QPlainTextEdit& memo, const QString& text);

} // namespace ui
