// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/editorfile.h"

#include <cstdint>

#include "files/atomicsave.h"
#include "files/regularfile.h"
#include "words/errors.h"
#include "words/lineends.h"

namespace words {

std::string readEditorText(const std::string& path, std::size_t maxChars, std::size_t maxLines)
{
    // A character takes one byte and a line end at most two, so a file of more than twice
    // the capacity cannot fit, and reading more than that is never needed.
    const std::size_t byteLimit = maxChars > SIZE_MAX / 2 ? SIZE_MAX - 1 : 2 * maxChars;
    files::RegularFile file(path);
    std::string text;
    switch (file.readAll(text, byteLimit)) {
    case files::FileProblem::None: break;
    case files::FileProblem::TooLarge: throw ETextTooLarge();
    default: throw EFOpenError("Cannot open file " + path);
    }
    const std::size_t lines = 1 + toLf(text); // an empty text is one empty line
    if (text.size() > maxChars || lines > maxLines)
        throw ETextTooLarge();
    return text;
}

void saveEditorFile(const std::string& path, std::string_view bytes)
{
    switch (files::saveAtomically(path, bytes)) {
    case files::SaveProblem::None: return;
    case files::SaveProblem::CannotCreate: throw EFCreateError("Cannot create file " + path);
    case files::SaveProblem::WriteFailed: throw EWriteError("Stream write error");
    }
}

} // namespace words
