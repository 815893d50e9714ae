// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows-1250 <-> UTF-8, through iconv.
#include <string>
#include <string_view>

namespace words {

// Every byte converts; the five that Windows-1250 leaves unassigned (0x81 0x83 0x88
// 0x90 0x98) become the C1 controls U+0081 ... and convert back to the same bytes.
std::string fromCp1250(std::string_view bytes);

// Throws EEncodingError naming the first character that Windows-1250 cannot hold
// (and for malformed UTF-8); never substitutes a character.
std::string toCp1250(std::string_view utf8);

} // namespace words
