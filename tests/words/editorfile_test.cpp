// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's file: its open with the line ends made one kind, its capacity, and its
// save with the messages the player reads.
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/failedsave.h"
#include "tests/support/filesizelimit.h"
#include "tests/support/ordinaryuser.h"
#include "tests/support/tempfolder.h"
#include "words/cp1250.h"
#include "words/editorfile.h"
#include "words/errors.h"
#include "words/lineends.h"
#include "words/wordfile.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testsupport::readFile;
using testsupport::TempFolder;
using testsupport::writeFile;
using words::CustomWords;

// The file as the editor shows it, with the CR LF line ends that its save writes.
std::string readEditorFile(const std::string& path)
{
    // readEditorText gives every line end as a single LF. That has to come first, because toCrLf
    // puts a CR before each LF and would double the CR of a text that already had CR LF.
    std::string text = words::readEditorText(path);
    words::toCrLf(text);
    return text;
}

struct EditorCase {
    const char* name;
    std::string onDisk;
    std::string inEditor;
};

// In MixedLineEnds, LF CR counts as two line ends, and CR CR LF as a lone CR followed by one CR
// LF, also two. With the last LF that makes five CR LF pairs.
const EditorCase EditorCases[] = {
    {"CrLfStays", "A\r\nB\r\n", "A\r\nB\r\n"},
    {"LfBecomesCrLf", "PES\nKOZA\n", "PES\r\nKOZA\r\n"},
    {"LoneCrBecomesCrLf", "A\rB", "A\r\nB"},
    {"MixedLineEnds", "A\n\rB\r\r\nC\n", "A\r\n\r\nB\r\n\r\nC\r\n"},
    {"CtrlZAndWhatFollowsAreShown",
     "A\x1A"
     "B\nC",
     "A\x1A"
     "B\r\nC"},
    {"CzechBytesStay", "KO\xC8KA\nD\xF9M", "KO\xC8KA\r\nD\xF9M"},
    {"Empty", "", ""},
};

void PrintTo(const EditorCase& c, std::ostream* os) { *os << c.name; }

class ReadEditorFile : public testing::TestWithParam<EditorCase> {};

TEST_P(ReadEditorFile, TurnsEveryLineEndIntoCrLf)
{
    TempFolder dir;
    writeFile(dir / "w.KIL", GetParam().onDisk);
    EXPECT_EQ(readEditorFile(dir / "w.KIL"), GetParam().inEditor);
}

INSTANTIATE_TEST_SUITE_P(Files, ReadEditorFile, testing::ValuesIn(EditorCases),
                         [](const testing::TestParamInfo<EditorCase>& info) { return info.param.name; });

TEST(ReadEditorFileFailure, ReportsCannotOpenFileWithTheName)
{
    TempFolder dir;
    // A folder exists but cannot be read as a file. It must give the same error as a missing name.
    fs::create_directory(dir / "folder");
    for (const std::string& path : {dir / "missing.KIL", dir / "folder"}) {
        try {
            readEditorFile(path);
            // Without this line the test would pass when no exception is thrown, as the only other
            // check is in the handler.
            ADD_FAILURE() << "no error for " << path;
        } catch (const words::EFOpenError& e) {
            EXPECT_EQ(e.what(), "Cannot open file " + path);
        }
    }
}

TEST(ReadEditorFileFailure, RefusesWhatIsNoRegularFileAtOnce)
{
    TempFolder dir;
    // /dev/zero never reaches an end, and opening a pipe for reading normally waits for a writer.
    // Either one would hang the editor if it were read like a file, so the refusal must come
    // before any such read or wait.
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
    // Most characters the text may have once each line end counts as one, so it is not a limit on
    // the bytes on disk.
    std::size_t capacity;
    bool fits;
    // The default is far above what the rows about characters can reach, so only the character
    // limit decides there. The rows about lines set it themselves and use a capacity of 100
    // characters.
    std::size_t lineCapacity = 1000;
};

// "A\r\nB\r\n" is 6 bytes but 4 characters, so it fits a capacity of 4. Three CR LF pairs are 3
// characters and fit 3, while one more X makes 4 and does not. Forty line ends make 41 lines, one
// over a limit of 40.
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
    TempFolder dir;
    writeFile(dir / "w.KIL", c.onDisk);
    if (c.fits) {
        // A text that fits must come back without an exception, and its size is measured with LF
        // line ends, the same way the capacity counts.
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
    // GoogleTest builds a new fixture for each test, so each one starts with its own folder and
    // the file names cannot clash.
    TempFolder dir;
};

