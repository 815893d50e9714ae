// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/cp1250.h"

#include <cerrno>
#include <cstdio>
#include <iconv.h>
#include <stdexcept>

#include "words/errors.h"

namespace words {
namespace {

// The five bytes Windows-1250 leaves unassigned travel as the C1 controls of the same
// number (U+0081 ...), so a file holding them survives an open and a save unchanged.
bool isUnassigned(unsigned code)
{
    return code == 0x81 || code == 0x83 || code == 0x88 || code == 0x90 || code == 0x98;
}

// One conversion descriptor, closed on every way out.
class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from))
    {
        if (m_cd == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("No converter from ") + from + " to " + to);
    }
    ~Converter() { iconv_close(m_cd); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much of [in, in + left) as it can and appends it to out; returns 0 when
    // all was converted, otherwise the errno that stopped it with in/left at the stop.
    int convert(const char*& in, size_t& left, std::string& out)
    {
        char buffer[4096];
        while (left > 0) {
            char* src = const_cast<char*>(in);
            char* dst = buffer;
            size_t room = sizeof buffer;
            const size_t rc = iconv(m_cd, &src, &left, &dst, &room);
            const int err = rc == static_cast<size_t>(-1) ? errno : 0;
            out.append(buffer, dst);
            in = src;
            if (err != 0 && err != E2BIG)
                return err;
        }
        return 0;
    }

private:
    iconv_t m_cd;
};

// Length of the well-formed UTF-8 sequence at the start of s and its code point; 0 when it
// is malformed (bad lead or continuation byte, overlong form, surrogate, beyond U+10FFFF).
size_t decodeUtf8(std::string_view s, char32_t& cp)
{
    if (s.empty())
        return 0;
    const auto b0 = static_cast<unsigned char>(s[0]);
    size_t len;
    char32_t min;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
        min = 0x10000;
    } else
        return 0;
    if (s.size() < len)
        return 0;
    for (size_t i = 1; i < len; ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        if ((b & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

} // namespace

std::string fromCp1250(std::string_view bytes)
{
    Converter conv("UTF-8", "WINDOWS-1250");
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    const char* in = bytes.data();
    size_t left = bytes.size();
    while (conv.convert(in, left, out) != 0 && left > 0) {
        const auto byte = static_cast<unsigned char>(*in);
        out += static_cast<char>(0xC2);
        out += static_cast<char>(byte);
        ++in;
        --left;
    }
    return out;
}

std::string toCp1250(std::string_view utf8)
{
    Converter conv("WINDOWS-1250", "UTF-8");
    std::string out;
    out.reserve(utf8.size());
    const char* in = utf8.data();
    size_t left = utf8.size();
    for (;;) {
        if (conv.convert(in, left, out) == 0)
            return out;
        char32_t cp = 0;
        const size_t len = decodeUtf8(std::string_view(in, left), cp);
        if (len == 0 || !isUnassigned(cp))
            break;
        out += static_cast<char>(cp);
        in += len;
        left -= len;
    }

    const std::string_view rest(in, left);
    char32_t cp = 0;
    const size_t len = decodeUtf8(rest, cp);
    if (len == 0)
        throw EEncodingError("Text is not valid UTF-8 at byte " + std::to_string(utf8.size() - left));
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
    throw EEncodingError("Character \"" + std::string(rest.substr(0, len)) + "\" (" + code
                         + ") cannot be written in Windows-1250");
}

} // namespace words
