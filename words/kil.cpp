#include "words/kil.h"

#include "words/errors.h"
#include "words/regularfile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <type_traits>
#include <unistd.h>
#include <vector>

namespace words {
namespace {

constexpr char CR = '\r';
constexpr char LF = '\n';
constexpr char CtrlZ = '\x1A';
constexpr size_t ReadBlock = size_t(1) << 16;

// Splits the text of a word file into entries by the game's line rules while the text
// arrives block by block. An entry that spans blocks is gathered in a buffer of its own.
class EntrySplitter {
public:
    // Takes the next block; emit(entry) is called for each complete entry and returns
    // false to stop. Returns false once the text has ended (Ctrl-Z, or emit stopped it).
    // An entry completed inside a block reaches emit as a std::string_view; one gathered
    // across blocks as the std::string&& of its buffer, so a long entry is never copied.
    // bytesAfter is how many bytes of the text are still to come behind this block (0 when
    // unknown); an entry longer than a block reserves room for them at once instead of
    // doubling its buffer, so a file of one long line costs its size in memory once.
    template <class Emit>
    bool feed(std::string_view block, Emit&& emit, std::size_t bytesAfter = 0)
    {
        if (m_ended)
            return false;
        size_t pos = 0;
        if (m_afterCr && !block.empty()) {
            m_afterCr = false;
            if (block[0] == LF)
                pos = 1; // the LF of a CR LF split between two blocks
        }
        while (pos < block.size()) {
            if (!m_inEntry && block[pos] == CtrlZ)
                return end();
            size_t stop = pos;
            while (stop < block.size() && block[stop] != CR && block[stop] != CtrlZ)
                ++stop;
            const std::string_view piece = block.substr(pos, stop - pos);
            if (stop == block.size()) {
                const std::size_t needed = m_partial.size() + piece.size();
                if (needed > m_partial.capacity() && m_partial.size() >= ReadBlock)
                    m_partial.reserve(needed + bytesAfter);
                m_partial.append(piece);
                m_inEntry = true;
                return true;
            }
            bool more;
            if (m_inEntry) {
                m_partial.append(piece);
                more = emit(std::move(m_partial));
                m_partial = std::string();
                m_inEntry = false;
            } else {
                more = emit(piece);
            }
            if (!more || block[stop] == CtrlZ)
                return end();
            pos = stop + 1;
            if (pos == block.size())
                m_afterCr = true;
            else if (block[pos] == LF)
                ++pos;
        }
        return true;
    }

    // The physical end of the text: an entry without a line end is complete as well.
    template <class Emit>
    void finish(Emit&& emit)
    {
        if (!m_ended && m_inEntry)
            emit(std::move(m_partial));
        end();
    }

private:
    bool end()
    {
        m_ended = true;
        m_inEntry = false;
        m_partial = std::string();
        return false;
    }

