#pragma once
// Runs this test program once more as the unprivileged user nobody, so that a test of a
// refused access also runs where the suite runs as root (which reads and writes anyway).
#include <grp.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace testsupport {

inline constexpr uid_t Nobody = 65534;

// Starts /proc/self/exe with args as nobody (group nogroup, no other groups) and returns
// its exit status, or -1 when it did not run to an exit.
inline int runAsNobody(const std::vector<std::string>& args)
{
    std::vector<std::string> all{"/proc/self/exe"};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : all)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        // Only system calls between fork and exec: the parent may have threads.
        if (::setgroups(0, nullptr) == 0 && ::setgid(Nobody) == 0 && ::setuid(Nobody) == 0)
            ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// The filter that selects the running GoogleTest test alone, for runAsNobody.
#define TRAPELKA_THIS_TEST_FILTER                                                                                      \
    ("--gtest_filter=" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) + "." \
     + ::testing::UnitTest::GetInstance()->current_test_info()->name())

} // namespace testsupport
