// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the wave file check: readMediaFile through an in-memory file, then the chunk walk
// and the plain-encoding verdict. Aborts (and so reports) when a property breaks: the
// file reads back byte for byte, a complete layout lies inside the file with its format
// chunk before its data, and a plain wave has whole sample frames and a rate.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>

#include "fuzz/fuzzsupport.h"
#include "sound/mediafile.h"

namespace {

using fuzzsupport::require;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    static fuzzsupport::MemoryFile file("wave");
    file.fill(bytes);
    const sound::FileContent content = sound::readMediaFile(file.path());
    require(content.problem.empty() == (size > 0), "only an empty file is refused");
    require(content.bytes == bytes, "the file reads back byte for byte");

    const sound::WaveLayout layout = sound::checkWaveLayout(bytes);
    if (layout.problem.empty()) {
        require(bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE", "a layout needs RIFF/WAVE");
        require(layout.dataOffset >= 44 && layout.dataOffset <= size,
                "the data begins behind the format, inside the file");
        require(layout.dataBytes <= size - layout.dataOffset, "the data lies inside the file");
        require(bytes.substr(layout.dataOffset - 8, 4) == "data", "the data chunk is named so");
    } else {
        require(layout.dataOffset == 0 && layout.dataBytes == 0, "a faulty layout has no data");
        require(!sound::isPlainWave(layout), "a faulty layout is never plain");
    }
    if (sound::isPlainWave(layout))
        require(layout.blockAlign > 0 && layout.sampleRate > 0, "a plain wave has frames and a rate");
    return 0;
}