    std::string m_partial;
    bool m_inEntry = false; // an entry has begun and its end has not come yet
    bool m_afterCr = false; // the previous block ended with a CR
    bool m_ended = false;
};

// Closes a descriptor on every way out.
class FileHandle {
public:
    explicit FileHandle(int fd) : m_fd(fd) {}
    ~FileHandle() { if (m_fd >= 0) ::close(m_fd); }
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

// The folder that holds path: "." for a bare name, "/" for a name in the root.
std::string folderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool isFolder(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The Windows system error code that the player's message is chosen by.
int windowsCode(int err, const std::string& path)
{
    switch (err) {
    case ENOENT: return isFolder(folderOf(path)) ? 2 : 3; // file / path not found
    case ENOTDIR: return 3;
    case EMFILE:
    case ENFILE: return 4;
    case EACCES:
    case EPERM:
    case EISDIR: return 5;
    case ENOMEM: return 8;         // not enough memory
    case ENXIO:
    case ENODEV: return 21;        // device not ready
    case EIO: return 30;           // read fault
    case EBUSY:
    case ETXTBSY:
    case EAGAIN: return 32;        // sharing violation: the file is held by another program
    case EINVAL: return 87;        // invalid parameter
    case ENAMETOOLONG: return 206; // file name too long
    case EFBIG:
    case EOVERFLOW: return 223;    // file too large
    case ELOOP: return 1921;       // the name cannot be resolved
    default: return 31;            // general failure
    }
}

constexpr int FileTooLargeCode = 223;

// The code for a word file that could not be opened or read. A folder, a device or a
// pipe is no word file: the player reads that access to it is denied.
int problemCode(const RegularFile& file, const std::string& path)
{
    switch (file.problem()) {
    case FileProblem::Folder:
    case FileProblem::Device:
    case FileProblem::Pipe: return 5;
    case FileProblem::TooLarge: return FileTooLargeCode;
    default: return windowsCode(file.error(), path);
    }
}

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
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// A device, a FIFO or the like is written through, never replaced by a regular file.
void writeInPlace(const std::string& path, std::string_view bytes)
{
    // Opened without waiting: a FIFO that nobody reads is refused at once (ENXIO) instead of
    // holding the window until a reader comes; the writes themselves then block as usual.
    FileHandle file(::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NONBLOCK));
    if (file.fd() < 0)
        throw EFCreateError("Cannot create file " + path);
    const int flags = ::fcntl(file.fd(), F_GETFL);
    if (flags < 0 || ::fcntl(file.fd(), F_SETFL, flags & ~O_NONBLOCK) < 0)
        throw EFCreateError("Cannot create file " + path);
    if (!writeAll(file.fd(), bytes) || !file.close())
        throw EWriteError("Stream write error");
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
    const size_t dash = name.find('-');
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
void overwriteInPlace(const std::string& path, const std::string& createError, std::string_view bytes)
{
    FileHandle file(::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (file.fd() < 0)
        throw EFCreateError(createError);
    const off_t size = static_cast<off_t>(bytes.size());
    if (size > 0 && ::fallocate(file.fd(), 0, 0, size) != 0 && errno != EOPNOTSUPP && errno != ENOSYS)
        throw EWriteError("Stream write error");
    const bool written = writeAll(file.fd(), bytes) && ::ftruncate(file.fd(), size) == 0 && ::fsync(file.fd()) == 0;
    if (!file.close() || !written)
        throw EWriteError("Stream write error");
}

// Creates a new, empty file beside target under a name nobody uses; -1 when that fails.
int createTempFile(const std::string& folder, std::string& tempPath)
{
    static std::atomic<unsigned> counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = folder + "/" + std::string(TempPrefix) + std::to_string(::getpid()) + "-"
                   + std::to_string(counter++) + std::string(TempSuffix);
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

std::vector<std::string> parseEntries(std::string_view bytes, int maxEntries)
{
    std::vector<std::string> entries;
    if (maxEntries <= 0)
        return entries;
    const auto store = [&](auto&& entry) {
        entries.emplace_back(std::forward<decltype(entry)>(entry));
        return static_cast<int>(entries.size()) < maxEntries;
    };
    EntrySplitter splitter;
    splitter.feed(bytes, store);
    splitter.finish(store);
    return entries;
}

void loadWordFile(const std::string& path, CustomWords& custom, std::uint64_t byteLimit)
{
    custom.count = 0;
    RegularFile file(path);
    if (!file.isOpen())
        throw EInOutError(problemCode(file, path));

    const int limit = std::min<int>(CustomWords::Capacity, static_cast<int>(custom.words.size()));
    if (limit <= 0)
        return;
    // Each entry goes straight into its slot, so a read that fails part-way keeps every
    // entry completed before it; the slot of an unfinished entry is left as it was.
    const auto store = [&](auto&& entry) {
        Entry& slot = custom.words[static_cast<size_t>(custom.count)];
        if constexpr (std::is_same_v<std::decay_t<decltype(entry)>, std::string>)
            slot = std::move(entry);
        else
            slot = std::string(entry);
        return ++custom.count < limit;
    };
    EntrySplitter splitter;
    std::vector<char> buffer(ReadBlock);
    std::uint64_t consumed = 0;
    for (;;) {
        const long n = file.readSome(buffer.data(), buffer.size());
        if (n < 0)
            throw EInOutError(problemCode(file, path));
        if (n == 0) {
            splitter.finish(store);
            return;
        }
        // The bytes up to the bound are taken like any others; the text going on past it
        // is the error, after the entries that ended before it.
        const std::uint64_t allowed = byteLimit - std::min(consumed, byteLimit);
        const std::size_t take = static_cast<std::size_t>(std::min<std::uint64_t>(static_cast<std::uint64_t>(n), allowed));
        consumed += take;
        const std::uint64_t end = std::min(file.size(), byteLimit);
        const std::size_t after = end > consumed ? static_cast<std::size_t>(end - consumed) : 0;
        if (!splitter.feed(std::string_view(buffer.data(), take), store, after))
            return; // Ctrl-Z or every slot filled: the rest of the file is not read
        if (take < static_cast<std::size_t>(n))
            throw EInOutError(FileTooLargeCode);
    }
}

std::string readEditorText(const std::string& path, std::size_t maxChars, std::size_t maxLines)
{
    // A character takes one byte and a line end at most two, so a file of more than twice
    // the capacity cannot fit, and reading more than that is never needed.
    const std::size_t byteLimit = maxChars > SIZE_MAX / 2 ? SIZE_MAX - 1 : 2 * maxChars;
    RegularFile file(path);
    std::string text;
    switch (file.readAll(text, byteLimit)) {
    case FileProblem::None: break;
    case FileProblem::TooLarge: throw ETextTooLarge();
    default: throw EFOpenError("Cannot open file " + path);
    }
    std::size_t out = 0;
    std::size_t lines = 1; // an empty text is one empty line
    for (std::size_t in = 0; in < text.size(); ++in) {
        const char c = text[in];
        if (c == CR) {
            text[out++] = LF;
            ++lines;
            if (in + 1 < text.size() && text[in + 1] == LF)
                ++in;
        } else {
            lines += c == LF;
            text[out++] = c;
        }
    }
    text.resize(out);
    if (text.size() > maxChars || lines > maxLines)
        throw ETextTooLarge();
    return text;
}

std::string readEditorFile(const std::string& path, std::size_t maxChars, std::size_t maxLines)
{
    const std::string lines = readEditorText(path, maxChars, maxLines);
    std::string text;
    text.reserve(lines.size() + static_cast<std::size_t>(std::count(lines.begin(), lines.end(), LF)));
    for (const char c : lines) {
        if (c == LF)
            text += CR;
        text += c;
    }
    return text;
}

void saveEditorFile(const std::string& path, std::string_view bytes)
{
    const std::string createError = "Cannot create file " + path;
    std::string target = path;
    struct stat st;
    const bool exists = ::stat(path.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) {
        writeInPlace(path, bytes);
        return;
    }
    if (exists) {
        // A symbolic link keeps pointing at the file it names; that file is the one replaced.
        if (char* real = ::realpath(path.c_str(), nullptr)) {
            target = real;
            std::free(real);
        }
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
            throw EFCreateError(createError);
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
            overwriteInPlace(target, createError, bytes);
        else
            throw EFCreateError(createError);
        return;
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
        throw EWriteError("Stream write error");
    }
    if (::rename(tempPath.c_str(), target.c_str()) != 0) {
        ::unlink(tempPath.c_str());
        throw EFCreateError(createError);
    }
    // Make the new directory entry durable as well; the text itself is already on disk.
    FileHandle dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd() >= 0)
        ::fsync(dir.fd());
}

} // namespace words
