#pragma once
// The editor panel of own word lists: its text, the name of its file, and the dialogs that
// open and save word files and choose the font of the text.
#include "ui/filechooser.h"

class QMainWindow;

namespace ui {

class FontChooser;
struct FormControls;

class EditorPanel {
public:
    // The panel among `form`'s controls, its dialogs children of `window`. The controls are
    // read at each use, so `form` may still be empty now.
    EditorPanel(QMainWindow& window, const FormControls& form);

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
    const FormControls& m_form;
    FileChooser m_openDialog;            // OpenDialog2
    FileChooser m_saveDialog;            // SaveDialog1
    FontChooser* m_fontDialog = nullptr; // FontDialog1, made at its first use; owned by m_window
};

} // namespace ui
