#pragma once
// The .KIL word file: one Windows-1250 entry per line, CR LF line ends.
#include <string>
#include <string_view>
#include <vector>

namespace words {

// The custom words of the category "Vlastní". A load overwrites slots 0, 1, 2, ...
// and never clears the slots behind the last one it writes.
struct CustomWords {
    static constexpr int Capacity = 30001;
    std::vector<std::string> words = std::vector<std::string>(Capacity);
    int count = 0;
};

// Splits file bytes into entries by the game's rules: an entry ends at CR (an LF right
// after it belongs to the line end), a lone LF is part of the entry, Ctrl-Z ends the
// text, nothing is trimmed. Stops after maxEntries entries.
std::vector<std::string> parseEntries(std::string_view bytes, int maxEntries = CustomWords::Capacity);

// Reads the file at path into custom from slot 0 on, setting count to 0 first and adding
// 1 for every entry stored, so a read that fails part-way keeps what was read. Lines
// beyond Capacity are not read. Throws EInOutError with the system's error code.
void loadWordFile(const std::string& path, CustomWords& custom);

// Reads a whole file for the editor with every line end (CR LF, lone CR, lone LF)
// turned into CR LF. Throws EFOpenError("Cannot open file <path>").
std::string readEditorFile(const std::string& path);

// Writes bytes to path atomically: the old file stays whole unless the new one was
// written completely. Throws EFCreateError("Cannot create file <path>") when the file
// cannot be created, EWriteError("Stream write error") when not all bytes were written.
void saveEditorFile(const std::string& path, std::string_view bytes);

} // namespace words
