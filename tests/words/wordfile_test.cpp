// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The .KIL word file: entry rules and loading for the game.
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/ordinaryuser.h"
#include "tests/support/tempfolder.h"
#include "words/errors.h"
#include "words/wordfile.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testsupport::TempFolder;
using testsupport::writeFile;
using words::CustomWords;
using Entries = std::vector<std::string>;

// ---- parseEntries ----

struct ParseCase {
    // GoogleTest builds the test's name from this, so it must be unique in the table and hold
    // letters and digits only.
    const char* name;
    // A std::string rather than a C string, so that a NUL byte can stand in the middle; such a row
    // needs the s suffix on its literal.
    std::string bytes;
    Entries entries;
};

// Literals are split after \x1A where the next letter is a hex digit, because the escape would
// swallow it: "\x1A" "B" is two bytes, "\x1AB" is one escape. \xC8KA needs no split, as K is no
// hex digit.
const ParseCase ParseCases[] = {
    {"CrLfBetweenTwoLines", "A\r\nB", {"A", "B"}},
    {"CrLfAfterTheLastLine", "A\r\nB\r\n", {"A", "B"}},
    {"EmptyLineInTheMiddle", "A\r\n\r\nB", {"A", "", "B"}},
    {"EmptyLineAtTheEnd", "A\r\n\r\n", {"A", ""}},
    {"LeadingLineEnd", "\r\nA", {"", "A"}},
    {"LoneCr", "A\rB", {"A", "B"}},
    {"CrOnly", "\r\r", {"", ""}},
    {"LoneLfIsPartOfTheEntry", "A\nB", {"A\nB"}},
    {"LfOnly", "\n\n", {"\n\n"}},
    {"LfAfterCrLfStartsTheNextEntry", "A\r\n\nB", {"A", "\nB"}},
    {"CrCrLf", "A\r\r\nB", {"A", "", "B"}},
    {"EmptyFile", "", {}},
    {"FileStartingWithCtrlZ",
     "\x1A"
     "A\r\nB",
     {}},
    {"CtrlZInTheMiddle",
     "A\r\nB\x1A"
     "C\r\nD",
     {"A", "B"}},
    {"CtrlZAfterALineEnd",
     "A\r\n\x1A"
     "B",
     {"A"}},
    {"CtrlZBetweenCrAndLf", "A\r\x1A\nB", {"A"}},
    {"SpacesAreKept", "  PES \r\n\tKOZA\t", {"  PES ", "\tKOZA\t"}},
    {"CaseIsKept", "pes\r\nPes", {"pes", "Pes"}},
    {"ThreeWordsWithFinalLineEnd", "PES\r\nKO\xC8KA\r\nMY\x8A\r\n", {"PES", "KO\xC8KA", "MY\x8A"}},
    {"ThreeWordsWithoutFinalLineEnd", "PES\r\nKO\xC8KA\r\nMY\x8A", {"PES", "KO\xC8KA", "MY\x8A"}},
    {"NulBytesAreOrdinary", "A\0B\r\n"s, {"A\0B"s}},
    {"VeryLongLineIsReadWhole", std::string(100000, 'X') + "\r\nY", {std::string(100000, 'X'), "Y"}},
};

// GoogleTest finds this by argument type and prints the case's name on failure instead of its raw
// content, which for one row is over 100000 characters.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class ParseEntries : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseEntries, SplitsBytesByTheGameLineRules)
{
    EXPECT_EQ(words::parseEntries(GetParam().bytes), GetParam().entries);
}

