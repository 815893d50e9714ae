// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tests' one temporary folder: a fresh folder in the system's temporary folder for one
// GoogleTest test, removed with all it holds (even what was made read-only), and small
// helpers for the files in it.
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include "tests/support/readback.h"

namespace testsupport {

class TempFolder {
public:
    TempFolder()
    {
        static std::atomic<int> counter = 0;
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("trapelka-test-") + std::to_string(::getpid()) + "-" + std::to_string(counter++)
                           + "-" + (test ? test->name() : "x");
        for (char& c : name)
            if (c == '/')
                c = '_';
        m_path = std::filesystem::temp_directory_path() / name;
        // What an ended process of the same number left there is no part of this test.
        removeAll();
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder() { removeAll(); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string operator/(const std::string& name) const { return (m_path / name).string(); }
    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path path(const std::string& name) const { return m_path / name; }
    // Writes `bytes` to `name` and returns its full path; throws when it cannot.
    std::string write(const std::string& name, const std::string& bytes) const
    {
        const std::string target = *this / name;
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush())
            throw std::runtime_error("cannot write " + target);
        return target;
    }

private:
    // Removes the folder with all it holds, also what a test made read-only.
    void removeAll() const
    {
        std::error_code ignored;
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ignored);
        std::filesystem::remove_all(m_path, ignored);
    }

    std::filesystem::path m_path;
};

inline void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    ASSERT_TRUE(out.good()) << path;
}

} // namespace testsupport
