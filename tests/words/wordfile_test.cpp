// The .KIL word file: entry rules, loading for the game, and the editor's open and save.
#include "tests/support/asnobody.h"
#include "tests/support/filesizelimit.h"
#include "words/cp1250.h"
#include "words/errors.h"
#include "words/kil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using words::CustomWords;
using Entries = std::vector<std::string>;

// ---- parseEntries ----

struct ParseCase {
    const char* name;
    std::string bytes;
    Entries entries;
};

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
    {"FileStartingWithCtrlZ", "\x1A" "A\r\nB", {}},
    {"CtrlZInTheMiddle", "A\r\nB\x1A" "C\r\nD", {"A", "B"}},
    {"CtrlZAfterALineEnd", "A\r\n\x1A" "B", {"A"}},
    {"CtrlZBetweenCrAndLf", "A\r\x1A\nB", {"A"}},
    {"SpacesAreKept", "  PES \r\n\tKOZA\t", {"  PES ", "\tKOZA\t"}},
    {"CaseIsKept", "pes\r\nPes", {"pes", "Pes"}},
    {"ThreeWordsWithFinalLineEnd", "PES\r\nKO\xC8KA\r\nMY\x8A\r\n", {"PES", "KO\xC8KA", "MY\x8A"}},
    {"ThreeWordsWithoutFinalLineEnd", "PES\r\nKO\xC8KA\r\nMY\x8A", {"PES", "KO\xC8KA", "MY\x8A"}},
    {"NulBytesAreOrdinary", "A\0B\r\n"s, {"A\0B"s}},
    {"VeryLongLineIsReadWhole", std::string(100000, 'X') + "\r\nY", {std::string(100000, 'X'), "Y"}},
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class ParseEntries : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseEntries, SplitsBytesByTheGameLineRules)
{
    EXPECT_EQ(words::parseEntries(GetParam().bytes), GetParam().entries);
}

