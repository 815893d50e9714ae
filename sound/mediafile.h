// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a sound file and checking its structure before any decoder sees it. Each
// check answers with the reason, in words, why a file cannot be opened.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/regularfile.h"

namespace sound {

// The most bytes a sound file may have: the decoders take sizes as int, and no sound of
// the game comes near this (they are a few hundred kilobytes).
inline constexpr std::size_t LargestMediaFile = std::size_t(256) << 20;

// The whole content of a file, or why it cannot be had ("no such file", ...). Only a
// regular file of at most LargestMediaFile bytes is read; a folder, a device or a pipe is
// refused at once, without waiting on it.
// When the file is still the version `known` describes, it is not read again: unchanged
// is set and bytes stay empty.
struct FileContent {
    std::string bytes;
    std::string problem; // empty when the file was read
    files::FileIdentity identity;
    bool unchanged = false;
};
FileContent readMediaFile(const std::string& fileName, const files::FileIdentity* known = nullptr);

// The "fmt " and "data" chunks of a RIFF/WAVE file.
struct WaveLayout {
    std::uint16_t formatTag = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint16_t blockAlign = 0;
    std::size_t dataOffset = 0;
    std::size_t dataBytes = 0;
    std::string problem; // empty when the layout is complete
};
// Walks the chunks: the file must be RIFF/WAVE with a format chunk before a data chunk,
// and no chunk may run past the end of the file.
WaveLayout checkWaveLayout(std::string_view bytes);

// True for a complete layout in one of the plain encodings that the audio library's wave
// decoder always takes: PCM of 8, 16, 24 or 32 bits, 32-bit float, A-law or mu-law, in
// whole sample frames on 1 to 8 channels. Any other layout is for the decoder to judge.
bool isPlainWave(const WaveLayout& layout);

} // namespace sound
