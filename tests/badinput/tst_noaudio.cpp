// A machine without any sound output (ctest names an audio driver that does not exist):
// the real window still starts, plays every cue and the music into silence without a
// box, and still checks its sound files.
#include <QtTest>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <memory>

#include "sound/mediaplayer.h"
#include "tests/support/recordedboxes.h"
#include "ui/gallows.h"
#include "ui/messages.h"
#include "words/cp1250.h"
#include TRAPELKA_FORM_HEADER

class NoAudioTest : public QObject {
    Q_OBJECT

    QStringList boxes;
    QString home;

private slots:
    void initTestCase()
    {
        QCOMPARE(qgetenv("SDL_AUDIODRIVER"), QByteArray("nosuchdriver"));
        home = QDir::currentPath();
        QVERIFY2(QFile::exists(QStringLiteral("TRPTRP.WAV")), "start the test in the folder with the sound files");
    }

    void init() { boxes.clear(); }

    void theGameStartsAndPlaysSilently()
    {
        TForm1 w(testsupport::boxesTo([this](const ui::BoxRequest& box) { boxes.append(box.text); }));
        w.random().setClock([] { return 4242u; });
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        Ui::TForm1& f = w.form();
        QVERIFY(w.isActivated());
        QVERIFY(!f.Label2->text().isEmpty()); // the first puzzle started
        QVERIFY(f.Zvuky1->isChecked());

        w.customWords().words[0] = "KOLO";
        w.customWords().count = 1;
        f.Slova1->setChecked(false);
        f.Vlastn1->setChecked(true);
        f.Odzatku1->trigger();
        QTest::mouseClick(f.A, Qt::LeftButton); // a miss: cue 1
        QTest::mouseClick(f.O, Qt::LeftButton); // a hit: cue 2, twice
        QCOMPARE(f.Label2->text(), QStringLiteral("?O?O"));
        QVERIFY(f.Image1->isVisible());
        QVERIFY(w.MediaPlayer1.isOpen());
        QCOMPARE(sound::audioDriverName(), std::string("dummy")); // the silent stand-in

        f.Hudba1->trigger();
        QVERIFY(f.Hudba1->isChecked());
        f.Hudba1->trigger();
        QVERIFY(!f.Hudba1->isChecked());
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(QLatin1Char('\n'))));
    }

    void theStartingSoundsAreStillChecked_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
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
        for (const QString& name : {QStringLiteral("TRPTRP.WAV"), QStringLiteral("TRAPELKA.MID")})
            QVERIFY(QFile::copy(QDir(home).filePath(name), dir.filePath(name)));
        QFile damaged(dir.filePath(file));
        QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(damaged.write(bytes), bytes.size());
        damaged.close();

        QVERIFY(QDir::setCurrent(dir.path()));
        QString caught;
        try {
            TForm1 w(testsupport::boxesTo([this](const ui::BoxRequest& box) { boxes.append(box.text); }));
        } catch (const sound::EMCIDeviceError& e) {
            caught = QString::fromUtf8(e.what());
        }
        QVERIFY(QDir::setCurrent(home));
        QCOMPARE(caught, error);
        QVERIFY(boxes.isEmpty());
    }
};

QTEST_MAIN(NoAudioTest)
#include "tst_noaudio.moc"
