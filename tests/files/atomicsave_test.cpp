// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The atomic save: the old file stays whole until the new one is complete, links, rights,
// devices and FIFOs are respected, and temporary files of ended saves are cleaned up.
#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "files/atomicsave.h"
#include "tests/support/failedsave.h"
#include "tests/support/filesizelimit.h"
#include "tests/support/ordinaryuser.h"
#include "tests/support/tempfolder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using files::SaveProblem;
using testsupport::folderEntries;
using testsupport::readFile;
using testsupport::TempFolder;
using testsupport::writeFile;
using Entries = std::vector<std::string>;

// Runs files::saveAtomically on real files in a temporary folder and judges each save by the
// SaveProblem it returns and by what is then on disk: the bytes at the target, its kind or the
// names in the folder. The fixture gives each test a folder of its own, so a whole listing can be
// compared and a forgotten temporary file shows up as an extra name. Saves that must fail are rows
// of FailedSaveCases and share one parameterized body. Where root would pass a permission check,
// the test reruns itself as an ordinary user and skips its own checks.
class SaveAtomically : public testing::Test {
protected:
    TempFolder dir;
};

TEST_F(SaveAtomically, WritesTheTextByteForByte)
{
    // The `s` suffix keeps each literal's full length, so the last text is 6 bytes with the NUL
    // inside. All four go to one path: the first save creates the file, the later ones replace it.
    for (const std::string& text : {""s, "PES\r\nKO\xC8KA"s, "PES\r\nKO\xC8KA\r\n"s, "A\0B\x1A\r\n"s}) {
        ASSERT_EQ(files::saveAtomically(dir / "s.KIL", text), SaveProblem::None);
        EXPECT_EQ(readFile(dir / "s.KIL"), text);
    }
    EXPECT_EQ(folderEntries(dir.path()), Entries{"s.KIL"}); // no temporary file left behind
}

