// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What both programs do at start-up around the application object: the check for a
// display, the toolkit's texts in the player's language.
#include <memory>

class QApplication;

namespace ui {

// The application object on the player's display; nothing, after one line on standard
// error, when no display is chosen. A display that is chosen but does not answer ends the
// program with one line on standard error and status 1, where the toolkit would abort;
// what the toolkit says while the application object is made is handed on after it.
// `argc` and `argv` must outlive the application object.
std::unique_ptr<QApplication> openApplication(int& argc, char* argv[]);

// Loads the toolkit's own translation (its dialogs' buttons and labels) for the system
// locale, when the system has one, and the translation of what the window adds to the
// toolkit's dialogs (the font dialog's colours); the game's own texts are not translated.
void installToolkitTranslation(QApplication& application);

} // namespace ui
