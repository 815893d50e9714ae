// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/regularfile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {
namespace {

FileProblem problemOf(mode_t mode)
{
    if (S_ISREG(mode))
        return FileProblem::None;
    if (S_ISDIR(mode))
        return FileProblem::Folder;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileProblem::Device;
    return FileProblem::Pipe;
}

FileIdentity identityOf(const struct stat& st)
{
    FileIdentity identity;
    identity.device = static_cast<std::uint64_t>(st.st_dev);
    identity.inode = static_cast<std::uint64_t>(st.st_ino);
    identity.size = static_cast<std::uint64_t>(std::max<off_t>(st.st_size, 0));
    identity.modifiedNs = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    identity.changedNs = std::int64_t(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return identity;
}

} // namespace

bool isUnchangedRegularFile(const std::string& path, const FileIdentity& known)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && identityOf(st) == known;
}

RegularFile::RegularFile(const std::string& path)
{
    // Checked before the open as well, so that no device is even opened (opening one can
    // have effects of its own); the check after the open is the one that counts.
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 && (m_problem = problemOf(st.st_mode)) != FileProblem::None)
        return;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        m_error = errno;
        m_problem = m_error == EISDIR ? FileProblem::Folder : FileProblem::CannotOpen;
        return;
    }
    if (::fstat(fd, &st) != 0) {
        m_error = errno;
        m_problem = FileProblem::CannotOpen;
    } else {
        m_problem = problemOf(st.st_mode);
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (m_problem == FileProblem::None && (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)) {
        m_error = errno;
        m_problem = FileProblem::CannotOpen;
    }
    if (m_problem != FileProblem::None) {
        ::close(fd);
        return;
    }
    m_fd = fd;
    m_identity = identityOf(st);
}

RegularFile::~RegularFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

long RegularFile::readSome(char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, size);
        if (n >= 0)
            return static_cast<long>(n);
        if (errno != EINTR) {
            m_error = errno;
            m_problem = FileProblem::ReadFailed;
            return -1;
        }
    }
}

FileProblem RegularFile::readAll(std::string& bytes, std::size_t limit)
{
    if (m_problem != FileProblem::None)
        return m_problem;
    if (size() > limit)
        return m_problem = FileProblem::TooLarge;
    const std::size_t start = bytes.size();
    // One read takes a file that keeps its size, straight into place.
    const std::size_t first = static_cast<std::size_t>(size()) + 1;
    bytes.resize(start + first);
    long n = readSome(bytes.data() + start, first);
    bytes.resize(start + static_cast<std::size_t>(std::max(n, 0L)));
    // A file that grows is read on in blocks through a buffer of their own, so that the
    // read which finds the end never moves the text read so far.
    constexpr std::size_t Block = std::size_t(1) << 16;
    std::string block;
    while (n > 0) {
        const std::size_t got = bytes.size() - start;
        if (got > limit)
            return m_problem = FileProblem::TooLarge;
        block.resize(std::min(Block, limit + 1 - got));
        n = readSome(block.data(), block.size());
        if (n > 0)
            bytes.append(block.data(), static_cast<std::size_t>(n));
    }
    return n < 0 ? m_problem : FileProblem::None;
}

} // namespace files
