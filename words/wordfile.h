// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The .KIL word file: one Windows-1250 entry per line, CR LF line ends.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace words {

// One entry of the list: immutable text that the list's slot and a puzzle that drew it
// share, so the puzzle keeps its word without a copy while a later load replaces the slot.
class Entry {
public:
    Entry() = default;
    Entry(std::string text) : m_text(text.empty() ? nullptr : std::make_shared<const std::string>(std::move(text))) {}
    Entry& operator=(std::string text) { return *this = Entry(std::move(text)); }

    const std::string& text() const { return m_text ? *m_text : empty(); }
    operator const std::string&() const { return text(); }
    std::size_t size() const { return text().size(); }
    std::string::const_iterator begin() const { return text().begin(); }
    std::string::const_iterator end() const { return text().end(); }

    friend bool operator==(const Entry& entry, std::string_view other) { return entry.text() == other; }

private:
    static const std::string& empty()
    {
        static const std::string none;
        return none;
    }
    std::shared_ptr<const std::string> m_text;
};

// The custom words of the category "Vlastní". A load overwrites slots 0, 1, 2, ...
// and never clears the slots behind the last one it writes.
struct CustomWords {
    static constexpr int Capacity = 30001;
    std::vector<Entry> words = std::vector<Entry>(Capacity);
    int count = 0;
};

// Splits file bytes into entries by the game's rules: an entry ends at CR (an LF right
// after it belongs to the line end), a lone LF is part of the entry, Ctrl-Z ends the
// text, nothing is trimmed. Stops after maxEntries entries.
std::vector<std::string> parseEntries(std::string_view bytes, int maxEntries = CustomWords::Capacity);

// The most bytes of a word file that are read: far more than 30001 lines of words take,
// yet a bound on the memory that one endless line can cost.
inline constexpr std::uint64_t WordFileLimit = std::uint64_t(2) << 30; // 2 GiB

// Reads the file at path into custom from slot 0 on, setting count to 0 first and adding
// 1 for every entry stored, so a read that fails part-way keeps what was read. Lines
// beyond Capacity are not read. Only a regular file is read: a folder, a device or a pipe
// is refused at once with code 5 (access denied), and a text that goes on past
// byteLimit bytes stops there with code 223 (file too large). Throws EInOutError with the
// code.
void loadWordFile(const std::string& path, CustomWords& custom, std::uint64_t byteLimit = WordFileLimit);

} // namespace words
