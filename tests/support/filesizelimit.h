// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lowers the largest file this process may write for as long as it lives, so a write
// past it fails with EFBIG as on a full disk (the signal that would end the process is
// ignored meanwhile).
#include <csignal>
#include <functional>
#include <optional>
#include <sys/resource.h>

namespace testsupport {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = m_old;
        lowered.rlim_cur = bytes;
        m_set = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool isSet() const { return m_set; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = SIG_DFL;
    bool m_set = false;
};

// Runs work with the largest file lowered to `bytes` (0: as it is); false, without running
// it, when the limit could not be lowered.
[[nodiscard]] inline bool withFileSizeLimit(rlim_t bytes, const std::function<void()>& work)
{
    std::optional<FileSizeLimit> limit;
    if (bytes != 0) {
        limit.emplace(bytes);
        if (!limit->isSet())
            return false;
    }
    work();
    return true;
}

} // namespace testsupport
