// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the word-file reader: parseEntries on the bytes, and loadWordFile on the same
// bytes through an in-memory file. Aborts (and so reports) when a property breaks:
// at most the slots' number of entries, no entry holds a CR or Ctrl-Z, the entries and
// their line ends put back together give the text up to its first Ctrl-Z, and the file
// reader stores exactly what the byte splitter returns and nothing beyond it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

#include "fuzz/fuzzsupport.h"
#include "words/wordfile.h"

namespace {

using fuzzsupport::require;

constexpr char CR = '\r';
constexpr char LF = '\n';
constexpr char CtrlZ = '\x1A';
// loadWordFile reads in blocks of this size; the fuzzer puts line ends across its edges.
constexpr size_t ReadBlock = size_t(1) << 16;
const std::string Untouched = "\x01untouched\x01";

// The entries must be exactly the pieces of the text between line ends (CR, or CR LF),
// each beginning where bytes are left, with the whole text used up unless the limit
// stopped the reading.
void checkEntries(std::string_view bytes, const std::vector<std::string>& entries, size_t limit)
{
    const std::string_view text = bytes.substr(0, bytes.find(CtrlZ));
    require(entries.size() <= limit, "no more entries than slots");
    size_t pos = 0;
    for (const std::string& entry : entries) {
        require(entry.find(CR) == std::string::npos, "no CR in an entry");
        require(entry.find(CtrlZ) == std::string::npos, "no Ctrl-Z in an entry");
        require(pos < text.size(), "an entry begins only where bytes are left");
        require(text.substr(pos, entry.size()) == entry, "entries are the text in order");
        pos += entry.size();
        if (pos < text.size()) {
            require(text[pos] == CR, "an entry ends at a CR or at the end of the text");
            ++pos;
            if (pos < text.size() && text[pos] == LF)
                ++pos;
        }
    }
    if (entries.size() < limit)
        require(pos == text.size(), "the whole text is read when slots are left");
}

// Reads bytes both ways with the given number of slots and compares the results.
void checkBothReaders(std::string_view bytes, size_t slots)
{
    static fuzzsupport::MemoryFile file("wordfile");
    // One table for each number of slots, made once; a run restores the slots it wrote.
    static std::map<size_t, words::CustomWords> tables;
    const auto [table, made] = tables.try_emplace(slots);
    words::CustomWords& custom = table->second;
    if (made)
        custom.words.assign(slots, Untouched);

    const std::vector<std::string> entries = words::parseEntries(bytes, static_cast<int>(slots));
    checkEntries(bytes, entries, slots);

    file.fill(bytes);
    custom.count = 12345;
    words::loadWordFile(file.path(), custom);
    require(custom.count >= 0 && static_cast<size_t>(custom.count) == entries.size(),
            "the file reader counts what the splitter finds");
    require(custom.words.size() == slots, "the table keeps its size");
    require(std::equal(entries.begin(), entries.end(), custom.words.begin()),
            "the file reader stores what the splitter finds");
    const auto behind = custom.words.begin() + custom.count;
    require(std::all_of(behind, behind + std::min<std::ptrdiff_t>(custom.words.end() - behind, 64),
                        [](const std::string& w) { return w == Untouched; }),
            "slots behind the last entry are kept");
    std::fill(custom.words.begin(), behind, Untouched);
}

} // namespace

// The input is the file as it stands. It is also read with a small number of slots, and
// placed so that a read block ends inside it, both chosen by bytes of the input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkBothReaders(bytes, words::CustomWords::Capacity);
    if (size == 0)
        return 0;

    const size_t slots = 1 + (size + data[0]) % 8;
    const std::vector<std::string> limited = words::parseEntries(bytes, static_cast<int>(slots));
    const std::vector<std::string> all = words::parseEntries(bytes);
    require(limited.size() == std::min(slots, all.size()) && std::equal(limited.begin(), limited.end(), all.begin()),
            "a limit keeps the first entries");
    checkBothReaders(bytes, slots);

    // One input in sixteen is also read across a read block's edge; the long first line
    // this takes makes such a run far slower than the others.
    if (data[size - 1] % 16 == 0) {
        static std::string shifted;
        const size_t back = 1 + data[size / 2] % std::min(size, ReadBlock); // input bytes before the edge
        shifted.assign(ReadBlock - back, 'X');
        shifted.append(bytes);
        checkBothReaders(shifted, words::CustomWords::Capacity);
    }
    return 0;
}
