// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tests' one noise: bytes that look random, the same for the same seed in every run
// (the C library's old linear congruential generator, its high byte). The shell tests draw
// it through the program built from tests/support/noise.cpp.
#include <cstdint>
#include <string>

namespace testsupport {

inline std::string noise(std::size_t size, std::uint32_t seed)
{
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        seed = seed * 1103515245u + 12345u;
        byte = static_cast<char>(seed >> 24);
    }
    return bytes;
}

} // namespace testsupport