TEST_F(SaveEditorFile, CzechTextSurvivesSaveAndOpen)
{
    const std::string text = "PES\r\nKOČKA\r\nMYŠ\r\nDůM\r\nŽLUŤOUČKÝ KůŇ\r\n";
    // The source text is UTF-8, while the file holds Windows-1250, so it is converted before the
    // save and back after the read.
    words::saveEditorFile(dir / "cz.KIL", words::toCp1250(text));
    EXPECT_EQ(words::fromCp1250(readEditorFile(dir / "cz.KIL")), text);
    CustomWords custom;
    words::loadWordFile(dir / "cz.KIL", custom);
    // Five lines give five entries: the CR LF at the end does not start a sixth. It is an ASSERT
    // because words[4] is read next.
    ASSERT_EQ(custom.count, 5);
    EXPECT_EQ(words::fromCp1250(custom.words[4].text()), "ŽLUŤOUČKÝ KůŇ");
}

TEST_F(SaveEditorFile, LfOnlyFileIsOneEntryUntilTheEditorSavesItWithCrLf)
{
    writeFile(dir / "lf.KIL", "PES\nKOZA\nOSEL");
    CustomWords custom;
    words::loadWordFile(dir / "lf.KIL", custom);
    // The word loader does not split at a lone LF, so the three words are one entry with the LFs
    // inside it.
    EXPECT_EQ(custom.count, 1);
    EXPECT_EQ(custom.words[0], "PES\nKOZA\nOSEL");

    // The argument is evaluated before the call, so the old file has been read completely when the
    // save begins to replace it.
    words::saveEditorFile(dir / "lf.KIL", readEditorFile(dir / "lf.KIL"));
    EXPECT_EQ(readFile(dir / "lf.KIL"), "PES\r\nKOZA\r\nOSEL");
    words::loadWordFile(dir / "lf.KIL", custom);
    // The same CustomWords is loaded a second time. A count of 3 and not 4 shows that loading
    // replaces the earlier entry instead of adding to it.
    EXPECT_EQ(custom.count, 3);
    EXPECT_EQ(custom.words[2], "OSEL");
}

// The saves that cannot be done, each with the error the player reads: "Cannot create
// file" and the name when the file cannot be made or opened, else "Stream write error".
struct FailedSaveCase {
    const char* name;
    testsupport::FailedSave kind;
    // Chooses the expected error: true for EFCreateError with the file's name, false for
    // EWriteError, where the file opens but the data cannot be written.
    bool cannotCreate;
};

// A full device or disk lets the file be opened and fails on writing. A pipe without a reader
// counts as a file that cannot be opened.
const FailedSaveCase FailedSaveCases[] = {
    {"IntoAMissingFolder", testsupport::FailedSave::MissingFolder, true},
    {"OverAReadOnlyFile", testsupport::FailedSave::ReadOnlyFile, true},
    {"OntoAFullDevice", testsupport::FailedSave::FullDevice, false},
    {"OntoAFullDisk", testsupport::FailedSave::FullDisk, false},
    {"IntoAPipeThatNobodyReads", testsupport::FailedSave::UnreadPipe, true},
};

void PrintTo(const FailedSaveCase& c, std::ostream* os) { *os << c.name; }

class FailedEditorSave : public testing::TestWithParam<FailedSaveCase> {
protected:
    TempFolder dir;
};

TEST_P(FailedEditorSave, ReportsTheErrorThePlayerReadsAndLeavesWhatWasThere)
{
    const testsupport::FailedSaveSetup setup = testsupport::prepareFailedSave(GetParam().kind, dir.path());
    if (setup.needsOrdinaryUser) {
        // Root would write here: the row runs again as an ordinary user.
        EXPECT_EQ(testsupport::rerunAsOrdinaryUser({TRAPELKA_THIS_TEST_FILTER}), "");
        // The result of the rerun stands for this row, so the save must not also run here, where
        // root's rights would let it succeed.
        return;
    }
    // Stays in place if the save throws nothing, and then matches neither expected message.
    std::string error = "no error";
    // The save runs under the size limit that the setup asks for. Its exceptions are caught inside
    // the lambda and kept as text, so they do not pass through withFileSizeLimit, and the checks
    // run after it returns.
    ASSERT_TRUE(testsupport::withFileSizeLimit(setup.fileSizeLimit, [&] {
        try {
            words::saveEditorFile(setup.target, setup.text);
        } catch (const words::EFCreateError& e) {
            // The type is put before the message, so the right words in the wrong exception class
            // still fail.
            error = std::string("EFCreateError: ") + e.what();
        } catch (const words::EWriteError& e) {
            error = std::string("EWriteError: ") + e.what();
        }
    }));
    EXPECT_EQ(error, GetParam().cannotCreate ? "EFCreateError: Cannot create file " + setup.target
                                             : std::string("EWriteError: Stream write error"));
    // Reporting the error is not enough: what was there before the save must also be unchanged,
    // which an empty answer confirms.
    EXPECT_EQ(testsupport::whatAFailedSaveChanged(setup), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, FailedEditorSave, testing::ValuesIn(FailedSaveCases),
                         [](const testing::TestParamInfo<FailedSaveCase>& info) { return info.param.name; });

} // namespace
