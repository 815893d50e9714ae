// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a file that anyone may have put under the name: a FIFO, a device or a file
// that never ends must neither block the caller nor fill its memory.
#include <cstddef>
#include <cstdint>
#include <string>

namespace files {

// Why a file could not be had.
enum class FileProblem {
    None,
    CannotOpen, // the open failed; error() tells why
    Folder,
    Device,     // a character or block device
    Pipe,       // a FIFO or a socket
    TooLarge,   // more bytes than the reader's bound
    ReadFailed, // a read failed; error() tells why
};

// What tells one version of a file from another: a file replaced or written to since has
// another inode, size or time of change.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    bool operator==(const FileIdentity&) const = default;
};

// Whether path names, right now, the regular file of that identity: a file known from an
// earlier read is taken again without opening it. Any change of content, owner or rights
// since then changes its identity.
bool isUnchangedRegularFile(const std::string& path, const FileIdentity& known);

// A file opened for reading only when it is a regular file. The open never blocks (a FIFO
// without a writer, a device): the path is opened with O_NONBLOCK, checked with fstat,
// refused at once unless it is a regular file, and only then set back to blocking reads.
class RegularFile {
public:
    explicit RegularFile(const std::string& path);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    FileProblem problem() const { return m_problem; }
    int error() const { return m_error; }                  // errno of a failed open or read, else 0
    std::uint64_t size() const { return m_identity.size; } // as fstat gave it at the open
    const FileIdentity& identity() const { return m_identity; }

    // Appends the rest of the file to bytes, never more than limit bytes in all: a file
    // whose size is already above limit is refused before any read (TooLarge), as is one
    // that grows past it while being read. Returns None or the problem, also kept.
    FileProblem readAll(std::string& bytes, std::size_t limit);
    // One read of at most size bytes; returns what read(2) returned, retrying on EINTR,
    // and keeps ReadFailed and the errno when it fails.
    long readSome(char* buffer, std::size_t size);

private:
    int m_fd = -1;
    FileProblem m_problem = FileProblem::None;
    int m_error = 0;
    FileIdentity m_identity;
};

} // namespace files
