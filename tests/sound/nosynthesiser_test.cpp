// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Music on a system without its MIDI synthesiser: the row runs again in a child process that
// has a mount namespace of its own, in which an empty file lies over the synthesiser's
// library, as if it were not installed. SDL2_mixer 2.6 links the synthesiser, so there the
// audio library itself cannot load; 2.8 loads it only to decode music. Either way the music
// must be reported, naming the library, rather than play silence. This program is linked
// without the audio library, as the game is.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <link.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "sound/mediaplayer.h"

extern char** environ;

namespace {

constexpr const char* Synthesiser = "libfluidsynth.so.3";
// Set in the child's environment, which runs the row's checks with the synthesiser hidden.
constexpr const char* Hidden = "TRAPELKA_SYNTHESISER_HIDDEN";

std::string gameFile(const char* name) { return std::string(TRAPELKA_SOUND_FOLDER) + "/" + name; }

// Where the dynamic loader finds the library; empty when it finds none. The library stays
// loaded: what its start-up allocates is then still held by it, not a leak of an unloaded one.
std::string pathOf(const char* library)
{
    void* handle = ::dlopen(library, RTLD_LAZY | RTLD_LOCAL);
    if (!handle)
        return "";
    link_map* map = nullptr;
    std::string path;
    if (::dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map && map->l_name)
        path = map->l_name;
    return path;
}

bool writeAll(const char* file, const std::string& text)
{
    const int fd = ::open(file, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    return ::close(fd) == 0 && written;
}

// Starts this test program again with `args` in a child for which the file `hidden` is empty
// (/dev/null mounted over it in the child's own mount namespace; an ordinary user maps itself
// to root in a user namespace of its own for that) and waits for it. "" when the child passed,
// else one line that says why not.
std::string rerunWithout(const std::string& hidden, std::vector<std::string> args)
{
    args.insert(args.begin(), "/proc/self/exe");
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::string marker = std::string(Hidden) + "=1";
    std::vector<char*> envp{marker.data()};
    for (char** e = environ; *e != nullptr; ++e)
        envp.push_back(*e);
    envp.push_back(nullptr);
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    const std::string uidMap = "0 " + std::to_string(uid) + " 1";
    const std::string gidMap = "0 " + std::to_string(gid) + " 1";

    // The child reports a failed step through this pipe; an exec closes it unwritten.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return std::string("no pipe: ") + std::strerror(errno);
    const pid_t child = ::fork();
    if (child < 0)
        return std::string("no fork: ") + std::strerror(errno);
    if (child == 0) {
        // Only system calls between fork and exec: the parent may have threads.
        ::close(report[0]);
        const char* failed = nullptr;
        if (uid == 0) {
            if (::unshare(CLONE_NEWNS) != 0)
                failed = "making a mount namespace";
        } else if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            failed = "making a user and mount namespace";
        } else if (!writeAll("/proc/self/setgroups", "deny") || !writeAll("/proc/self/uid_map", uidMap)
                   || !writeAll("/proc/self/gid_map", gidMap)) {
            failed = "mapping the user into its namespace";
        }
        // Private, so that the mount below stays in this namespace.
        if (!failed && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            failed = "making the mounts private (in a chroot, the root must be a mount point)";
        if (!failed && ::mount("/dev/null", hidden.c_str(), nullptr, MS_BIND, nullptr) != 0)
            failed = "mounting /dev/null over the library";
        if (!failed) {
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
        return "cannot hide " + hidden + ": " + failed + ": " + std::strerror(error);
    if (!waited)
        return std::string("the child was lost: ") + std::strerror(errno);
    if (WIFSIGNALED(status))
        return "the child ended by signal " + std::to_string(WTERMSIG(status));
    if (WEXITSTATUS(status) != 0)
        return "the row failed without " + hidden + " (exit status " + std::to_string(WEXITSTATUS(status))
               + "; its output is above)";
    return "";
}

TEST(NoSynthesiser, TheMusicIsReportedAtEveryPlayNamingTheMissingLibrary)
{
    if (std::getenv(Hidden) == nullptr) {
        const std::string library = pathOf(Synthesiser);
        ASSERT_NE(library, "") << Synthesiser << " is not installed here, so the music cannot sound at all";
        const std::string filter =
            "--gtest_filter=" + std::string(testing::UnitTest::GetInstance()->current_test_suite()->name()) + "."
            + testing::UnitTest::GetInstance()->current_test_info()->name();
        EXPECT_EQ(rerunWithout(library, {filter}), "");
        return;
    }
    ASSERT_EQ(pathOf(Synthesiser), "") << "the synthesiser is still there";
    sound::MediaPlayer music;
    music.setFileName(gameFile("TRAPELKA.MID"));
    music.open(); // nothing is loaded at an open, so nothing can fail there
    for (int play = 1; play <= 2; ++play) {
        std::string error;
        try {
            music.play();
        } catch (const sound::EMCIDeviceError& e) {
            error = e.what();
        }
        SCOPED_TRACE("play " + std::to_string(play));
        EXPECT_TRUE(error.starts_with("Cannot play " + gameFile("TRAPELKA.MID") + ": "))
            << "silence without a word, or another report: \"" << error << '"';
        EXPECT_NE(error.find(Synthesiser), std::string::npos)
            << "the report does not name " << Synthesiser << ": " << error;
        // Stopping music that never started is no error.
        EXPECT_NO_THROW(music.stop());
    }
}

} // namespace