INSTANTIATE_TEST_SUITE_P(Bytes, ParseEntries, testing::ValuesIn(ParseCases),
                         [](const testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

TEST(ParseEntriesLimit, StopsAfterTheGivenNumberOfEntries)
{
    EXPECT_EQ(words::parseEntries("A\rB\rC", 2), (Entries{"A", "B"}));
    EXPECT_EQ(words::parseEntries("A\rB\rC", 0), Entries{});
}

// ---- files ----

class TempDir {
public:
    TempDir()
    {
        static std::atomic<int> counter = 0;
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("trapelka-words-") + std::to_string(::getpid()) + "-"
                           + std::to_string(counter++) + "-" + (test ? test->name() : "x");
        for (char& c : name)
            if (c == '/')
                c = '_';
        m_path = fs::temp_directory_path() / name;
        fs::create_directories(m_path);
    }
    ~TempDir()
    {
        std::error_code ec;
        fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(m_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string operator/(const std::string& name) const { return (m_path / name).string(); }
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    ASSERT_TRUE(out.good()) << path;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> folderEntries(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string numberedLines(int lines, bool finalLineEnd)
{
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
        for (int i = 0; i < slots; ++i)
            custom.words[static_cast<size_t>(i)] = "OLD" + std::to_string(i);
        custom.count = slots;
    }

    TempDir dir;
    CustomWords custom;
};

TEST_F(LoadWordFile, ReadsEntriesIntoTheFirstSlotsAndCountsThem)
{
    writeFile(dir / "z.KIL", "PES\r\nKO\xC8KA\r\n  MY\x8A \r\nA\nB\r\n\r\n");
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
    writeFile(dir / "z.KIL", "A\r\nB\x1A" "C\r\nD\r\n");
    words::loadWordFile(dir / "z.KIL", custom);
    EXPECT_EQ(custom.count, 2);
    EXPECT_EQ(custom.words[1], "B");
    EXPECT_EQ(custom.words[2], "");
}

TEST_F(LoadWordFile, EmptyFileSetsTheCountToZeroAndKeepsEverySlot)
{
    writeFile(dir / "empty.KIL", "");
    prefill(3);
    words::loadWordFile(dir / "empty.KIL", custom);
    EXPECT_EQ(custom.count, 0);
    EXPECT_EQ(custom.words[0], "OLD0");
    EXPECT_EQ(custom.words[2], "OLD2");
}

TEST_F(LoadWordFile, FillsAllSlotsFromAFileOf30001Lines)
{
    for (bool finalLineEnd : {true, false}) {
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
    writeFile(dir / "more.KIL", numberedLines(CustomWords::Capacity + 1, true) + "W30002\r\n");
    words::loadWordFile(dir / "more.KIL", custom);
    EXPECT_EQ(custom.count, 30001);
    EXPECT_EQ(custom.words[30000], "W30000");
    EXPECT_EQ(custom.words.size(), 30001u);
}

TEST_F(LoadWordFile, ShorterLoadOverwritesOnlyItsOwnSlots)
{
    writeFile(dir / "five.KIL", "A\r\nB\r\nC\r\nD\r\nE\r\n");
    writeFile(dir / "two.KIL", "X\r\nY");
    words::loadWordFile(dir / "five.KIL", custom);
    words::loadWordFile(dir / "two.KIL", custom);
    EXPECT_EQ(custom.count, 2);
    const Entries expected = {"X", "Y", "C", "D", "E"};
    EXPECT_EQ(Entries(custom.words.begin(), custom.words.begin() + 5), expected);
}

TEST_F(LoadWordFile, ReadsEntriesAndLineEndsThatStraddleLargeReadBlocks)
{
    // Each byte of the tail is placed in turn at a 4 KiB, 64 KiB and 128 KiB offset,
    // where large reads of the file end.
    const std::string tail = "\r\n\nB\r\r\nC\x1A" "D\r\n";
    for (const size_t boundary : {size_t(4096), size_t(65536), size_t(131072)}) {
        for (size_t back = 0; back <= tail.size(); ++back) {
            const std::string first(boundary - back, 'X');
            writeFile(dir / "big.KIL", first + tail);
            words::loadWordFile(dir / "big.KIL", custom);
            ASSERT_EQ(custom.count, 4) << boundary << " - " << back;
            EXPECT_EQ(custom.words[0], first) << boundary << " - " << back;
            EXPECT_EQ(Entries(custom.words.begin() + 1, custom.words.begin() + 4), (Entries{"\nB", "", "C"}))
                << boundary << " - " << back;
        }
    }
}

struct OpenFailure {
    const char* name;
    std::string (*makePath)(const TempDir&); // prepares the situation, returns the path to load
    int code;
    const char* message;
};

const OpenFailure OpenFailures[] = {
    {"MissingFile", [](const TempDir& d) { return d / "nothing.KIL"; }, 2, "File not found"},
    {"MissingFolder", [](const TempDir& d) { return d / "no-folder/words.KIL"; }, 3, "Invalid filename"},
    {"FileUsedAsFolder",
     [](const TempDir& d) {
         writeFile(d / "plain", "A");
         return d / "plain/words.KIL";
     },
     3, "Invalid filename"},
    {"Directory",
     [](const TempDir& d) {
         fs::create_directory(d / "folder.KIL");
         return d / "folder.KIL";
     },
     5, "File access denied"},
    {"NameTooLong", [](const TempDir& d) { return d / std::string(300, 'N'); }, 206, "I/O error 206"},
    {"SymlinkLoop",
     [](const TempDir& d) {
         fs::create_symlink(d / "loop.KIL", d / "loop.KIL");
         return d / "loop.KIL";
     },
     1921, "I/O error 1921"},
    // Only regular files are read; neither of these may wait or fill the memory.
    {"LinkToDevZero",
     [](const TempDir& d) {
         fs::create_symlink("/dev/zero", d / "zero.KIL");
         return d / "zero.KIL";
     },
     5, "File access denied"},
    {"FifoWithoutAWriter",
     [](const TempDir& d) {
         const std::string path = d / "fifo.KIL";
         EXPECT_EQ(::mkfifo(path.c_str(), 0644), 0);
         return path;
     },
     5, "File access denied"},
};

void PrintTo(const OpenFailure& c, std::ostream* os) { *os << c.name; }

class LoadWordFileFailure : public testing::TestWithParam<OpenFailure> {};

TEST_P(LoadWordFileFailure, ReportsTheWindowsErrorCodeAndLeavesCountZero)
{
    TempDir dir;
    CustomWords custom;
    custom.words[0] = "KEPT";
    custom.count = 9;
    const std::string path = GetParam().makePath(dir);
    try {
        words::loadWordFile(path, custom);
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
    if (::geteuid() == 0) {
        // Root reads the file regardless of its permissions: the test runs again as nobody.
        EXPECT_EQ(testsupport::runAsNobody({TRAPELKA_THIS_TEST_FILTER}), 0);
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
    writeFile(dir / "long.KIL", "A\r\nB\r\n" + std::string(100, 'X') + "\r\nC");
    try {
        words::loadWordFile(dir / "long.KIL", custom, 50);
        FAIL() << "no error";
    } catch (const words::EInOutError& e) {
        EXPECT_EQ(e.code(), 223);
        EXPECT_STREQ(e.what(), "I/O error 223");
    }
    EXPECT_EQ(custom.count, 2);
    EXPECT_EQ(Entries(custom.words.begin(), custom.words.begin() + 3), (Entries{"A", "B", "OLD2"}));
    words::loadWordFile(dir / "long.KIL", custom, 109); // exactly the file's size
    EXPECT_EQ(custom.count, 4);
}

TEST(InOutErrorMessage, NamesTheCodesTheGameKnows)
{
    EXPECT_EQ(words::EInOutError::messageFor(2), "File not found");
    EXPECT_EQ(words::EInOutError::messageFor(3), "Invalid filename");
    EXPECT_EQ(words::EInOutError::messageFor(4), "Too many open files");
    EXPECT_EQ(words::EInOutError::messageFor(5), "File access denied");
    EXPECT_EQ(words::EInOutError::messageFor(32), "I/O error 32");
}

// ---- the editor ----

struct EditorCase {
    const char* name;
    std::string onDisk;
    std::string inEditor;
};

const EditorCase EditorCases[] = {
    {"CrLfStays", "A\r\nB\r\n", "A\r\nB\r\n"},
    {"LfBecomesCrLf", "PES\nKOZA\n", "PES\r\nKOZA\r\n"},
    {"LoneCrBecomesCrLf", "A\rB", "A\r\nB"},
    {"MixedLineEnds", "A\n\rB\r\r\nC\n", "A\r\n\r\nB\r\n\r\nC\r\n"},
    {"CtrlZAndWhatFollowsAreShown", "A\x1A" "B\nC", "A\x1A" "B\r\nC"},
    {"CzechBytesStay", "KO\xC8KA\nD\xF9M", "KO\xC8KA\r\nD\xF9M"},
    {"Empty", "", ""},
};

void PrintTo(const EditorCase& c, std::ostream* os) { *os << c.name; }

class ReadEditorFile : public testing::TestWithParam<EditorCase> {};

TEST_P(ReadEditorFile, TurnsEveryLineEndIntoCrLf)
{
    TempDir dir;
    writeFile(dir / "w.KIL", GetParam().onDisk);
    EXPECT_EQ(words::readEditorFile(dir / "w.KIL"), GetParam().inEditor);
}

INSTANTIATE_TEST_SUITE_P(Files, ReadEditorFile, testing::ValuesIn(EditorCases),
                         [](const testing::TestParamInfo<EditorCase>& info) { return info.param.name; });

TEST(ReadEditorFileFailure, ReportsCannotOpenFileWithTheName)
{
    TempDir dir;
    fs::create_directory(dir / "folder");
    for (const std::string& path : {dir / "missing.KIL", dir / "folder"}) {
        try {
            words::readEditorFile(path);
            ADD_FAILURE() << "no error for " << path;
        } catch (const words::EFOpenError& e) {
            EXPECT_EQ(e.what(), "Cannot open file " + path);
        }
    }
}

TEST(ReadEditorFileFailure, RefusesWhatIsNoRegularFileAtOnce)
{
    TempDir dir;
    fs::create_symlink("/dev/zero", dir / "zero.KIL");
    ASSERT_EQ(::mkfifo((dir / "fifo.KIL").c_str(), 0644), 0);
    for (const std::string& path : {dir / "zero.KIL", dir / "fifo.KIL"})
        EXPECT_THROW(words::readEditorText(path), words::EFOpenError) << path;
}

// The capacity counts characters after the line ends are made one each, and lines as the
// text control holds them: one more than the line ends, so an empty text is one line.
struct CapacityCase {
    const char* name;
    std::string onDisk;
    std::size_t capacity;
    bool fits;
    std::size_t lineCapacity = 1000;
};

const CapacityCase CapacityCases[] = {
    {"ExactlyFull", "ABCD", 4, true},
    {"OneCharacterOver", "ABCDE", 4, false},
    {"CrLfCountsOnce", "A\r\nB\r\n", 4, true},
    {"TwiceTheCapacityOfCrLf", "\r\n\r\n\r\n", 3, true},
    {"MoreBytesThanTwiceTheCapacity", "\r\n\r\n\r\nX", 3, false},
    {"ExactlyAsManyLines", "A\r\nB", 100, true, 2},
    {"ALineEndAtTheEndStartsOneMoreLine", "A\r\nB\r\n", 100, false, 2},
    {"EveryKindOfLineEndCounts", "A\nB\rC", 100, false, 2},
    {"CrLfIsOneLineEnd", "A\r\nB", 100, true, 2},
    {"TheEmptyTextIsOneLine", "", 100, true, 1},
    {"ManyEmptyLines", std::string(40, '\n'), 100, false, 40},
};

void PrintTo(const CapacityCase& c, std::ostream* os) { *os << c.name; }

class ReadEditorCapacity : public testing::TestWithParam<CapacityCase> {};

TEST_P(ReadEditorCapacity, RefusesTextBeyondTheCapacity)
{
    const CapacityCase& c = GetParam();
    TempDir dir;
    writeFile(dir / "w.KIL", c.onDisk);
    if (c.fits) {
        EXPECT_LE(words::readEditorText(dir / "w.KIL", c.capacity, c.lineCapacity).size(), c.capacity);
        return;
    }
    try {
        words::readEditorText(dir / "w.KIL", c.capacity, c.lineCapacity);
        FAIL() << "no error";
    } catch (const words::ETextTooLarge& e) {
        EXPECT_STREQ(e.what(), "Text exceeds memo capacity");
    }
}

INSTANTIATE_TEST_SUITE_P(Files, ReadEditorCapacity, testing::ValuesIn(CapacityCases),
                         [](const testing::TestParamInfo<CapacityCase>& info) { return info.param.name; });

class SaveEditorFile : public testing::Test {
protected:
    TempDir dir;
};

TEST_F(SaveEditorFile, WritesTheTextByteForByte)
{
    for (const std::string& text : {""s, "PES\r\nKO\xC8KA"s, "PES\r\nKO\xC8KA\r\n"s, "A\0B\x1A\r\n"s}) {
        words::saveEditorFile(dir / "s.KIL", text);
        EXPECT_EQ(readFile(dir / "s.KIL"), text);
    }
    EXPECT_EQ(folderEntries(dir.path()), Entries{"s.KIL"}); // no temporary file left behind
}

TEST_F(SaveEditorFile, CzechTextSurvivesSaveAndOpen)
{
    const std::string text = "PES\r\nKOČKA\r\nMYŠ\r\nDůM\r\nŽLUŤOUČKÝ KůŇ\r\n";
    words::saveEditorFile(dir / "cz.KIL", words::toCp1250(text));
    EXPECT_EQ(words::fromCp1250(words::readEditorFile(dir / "cz.KIL")), text);
    CustomWords custom;
    words::loadWordFile(dir / "cz.KIL", custom);
    ASSERT_EQ(custom.count, 5);
    EXPECT_EQ(words::fromCp1250(custom.words[4].text()), "ŽLUŤOUČKÝ KůŇ");
}

TEST_F(SaveEditorFile, LfOnlyFileIsOneEntryUntilTheEditorSavesItWithCrLf)
{
    writeFile(dir / "lf.KIL", "PES\nKOZA\nOSEL");
    CustomWords custom;
    words::loadWordFile(dir / "lf.KIL", custom);
    EXPECT_EQ(custom.count, 1);
    EXPECT_EQ(custom.words[0], "PES\nKOZA\nOSEL");

    words::saveEditorFile(dir / "lf.KIL", words::readEditorFile(dir / "lf.KIL"));
    EXPECT_EQ(readFile(dir / "lf.KIL"), "PES\r\nKOZA\r\nOSEL");
    words::loadWordFile(dir / "lf.KIL", custom);
    EXPECT_EQ(custom.count, 3);
    EXPECT_EQ(custom.words[2], "OSEL");
}

TEST_F(SaveEditorFile, ReplacesAnExistingFileAndKeepsItsPermissions)
{
    writeFile(dir / "old.KIL", "A LONG OLD TEXT\r\nWITH TWO LINES\r\n");
    fs::permissions(dir / "old.KIL", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    words::saveEditorFile(dir / "old.KIL", "NEW");
    EXPECT_EQ(readFile(dir / "old.KIL"), "NEW");
    EXPECT_EQ(fs::status(dir / "old.KIL").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(folderEntries(dir.path()), Entries{"old.KIL"});
}

TEST_F(SaveEditorFile, SavesThroughASymbolicLinkAndKeepsTheLink)
{
    writeFile(dir / "real.KIL", "OLD");
    fs::create_symlink("real.KIL", dir / "link.KIL");
    words::saveEditorFile(dir / "link.KIL", "NEW");
    EXPECT_TRUE(fs::is_symlink(dir / "link.KIL"));
    EXPECT_EQ(readFile(dir / "real.KIL"), "NEW");
}

TEST_F(SaveEditorFile, RemovesOnlyTheTemporaryFilesThatSavesOfEndedProcessesLeft)
{
    const pid_t ended = ::fork();
    ASSERT_GE(ended, 0);
    if (ended == 0)
        ::_exit(0);
    ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
    const std::string stale = ".trapelka-" + std::to_string(ended) + "-3.tmp";
    // Process 1 runs as long as the system does: its file is a save in progress.
    // A number beyond any process id names no process of ours.
    const std::vector<std::string> kept{".trapelka-1-0.tmp", ".trapelka-x-0.tmp", ".trapelka-" + std::to_string(ended) + ".tmp",
                                        ".trapelka-3000000000-1.tmp", ".trapelka-99999999999999999999-1.tmp", "other.tmp"};
    for (const std::string& name : kept)
        writeFile(dir / name, "K");
    writeFile(dir / stale, "HALF");
    words::saveEditorFile(dir / "w.KIL", "PES");
    std::vector<std::string> expected = kept;
    expected.push_back("w.KIL");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folderEntries(dir.path()), expected);
}

TEST_F(SaveEditorFile, ReportsCannotCreateFileInAMissingFolderAndCreatesNothing)
{
    const std::string path = dir / "no-folder/s.KIL";
    try {
        words::saveEditorFile(path, "PES\r\n");
        FAIL() << "no error";
    } catch (const words::EFCreateError& e) {
        EXPECT_EQ(e.what(), "Cannot create file " + path);
    }
    EXPECT_TRUE(folderEntries(dir.path()).empty());
}

TEST_F(SaveEditorFile, ReportsCannotCreateFileForAReadOnlyFileAndKeepsIt)
{
    writeFile(dir / "ro.KIL", "OLD\r\n");
    fs::permissions(dir / "ro.KIL", fs::perms::owner_read);
    if (::geteuid() == 0) {
        // Root may write a read-only file: the test runs again as nobody.
        EXPECT_EQ(testsupport::runAsNobody({TRAPELKA_THIS_TEST_FILTER}), 0);
        return;
    }
    EXPECT_THROW(words::saveEditorFile(dir / "ro.KIL", "NEW"), words::EFCreateError);
    EXPECT_EQ(readFile(dir / "ro.KIL"), "OLD\r\n");
    EXPECT_EQ(folderEntries(dir.path()), Entries{"ro.KIL"});
}

TEST_F(SaveEditorFile, ReportsStreamWriteErrorOnAFullDeviceAndLeavesTheDevice)
{
    // A node of the "full" device (1, 7) of our own, so that a faulty save could only ever
    // replace that node; without the right to make one, /dev/full is safe to use because
    // only root may replace it.
    std::string device = dir / "full";
    if (::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 7)) != 0) {
        if (::geteuid() == 0)
            GTEST_SKIP() << "cannot make a device node";
        device = "/dev/full";
    }
    struct stat before;
    if (::stat(device.c_str(), &before) != 0 || !S_ISCHR(before.st_mode))
        GTEST_SKIP() << "no full device";
    try {
        words::saveEditorFile(device, "PES\r\n");
        FAIL() << "no error";
    } catch (const words::EWriteError& e) {
        EXPECT_STREQ(e.what(), "Stream write error");
    }
    struct stat after;
    ASSERT_EQ(::stat(device.c_str(), &after), 0);
    EXPECT_TRUE(S_ISCHR(after.st_mode));
    EXPECT_EQ(after.st_rdev, before.st_rdev);
}

TEST_F(SaveEditorFile, WritesIntoAFifoInsteadOfReplacingIt)
{
    const std::string fifo = dir / "pipe.KIL";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    words::saveEditorFile(fifo, "PES\r\n");
    char buffer[16] = {};
    const ssize_t n = ::read(reader, buffer, sizeof buffer);
    ::close(reader);
    EXPECT_EQ(std::string(buffer, n > 0 ? static_cast<size_t>(n) : 0), "PES\r\n");
    EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST_F(SaveEditorFile, RefusesAFifoThatNobodyReadsAtOnce)
{
    const std::string fifo = dir / "pipe.KIL";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    try {
        words::saveEditorFile(fifo, "PES\r\n");
        FAIL() << "no error";
    } catch (const words::EFCreateError& e) {
        EXPECT_EQ(e.what(), "Cannot create file " + fifo);
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
}

using testsupport::FileSizeLimit;

TEST_F(SaveEditorFile, FailedWriteKeepsTheOldFileWholeAndRemovesTheTemporaryFile)
{
    const std::string old = "OLD1\r\nOLD2\r\n";
    writeFile(dir / "keep.KIL", old);
    {
        FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.isSet());
        try {
            words::saveEditorFile(dir / "keep.KIL", std::string(100000, 'N'));
            FAIL() << "no error";
        } catch (const words::EWriteError& e) {
            EXPECT_STREQ(e.what(), "Stream write error");
        }
    }
    EXPECT_EQ(readFile(dir / "keep.KIL"), old);
    EXPECT_EQ(folderEntries(dir.path()), Entries{"keep.KIL"});
}

} // namespace
