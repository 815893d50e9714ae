// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/atomicsave.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

#include "files/paths.h"

namespace files {
namespace {

// Closes a descriptor on every way out.
class FileHandle {
public:
    explicit FileHandle(int fd) : m_fd(fd) {}
    ~FileHandle()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int fd() const { return m_fd; }
    // Closes now and reports whether the close succeeded.
    bool close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

// Writes every byte or reports false (errno tells why).
bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A device, a FIFO or the like is written through, never replaced by a regular file.
SaveProblem writeInPlace(const std::string& path, std::string_view bytes)
{
    // Opened without waiting: a FIFO that nobody reads is refused at once (ENXIO) instead of
    // holding the caller until a reader comes; the writes themselves then block as usual.
    FileHandle file(::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NONBLOCK));
    if (file.fd() < 0)
        return SaveProblem::CannotCreate;
    const int flags = ::fcntl(file.fd(), F_GETFL);
    if (flags < 0 || ::fcntl(file.fd(), F_SETFL, flags & ~O_NONBLOCK) < 0)
        return SaveProblem::CannotCreate;
    if (!writeAll(file.fd(), bytes) || !file.close())
        return SaveProblem::WriteFailed;
    return SaveProblem::None;
}

constexpr std::string_view TempPrefix = ".trapelka-";
constexpr std::string_view TempSuffix = ".tmp";

// The process that made a temporary file of ours, by its name ".trapelka-PID-N.tmp"; 0
// for any other name.
pid_t tempFileOwner(std::string_view name)
{
    if (!name.starts_with(TempPrefix) || !name.ends_with(TempSuffix))
        return 0;
    name = name.substr(TempPrefix.size(), name.size() - TempPrefix.size() - TempSuffix.size());
    const std::size_t dash = name.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash + 1 == name.size()
        || name.find_first_not_of("0123456789-") != std::string_view::npos
        || name.find('-', dash + 1) != std::string_view::npos)
        return 0;
    // Summed wide and capped, so that no name can overflow the count.
    std::int64_t pid = 0;
    for (const char c : name.substr(0, dash)) {
        pid = pid * 10 + (c - '0');
        if (pid > std::numeric_limits<pid_t>::max())
            return 0;
    }
    return static_cast<pid_t>(pid);
}

// Removes the temporary files that saves of ours left in folder when their process was
// killed before it could remove them; a file of a process still running is its own.
void removeStaleTempFiles(const std::string& folder)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const pid_t owner = tempFileOwner(entry->d_name);
        if (owner > 0 && owner != ::getpid() && ::kill(owner, 0) != 0 && errno == ESRCH)
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

// Replaces the content of the regular file at path where it stands, for a folder in which
// no temporary file can be made. The room is reserved before the first byte changes, so
// a full disk still leaves the old text whole where the file system can reserve.
SaveProblem overwriteInPlace(const std::string& path, std::string_view bytes)
{
    FileHandle file(::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (file.fd() < 0)
        return SaveProblem::CannotCreate;
    const off_t size = static_cast<off_t>(bytes.size());
    if (size > 0 && ::fallocate(file.fd(), 0, 0, size) != 0 && errno != EOPNOTSUPP && errno != ENOSYS)
        return SaveProblem::WriteFailed;
    const bool written = writeAll(file.fd(), bytes) && ::ftruncate(file.fd(), size) == 0 && ::fsync(file.fd()) == 0;
    if (!file.close() || !written)
        return SaveProblem::WriteFailed;
    return SaveProblem::None;
}

// Creates a new, empty file in folder under a name nobody uses; -1 when that fails.
int createTempFile(const std::string& folder, std::string& tempPath)
{
    static std::atomic<unsigned> counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = folder + "/" + std::string(TempPrefix) + std::to_string(::getpid()) + "-" + std::to_string(counter++)
                   + std::string(TempSuffix);
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

SaveProblem saveAtomically(const std::string& path, std::string_view bytes)
{
    std::string target = path;
    struct stat st;
    const bool exists = ::stat(path.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode))
        return writeInPlace(path, bytes);
    if (exists) {
        // A symbolic link keeps pointing at the file it names; that file is the one replaced.
        if (char* real = ::realpath(path.c_str(), nullptr)) {
            target = real;
            std::free(real);
        }
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
            return SaveProblem::CannotCreate;
    }

    // The new text goes to a file in the same folder first, so the rename cannot cross
    // file systems and the old file stays whole until the new one is complete.
    const std::string folder = folderOf(target);
    removeStaleTempFiles(folder);
    std::string tempPath;
    FileHandle temp(createTempFile(folder, tempPath));
    if (temp.fd() < 0) {
        // A folder that takes no new file (read-only, immutable) may still hold a file
        // that can be written: that one is then written where it stands.
        const int err = errno;
        if (exists && (err == EACCES || err == EPERM || err == EROFS))
            return overwriteInPlace(target, bytes);
        return SaveProblem::CannotCreate;
    }
    if (exists) {
        if (::fchown(temp.fd(), st.st_uid, st.st_gid) != 0) {
            // Only a privileged process can hand the file back to its owner; keep ours.
        }
        ::fchmod(temp.fd(), st.st_mode & 07777); // after fchown, which may clear set-id bits
    }
    const bool written = writeAll(temp.fd(), bytes) && ::fsync(temp.fd()) == 0;
    if (!temp.close() || !written) {
        ::unlink(tempPath.c_str());
        return SaveProblem::WriteFailed;
    }
    if (::rename(tempPath.c_str(), target.c_str()) != 0) {
        ::unlink(tempPath.c_str());
        return SaveProblem::CannotCreate;
    }
    // Make the new directory entry durable as well; the text itself is already on disk.
    FileHandle dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd() >= 0)
        ::fsync(dir.fd());
    return SaveProblem::None;
}

} // namespace files
