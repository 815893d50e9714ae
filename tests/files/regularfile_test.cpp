// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The guarded reader: regular files only, bounded reads, and a file's identity.
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "files/paths.h"
#include "files/regularfile.h"
#include "tests/support/tempfolder.h"

namespace {

namespace fs = std::filesystem;
using files::FileProblem;
using files::RegularFile;
using testsupport::TempFolder;
using testsupport::writeFile;

// Checks the guarded reader and the path helpers next to it. A RegularFile opens its path when
// constructed, and the tests then ask for its state, size and identity and read it by readAll,
// which appends to the caller's string up to a limit. Paths that must be refused are rows of
// Refusals: each row prepares its situation in a new folder, and one body checks the refusal. The
// identity tests keep a FileIdentity and compare it with the path after the file has been changed
// or replaced.
TEST(RegularFile, ReadsARegularFileWholeAfterWhatTheStringHolds)
{
    TempFolder dir;
    // The length is given because the text holds a NUL: 3 + 2 + 1 + 5 = 11 bytes. Without it the
    // string would end after the first 5.
    writeFile(dir / "w.KIL", std::string("PES\r\n\0KO\xC8KA", 11));
    RegularFile file(dir / "w.KIL");
    ASSERT_TRUE(file.isOpen());
    EXPECT_EQ(file.size(), 11u);
    EXPECT_EQ(file.identity().size, 11u);
    // The string starts with text of its own to show that readAll adds to it and does not clear
    // it.
    std::string bytes = "BEFORE";
    EXPECT_EQ(file.readAll(bytes, 1000), FileProblem::None);
    EXPECT_EQ(bytes, "BEFORE" + std::string("PES\r\n\0KO\xC8KA", 11));
    EXPECT_EQ(file.problem(), FileProblem::None);
}

TEST(RegularFile, ReadsAFileOfExactlyTheLimitAndRefusesOneByteMore)
{
    TempFolder dir;
    writeFile(dir / "ten", "0123456789");
    std::string bytes;
    // The limit is inclusive: 10 bytes pass a limit of 10, and the same file is TooLarge for a
    // limit of 9.
    EXPECT_EQ(RegularFile(dir / "ten").readAll(bytes, 10), FileProblem::None);
    EXPECT_EQ(bytes, "0123456789");
    std::string refused;
    RegularFile file(dir / "ten");
    EXPECT_EQ(file.readAll(refused, 9), FileProblem::TooLarge);
    EXPECT_EQ(file.problem(), FileProblem::TooLarge);
    EXPECT_TRUE(refused.empty()); // refused by its size, before any read
}

struct Refusal {
    const char* name;
    // A plain function pointer, which the captureless lambdas below convert to. It runs inside the
    // test, because the folder it fills exists only then.
    std::string (*makePath)(const TempFolder&); // prepares the situation, returns the path to open
    FileProblem problem;
    // It is 0 where the path could be found but is of the wrong kind, so no system error is
    // expected.
    int error; // errno kept, or 0
};

const Refusal Refusals[] = {
    {"MissingFile", [](const TempFolder& d) { return d / "nothing"; }, FileProblem::CannotOpen, ENOENT},
    {"MissingFolder", [](const TempFolder& d) { return d / "no-folder/w.KIL"; }, FileProblem::CannotOpen, ENOENT},
    {"Folder",
     [](const TempFolder& d) {
         fs::create_directory(d / "folder");
         return d / "folder";
     },
     FileProblem::Folder, 0},
    {"LinkToADevice",
     [](const TempFolder& d) {
         // The link must be judged by what it leads to: /dev/zero never reaches an end, so only
         // its kind can stop a read.
         fs::create_symlink("/dev/zero", d / "zero.KIL");
         return d / "zero.KIL";
     },
     FileProblem::Device, 0},
    // Opening a FIFO without a writer would wait for one; it is refused at once instead.
    {"FifoWithoutAWriter",
     [](const TempFolder& d) {
         const std::string path = d / "fifo";
         EXPECT_EQ(::mkfifo(path.c_str(), 0644), 0);
         return path;
     },
     FileProblem::Pipe, 0},
};

void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

class RegularFileRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(RegularFileRefusal, RefusesWhatCannotBeReadAsARegularFileAtOnce)
{
    TempFolder dir;
    RegularFile file(GetParam().makePath(dir));
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(file.problem(), GetParam().problem);
    EXPECT_EQ(file.error(), GetParam().error);
    std::string bytes;
    // Reading after a refusal must return the same problem again and leave the string untouched.
    EXPECT_EQ(file.readAll(bytes, 1000), GetParam().problem);
    EXPECT_TRUE(bytes.empty());
}

INSTANTIATE_TEST_SUITE_P(Paths, RegularFileRefusal, testing::ValuesIn(Refusals),
                         [](const testing::TestParamInfo<Refusal>& info) { return info.param.name; });

TEST(FileIdentity, TellsTheFileReadFromAnyOtherVersionOfIt)
{
    TempFolder dir;
    const std::string path = dir / "w.WAV";
    writeFile(path, "AB");
    // The RegularFile is gone at the end of this statement; the identity is a value that is
    // compared later without it.
    const files::FileIdentity first = RegularFile(path).identity();
    EXPECT_TRUE(files::isUnchangedRegularFile(path, first));
    EXPECT_EQ(RegularFile(path).identity(), first);

    writeFile(path, "ABC"); // written to: another size
    EXPECT_FALSE(files::isUnchangedRegularFile(path, first));
    const files::FileIdentity second = RegularFile(path).identity();
    EXPECT_TRUE(files::isUnchangedRegularFile(path, second));

    // Both files exist until the rename, so they cannot share an inode number, and the equal size
    // of 3 bytes cannot hide the exchange.
    writeFile(dir / "new", "XYZ"); // replaced by a file of the same size: another inode
    ASSERT_EQ(std::rename((dir / "new").c_str(), path.c_str()), 0);
    EXPECT_FALSE(files::isUnchangedRegularFile(path, second));

    EXPECT_FALSE(files::isUnchangedRegularFile(dir / "missing", second));
    fs::create_directory(dir / "folder");
    // The path exists here, unlike the missing one above, but it is a folder and so cannot count
    // as an unchanged regular file.
    EXPECT_FALSE(files::isUnchangedRegularFile(dir / "folder", files::FileIdentity{}));
}

struct FolderCase {
    const char* path;
    const char* folder;
};

TEST(FolderOf, NamesTheFolderThatHoldsAPath)
{
    // A path without a slash lies in ".", and a file directly under the root keeps the slash as
    // its folder; the others are cut before their last slash.
    const FolderCase cases[] = {
        {"w.KIL", "."}, {"/w.KIL", "/"}, {"/tmp/w.KIL", "/tmp"}, {"a/b/w.KIL", "a/b"}, {"./w.KIL", "."},
    };
    for (const FolderCase& c : cases)
        EXPECT_EQ(files::folderOf(c.path), c.folder) << c.path;
}

TEST(IsFolder, IsTrueForAFolderAndALinkToOneOnly)
{
    TempFolder dir;
    writeFile(dir / "file", "A");
    fs::create_directory(dir / "folder");
    // The link has to be followed to answer for it, whereas a plain file and a missing path must
    // both give false.
    fs::create_directory_symlink(dir / "folder", dir / "link");
    EXPECT_TRUE(files::isFolder(dir.path().string()));
    EXPECT_TRUE(files::isFolder(dir / "folder"));
    EXPECT_TRUE(files::isFolder(dir / "link"));
    EXPECT_FALSE(files::isFolder(dir / "file"));
    EXPECT_FALSE(files::isFolder(dir / "missing"));
}

} // namespace