TEST_F(SaveAtomically, ReplacesAnExistingFileAndKeepsItsPermissions)
{
    // The old text is longer than "NEW", so bytes left over from it would show at the end.
    writeFile(dir / "old.KIL", "A LONG OLD TEXT\r\nWITH TWO LINES\r\n");
    // These rights are 0640, which is neither 0600 nor 0644, so a file made with common default
    // rights would not match.
    fs::permissions(dir / "old.KIL", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_EQ(files::saveAtomically(dir / "old.KIL", "NEW"), SaveProblem::None);
    EXPECT_EQ(readFile(dir / "old.KIL"), "NEW");
    EXPECT_EQ(fs::status(dir / "old.KIL").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(folderEntries(dir.path()), Entries{"old.KIL"});
}

TEST_F(SaveAtomically, SavesThroughASymbolicLinkAndKeepsTheLink)
{
    writeFile(dir / "real.KIL", "OLD");
    // The link's target is relative: it is resolved from the link's own folder, not from the
    // folder the test runs in.
    fs::create_symlink("real.KIL", dir / "link.KIL");
    ASSERT_EQ(files::saveAtomically(dir / "link.KIL", "NEW"), SaveProblem::None);
    // Renaming a new file onto the link's path would replace the link itself, so the link and the
    // file behind it are both checked.
    EXPECT_TRUE(fs::is_symlink(dir / "link.KIL"));
    EXPECT_EQ(readFile(dir / "real.KIL"), "NEW");
}

TEST_F(SaveAtomically, RemovesOnlyTheTemporaryFilesThatSavesOfEndedProcessesLeft)
{
    const pid_t ended = ::fork();
    ASSERT_GE(ended, 0);
    // The child leaves by _exit, which runs no exit handlers and does not flush output buffers
    // copied from the parent.
    if (ended == 0)
        ::_exit(0);
    // Until it is waited for, an ended child still holds its process number; only afterwards does
    // the number name no process.
    ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
    const std::string stale = ".trapelka-" + std::to_string(ended) + "-3.tmp";
    // Process 1 runs as long as the system does: its file is a save in progress.
    // A number beyond any process id names no process of ours.
    const std::vector<std::string> kept{".trapelka-1-0.tmp",
                                        ".trapelka-x-0.tmp",
                                        ".trapelka-" + std::to_string(ended) + ".tmp",
                                        ".trapelka-3000000000-1.tmp",
                                        ".trapelka-99999999999999999999-1.tmp",
                                        "other.tmp"};
    // These names miss the pattern or the condition: a process still running, no number, no second
    // number, 3000000000 above the 32-bit signed limit of 2147483647, 20 digits too many for 64
    // bits, and another prefix.
    for (const std::string& name : kept)
        writeFile(dir / name, "K");
    writeFile(dir / stale, "HALF");
    ASSERT_EQ(files::saveAtomically(dir / "w.KIL", "PES"), SaveProblem::None);
    std::vector<std::string> expected = kept;
    expected.push_back("w.KIL");
    // Vectors compare element by element, so the expected names must be in sorted order.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folderEntries(dir.path()), expected);
}

TEST_F(SaveAtomically, WritesIntoAFifoInsteadOfReplacingIt)
{
    const std::string fifo = dir / "pipe.KIL";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The reader comes first: with O_NONBLOCK it opens without a writer, and the save then finds
    // someone at the other end. The bytes wait in the pipe until the read below.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_EQ(files::saveAtomically(fifo, "PES\r\n"), SaveProblem::None);
    char buffer[16] = {};
    const ssize_t n = ::read(reader, buffer, sizeof buffer);
    ::close(reader);
    // A failed read returns -1, which as a size_t would be a huge length; it counts as 0 here, so
    // the comparison fails plainly.
    EXPECT_EQ(std::string(buffer, n > 0 ? static_cast<size_t>(n) : 0), "PES\r\n");
    EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST_F(SaveAtomically, OverwritesAFileWhereItStandsInAFolderThatTakesNoNewFile)
{
    writeFile(dir / "w.KIL", "A LONGER OLD TEXT\r\n");
    // Without the write right the folder takes no new or renamed entry, while w.KIL itself stays
    // writable. The file must therefore exist before this line.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    if (testsupport::ignoresFilePermissions()) {
        // Root may make files in a read-only folder: the test runs again as an ordinary user.
        EXPECT_EQ(testsupport::rerunAsOrdinaryUser({TRAPELKA_THIS_TEST_FILTER}), "");
        return;
    }
    EXPECT_EQ(files::saveAtomically(dir / "w.KIL", "NEW\r\n"), SaveProblem::None);
    EXPECT_EQ(readFile(dir / "w.KIL"), "NEW\r\n");
    EXPECT_EQ(files::saveAtomically(dir / "other.KIL", "NEW\r\n"), SaveProblem::CannotCreate);
    EXPECT_EQ(folderEntries(dir.path()), Entries{"w.KIL"});
}

// The saves that cannot be done, each with the problem it reports.
struct FailedSaveCase {
    // Becomes the last part of the test's name, where GoogleTest takes only letters, digits and
    // underscores.
    const char* name;
    testsupport::FailedSave kind;
    SaveProblem problem;
};

const FailedSaveCase FailedSaveCases[] = {
    {"IntoAMissingFolder", testsupport::FailedSave::MissingFolder, SaveProblem::CannotCreate},
    {"OverAReadOnlyFile", testsupport::FailedSave::ReadOnlyFile, SaveProblem::CannotCreate},
    {"OntoAFullDevice", testsupport::FailedSave::FullDevice, SaveProblem::WriteFailed},
    {"OntoAFullDisk", testsupport::FailedSave::FullDisk, SaveProblem::WriteFailed},
    {"IntoAPipeThatNobodyReads", testsupport::FailedSave::UnreadPipe, SaveProblem::CannotCreate},
};

// GoogleTest finds this by the argument's type and prints the row's name; otherwise it would dump
// the struct's bytes.
void PrintTo(const FailedSaveCase& c, std::ostream* os) { *os << c.name; }

class FailedSave : public testing::TestWithParam<FailedSaveCase> {
protected:
    TempFolder dir;
};

TEST_P(FailedSave, NamesItsProblemAndLeavesWhatWasThere)
{
    const testsupport::FailedSaveSetup setup = testsupport::prepareFailedSave(GetParam().kind, dir.path());
    if (setup.needsOrdinaryUser) {
        // Root would write here: the row runs again as an ordinary user.
        EXPECT_EQ(testsupport::rerunAsOrdinaryUser({TRAPELKA_THIS_TEST_FILTER}), "");
        return;
    }
    // The result leaves the lambda by reference, since withFileSizeLimit returns a value of its
    // own that must be true before the problem is compared.
    SaveProblem problem{};
    ASSERT_TRUE(testsupport::withFileSizeLimit(setup.fileSizeLimit,
                                               [&] { problem = files::saveAtomically(setup.target, setup.text); }));
    EXPECT_EQ(problem, GetParam().problem);
    // The helper answers in text, so a failure prints what changed; an empty answer means no
    // change.
    EXPECT_EQ(testsupport::whatAFailedSaveChanged(setup), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, FailedSave, testing::ValuesIn(FailedSaveCases),
                         [](const testing::TestParamInfo<FailedSaveCase>& info) { return info.param.name; });

} // namespace
