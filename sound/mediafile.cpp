// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/mediafile.h"

#include <cerrno>
#include <limits>

#include "files/regularfile.h"

namespace sound {
namespace {

// Reads count bytes starting at offset at, from the last to the first, so the first byte ends up
// lowest: 10 00 00 00 in hex gives 16. The caller makes sure that the range lies inside bytes and
// that count is at most 4. The cast to unsigned char keeps bytes from 0x80 up from sign-extending
// over the higher bits.
std::uint32_t littleEndian(std::string_view bytes, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

FileContent refused(const char* reason)
{
    FileContent content;
    content.problem = reason;
    return content;
}

} // namespace

FileContent readMediaFile(const std::string& fileName, const files::FileIdentity* known)
{
    if (fileName.empty())
        return refused("no file name given");
    FileContent content;
    // A file read before and unchanged since costs one stat, not an open.
    if (known && files::isUnchangedRegularFile(fileName, *known)) {
        content.identity = *known;
        content.unchanged = true;
        return content;
    }
    files::RegularFile file(fileName);
    // Each refusal returns a fresh FileContent, so nothing that readAll may have put into
    // content.bytes goes out along with a problem.
    switch (file.readAll(content.bytes, LargestMediaFile)) {
    case files::FileProblem::None: break;
    case files::FileProblem::Folder: return refused("it is a folder, not a file");
    case files::FileProblem::Device: return refused("it is a device, not a file");
    case files::FileProblem::Pipe: return refused("it is a pipe, not a file");
    case files::FileProblem::TooLarge: return refused("the file is too large");
    case files::FileProblem::CannotOpen:
        if (file.error() == EACCES || file.error() == EPERM)
            return refused("permission denied");
        if (file.error() == ENOENT || file.error() == ENOTDIR)
            return refused("no such file");
        return refused("the file cannot be read");
    case files::FileProblem::ReadFailed: return refused("the file cannot be read");
    }
    content.identity = file.identity();
    if (content.bytes.empty())
        content.problem = "the file is empty";
    return content;
}

WaveLayout checkWaveLayout(std::string_view bytes)
{
    WaveLayout layout;
    // The length is tested first because substr throws when its start lies past the end. The size
    // field at offset 4 is not judged here; it only helps to word the problem when no data chunk
    // turns up.
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        layout.problem = "not a wave file";
        return layout;
    }
    bool haveFormat = false;
    std::size_t at = 12;
    // A chunk header takes 8 bytes, so a shorter remainder at the end of the file is ignored.
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const std::size_t size = littleEndian(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // The loop condition guarantees body <= bytes.size(), so this subtraction cannot wrap,
        // whereas body + size could where size_t has 32 bits.
        if (size > bytes.size() - body) {
            layout.problem = "the wave file is cut short";
            return layout;
        }
        if (id == "fmt ") {
            // The fields read below end at body + 15. A longer format chunk is accepted and its
            // further bytes are skipped.
            if (size < 16) {
                layout.problem = "the wave file is damaged";
                return layout;
            }
            layout.formatTag = static_cast<std::uint16_t>(littleEndian(bytes, body, 2));
            layout.channels = static_cast<std::uint16_t>(littleEndian(bytes, body + 2, 2));
            layout.sampleRate = littleEndian(bytes, body + 4, 4);
            layout.blockAlign = static_cast<std::uint16_t>(littleEndian(bytes, body + 12, 2));
            layout.bitsPerSample = static_cast<std::uint16_t>(littleEndian(bytes, body + 14, 2));
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                layout.problem = "the wave file is damaged";
                return layout;
            }
            // The walk ends at the first data chunk, which may be empty; chunks after it are not
            // looked at.
            layout.dataOffset = body;
            layout.dataBytes = size;
            return layout;
        }
        // A 5-byte chunk whose body starts at 20 puts the next header at 26, not 25.
        at = body + size + (size & 1); // chunks are padded to an even length
    }
    // No data chunk: either the RIFF header promised more than the file holds, or the
    // file is complete and simply has no sound in it.
    const std::size_t promised = 8 + static_cast<std::size_t>(littleEndian(bytes, 4, 4));
    // With a RIFF size of 36 the promise is 44 bytes: a 40-byte file counts as cut short, a
    // 44-byte one as damaged.
    layout.problem = promised > bytes.size() ? "the wave file is cut short" : "the wave file is damaged";
    return layout;
}

bool isPlainWave(const WaveLayout& layout)
{
    if (!layout.problem.empty() || layout.channels < 1 || layout.channels > 8 || layout.sampleRate == 0
        || layout.sampleRate > static_cast<std::uint32_t>(std::numeric_limits<int>::max()))
        return false;
    const unsigned bits = layout.bitsPerSample;
    bool known = false;
    switch (layout.formatTag) {
    case 0x0001: known = bits == 8 || bits == 16 || bits == 24 || bits == 32; break; // PCM
    case 0x0003: known = bits == 32; break;                                          // IEEE float
    case 0x0006:                                                                     // A-law
    case 0x0007: known = bits == 8; break;                                           // mu-law
    default: break;
    }
    // The accepted sample sizes are whole bytes, so the division is exact: 16-bit stereo needs a
    // blockAlign of 2 * 2 = 4.
    return known && layout.blockAlign == layout.channels * (bits / 8);
}

} // namespace sound
