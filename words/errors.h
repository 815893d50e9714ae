// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Errors of the word sources. Each carries the exact message the player reads (UTF-8);
// the window adds the closing full stop when it reports them.
#include <stdexcept>
#include <string>

namespace words {

// A failed open or read of a word file for the game, by the system's error code
// (2 "File not found", 3 "Invalid filename", 4 "Too many open files",
// 5 "File access denied", otherwise "I/O error <code>").
class EInOutError : public std::runtime_error {
public:
    explicit EInOutError(int code);
    int code() const { return m_code; }
    static std::string messageFor(int code);

private:
    int m_code;
};

// "Cannot open file <name>"
class EFOpenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "Text exceeds memo capacity"
class ETextTooLarge : public std::runtime_error {
public:
    ETextTooLarge() : std::runtime_error("Text exceeds memo capacity") {}
};

// "Cannot create file <name>"
class EFCreateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "Stream write error"
class EWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Text that Windows-1250 cannot hold; the message names the character.
class EEncodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace words
