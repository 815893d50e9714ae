// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Word files that "Vlastní" cannot read, and the error box that each ends in: the rows
// that the window's tests of own word lists and the bad-input tests both run, each
// checking what its layer adds.
#include <QDir>
#include <QFile>
#include <QString>

#include <functional>

namespace testsupport {

enum class Unreadable { Missing, InMissingFolder, FolderAfterChoice, NoRightToRead };

struct UnreadableWordFile {
    const char* row;
    Unreadable kind;
    const char* message; // the error box's text
};

inline constexpr UnreadableWordFile UnreadableWordFiles[] = {
    {"missing file", Unreadable::Missing, "File not found."},
    {"in a missing folder", Unreadable::InMissingFolder, "Invalid filename."},
    // A folder cannot be chosen in the dialog; one that takes the chosen file's place
    // before the file is opened stands for it.
    {"a folder, put in the file's place after the choice", Unreadable::FolderAfterChoice, "File access denied."},
    // Root reads any file: a test runs this row as an ordinary user.
    {"no right to read", Unreadable::NoRightToRead, "File access denied."},
};

// The case made in `folder`: the name to choose in the open dialog, and what happens
// between the choice and the open.
struct UnreadableCase {
    QString chosen;
    std::function<void()> afterChoice;
    bool made = false; // false when the folder could not be prepared
};

inline UnreadableCase makeUnreadable(Unreadable kind, const QString& folder)
{
    const QString file = QDir(folder).filePath(QStringLiteral("slova.KIL"));
    const auto writeWord = [&file] {
        QFile out(file);
        return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write("PES\r\n") == 5;
    };
    switch (kind) {
    case Unreadable::Missing: return {file, {}, !QFile::exists(file)};
    case Unreadable::InMissingFolder:
        return {QDir(folder).filePath(QStringLiteral("nikde/slova.KIL")),
                {},
                !QDir(QDir(folder).filePath(QStringLiteral("nikde"))).exists()};
    case Unreadable::FolderAfterChoice:
        return {file, [file] { QFile::remove(file) && QDir().mkdir(file); }, writeWord()};
    case Unreadable::NoRightToRead: return {file, {}, writeWord() && QFile::setPermissions(file, {})};
    }
    return {};
}

} // namespace testsupport
