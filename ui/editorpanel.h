// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor panel of own word lists: its text, the name of its file, and the dialogs that
// open and save word files and choose the font of the text.
#include "ui/filechooser.h"

class Memo;
class QGroupBox;
class QLineEdit;
class QMainWindow;
class QPlainTextEdit;

namespace ui {

class FontChooser;

// The controls that the editor panel works on, by their role.
struct EditorControls {
    QGroupBox* panel;     // the panel itself, shown over the game area
    Memo* words;          // the text of the word list
    QLineEdit* fileName;  // the name of the list's file
    QPlainTextEdit* help; // the help text, which takes the font and colour chosen too
};

class EditorPanel {
public:
    // The panel over `controls`, which exist by now; its dialogs are children of `window`.
    EditorPanel(QMainWindow& window, const EditorControls& controls);

    // Shows the panel over the game area; hiding it keeps its text and its file's name.
    void show();
    void hide();
    // Opens a word file into the text. Throws the open's error; the text and the name stay.
    void open();
    // Gives the font and colour chosen to the text and to the help text.
    void chooseFont();
    // Saves the text to a word file. Throws the save's error; the name stays.
    void save();

private:
    QMainWindow& m_window;
    EditorControls m_controls;
    FileChooser m_openDialog;            // OpenDialog2
    FileChooser m_saveDialog;            // SaveDialog1
    FontChooser* m_fontDialog = nullptr; // FontDialog1, made at its first use; owned by m_window
};

} // namespace ui
