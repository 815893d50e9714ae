// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names of files and of the folders that hold them.
#include <string>

namespace files {

// The folder that holds path: "." for a bare name, "/" for a name in the root.
std::string folderOf(const std::string& path);

// Whether path names a folder right now (a link to one counts).
bool isFolder(const std::string& path);

} // namespace files
