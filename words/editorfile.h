// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's file: the text of any file for the word editor, and its save.
#include <cstddef>
#include <string>
#include <string_view>

namespace words {

// What the editor's text control holds: at most this many characters in at most this
// many lines. The control's own work grows with its lines, and these bounds keep an open
// well under a second while leaving room for far more than the 30001 words a list uses.
inline constexpr std::size_t EditorCapacity = std::size_t(512) << 10;
inline constexpr std::size_t EditorLineCapacity = std::size_t(64) << 10;

// The text of a file for the editor, every line end (CR LF, lone CR, lone LF) made one
// LF, in one pass and in place. One byte is one character. Throws EFOpenError("Cannot
// open file <path>") when the file cannot be opened or read, or is no regular file;
// ETextTooLarge ("Text exceeds memo capacity") when the text holds more than maxChars
// characters (judged by the file's size before anything is read when it is that clear)
// or more than maxLines lines.
std::string readEditorText(const std::string& path, std::size_t maxChars = EditorCapacity,
                           std::size_t maxLines = EditorLineCapacity);

// Writes bytes to path atomically (files::saveAtomically): the old file stays whole
// unless the new one was written completely. Throws EFCreateError("Cannot create file
// <path>") when the file cannot be created, EWriteError("Stream write error") when not
// all bytes were written.
void saveEditorFile(const std::string& path, std::string_view bytes);

} // namespace words
