// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Bad input through the real main window: word files for "Vlastní" and for the editor
// that are missing, folders, unreadable, binary, huge or endless; saves killed half-way or
// into a folder that takes no new file (the window's table of failed saves is in
// tests/ui/tst_failedsave.cpp); a cue file that is a folder; a cancelled font dialog. Each row
// ends in the game's error box with its exact text (or in no box at all), the game goes
// on, and no file is lost or left half-written.
#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <linux/fs.h>
#include <memory>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/cues.h"
#include "game/random.h"
#include "tests/support/filebytes.h"
#include "tests/support/noise.h"
#include "tests/support/ordinaryuser.h"
#include "tests/support/testentry.h"
#include "tests/support/unreadablewordfiles.h"
#include "tests/ui/windowfixture.h"
#include "ui/gallows.h"
#include "ui/messages.h"
#include "ui/windowsound.h"
#include "words/cp1250.h"
#include "words/editorfile.h"
#include "words/wordfile.h"

namespace {

constexpr std::uint32_t Clock = 4242;
constexpr qint64 HugeLine = 200LL * 1024 * 1024;
constexpr int MillionLines = 1000000;

std::string local(const QString& path) { return QFile::encodeName(path).toStdString(); }

// A fixed sequence of bytes that looks random: every run of the test sees the same.
QByteArray noise(int size, std::uint32_t seed)
{
    return QByteArray::fromStdString(testsupport::noise(static_cast<std::size_t>(size), seed));
}

// One line of `size` NUL bytes and the entry "PES" behind it, made as a sparse file so
// that it costs no time to write.
bool writeHugeLine(const QString& path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.resize(size) && file.seek(size)
           && file.write("\r\nPES") == 5;
}

// A word file of `lines` lines "W0" CR LF "W1" CR LF ...
bool writeNumberedLines(const QString& path, int lines)
{
    QByteArray text;
    text.reserve(lines * 9);
    for (int i = 0; i < lines; ++i)
        text += 'W' + QByteArray::number(i) + "\r\n";
    return testsupport::writeFileBytes(path, text);
}

// Sets or clears the file's immutable flag, which even root cannot write through; false
// where the file system has no such flag or the process may not set it.
bool setImmutable(const QString& path, bool on)
{
    // Never follows a link nor waits on a FIFO: only the fixtures' own files are touched.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

// The names in a folder, sorted.
QStringList namesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

enum class WordFile {
    Unreadable, // a row of the shared table of word files that cannot be read
    FolderInDialog,
    Binary,
    NulBytes,
    HugeLine,
    MillionLines,
    EndlessDevice,
    FifoWithoutWriter
};
enum class EditorFile {
    Missing,
    Folder,
    LargerThanTheMemo,
    MoreLinesThanTheMemo,
    AllTheLinesTheMemoHolds,
    OneStretchFillingTheMemo,
    Binary,
    EndlessZeros,
    EndlessNoise,
    FifoWithoutWriter
};

} // namespace

class BadInputTest : public QObject {
    Q_OBJECT

    wintest::Window fx;
    QString home; // the folder with the sound files, where the test starts
    std::unique_ptr<QTemporaryDir> dir;

    wintest::Controls& f() { return fx.f(); }
    QString path(const QString& name) const { return dir->filePath(name); }
    QString errorText(const QString& message) const { return message + QLatin1Char('.'); }

    // Shows the window, its fx.boxes recorded and its clock fixed, in the current folder;
    // true once it is active and its first puzzle started.
    [[nodiscard]] bool createWindow()
    {
        fx.create(std::make_unique<ui::WindowSound>()); // the real sound, which reads the files
        fx.clock = Clock;
        return fx.show() && fx.isActivated();
    }

    // Clicks the editor's save picture and answers its dialog with `file`; true when the
    // dialog took the name.
    [[nodiscard]] bool saveFromEditor(const QString& file)
    {
        return wintest::answerFile("SaveDialog1", file, [this] { wintest::Window::click(f().Image16); });
    }

    // Makes a guess (A, or E once A is gone); true when it was handled: the key hid
    // itself and no box came up.
    [[nodiscard]] bool gameGoesOn()
    {
        const qsizetype before = fx.boxes.size();
        QPushButton* key = f().A->isVisible() ? f().A : f().E;
        wintest::Window::click(key);
        return key->isHidden() && fx.boxes.size() == before;
    }

