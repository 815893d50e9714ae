// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A row that checks what an ordinary user meets (a file it may not read, a read-only file, a
// folder that takes no new file) runs, where the tests run as root, once more in a child
// process for which the permission bits hold: still root, so that it reaches its own build
// folder, sound files and fixtures wherever the checkout lies and whatever its umask, but
// without CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH, the capabilities that pass them by.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <linux/capability.h>
#include <string>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace testsupport {

namespace ordinaryuser {

struct Capability {
    int number;
    const char* dropping; // the step, for a report
};
// What lets root read, write and search whatever the permission bits say.
inline constexpr Capability PassingBy[] = {{CAP_DAC_OVERRIDE, "dropping CAP_DAC_OVERRIDE"},
                                           {CAP_DAC_READ_SEARCH, "dropping CAP_DAC_READ_SEARCH"}};
// Set in the child's environment: a child that still passes the bits by must not start another.
inline constexpr const char* Marker = "TRAPELKA_ORDINARY_USER";

using CapabilitySets = __user_cap_data_struct[_LINUX_CAPABILITY_U32S_3];

inline bool readCapabilities(CapabilitySets& sets)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &header, sets) == 0;
}

// Takes the capabilities of PassingBy out of every set of this process and out of what an
// exec may give back to root (the bounding set); nullptr, or the step that failed. Only
// system calls: it runs between fork and exec.
inline const char* dropPassingBy()
{
    for (const Capability& c : PassingBy) {
        if (::prctl(PR_CAPBSET_DROP, c.number, 0, 0, 0) != 0)
            return c.dropping;
        if (::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_LOWER, c.number, 0, 0) != 0)
            return c.dropping;
    }
    CapabilitySets sets{};
    if (!readCapabilities(sets))
        return "reading the capabilities";
    for (const Capability& c : PassingBy)
        for (__u32* set : {&sets[CAP_TO_INDEX(c.number)].effective, &sets[CAP_TO_INDEX(c.number)].permitted,
                           &sets[CAP_TO_INDEX(c.number)].inheritable})
            *set &= ~CAP_TO_MASK(c.number);
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    if (::syscall(SYS_capset, &header, sets) != 0)
        return "setting the capabilities";
    return nullptr;
}

} // namespace ordinaryuser

// True when the permission bits of files do not bind this process: it holds CAP_DAC_OVERRIDE
// or CAP_DAC_READ_SEARCH, as root does. Such a process reruns its row as an ordinary user.
inline bool ignoresFilePermissions()
{
    ordinaryuser::CapabilitySets sets{};
    if (!ordinaryuser::readCapabilities(sets))
        return ::geteuid() == 0;
    for (const ordinaryuser::Capability& c : ordinaryuser::PassingBy)
        if (sets[CAP_TO_INDEX(c.number)].effective & CAP_TO_MASK(c.number))
            return true;
    return false;
}

// Starts this test program again with args in a child process for which the permission bits
// hold (see above) and waits for it. Returns "" when the child passed; else one line that
// says why not: that it could not be set up, or how it ended (its failures are in its output).
inline std::string rerunAsOrdinaryUser(const std::vector<std::string>& args)
{
    if (std::getenv(ordinaryuser::Marker) != nullptr)
        return "the rerun as an ordinary user still passes by the permission bits";
    std::vector<std::string> all{"/proc/self/exe"};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : all)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::string marker = std::string(ordinaryuser::Marker) + "=1";
    std::vector<char*> envp{marker.data()};
    for (char** e = environ; *e != nullptr; ++e)
        envp.push_back(*e);
    envp.push_back(nullptr);

    // The child reports a failed step through this pipe; an exec closes it unwritten.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return std::string("cannot rerun as an ordinary user: no pipe: ") + std::strerror(errno);
    const pid_t child = ::fork();
    if (child < 0) {
        const int error = errno;
        ::close(report[0]);
        ::close(report[1]);
        return std::string("cannot rerun as an ordinary user: no fork: ") + std::strerror(error);
    }
    if (child == 0) {
        // Only system calls between fork and exec: the parent may have threads.
        ::close(report[0]);
        const char* failed = ordinaryuser::dropPassingBy();
        if (failed == nullptr) {
            ::execve(argv[0], argv.data(), envp.data());
            failed = "starting the test program";
        }
        const int error = errno;
        [[maybe_unused]] ssize_t n = ::write(report[1], &error, sizeof error);
        n = ::write(report[1], failed, std::strlen(failed));
        ::_exit(127);
    }
    ::close(report[1]);
    int error = 0;
    std::string failed;
    if (::read(report[0], &error, sizeof error) == sizeof error) {
        char buffer[128];
        for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;)
            failed.append(buffer, static_cast<size_t>(n));
    }
    ::close(report[0]);
    int status = 0;
    const bool waited = ::waitpid(child, &status, 0) == child;
    if (!failed.empty())
        return "cannot rerun as an ordinary user: " + failed + ": " + std::strerror(error);
    if (!waited)
        return std::string("the rerun as an ordinary user was lost: ") + std::strerror(errno);
    if (WIFSIGNALED(status))
        return "the rerun as an ordinary user ended by signal " + std::to_string(WTERMSIG(status));
    if (WEXITSTATUS(status) != 0)
        return "the row failed as an ordinary user (exit status " + std::to_string(WEXITSTATUS(status))
               + "; its output is above)";
    return "";
}

// The filter that selects the running GoogleTest test alone, for rerunAsOrdinaryUser.
#define TRAPELKA_THIS_TEST_FILTER                                                                                      \
    ("--gtest_filter=" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) + "." \
     + ::testing::UnitTest::GetInstance()->current_test_info()->name())

} // namespace testsupport
