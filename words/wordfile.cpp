// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/wordfile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "files/paths.h"
#include "files/regularfile.h"
#include "words/errors.h"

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
    template <class Emit> bool feed(std::string_view block, Emit&& emit, std::size_t bytesAfter = 0)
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
    template <class Emit> void finish(Emit&& emit)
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

// The Windows system error code that the player's message is chosen by.
int windowsCode(int err, const std::string& path)
{
    switch (err) {
    case ENOENT: return files::isFolder(files::folderOf(path)) ? 2 : 3; // file / path not found
    case ENOTDIR: return 3;
    case EMFILE:
    case ENFILE: return 4;
    case EACCES:
    case EPERM:
    case EISDIR: return 5;
    case ENOMEM: return 8; // not enough memory
    case ENXIO:
    case ENODEV: return 21; // device not ready
    case EIO: return 30;    // read fault
    case EBUSY:
    case ETXTBSY:
    case EAGAIN: return 32;        // sharing violation: the file is held by another program
    case EINVAL: return 87;        // invalid parameter
    case ENAMETOOLONG: return 206; // file name too long
    case EFBIG:
    case EOVERFLOW: return 223; // file too large
    case ELOOP: return 1921;    // the name cannot be resolved
    default: return 31;         // general failure
    }
}

constexpr int FileTooLargeCode = 223;

// The code for a word file that could not be opened or read. A folder, a device or a
// pipe is no word file: the player reads that access to it is denied.
int problemCode(const files::RegularFile& file, const std::string& path)
{
    switch (file.problem()) {
    case files::FileProblem::Folder:
    case files::FileProblem::Device:
    case files::FileProblem::Pipe: return 5;
    case files::FileProblem::TooLarge: return FileTooLargeCode;
    default: return windowsCode(file.error(), path);
    }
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
    files::RegularFile file(path);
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
        const std::size_t take =
            static_cast<std::size_t>(std::min<std::uint64_t>(static_cast<std::uint64_t>(n), allowed));
        consumed += take;
        const std::uint64_t end = std::min(file.size(), byteLimit);
        const std::size_t after = end > consumed ? static_cast<std::size_t>(end - consumed) : 0;
        if (!splitter.feed(std::string_view(buffer.data(), take), store, after))
            return; // Ctrl-Z or every slot filled: the rest of the file is not read
        if (take < static_cast<std::size_t>(n))
            throw EInOutError(FileTooLargeCode);
    }
}

} // namespace words
