// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/errors.h"

namespace words {

// messageFor() is static, so it can build the base's text before m_code or the rest of this object
// exists.
EInOutError::EInOutError(int code) : std::runtime_error(messageFor(code)), m_code(code) {}

std::string EInOutError::messageFor(int code)
{
    switch (code) {
    case 2: return "File not found";
    case 3: return "Invalid filename";
    case 4: return "Too many open files";
    case 5: return "File access denied";
    // Other codes stay readable by number: 32 gives "I/O error 32".
    default: return "I/O error " + std::to_string(code);
    }
}

} // namespace words
