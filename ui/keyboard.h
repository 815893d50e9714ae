#pragma once
// Guessing by typing: which letter key a key press of the main window stands for.
class QKeyEvent;

namespace ui {

// The index into game::LetterKeys of the key that this key press types, or -1 when the
// press is no plain letter, a text control has the focus, a modal box is open, or Alt,
// Ctrl or Meta is held. Either case of a letter presses the key that reveals it.
int typedLetterKey(const QKeyEvent& event);

} // namespace ui