    // Every box so far, one line each: its kind, caption and text.
    QStringList boxesShown() const
    {
        QStringList lines;
        for (const ui::BoxRequest& box : fx.boxes)
            lines << QString::number(int(box.kind)) + QStringLiteral(" | ") + box.caption + QStringLiteral(" | ")
                         + box.text;
        return lines;
    }

    // What boxesShown() holds after exactly one error box with `text`.
    static QStringList oneError(const QString& text)
    {
        return {QString::number(int(ui::BoxKind::Error)) + QStringLiteral(" | ") + ui::applicationTitle()
                + QStringLiteral(" | ") + text};
    }

private slots:
    void initTestCase()
    {
        home = QDir::currentPath();
        QVERIFY2(QFile::exists(QStringLiteral("TRPTRP.WAV")), "start the test in the folder with the sound files");
    }

    void init()
    {
        QDir::setCurrent(home);
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        QVERIFY(createWindow());
        f().Zvuky1->setChecked(false);
    }

    void cleanup()
    {
        fx.destroy();
        for (const QString& name : namesIn(dir->path()))
            setImmutable(path(name), false);
        dir.reset();
        QDir::setCurrent(home);
    }

    // The word of the puzzle that a clock reading drawing entry `index` of a list of
    // `count` starts, played to its end.
    QString drawn(std::uint32_t index, std::uint32_t count)
    {
        fx.clock = wintest::Window::clockDrawing(index, count);
        f().Odzatku1->trigger();
        fx.clock = Clock;
        return fx.solution();
    }

    void aBadWordFileForVlastniEndsInAClearErrorOrALoad_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("unreadable"); // the kind of a row of the shared table
        QTest::addColumn<QString>("box");    // empty: no box
        QTest::addColumn<int>("count");
        for (const testsupport::UnreadableWordFile& row : testsupport::UnreadableWordFiles)
            QTest::newRow(row.row) << int(WordFile::Unreadable) << int(row.kind) << QString::fromLatin1(row.message)
                                   << 0;
        QTest::newRow("a folder, chosen in the dialog") << int(WordFile::FolderInDialog) << -1 << QString() << 0;
        QTest::newRow("binary") << int(WordFile::Binary) << -1 << QString() << -1;
        QTest::newRow("NUL bytes") << int(WordFile::NulBytes) << -1 << QString() << 3;
        QTest::newRow("200 MB in one line") << int(WordFile::HugeLine) << -1 << QString() << 2;
        QTest::newRow("1 million lines") << int(WordFile::MillionLines) << -1 << QString() << 30001;
        // Only regular files are read: neither waits, nor fills the memory.
        QTest::newRow("a link to /dev/zero")
            << int(WordFile::EndlessDevice) << -1 << QStringLiteral("File access denied.") << 0;
        QTest::newRow("a FIFO without a writer")
            << int(WordFile::FifoWithoutWriter) << -1 << QStringLiteral("File access denied.") << 0;
    }

