#pragma once
// What both programs do at start-up around the application object.
class QApplication;

namespace ui {

// Loads the toolkit's own translation (its dialogs' buttons and labels) for the system
// locale, when the system has one; the game's own texts are not translated.
void installToolkitTranslation(QApplication& application);

} // namespace ui
