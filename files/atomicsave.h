// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a file so that a save which fails never leaves half a text behind.
#include <string>
#include <string_view>

namespace files {

// Why a save did not happen.
enum class SaveProblem {
    None,
    CannotCreate, // the file could not be created or replaced; nothing was written
    WriteFailed,  // not every byte could be written
};

// Writes bytes to path atomically: the new text goes to a temporary file
// ".trapelka-PID-N.tmp" beside the target and replaces it by a rename only once it is
// complete, so the old file stays whole unless the new one was written completely. A
// symbolic link keeps pointing at the file it names, which is the one replaced, with its
// permissions (and its owner, where the process may give it). Temporary files that saves
// of ended processes left in that folder are removed first. A device or a FIFO is written
// through, never replaced; a FIFO that nobody reads is refused at once. An existing file
// in a folder that takes no new file is overwritten where it stands, with its room
// reserved first where the file system can.
[[nodiscard]] SaveProblem saveAtomically(const std::string& path, std::string_view bytes);

} // namespace files