    // What a bad file adds to the window's errors: nothing is written, no slot of the list
    // is cleared, what a damaged file holds is loaded as it stands, and the game goes on.
    void aBadWordFileForVlastniEndsInAClearErrorOrALoad()
    {
        QFETCH(int, kind);
        QFETCH(int, unreadable);
        QFETCH(QString, box);
        QFETCH(int, count);
        const QString file = path(QStringLiteral("slova.KIL"));
        QString chosen = file;
        QByteArray bytes;
        std::function<void()> afterChoice;
        switch (WordFile(kind)) {
        case WordFile::Unreadable: {
            if (testsupport::Unreadable(unreadable) == testsupport::Unreadable::NoRightToRead
                && testsupport::ignoresFilePermissions()) {
                // Root reads any file: this row runs again in a child process as an ordinary user.
                QCOMPARE(
                    testsupport::rerunAsOrdinaryUser({testentry::running(), std::string(QTest::currentTestFunction())
                                                                                + ':' + QTest::currentDataTag()})
                        .c_str(),
                    "");
                return;
            }
            const testsupport::UnreadableCase made =
                testsupport::makeUnreadable(testsupport::Unreadable(unreadable), dir->path());
            QVERIFY(made.made);
            chosen = made.chosen;
            afterChoice = made.afterChoice;
            break;
        }
        case WordFile::FolderInDialog: QVERIFY(QDir().mkdir(file)); break;
        case WordFile::Binary:
            bytes = noise(4096, 7);
            QVERIFY(testsupport::writeFileBytes(file, bytes));
            break;
        case WordFile::NulBytes:
            bytes = QByteArray("P\0S\r\n\0\0\r\nKO\0\r\n", 14);
            QVERIFY(testsupport::writeFileBytes(file, bytes));
            break;
        case WordFile::HugeLine: QVERIFY(writeHugeLine(file, HugeLine)); break;
        case WordFile::MillionLines: QVERIFY(writeNumberedLines(file, MillionLines)); break;
        case WordFile::EndlessDevice: QVERIFY(QFile::link(QStringLiteral("/dev/zero"), file)); break;
        case WordFile::FifoWithoutWriter: QVERIFY(::mkfifo(QFile::encodeName(file).constData(), 0644) == 0); break;
        }
        // A list loaded before, whose only entry stands in the first slot; back to "Slova".
        QVERIFY(testsupport::writeFileBytes(path(QStringLiteral("stare.KIL")), "STAR\xC9\r\n"));
        QVERIFY(
            wintest::answerFile("OpenDialog1", path(QStringLiteral("stare.KIL")), [this] { f().Vlastn1->trigger(); }));
        f().Slova1->trigger();
        const QStringList filesBefore = namesIn(dir->path());
        const QString runningMask = fx.mask();

        const bool taken =
            wintest::answerFile("OpenDialog1", chosen, [this] { f().Vlastn1->trigger(); }, {}, afterChoice);

        if (WordFile(kind) == WordFile::FolderInDialog) {
            // The dialog opens a folder instead of returning it; cancelled, nothing changes.
            QVERIFY(!taken);
            QVERIFY(fx.boxes.isEmpty());
            QVERIFY(f().Slova1->isChecked());
            QVERIFY(!f().Vlastn1->isChecked());
            QCOMPARE(fx.w->windowTitle(), QStringLiteral("Trapelka - Slova"));
            QCOMPARE(fx.mask(), runningMask);
            QVERIFY(gameGoesOn());
            return;
        }
        QVERIFY(taken);
        if (box.isEmpty())
            QVERIFY2(fx.boxes.isEmpty(), qPrintable(fx.boxes.value(0).text));
        else
            QCOMPARE(boxesShown(), oneError(box));
        QCOMPARE(fx.w->windowTitle(), QStringLiteral("Trapelka - ") + chosen);
        QVERIFY(f().Vlastn1->isChecked());
        QVERIFY(!f().Slova1->isChecked());
        if (afterChoice == nullptr)
            QCOMPARE(namesIn(dir->path()), filesBefore); // reading wrote nothing
        QVERIFY(gameGoesOn());

        // What was loaded, entry by entry, as the puzzles draw it; and the length of the
        // word that the clock fixed for the next puzzle, which its mask shows.
        qint64 nextSize = 0;
        switch (WordFile(kind)) {
        case WordFile::Binary:
        case WordFile::NulBytes: {
            const std::vector<std::string> expected = words::parseEntries(std::string(bytes.constData(), bytes.size()));
            QVERIFY(count < 0 || int(expected.size()) == count);
            for (std::size_t i = 0; i < expected.size(); ++i)
                QCOMPARE(drawn(std::uint32_t(i), std::uint32_t(expected.size())),
                         QString::fromStdString(words::fromCp1250(expected[i])));
            game::Random draw([] { return Clock; });
            draw.randomize();
            nextSize = qint64(expected.at(draw.draw(std::uint32_t(expected.size()))).size());
            break;
        }
        case WordFile::HugeLine: {
            // The loss message names the first 4096 characters of its text and an ellipsis.
            const QString lost = QStringLiteral("Cha chá! Neuhád! Mělo to znít takhle: ");
            QCOMPARE(drawn(0, count), QString(4096 - lost.size(), QChar(0)) + QChar(0x2026));
            QCOMPARE(drawn(1, count), QStringLiteral("PES"));
            game::Random draw([] { return Clock; });
            draw.randomize();
            nextSize = draw.draw(std::uint32_t(count)) == 0 ? HugeLine : 3;
            break;
        }
        case WordFile::MillionLines: {
            QCOMPARE(drawn(0, count), QStringLiteral("W0"));
            QCOMPARE(drawn(30000, count), QStringLiteral("W30000")); // the last line loaded
            game::Random draw([] { return Clock; });
            draw.randomize();
            nextSize = qint64(QByteArray::number(draw.draw(std::uint32_t(count))).size()) + 1;
            break;
        }
        default:
            QCOMPARE(drawn(1, 2), QStringLiteral("STARÉ")); // no entry: the first slot, which no failed load clears
            nextSize = 5;
            break;
        }

        // The next puzzle draws from what was loaded, with the draw the clock fixes.
        const qsizetype boxes = fx.boxes.size();
        f().Odzatku1->trigger();
        // The label shows at most a bounded part of a mask of any length (2048 characters).
        QCOMPARE(qint64(f().Label2->text().size()), std::min<qint64>(nextSize, 2048));
        QCOMPARE(fx.boxes.size(), boxes);
        if (nextSize == 0)
            return; // an empty word is solved by any guess; the win is the game's rule
        QVERIFY(gameGoesOn());
    }

