// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The saves that cannot be done, made ready in a folder for the tests of every layer (the
// atomic save, the editor's file, the window): into a missing folder, over a read-only
// file, onto a full device, onto a full disk, into a pipe that nobody reads. Whatever the
// layer, such a save leaves what was there as it was and nothing beside it.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

#include "tests/support/ordinaryuser.h"
#include "tests/support/readback.h"

namespace testsupport {

enum class FailedSave { MissingFolder, ReadOnlyFile, FullDevice, FullDisk, UnreadPipe };

// One failed save, made ready in a folder by prepareFailedSave.
struct FailedSaveSetup {
    std::string target;             // the path to save to
    std::string text = "PES\r\n";   // what to save
    rlim_t fileSizeLimit = 0;       // the largest file the save may write, 0: no limit
    bool needsOrdinaryUser = false; // root would write here: the row runs again as an ordinary user
    std::string folder;
    std::vector<std::string> entriesBefore; // the folder's names, sorted
    std::string oldBytes;                   // the target's bytes, when it is a regular file
    dev_t deviceBefore = 0;                 // the target's device, when it is one
};

// Makes the situation of `kind` in `folder`, which must exist. A full device is a node of
// the kernel's "full" device (1, 7) of the test's own, so that a faulty save could only
// ever replace that node; a process that may not make one uses /dev/full, which only root
// could replace, so that root then runs the row as an ordinary user.
inline FailedSaveSetup prepareFailedSave(FailedSave kind, const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    const bool root = ignoresFilePermissions();
    FailedSaveSetup s;
    s.folder = folder.string();
    const auto writeOld = [&s](const fs::path& path) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << "STAR\xC9 SLOVO\r\n";
        s.target = path.string();
    };
    switch (kind) {
    case FailedSave::MissingFolder: s.target = (folder / "no-folder" / "s.KIL").string(); break;
    case FailedSave::ReadOnlyFile:
        writeOld(folder / "ro.KIL");
        fs::permissions(s.target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        s.needsOrdinaryUser = root;
        break;
    case FailedSave::FullDevice:
        s.target = (folder / "full").string();
        if (::mknod(s.target.c_str(), S_IFCHR | 0666, ::makedev(1, 7)) != 0) {
            s.target = "/dev/full";
            s.needsOrdinaryUser = root;
        }
        break;
    case FailedSave::FullDisk:
        writeOld(folder / "keep.KIL");
        s.text = std::string(100000, 'N');
        s.fileSizeLimit = 4096;
        break;
    case FailedSave::UnreadPipe:
        s.target = (folder / "pipe.KIL").string();
        ::mkfifo(s.target.c_str(), 0600);
        break;
    }
    s.entriesBefore = folderEntries(folder);
    struct stat info{};
    if (::stat(s.target.c_str(), &info) == 0) {
        if (S_ISREG(info.st_mode))
            s.oldBytes = readFile(s.target);
        else if (S_ISCHR(info.st_mode))
            s.deviceBefore = info.st_rdev;
    }
    return s;
}

// What the failed save changed, in words; empty when the target and its folder are as they
// were: the old file whole, a device or a pipe still one, nothing left beside them.
inline std::string whatAFailedSaveChanged(const FailedSaveSetup& s)
{
    std::string changes;
    if (folderEntries(s.folder) != s.entriesBefore)
        changes += "the folder's entries changed; ";
    struct stat info{};
    const bool exists = ::stat(s.target.c_str(), &info) == 0;
    if (!s.oldBytes.empty() && (!exists || !S_ISREG(info.st_mode) || readFile(s.target) != s.oldBytes))
        changes += "the old file is not whole; ";
    if (s.deviceBefore != 0 && (!exists || !S_ISCHR(info.st_mode) || info.st_rdev != s.deviceBefore))
        changes += "the device was replaced; ";
    if (s.target.ends_with("pipe.KIL") && (!exists || !S_ISFIFO(info.st_mode)))
        changes += "the pipe was replaced; ";
    return changes;
}

} // namespace testsupport
