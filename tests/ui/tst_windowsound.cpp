// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's real sound, without the window: the starting files and their errors, the
// paths fixed at the set-up, a cue file opened anew at every cue, and the music. What it did
// is read from outside: the errors it throws, the files it was given, the mixer's own state.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "game/cuefiles.h"
#include "sound/mediaplayer.h"
#include "tests/sound/fixtures.h"
#include "tests/support/filebytes.h"
#include "tests/support/testentry.h"
#include "ui/windowsound.h"

namespace {

QString latin1(std::string_view text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }

// The message of the sound error that `request` throws; empty when it throws none.
template <class Request> QString errorOf(Request request)
{
    try {
        request();
    } catch (const sound::EMCIDeviceError& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

std::size_t fileIndex(std::string_view name)
{
    for (std::size_t i = 0; i < game::SoundFileNames.size(); ++i)
        if (game::SoundFileNames[i] == name)
            return i;
    qFatal("no cue file %s", qPrintable(latin1(name)));
}

} // namespace

class WindowSoundTest : public QObject {
    Q_OBJECT

    QString home; // the folder the build wrote the sound files into
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<QTemporaryDir> empty;

    // A fresh folder holding copies of `names`, all 31 sound files when none are given.
    [[nodiscard]] bool makeFolder(QStringList names = {})
    {
        if (names.isEmpty()) {
            for (std::string_view name : game::SoundFileNames)
                names << latin1(name);
            names << latin1(game::MusicFileName);
        }
        folder = std::make_unique<QTemporaryDir>();
        for (const QString& name : std::as_const(names))
            if (!QFile::copy(QDir(home).filePath(name), folder->filePath(name)))
                return false;
        return folder->isValid();
    }

    // Changes to a folder that holds no sound file.
    [[nodiscard]] bool enterEmptyFolder()
    {
        empty = std::make_unique<QTemporaryDir>();
        return empty->isValid() && QDir::setCurrent(empty->path());
    }

private slots:
    void initTestCase()
    {
        home = QDir::currentPath();
        QVERIFY2(QFile::exists(QStringLiteral("TRPTRP.WAV")), "start the test in the folder with the sound files");
    }

    void cleanup()
    {
        QDir::setCurrent(home);
        folder.reset();
        empty.reset();
    }

    void theStartingFilesOpenByTheirBareNamesTheCueFirst_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("emptied");
        QTest::addColumn<QString>("error");
        const QString cue = QStringLiteral("TRPTRP.WAV");
        const QString music = QStringLiteral("TRAPELKA.MID");
        QTest::newRow("both whole") << QStringList{cue, music} << QString() << QString();
        QTest::newRow("the cue missing") << QStringList{music} << QString()
                                         << QStringLiteral("Cannot open TRPTRP.WAV: no such file");
        QTest::newRow("both missing: the cue is reported")
            << QStringList{} << QString() << QStringLiteral("Cannot open TRPTRP.WAV: no such file");
        QTest::newRow("the music missing")
            << QStringList{cue} << QString() << QStringLiteral("Cannot open TRAPELKA.MID: no such file");
        QTest::newRow("the music empty") << QStringList{cue, music} << music
                                         << QStringLiteral("Cannot open TRAPELKA.MID: the file is empty");
        QTest::newRow("the cue empty") << QStringList{cue, music} << cue
                                       << QStringLiteral("Cannot open TRPTRP.WAV: the file is empty");
    }

    void theStartingFilesOpenByTheirBareNamesTheCueFirst()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, emptied);
        QFETCH(QString, error);
        QVERIFY(makeFolder(present.isEmpty() ? QStringList{QStringLiteral("TRPJO1.WAV")} : present));
        if (!emptied.isEmpty())
            QVERIFY(testsupport::writeFileBytes(folder->filePath(emptied), {}));
        QVERIFY(QDir::setCurrent(folder->path()));
        ui::WindowSound sound;
        QCOMPARE(errorOf([&] { sound.openStartingFiles(); }), error);
        QCOMPARE(soundtest::channelsSounding(), 0); // nothing plays
        QVERIFY(!soundtest::musicPlaying());
    }

    void theSetUpFixesEveryPathInTheFolderOfItsMoment()
    {
        QVERIFY(makeFolder());
        QVERIFY(QDir::setCurrent(folder->path()));
        ui::WindowSound sound;
        sound.openStartingFiles();
        sound.setUp();
        // From a folder without any sound file, every cue still plays from where it was set up.
        QVERIFY(enterEmptyFolder());
        for (std::size_t i = 0; i < game::SoundFileCount; ++i)
            QVERIFY2(errorOf([&] { sound.playCue(i); }).isEmpty(), qPrintable(latin1(game::SoundFileNames[i])));
        sound.playMusic();
        QVERIFY(soundtest::musicPlaying());
        // A file gone from there is missed there, by its full path.
        QVERIFY(QFile::remove(folder->filePath(QStringLiteral("TRP7.WAV"))));
        QCOMPARE(errorOf([&] { sound.playCue(fileIndex("TRP7.WAV")); }),
                 QStringLiteral("Cannot open %1: no such file").arg(folder->filePath(QStringLiteral("TRP7.WAV"))));
        QCOMPARE(errorOf([&] { sound.playCue(fileIndex("TRP8.WAV")); }), QString());
    }

    void theSetUpOpensTheMusicAgainFromTheFolderOfItsMoment()
    {
        // Opened by its bare name here, then from a folder whose music is one short note.
        ui::WindowSound sound;
        sound.openStartingFiles();
        QVERIFY(makeFolder({QStringLiteral("TRPTRP.WAV")}));
        QVERIFY(testsupport::writeFileBytes(folder->filePath(QStringLiteral("TRAPELKA.MID")),
                                            QByteArray::fromStdString(soundtest::oneNoteMidi(240))));
        QVERIFY(QDir::setCurrent(folder->path()));
        sound.setUp();
        QVERIFY(QDir::setCurrent(home));
        sound.playMusic();
        QVERIFY(soundtest::musicPlaying());
        soundtest::MixerTicks ticks;
        // The note and its ring take 2 s at most (about 90 buffers); the game's music, 30 s.
        QVERIFY2(ticks.until([] { return !soundtest::musicPlaying(); }, 200), "the long music still plays");
    }

    void aCueFileIsOpenedAnewAtEveryCueAndCutsOffTheCueBefore()
    {
        QVERIFY(makeFolder());
        QVERIFY(QDir::setCurrent(folder->path()));
        ui::WindowSound sound;
        sound.openStartingFiles();
        sound.setUp();
        const std::size_t kill = fileIndex("TRPKILL.WAV");
        const QString path = folder->filePath(QStringLiteral("TRPKILL.WAV"));
        const QByteArray whole = [&] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        QVERIFY(!whole.isEmpty());

        sound.playCue(kill);
        sound.playCue(fileIndex("TRPJO3.WAV"));
        QVERIFY(soundtest::channelsSounding() <= 1); // one cue at a time

        // The same cue again reads its file again: damaged now, it fails; whole, it plays.
        sound.playCue(kill);
        QVERIFY(testsupport::writeFileBytes(path, "RIFX0000WAVEfmt "));
        QCOMPARE(errorOf([&] { sound.playCue(kill); }), QStringLiteral("Cannot open %1: not a wave file").arg(path));
        QCOMPARE(soundtest::channelsSounding(), 0); // the cue before was closed all the same
        QVERIFY(testsupport::writeFileBytes(path, whole));
        QCOMPARE(errorOf([&] { sound.playCue(kill); }), QString());
        QVERIFY(QFile::remove(path));
        QCOMPARE(errorOf([&] { sound.playCue(kill); }), QStringLiteral("Cannot open %1: no such file").arg(path));
    }

    void musicThatFailsAtTheSetUpLeavesNoMusicOpenUntilASetUpSucceeds()
    {
        ui::WindowSound sound;
        sound.openStartingFiles();
        QVERIFY(enterEmptyFolder());
        QCOMPARE(errorOf([&] { sound.setUp(); }),
                 QStringLiteral("Cannot open %1: no such file").arg(QDir(empty->path()).filePath("TRAPELKA.MID")));
        QCOMPARE(errorOf([&] { sound.playMusic(); }), QStringLiteral("No MCI device open"));
        QCOMPARE(errorOf([&] { sound.stopMusic(); }), QStringLiteral("No MCI device open"));
        QVERIFY(!soundtest::musicPlaying());

        QVERIFY(QDir::setCurrent(home));
        sound.setUp();
        sound.playMusic();
        QVERIFY(soundtest::musicPlaying());
    }

    void theMusicStopsWhereItIsAndGoesOnAtTheNextPlay()
    {
        ui::WindowSound sound;
        sound.openStartingFiles();
        sound.setUp();
        sound.playMusic();
        QVERIFY(soundtest::musicPlaying());
        QVERIFY(!soundtest::musicPaused());
        soundtest::MixerTicks ticks;
        sound.stopMusic();
        QVERIFY(soundtest::musicPaused()); // held where it is, not ended
        QVERIFY(ticks.buffers(4));
        QVERIFY(soundtest::musicPaused());
        sound.playMusic();
        QVERIFY(soundtest::musicPlaying());
        QVERIFY(!soundtest::musicPaused());
        QCOMPARE(soundtest::channelsSounding(), 0); // the music has a player of its own
    }

    void afterTheMusicEndedAStopDoesNothingAndPlayStartsItAgain()
    {
        QVERIFY(makeFolder({QStringLiteral("TRPTRP.WAV")}));
        QVERIFY(testsupport::writeFileBytes(folder->filePath(QStringLiteral("TRAPELKA.MID")),
                                            QByteArray::fromStdString(soundtest::oneNoteMidi(240))));
        QVERIFY(QDir::setCurrent(folder->path()));
        ui::WindowSound sound;
        sound.openStartingFiles();
        sound.setUp();
        sound.playMusic();
        soundtest::MixerTicks ticks;
        QVERIFY(ticks.until([] { return !soundtest::musicPlaying(); }));
        sound.stopMusic();
        QVERIFY(!soundtest::musicPlaying());
        sound.playMusic();
        QVERIFY(soundtest::musicPlaying());
        QVERIFY(!soundtest::musicPaused());
    }
};

TRAPELKA_TEST_MAIN(WindowSoundTest);
#include "tst_windowsound.moc"