    // Opens the editor with `text` in it and saves that through the window into `file`;
    // true when the save dialog took the name.
    [[nodiscard]] bool saveThroughTheWindow(const QString& file, const QString& text)
    {
        f().Vytvoitvlastn1->trigger();
        f().Memo1->setPlainText(text);
        return saveFromEditor(file);
    }

    // A folder that takes no new file: read-only for a user, immutable for root.
    void aSaveOverAWritableFileInAFolderThatTakesNoNewFileReplacesIt()
    {
        const QString folder = path(QStringLiteral("jen-pro-cteni"));
        QVERIFY(QDir().mkdir(folder));
        const QString file = folder + QStringLiteral("/ulozit.KIL");
        QVERIFY(testsupport::writeFileBytes(file, QByteArray(4096, 'X')));
        if (testsupport::ignoresFilePermissions()) {
            if (!setImmutable(folder, true)) {
                // Root writes into any folder, and this file system cannot make one
                // immutable: the test runs again in a child process as an ordinary user.
                QCOMPARE(testsupport::rerunAsOrdinaryUser({testentry::running(), QTest::currentTestFunction()}).c_str(),
                         "");
                return;
            }
        } else {
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        }
        QVERIFY(!QFile(folder + QStringLiteral("/novy")).open(QIODevice::WriteOnly)); // no new file here

        QVERIFY(saveThroughTheWindow(file, QStringLiteral("PES\nKOČKA")));
        QVERIFY2(fx.boxes.isEmpty(), qPrintable(fx.boxes.value(0).text)); // no box came up
        QCOMPARE(f().Edit1->text(), file);
        QCOMPARE(testsupport::fileBytes(file), QByteArray("PES\r\nKO\xC8KA"));
        QCOMPARE(namesIn(folder), QStringList{QStringLiteral("ulozit.KIL")});
        setImmutable(folder, false);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(gameGoesOn());
    }

    // A save killed by SIGTERM half-way (in a child process: its file grows past a limit,
    // and the signal of that raises SIGTERM) leaves the old file whole and its temporary
    // file behind; the next save removes that.
    void aSaveKilledHalfWayLeavesTheOldFileAndTheNextSaveNoLeftover()
    {
        const QString file = path(QStringLiteral("ulozit.KIL"));
        const QByteArray old = "STAR\xC9 SLOVO\r\n";
        QVERIFY(testsupport::writeFileBytes(file, old));
        const std::string target = local(file);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            std::signal(SIGXFSZ, [](int) { std::raise(SIGTERM); });
            rlimit limit{4096, RLIM_INFINITY};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            words::saveEditorFile(target, std::string(1 << 20, 'X'));
            ::_exit(0); // not reached: the save is killed
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
        QCOMPARE(testsupport::fileBytes(file), old);
        const QStringList left = namesIn(dir->path());
        QCOMPARE(left.size(), 2);
        QVERIFY2(left[0].startsWith(QStringLiteral(".trapelka-%1-").arg(child))
                     && left[0].endsWith(QLatin1String(".tmp")),
                 qPrintable(left[0]));
        QCOMPARE(left[1], QStringLiteral("ulozit.KIL"));

        QVERIFY(saveThroughTheWindow(file, QStringLiteral("PES")));
        QVERIFY2(fx.boxes.isEmpty(), qPrintable(fx.boxes.value(0).text)); // no box came up
        QCOMPARE(f().Edit1->text(), file);
        QCOMPARE(testsupport::fileBytes(file), QByteArray("PES"));
        QCOMPARE(namesIn(dir->path()), QStringList{QStringLiteral("ulozit.KIL")});
        QVERIFY(gameGoesOn());
    }

