// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the fuzzers share: a broken property ends the run loudly, and an in-memory file
// that the readers open by a path like any file on disk.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>

namespace fuzzsupport {

// Aborts with the property's name unless it holds, so libFuzzer keeps the input.
inline void require(bool holds, const char* property)
{
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", property);
        std::abort();
    }
}

// An anonymous in-memory file, opened by its /proc name.
class MemoryFile {
public:
    explicit MemoryFile(const char* name) : m_fd(::memfd_create(name, MFD_CLOEXEC))
    {
        require(m_fd >= 0, "memfd_create works");
        m_path = "/proc/self/fd/" + std::to_string(m_fd);
    }
    // Overwritten in place and then cut to length, so its pages are reused.
    void fill(std::string_view bytes)
    {
        require(::pwrite(m_fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size())
                    && ::ftruncate(m_fd, static_cast<off_t>(bytes.size())) == 0,
                "the in-memory file takes the bytes");
    }
    const std::string& path() const { return m_path; }

private:
    int m_fd;
    std::string m_path;
};

} // namespace fuzzsupport