// The lambda names each test after its row instead of its index, so a failing row can be found and
// filtered by name.
INSTANTIATE_TEST_SUITE_P(Bytes, ParseEntries, testing::ValuesIn(ParseCases),
                         [](const testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

TEST(ParseEntriesLimit, StopsAfterTheGivenNumberOfEntries)
{
    // The parentheses keep the comma inside the braces from splitting the macro's arguments. Three
    // entries are present, and the limit of 2 drops "C".
    EXPECT_EQ(words::parseEntries("A\rB\rC", 2), (Entries{"A", "B"}));
    EXPECT_EQ(words::parseEntries("A\rB\rC", 0), Entries{});
}

// ---- files ----

std::string numberedLines(int lines, bool finalLineEnd)
{
    // For two lines the result is "W0\r\nW1", with a closing "\r\n" added when finalLineEnd is
    // set. Both forms hold the same entries, since a final line end starts no further entry.
    std::string text;
    for (int i = 0; i < lines; ++i) {
        text += "W" + std::to_string(i);
        if (finalLineEnd || i + 1 < lines)
            text += "\r\n";
    }
    return text;
}

class LoadWordFile : public testing::Test {
protected:
    // Slots the test fills beforehand, to see which ones a load overwrites.
    void prefill(int slots)
    {
        // Slots must not exceed the size of custom.words, as the index is not checked.
        for (int i = 0; i < slots; ++i)
            custom.words[static_cast<size_t>(i)] = "OLD" + std::to_string(i);
        custom.count = slots;
    }

    // GoogleTest builds a new fixture for each test, so folder and slots start fresh every time
    // and no test sees the files or words of another.
    TempFolder dir;
    CustomWords custom;
};

TEST_F(LoadWordFile, ReadsEntriesIntoTheFirstSlotsAndCountsThem)
{
    // The last two line ends differ in effect: the first closes "A\nB", the second closes an empty
    // fifth entry. The lone line feed stays inside its entry.
    writeFile(dir / "z.KIL", "PES\r\nKO\xC8KA\r\n  MY\x8A \r\nA\nB\r\n\r\n");
    // Eight filled slots against five entries leave slots 5 to 7 to show that nothing behind the
    // last entry is touched.
    prefill(8);
    words::loadWordFile(dir / "z.KIL", custom);
    EXPECT_EQ(custom.count, 5);
    const Entries expected = {"PES", "KO\xC8KA", "  MY\x8A ", "A\nB", ""};
    EXPECT_EQ(Entries(custom.words.begin(), custom.words.begin() + 5), expected);
    EXPECT_EQ(custom.words[5], "OLD5"); // slots behind the last written are kept
    EXPECT_EQ(custom.words[7], "OLD7");
}

TEST_F(LoadWordFile, StopsTheTextAtCtrlZ)
{
    writeFile(dir / "z.KIL", "A\r\nB\x1A"
                             "C\r\nD\r\n");
    words::loadWordFile(dir / "z.KIL", custom);
    EXPECT_EQ(custom.count, 2);
    EXPECT_EQ(custom.words[1], "B");
    // No prefill here, so the slot is still empty; had reading gone on past Ctrl-Z, "D" would
    // stand in it.
    EXPECT_EQ(custom.words[2], "");
}

TEST_F(LoadWordFile, EmptyFileSetsTheCountToZeroAndKeepsEverySlot)
{
    writeFile(dir / "empty.KIL", "");
    // Starting from a count of 3 makes the zero below a result of the load and not the initial
    // value.
    prefill(3);
    words::loadWordFile(dir / "empty.KIL", custom);
    EXPECT_EQ(custom.count, 0);
    EXPECT_EQ(custom.words[0], "OLD0");
    EXPECT_EQ(custom.words[2], "OLD2");
}

TEST_F(LoadWordFile, FillsAllSlotsFromAFileOf30001Lines)
{
    for (bool finalLineEnd : {true, false}) {
        // Lines are numbered from 0, so 30001 of them end with W30000 in slot 30000, the last one.
        writeFile(dir / "full.KIL", numberedLines(CustomWords::Capacity, finalLineEnd));
        words::loadWordFile(dir / "full.KIL", custom);
        EXPECT_EQ(custom.count, 30001);
        EXPECT_EQ(custom.words[0], "W0");
        EXPECT_EQ(custom.words[30000], "W30000");
        EXPECT_EQ(custom.words.size(), 30001u);
    }
}

TEST_F(LoadWordFile, StopsAt30001EntriesWhenTheFileHasMoreLines)
{
    // 30002 numbered lines run from W0 to W30001, and W30002 follows, so two lines more than the
    // slots can hold.
    writeFile(dir / "more.KIL", numberedLines(CustomWords::Capacity + 1, true) + "W30002\r\n");
    words::loadWordFile(dir / "more.KIL", custom);
    EXPECT_EQ(custom.count, 30001);
    EXPECT_EQ(custom.words[30000], "W30000");
    // The slot container keeps its size; a load that appended the surplus lines would show here.
    EXPECT_EQ(custom.words.size(), 30001u);
}

TEST_F(LoadWordFile, ShorterLoadOverwritesOnlyItsOwnSlots)
{
    writeFile(dir / "five.KIL", "A\r\nB\r\nC\r\nD\r\nE\r\n");
    writeFile(dir / "two.KIL", "X\r\nY");
    words::loadWordFile(dir / "five.KIL", custom);
    words::loadWordFile(dir / "two.KIL", custom);
    EXPECT_EQ(custom.count, 2);
    // C, D and E remain from the first load although the count is 2, so code that reads the slots
    // has to stop at the count.
    const Entries expected = {"X", "Y", "C", "D", "E"};
    EXPECT_EQ(Entries(custom.words.begin(), custom.words.begin() + 5), expected);
}

TEST_F(LoadWordFile, ReadsEntriesAndLineEndsThatStraddleLargeReadBlocks)
{
    // Each byte of the tail is placed in turn at a 4 KiB, 64 KiB and 128 KiB offset,
    // where large reads of the file end.
    const std::string tail = "\r\n\nB\r\r\nC\x1A"
                             "D\r\n";
    for (const size_t boundary : {size_t(4096), size_t(65536), size_t(131072)}) {
        // The tail has 12 bytes. With back at 0 it begins on the boundary, with 1 the boundary
        // parts the CR from its LF, and with 12 the file ends exactly there.
        for (size_t back = 0; back <= tail.size(); ++back) {
            const std::string first(boundary - back, 'X');
            writeFile(dir / "big.KIL", first + tail);
            words::loadWordFile(dir / "big.KIL", custom);
            // An assertion that ends the test at the first wrong count: the slots are reused
            // between rounds, so further comparisons would meet words of an earlier round.
            ASSERT_EQ(custom.count, 4) << boundary << " - " << back;
            EXPECT_EQ(custom.words[0], first) << boundary << " - " << back;
            // After the X run come "\nB", an empty entry between the two CRs, and "C", which
            // Ctrl-Z ends; the "D" behind it must not appear.
            EXPECT_EQ(Entries(custom.words.begin() + 1, custom.words.begin() + 4), (Entries{"\nB", "", "C"}))
                << boundary << " - " << back;
        }
    }
}

struct OpenFailure {
    const char* name;
    // A plain function pointer, so the lambdas in the table can capture nothing and must return
    // exactly std::string.
    std::string (*makePath)(const TempFolder&); // prepares the situation, returns the path to load
    int code;
    const char* message;
};

const OpenFailure OpenFailures[] = {
    {"MissingFile", [](const TempFolder& d) { return d / "nothing.KIL"; }, 2, "File not found"},
    {"MissingFolder", [](const TempFolder& d) { return d / "no-folder/words.KIL"; }, 3, "Invalid filename"},
    {"FileUsedAsFolder",
     [](const TempFolder& d) {
         // A regular file takes the place of a folder in the path, so the path cannot be followed
         // through it.
         writeFile(d / "plain", "A");
         return d / "plain/words.KIL";
     },
     3, "Invalid filename"},
    {"Directory",
     [](const TempFolder& d) {
         fs::create_directory(d / "folder.KIL");
         return d / "folder.KIL";
     },
     5, "File access denied"},
    {"NameTooLong", [](const TempFolder& d) { return d / std::string(300, 'N'); }, 206, "I/O error 206"},
    {"SymlinkLoop",
     [](const TempFolder& d) {
         // The link points to itself, so resolving it never reaches a file.
         fs::create_symlink(d / "loop.KIL", d / "loop.KIL");
         return d / "loop.KIL";
     },
     1921, "I/O error 1921"},
    // Only regular files are read; neither of these may wait or fill the memory.
    {"LinkToDevZero",
     [](const TempFolder& d) {
         fs::create_symlink("/dev/zero", d / "zero.KIL");
         return d / "zero.KIL";
     },
     5, "File access denied"},
    {"FifoWithoutAWriter",
     [](const TempFolder& d) {
         const std::string path = d / "fifo.KIL";
         // Opening a FIFO for reading normally blocks until a writer comes. The check is an EXPECT
         // because ASSERT macros return without a value and do not compile in a function that
         // returns a string.
         EXPECT_EQ(::mkfifo(path.c_str(), 0644), 0);
         return path;
     },
     5, "File access denied"},
};

void PrintTo(const OpenFailure& c, std::ostream* os) { *os << c.name; }

class LoadWordFileFailure : public testing::TestWithParam<OpenFailure> {};

TEST_P(LoadWordFileFailure, ReportsTheWindowsErrorCodeAndLeavesCountZero)
{
    TempFolder dir;
    CustomWords custom;
    // Slot and count get values unlike the defaults, so the checks at the end can tell a count
    // that was reset from one never set, and a kept slot from an emptied one.
    custom.words[0] = "KEPT";
    custom.count = 9;
    const std::string path = GetParam().makePath(dir);
    try {
        words::loadWordFile(path, custom);
        // FAIL returns from the test body, so the checks after the handler run only when the
        // expected error was thrown.
        FAIL() << "no error for " << path;
    } catch (const words::EInOutError& e) {
        EXPECT_EQ(e.code(), GetParam().code);
        EXPECT_STREQ(e.what(), GetParam().message);
    }
    EXPECT_EQ(custom.count, 0);
    EXPECT_EQ(custom.words[0], "KEPT");
}

INSTANTIATE_TEST_SUITE_P(Paths, LoadWordFileFailure, testing::ValuesIn(OpenFailures),
                         [](const testing::TestParamInfo<OpenFailure>& info) { return info.param.name; });

TEST_F(LoadWordFile, ReportsAccessDeniedForAFileWithoutReadPermission)
{
    writeFile(dir / "secret.KIL", "A\r\n");
    fs::permissions(dir / "secret.KIL", fs::perms::none);
    if (testsupport::ignoresFilePermissions()) {
        // Root reads the file regardless of its permissions: the test runs again as an ordinary user.
        EXPECT_EQ(testsupport::rerunAsOrdinaryUser({TRAPELKA_THIS_TEST_FILTER}), "");
        return;
    }
    try {
        words::loadWordFile(dir / "secret.KIL", custom);
        FAIL() << "no error";
    } catch (const words::EInOutError& e) {
        EXPECT_EQ(e.code(), 5);
    }
}

TEST_F(LoadWordFile, StopsWithFileTooLargeAfterTheBoundAndKeepsTheEntriesBefore)
{
    prefill(4);
    // The first two lines take 6 bytes, so a bound of 50 falls inside the run of X. That
    // unfinished entry is not stored and slot 2 keeps its old word.
    writeFile(dir / "long.KIL", "A\r\nB\r\n" + std::string(100, 'X') + "\r\nC");
    try {
        words::loadWordFile(dir / "long.KIL", custom, 50);
        FAIL() << "no error";
    } catch (const words::EInOutError& e) {
        EXPECT_EQ(e.code(), 223);
        EXPECT_STREQ(e.what(), "I/O error 223");
    }
    // Unlike a failure to open, which leaves the count at 0, an error while reading leaves the
    // number of entries completed before it.
    EXPECT_EQ(custom.count, 2);
    EXPECT_EQ(Entries(custom.words.begin(), custom.words.begin() + 3), (Entries{"A", "B", "OLD2"}));
    // 6 + 100 + 2 + 1 bytes make 109, so the bound is inclusive. The same object loads again after
    // the failure and gets all four entries.
    words::loadWordFile(dir / "long.KIL", custom, 109); // exactly the file's size
    EXPECT_EQ(custom.count, 4);
}

TEST(InOutErrorMessage, NamesTheCodesTheGameKnows)
{
    EXPECT_EQ(words::EInOutError::messageFor(2), "File not found");
    EXPECT_EQ(words::EInOutError::messageFor(3), "Invalid filename");
    EXPECT_EQ(words::EInOutError::messageFor(4), "Too many open files");
    EXPECT_EQ(words::EInOutError::messageFor(5), "File access denied");
    // A code without a text of its own falls back to its number.
    EXPECT_EQ(words::EInOutError::messageFor(32), "I/O error 32");
}

} // namespace