    void aBadFileForTheEditorIsReportedAndKeepsTheText_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("box"); // %1, where it stands, is the file's path; empty: no box
        QTest::newRow("missing") << int(EditorFile::Missing) << QStringLiteral("Cannot open file %1.");
        QTest::newRow("a folder, put in the file's place after the choice")
            << int(EditorFile::Folder) << QStringLiteral("Cannot open file %1.");
        QTest::newRow("larger than the editor holds")
            << int(EditorFile::LargerThanTheMemo) << QStringLiteral("Text exceeds memo capacity.");
        QTest::newRow("more lines than the editor holds")
            << int(EditorFile::MoreLinesThanTheMemo) << QStringLiteral("Text exceeds memo capacity.");
        QTest::newRow("as many lines as the editor holds") << int(EditorFile::AllTheLinesTheMemoHolds) << QString();
        QTest::newRow("one word filling the editor") << int(EditorFile::OneStretchFillingTheMemo) << QString();
        QTest::newRow("binary") << int(EditorFile::Binary) << QString();
        QTest::newRow("a link to /dev/zero") << int(EditorFile::EndlessZeros) << QStringLiteral("Cannot open file %1.");
        QTest::newRow("a link to /dev/urandom")
            << int(EditorFile::EndlessNoise) << QStringLiteral("Cannot open file %1.");
        QTest::newRow("a FIFO without a writer")
            << int(EditorFile::FifoWithoutWriter) << QStringLiteral("Cannot open file %1.");
    }

    void aBadFileForTheEditorIsReportedAndKeepsTheText()
    {
        QFETCH(int, kind);
        QFETCH(QString, box);
        const QString file = path(QStringLiteral("otevrit.KIL"));
        std::function<void()> afterChoice;
        QByteArray bytes;
        switch (EditorFile(kind)) {
        case EditorFile::Missing: break;
        case EditorFile::Folder:
            QVERIFY(testsupport::writeFileBytes(file, "PES\r\n"));
            afterChoice = [file] { QFile::remove(file) && QDir().mkdir(file); };
            break;
        case EditorFile::LargerThanTheMemo: {
            QFile big(file);
            QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(17 * 1024 * 1024));
            break;
        }
        case EditorFile::MoreLinesThanTheMemo:
            QVERIFY(testsupport::writeFileBytes(file, QByteArray("\r\n").repeated(int(words::EditorLineCapacity))));
            break;
        case EditorFile::AllTheLinesTheMemoHolds: // the last line is the empty one after the last CR LF
            QVERIFY(
                testsupport::writeFileBytes(file, QByteArray("KOS\r\n").repeated(int(words::EditorLineCapacity) - 1)));
            break;
        case EditorFile::OneStretchFillingTheMemo:
            QVERIFY(testsupport::writeFileBytes(file, QByteArray(int(words::EditorCapacity), 'W')));
            break;
        case EditorFile::Binary:
            bytes = noise(4096, 11);
            QVERIFY(testsupport::writeFileBytes(file, bytes));
            break;
        case EditorFile::EndlessZeros: QVERIFY(QFile::link(QStringLiteral("/dev/zero"), file)); break;
        case EditorFile::EndlessNoise: QVERIFY(QFile::link(QStringLiteral("/dev/urandom"), file)); break;
        case EditorFile::FifoWithoutWriter: QVERIFY(::mkfifo(QFile::encodeName(file).constData(), 0644) == 0); break;
        }
        f().Vytvoitvlastn1->trigger();
        f().Memo1->setPlainText(QStringLiteral("MOJE SLOVA"));
        f().Edit1->setText(QStringLiteral("MOJE.KIL"));

        QVERIFY(
            wintest::answerFile("OpenDialog2", file, [this] { wintest::Window::click(f().Image17); }, {}, afterChoice));

        if (box.isEmpty()) {
            QVERIFY(fx.boxes.isEmpty());
            const QString expected = QString::fromStdString(words::fromCp1250(words::readEditorText(local(file))));
            // Every character as it came, a no-break space too (toPlainText() would make it a space).
            QString shown = f().Memo1->document()->toRawText();
            shown.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
            QCOMPARE(shown, expected);
            QCOMPARE(f().Edit1->text(), file);
        } else {
            QCOMPARE(boxesShown(), oneError(box.contains(QLatin1String("%1")) ? box.arg(file) : box));
            QCOMPARE(f().Memo1->toPlainText(), QStringLiteral("MOJE SLOVA"));
            QCOMPARE(f().Edit1->text(), QStringLiteral("MOJE.KIL"));
        }
        QTest::mouseClick(f().Button2, Qt::LeftButton);
        QVERIFY(gameGoesOn());
    }

    void aCancelledFontDialogChangesNothing()
    {
        f().Vytvoitvlastn1->trigger();
        const QFont memo1 = f().Memo1->font();
        const QFont memo2 = f().Memo2->font();
        const QPalette palette = f().Memo1->palette();
        QFont other(QStringLiteral("DejaVu Serif"));
        other.setPixelSize(30);
        other.setItalic(true);
        QVERIFY(wintest::answerFont(other, false, [this] { wintest::Window::click(f().Image18); }));
        QVERIFY(fx.boxes.isEmpty());
        QCOMPARE(f().Memo1->font(), memo1);
        QCOMPARE(f().Memo2->font(), memo2);
        QCOMPARE(f().Memo1->palette().color(QPalette::Text), palette.color(QPalette::Text));
        QTest::mouseClick(f().Button2, Qt::LeftButton);
        QVERIFY(gameGoesOn());
    }

    void aCueFileThatIsNoSoundFileIsReportedAtItsCueAndTheGameGoesOn_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder") << QStringLiteral("folder") << QStringLiteral("it is a folder, not a file");
        QTest::newRow("a link to /dev/zero") << QStringLiteral("zero") << QStringLiteral("it is a device, not a file");
        QTest::newRow("a FIFO without a writer")
            << QStringLiteral("fifo") << QStringLiteral("it is a pipe, not a file");
    }

    void aCueFileThatIsNoSoundFileIsReportedAtItsCueAndTheGameGoesOn()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        // A folder with copies of the sound files in which every miss cue is replaced.
        for (const QString& name :
             QDir(home).entryList({QStringLiteral("*.WAV"), QStringLiteral("*.MID")}, QDir::Files))
            QVERIFY(QFile::copy(QDir(home).filePath(name), path(name)));
        for (int n = 1; n <= 15; ++n) {
            const QString cue = path(QStringLiteral("TRP%1.WAV").arg(n));
            QVERIFY(QFile::remove(cue));
            if (kind == QLatin1String("folder"))
                QVERIFY(QDir().mkdir(cue));
            else if (kind == QLatin1String("zero"))
                QVERIFY(QFile::link(QStringLiteral("/dev/zero"), cue));
            else
                QVERIFY(::mkfifo(QFile::encodeName(cue).constData(), 0644) == 0);
        }
        const QStringList filesBefore = namesIn(dir->path());
        QVERIFY(fx.boxes.isEmpty());
        fx.destroy();
        QVERIFY(QDir::setCurrent(dir->path()));
        QVERIFY(createWindow());
        QVERIFY(fx.boxes.isEmpty()); // the starting sounds are whole

        f().Zvuky1->setChecked(true);
        QVERIFY(fx.startWith(QStringLiteral("KOLO")));

        game::Random draw([] { return Clock; });
        const int file = game::cueFileIndex(game::Cue::Miss, draw);
        const QString cue = QString::fromStdString(
            (std::filesystem::current_path() / std::string(game::SoundFileNames[file])).string());
        QTest::mouseClick(f().A, Qt::LeftButton); // a miss
        QCOMPARE(boxesShown(), oneError(QStringLiteral("Cannot open %1: %2.").arg(cue, reason)));
        QVERIFY(f().Image1->isVisible()); // the miss was counted before its cue failed
        QVERIFY(f().A->isHidden());

        QTest::mouseClick(f().O, Qt::LeftButton); // a hit: its cue plays
        QCOMPARE(fx.boxes.size(), 1);
        QCOMPARE(f().Label2->text(), QStringLiteral("?O?O"));
        QCOMPARE(namesIn(dir->path()), filesBefore);
    }
};

TRAPELKA_TEST_MAIN(BadInputTest);
#include "tst_badinput.moc"
