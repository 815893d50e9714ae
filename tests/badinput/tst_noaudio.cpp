// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A machine without any sound output (ctest names an audio driver that does not exist):
// the real window still starts, plays every cue and the music into silence without a
// box, and still checks its sound files.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "sound/mediaplayer.h"
#include "tests/sound/fixtures.h"
#include "tests/support/testentry.h"
#include "tests/ui/windowfixture.h"
#include "ui/windowsound.h"

// Drives the window with a real ui::WindowSound under the driver name that initTestCase() insists
// on. One test guesses letters and switches the music on and off, expecting no message box; the
// other damages one sound file per data row and expects creating the window to throw. Both share
// fx, which cleanup() destroys after each run, and home, the starting folder that the second test
// copies from and returns to.
class NoAudioTest : public QObject {
    Q_OBJECT

    wintest::Window fx;
    QString home;

private slots:
    void initTestCase()
    {
        // Without this a run outside ctest could pass on a working sound device and prove nothing;
        // a failure here keeps the tests from running.
        QCOMPARE(qgetenv("SDL_AUDIODRIVER"), QByteArray("nosuchdriver"));
        home = QDir::currentPath();
        QVERIFY2(QFile::exists(QStringLiteral("TRPTRP.WAV")), "start the test in the folder with the sound files");
    }

    void cleanup() { fx.destroy(); }

    void theGameStartsAndPlaysSilently()
    {
        fx.create(std::make_unique<ui::WindowSound>());
        fx.clock = 4242;
        QVERIFY(fx.show());
        wintest::Controls& f = fx.f();
        QVERIFY(fx.isActivated());
        QVERIFY(!f.Label2->text().isEmpty()); // the first puzzle started
        QVERIFY(f.Zvuky1->isChecked());

        QVERIFY(fx.startWith(QStringLiteral("KOLO")));
        QTest::mouseClick(f.A, Qt::LeftButton); // a miss: cue 1
        QTest::mouseClick(f.O, Qt::LeftButton); // a hit: cue 2, twice
        QCOMPARE(f.Label2->text(), QStringLiteral("?O?O"));
        QVERIFY(f.Image1->isVisible());
        QVERIFY(fx.boxes.isEmpty());                              // every cue opened
        QCOMPARE(soundtest::audioDriver(), std::string("dummy")); // and played into the silent stand-in

        f.Hudba1->trigger();
        QVERIFY(f.Hudba1->isChecked());
        f.Hudba1->trigger();
        QVERIFY(!f.Hudba1->isChecked());
        QVERIFY2(fx.boxes.isEmpty(), qPrintable(fx.boxes.value(0).text));
    }

    void theStartingSoundsAreStillChecked_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        // WAVE and fmt stand where a wave file has them, but the tag is RIFX, not RIFF.
        QTest::newRow("cue: not a wave") << QStringLiteral("TRPTRP.WAV") << QByteArray("RIFX0000WAVEfmt ")
                                         << QStringLiteral("Cannot open TRPTRP.WAV: not a wave file");
        QTest::newRow("music: empty") << QStringLiteral("TRAPELKA.MID") << QByteArray()
                                      << QStringLiteral("Cannot open TRAPELKA.MID: the file is empty");
    }

    void theStartingSoundsAreStillChecked()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Both files start out intact, so only the one damaged below can cause the error.
        for (const QString& name : {QStringLiteral("TRPTRP.WAV"), QStringLiteral("TRAPELKA.MID")})
            QVERIFY(QFile::copy(QDir(home).filePath(name), dir.filePath(name)));
        QFile damaged(dir.filePath(file));
        QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Truncate has already emptied the file: for the empty row this writes 0 bytes and 0
        // equals bytes.size().
        QCOMPARE(damaged.write(bytes), bytes.size());
        damaged.close();

        QVERIFY(QDir::setCurrent(dir.path()));
        QString caught;
        // If nothing is thrown, caught stays empty and the comparison with error fails.
        try {
            fx.create(std::make_unique<ui::WindowSound>());
        } catch (const sound::EMCIDeviceError& e) {
            caught = QString::fromUtf8(e.what());
        }
        // Goes back before the comparisons, since a failing QCOMPARE returns at once and would
        // leave later rows in a deleted folder.
        QVERIFY(QDir::setCurrent(home));
        QCOMPARE(caught, error);
        QVERIFY(fx.boxes.isEmpty());
    }
};

TRAPELKA_TEST_MAIN(NoAudioTest);
#include "tst_noaudio.moc"
