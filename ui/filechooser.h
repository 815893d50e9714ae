// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A word-file dialog that offers again the name and the filter chosen last.
#include <QString>

#include <string>

class QFileDialog;
class QWidget;

namespace ui {

// A file's name as the dialogs give it, as the path that the file functions take: in the
// file system's encoding.
std::string localPath(const QString& name);

class FileChooser {
public:
    enum class Purpose {
        Open, // the word files and every file; a name that does not exist is taken too
        Save, // the word files; an existing file is replaced without a question
    };

    // The dialog is made at its first use as a child of `parent` under the object name
    // `name`: building the toolkit's file dialog costs more than the rest of the window.
    FileChooser(QWidget& parent, const char* name, Purpose purpose);

    // Shows the dialog with the name and the filter chosen last (what the player changed
    // and then cancelled is not kept); the chosen name, or empty on cancel.
    QString choose();

private:
    QFileDialog& dialog();

    QWidget& m_parent;
    const char* m_name;
    Purpose m_purpose;
    QFileDialog* m_dialog = nullptr; // owned by m_parent
    QString m_lastName;
    QString m_lastFilter;
};

} // namespace ui
