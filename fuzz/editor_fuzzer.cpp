// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the editor's open and save: file bytes -> readEditorText -> toCrLf -> fromCp1250 ->
// toCp1250 -> saveEditorFile -> the file read back. Aborts when a property breaks: the
// editor's text has CR LF line ends only and keeps every other byte in order; every byte
// of it, the five that Windows-1250 leaves unassigned included, converts to Unicode and
// back to itself; the saved file is byte for byte what was written, with CR LF line ends
// only, and no temporary file is left beside it. The raw bytes are also given to
// toCp1250 as UTF-8: it either refuses them with EEncodingError or converts them
// without loss.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "fuzz/fuzzsupport.h"
#include "words/cp1250.h"
#include "words/editorfile.h"
#include "words/errors.h"
#include "words/lineends.h"

namespace {

using fuzzsupport::require;

constexpr char CR = '\r';
constexpr char LF = '\n';

// A private folder, in memory where the system offers it so that saving stays cheap.
class Folder {
public:
    Folder()
    {
        struct stat st;
        const char* base = ::stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode) ? "/dev/shm" : "/tmp";
        std::string pattern = std::string(base) + "/trapelka-editor-fuzz-XXXXXX";
        require(::mkdtemp(pattern.data()) != nullptr, "a private folder can be made");
        m_path = pattern;
    }
    ~Folder()
    {
        ::unlink(file().c_str());
        ::rmdir(m_path.c_str());
    }
    std::string file() const { return m_path + "/w.KIL"; }
    // The names in the folder besides "." and "..".
    int entries() const
    {
        int count = 0;
        if (DIR* dir = ::opendir(m_path.c_str())) {
            while (const dirent* e = ::readdir(dir))
                count += std::string_view(e->d_name) != "." && std::string_view(e->d_name) != "..";
            ::closedir(dir);
        }
        return count;
    }

private:
    std::string m_path;
};

std::string readBack(const std::string& path)
{
    std::string bytes;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    require(fd >= 0, "the saved file can be opened");
    char buffer[65536];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, static_cast<size_t>(n));
    ::close(fd);
    return bytes;
}

void writeRaw(const std::string& path, std::string_view bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    require(fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()),
            "the input file can be written");
    ::close(fd);
}

// Every line end of raw (CR LF, lone CR, lone LF) is CR LF in text; nothing else changes.
void checkEditorText(std::string_view raw, std::string_view text)
{
    size_t t = 0;
    for (size_t r = 0; r < raw.size(); ++r) {
        if (raw[r] == CR || raw[r] == LF) {
            require(text.substr(t, 2) == "\r\n", "a line end becomes CR LF");
            t += 2;
            if (raw[r] == CR && r + 1 < raw.size() && raw[r + 1] == LF)
                ++r;
        } else {
            require(t < text.size() && text[t] == raw[r], "other bytes stay in order");
            ++t;
        }
    }
    require(t == text.size(), "nothing is added");
}

void checkCrLfOnly(std::string_view text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == CR)
            require(i + 1 < text.size() && text[i + 1] == LF, "a CR is followed by LF");
        if (text[i] == LF)
            require(i > 0 && text[i - 1] == CR, "an LF follows a CR");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Folder folder;
    const std::string_view raw(reinterpret_cast<const char*>(data), size);
    const std::string path = folder.file();

    writeRaw(path, raw);
    std::string text = words::readEditorText(path);
    words::toCrLf(text);
    checkEditorText(raw, text);
    checkCrLfOnly(text);

    const std::string bytes = words::toCp1250(words::fromCp1250(text));
    require(bytes == text, "the text converts back to the same bytes");

    words::saveEditorFile(path, bytes);
    const std::string saved = readBack(path);
    require(saved == bytes, "the saved file is what was written");
    checkCrLfOnly(saved);
    require(folder.entries() == 1, "no temporary file is left");

    try {
        const std::string asText = words::toCp1250(raw);
        require(words::fromCp1250(asText) == raw, "text that converts comes back unchanged");
    } catch (const words::EEncodingError&) {
    }
    return 0;
}
