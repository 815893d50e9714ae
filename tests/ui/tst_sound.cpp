// Sound cues and music through the real main window: which file each game event opens
// and plays, "Zvuky" and "Hudba", the set-up at the first puzzle start, and what the
// player sees when a sound cannot be opened.
#include <QTemporaryDir>

#include <filesystem>

#include "game/cues.h"
#include "sound/mediaplayer.h"
#include "tests/sound/fixtures.h" // MixerTicks and the short MIDI file of the media player's tests
#include "tests/support/testentry.h"
#include "tests/ui/windowfixture.h"

using wintest::Window;

namespace {

// The wave files in the order of the cue table: misses, letters found, wins, loss, trap.
QStringList cueFileNames()
{
    QStringList names;
    for (std::string_view name : game::SoundFileNames)
        names << QString::fromLatin1(name.data(), qsizetype(name.size()));
    return names;
}

// "open TRP3.WAV", "play TRP3.WAV": the action with the file's bare name.
QStringList played(std::initializer_list<const char*> files)
{
    QStringList events;
    for (const char* file : files)
        events << QStringLiteral("open ") + QLatin1String(file) << QStringLiteral("play ") + QLatin1String(file);
    return events;
}

} // namespace

class SoundTest : public QObject {
    Q_OBJECT

    Window fx;
    QString home; // the folder the build wrote the sound files into
    std::unique_ptr<QTemporaryDir> temp;
    QStringList cues;      // what the cue player opens, plays and stops
    QStringList cuePaths;  // the full name of every cue file opened
    QStringList music;     // what the music player is told, with full names
    QStringList cuesAtBox; // `cues` as it stood when the last box opened
    bool cueSoundingAtBox = false;

    wintest::Controls& f() { return fx.f(); }

    // Builds the window in the current directory and records what both players do.
    void create()
    {
        fx.create();
        fx.cues().setObserver([this](const char* action, const std::string& file) {
            const QString name = QString::fromStdString(file);
            if (qstrcmp(action, "close") == 0)
                return; // every open closes the cue before; that is the player's own business
            cues << QLatin1String(action) + QLatin1Char(' ') + QFileInfo(name).fileName();
            if (qstrcmp(action, "open") == 0)
                cuePaths << name;
        });
        fx.music().setObserver([this](const char* action, const std::string& file) {
            music << QLatin1String(action) + QLatin1Char(' ') + QString::fromStdString(file);
        });
        fx.onBox = [this](const ui::BoxRequest&) {
            cuesAtBox = cues;
            cueSoundingAtBox = fx.cues().isPlaying();
        };
    }

    // A fresh folder holding copies of all 31 sound files.
    QString copySoundFiles()
    {
        temp = std::make_unique<QTemporaryDir>();
        const QStringList names = cueFileNames() << QStringLiteral("TRAPELKA.MID");
        for (const QString& name : names)
            if (!QFile::copy(QDir(home).filePath(name), temp->filePath(name)))
                return {};
        return temp->path();
    }

    // Forgets what the players did so far.
    void clearCues()
    {
        cues.clear();
        cuePaths.clear();
    }

private slots:
    void initTestCase() { home = QDir::currentPath(); }

    void init()
    {
        cues.clear();
        cuePaths.clear();
        music.clear();
        cuesAtBox.clear();
        cueSoundingAtBox = false;
    }

    void cleanup()
    {
        QDir::setCurrent(home);
        fx.destroy();
        temp.reset();
    }

    void aMissPlaysOneOfTheFifteenMissSounds_data()
    {
        QTest::addColumn<uint>("clock");
        QTest::addColumn<QString>("file");
        QTest::newRow("the lowest") << 4242u << QStringLiteral("TRP1.WAV");
        QTest::newRow("the highest") << 99999u << QStringLiteral("TRP15.WAV");
        QTest::newRow("a first draw of 0 is drawn again") << 1u << QStringLiteral("TRP13.WAV");
        QTest::newRow("two digits") << 77777u << QStringLiteral("TRP10.WAV");
    }

    void aMissPlaysOneOfTheFifteenMissSounds()
    {
        QFETCH(uint, clock);
        QFETCH(QString, file);
        create();
        QVERIFY(fx.show());
        QVERIFY(fx.startWith(QStringLiteral("KOLO")));
        clearCues();
        fx.clock = clock;
        Window::click(f().A);
        QCOMPARE(cues, (QStringList{QStringLiteral("open ") + file, QStringLiteral("play ") + file}));
        QCOMPARE(cuePaths, QStringList{QDir(home).filePath(file)});
        QVERIFY(fx.cues().isOpen());
        QVERIFY(f().Image1->isVisible());
    }

    void eachPositionOfAFoundLetterPlaysAFoundSound_data()
    {
        QTest::addColumn<uint>("clock");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("TRPJO1") << 4242u << played({"TRPJO1.WAV", "TRPJO1.WAV"});
        QTest::newRow("TRPJO0 can play") << 1u << played({"TRPJO0.WAV", "TRPJO0.WAV"});
        QTest::newRow("TRPJO9") << 99999u << played({"TRPJO9.WAV", "TRPJO9.WAV"});
    }

    void eachPositionOfAFoundLetterPlaysAFoundSound()
    {
        QFETCH(uint, clock);
        QFETCH(QStringList, expected);
        create();
        QVERIFY(fx.show());
        QVERIFY(fx.startWith(QStringLiteral("DĚJEPIS")));
        clearCues();
        fx.clock = clock;
        Window::click(f().E); // reveals E and Ě: one cue for each position
        QCOMPARE(fx.mask(), QStringLiteral("?Ě?E???"));
        QCOMPARE(cues, expected);
        QVERIFY(fx.boxes.isEmpty());
    }

    void aWinPlaysTheFoundSoundsThenAWinSoundBeforeItsMessage_data()
    {
        QTest::addColumn<uint>("clock");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("TRPWIN1") << 4242u << played({"TRPJO1.WAV", "TRPJO1.WAV", "TRPWIN1.WAV"});
        QTest::newRow("a first draw of 0 is drawn again") << 1u << played({"TRPJO0.WAV", "TRPJO0.WAV", "TRPWIN3.WAV"});
    }

    void aWinPlaysTheFoundSoundsThenAWinSoundBeforeItsMessage()
    {
        QFETCH(uint, clock);
        QFETCH(QStringList, expected);
        create();
        QVERIFY(fx.show());
        QVERIFY(fx.startWith(QStringLiteral("BABA")));
        clearCues();
        Window::click(f().B);
        cues.clear();
        fx.clock = clock;
        Window::click(f().A);
        QCOMPARE(fx.boxes.size(), 1);
        QCOMPARE(fx.boxes[0].kind, ui::BoxKind::Warning);
        QCOMPARE(cuesAtBox, expected);
        QVERIFY(cueSoundingAtBox); // the win sound goes on while the message is open
        QCOMPARE(cues, expected);  // the next puzzle's start plays nothing
        QCOMPARE(f().Label3->text(), QStringLiteral("1"));
    }

    void aLossPlaysAMissSoundThenTheKillSoundBeforeItsMessage()
    {
        create();
        QVERIFY(fx.show());
        f().Prolidskslovnk1->trigger();
        QVERIFY(fx.startWith(QStringLiteral("KOLO")));
        clearCues();
        Window::click(f().A);
        QCOMPARE(cues, played({"TRPTRP.WAV"}));
        cues.clear();
        Window::click(f().B);
        QCOMPARE(fx.boxes.size(), 1);
        QCOMPARE(fx.boxes[0].kind, ui::BoxKind::Custom);
        QCOMPARE(fx.boxes[0].text, QStringLiteral("Cha chá! Neuhád! Mělo to znít takhle: KOLO"));
        QCOMPARE(cuesAtBox, played({"TRP1.WAV", "TRPKILL.WAV"}));
        QVERIFY(cueSoundingAtBox);
        QCOMPARE(cues, cuesAtBox);
    }

    void theHardDifficultiesPlayTheTrapSoundAtTheFirstMiss_data()
    {
        QTest::addColumn<QString>("difficulty");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::newRow("Pro neandrtálce") << QStringLiteral("Obtnost1") << played({"TRP1.WAV"}) << played({"TRP1.WAV"});
        QTest::newRow("Pro dítě") << QStringLiteral("Prodti1") << played({"TRP1.WAV"}) << played({"TRP1.WAV"});
        QTest::newRow("Pro chytrého") << QStringLiteral("Prognie1") << played({"TRPTRP.WAV"}) << played({"TRP1.WAV"});
        QTest::newRow("Pro lidský slovník")
            << QStringLiteral("Prolidskslovnk1") << played({"TRPTRP.WAV"}) << played({"TRP1.WAV", "TRPKILL.WAV"});
    }

    void theHardDifficultiesPlayTheTrapSoundAtTheFirstMiss()
    {
        QFETCH(QString, difficulty);
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        create();
        QVERIFY(fx.show());
        fx.w->findChild<QAction*>(difficulty)->trigger();
        QVERIFY(fx.startWith(QStringLiteral("KOLO")));
        clearCues();
        Window::click(f().A);
        QCOMPARE(cues, first);
        cues.clear();
        Window::click(f().B);
        QCOMPARE(cues, second);
    }

    void withoutZvukyNoCueFileIsOpenedButTheMusicPlays()
    {
        create();
        QVERIFY(fx.show());
        QVERIFY(f().Zvuky1->isChecked());
        f().Zvuky1->trigger();
        QVERIFY(!f().Zvuky1->isChecked());
        QVERIFY(fx.startWith(QStringLiteral("KOLO")));
        clearCues();
        for (QPushButton* key : {f().A, f().O, f().K, f().l}) // a miss, hits and a win
            Window::click(key);
        f().Prolidskslovnk1->trigger();
        QVERIFY(fx.startWith(QStringLiteral("KOLO")));
        clearCues();
        for (QPushButton* key : {f().O, f().A, f().B}) // a hit, the trap and a loss
            Window::click(key);
        QCOMPARE(fx.boxes.size(), 2);
        QVERIFY(cues.isEmpty());
        QCOMPARE(QFileInfo(QString::fromStdString(fx.cues().fileName())).fileName(), QStringLiteral("TRPTRP.WAV"));

        music.clear();
        f().Hudba1->trigger();
        QCOMPARE(music, QStringList{QStringLiteral("play ") + QDir(home).filePath(QStringLiteral("TRAPELKA.MID"))});
        QVERIFY(f().Hudba1->isChecked());

        f().Zvuky1->trigger();
        QVERIFY(f().Zvuky1->isChecked());
        QCOMPARE(music.size(), 1); // "Zvuky" leaves the music alone
        Window::click(f().C);      // the first miss of "Pro lidský slovník"
        QCOMPARE(cues, played({"TRPTRP.WAV"}));
    }

    void theFirstPuzzleStartFixesEverySoundPathInTheCurrentFolder()
    {
        create();
        QCOMPARE(fx.music().fileName(), std::string("TRAPELKA.MID"));
        QVERIFY(fx.musicPath().empty());
        QVERIFY(std::all_of(fx.soundPaths().begin(), fx.soundPaths().end(), [](auto& p) { return p.empty(); }));
        QVERIFY(fx.show());

        const QString musicPath = QDir(home).filePath(QStringLiteral("TRAPELKA.MID"));
        QCOMPARE(QString::fromStdString(fx.music().fileName()), musicPath);
        QCOMPARE(QString::fromStdString(fx.musicPath()), musicPath);
        // The file opened by its bare name at creation is opened again by its full path.
        QCOMPARE(music, (QStringList{QStringLiteral("close TRAPELKA.MID"), QStringLiteral("open ") + musicPath}));
        QVERIFY(fx.music().isOpen());
        QVERIFY(!fx.music().isPlaying()); // only "Hudba" starts the music
        QStringList paths;
        for (const std::string& path : fx.soundPaths())
            paths << QString::fromStdString(path);
        QStringList expected;
        for (const QString& name : cueFileNames())
            expected << QDir(home).filePath(name);
        QCOMPARE(paths, expected);
        QVERIFY(QFileInfo(paths[0]).isAbsolute());

        // Another current folder changes nothing: neither the paths nor what plays.
        temp = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir::setCurrent(temp->path()));
        QVERIFY(fx.startWith(QStringLiteral("KOLO")));
        clearCues();
        Window::click(f().A);
        QCOMPARE(cuePaths, QStringList{QDir(home).filePath(QStringLiteral("TRP1.WAV"))});
        QCOMPARE(QString::fromStdString(fx.music().fileName()), musicPath);
        QCOMPARE(music.size(), 2); // no set-up again
        QVERIFY(fx.boxes.isEmpty());
    }

    void hudbaPlaysStopsAndContinuesWhereItStopped()
    {
        create();
        QVERIFY(fx.show());
        QVERIFY(sound::ensureAudioOutput());
        soundtest::MixerTicks ticks;
        sound::MediaPlayer& player = fx.music();
        const QString musicPath = QDir(home).filePath(QStringLiteral("TRAPELKA.MID"));
        music.clear();
        QVERIFY(!f().Hudba1->isChecked());

        f().Hudba1->trigger();
        QCOMPARE(music, QStringList{QStringLiteral("play ") + musicPath});
        QVERIFY(f().Hudba1->isChecked());
        QVERIFY(player.isPlaying());
        QVERIFY(ticks.until([&] { return player.positionSeconds() >= 0.3; }));

        f().Hudba1->trigger();
        QCOMPARE(music.last(), QStringLiteral("stop ") + musicPath);
        QVERIFY(!f().Hudba1->isChecked());
        QVERIFY(!player.isPlaying());
        const double stoppedAt = player.positionSeconds();
        QVERIFY(stoppedAt >= 0.3);
        QVERIFY(ticks.buffers(4));
        QCOMPARE(player.positionSeconds(), stoppedAt);

        f().Hudba1->trigger();
        QCOMPARE(music, (QStringList{QStringLiteral("play ") + musicPath, QStringLiteral("stop ") + musicPath,
                                     QStringLiteral("play ") + musicPath}));
        QVERIFY(f().Hudba1->isChecked());
        QVERIFY(player.isPlaying());
        QVERIFY(player.positionSeconds() >= stoppedAt); // not from the beginning
        QVERIFY(ticks.until([&] { return player.positionSeconds() >= stoppedAt + 0.1; }));
        QVERIFY(cues.isEmpty()); // the music has a player of its own
        QVERIFY(fx.boxes.isEmpty());
    }

    void hudbaAfterTheMusicEndedFirstOnlyClearsItsMarkThenPlaysFromTheBeginning()
    {
        const QString folder = copySoundFiles();
        QVERIFY(!folder.isEmpty());
        // A short piece of music, so that it ends by itself within the test.
        QFile short_(QDir(folder).filePath(QStringLiteral("TRAPELKA.MID")));
        QVERIFY(short_.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const std::string midi = soundtest::oneNoteMidi(240);
        short_.write(midi.data(), qint64(midi.size()));
        short_.close();
        QVERIFY(QDir::setCurrent(folder));
        create();
        QVERIFY(fx.show());
        QVERIFY(sound::ensureAudioOutput());
        soundtest::MixerTicks ticks;
        sound::MediaPlayer& player = fx.music();
        music.clear();

        f().Hudba1->trigger();
        QVERIFY(player.isPlaying());
        QVERIFY(ticks.until([&] { return !player.isPlaying(); }));
        QVERIFY(f().Hudba1->isChecked()); // the mark does not follow the end

        f().Hudba1->trigger();
        QVERIFY(!f().Hudba1->isChecked());
        QVERIFY(!player.isPlaying());
        QCOMPARE(player.positionSeconds(), player.lengthSeconds());

        f().Hudba1->trigger();
        QVERIFY(f().Hudba1->isChecked());
        QVERIFY(player.isPlaying());
        QVERIFY(player.positionSeconds() < player.lengthSeconds());
        QCOMPARE(music.size(), 3);
        QVERIFY(music[0].startsWith(QStringLiteral("play ")));
        QVERIFY(music[1].startsWith(QStringLiteral("stop ")));
        QVERIFY(music[2].startsWith(QStringLiteral("play ")));
        QVERIFY(fx.boxes.isEmpty());
    }

    void musicFailingAtTheFirstPuzzleStartIsReportedAtEveryStart()
    {
        create(); // both starting files open by their bare names here
        temp = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir::setCurrent(temp->path()));
        const QString missing = QDir(temp->path()).filePath(QStringLiteral("TRAPELKA.MID"));
        QVERIFY(fx.show());

        QCOMPARE(fx.boxes.size(), 1);
        QCOMPARE(fx.boxes[0].kind, ui::BoxKind::Error);
        QCOMPARE(fx.boxes[0].caption, ui::applicationTitle());
        QVERIFY2(fx.boxes[0].text.startsWith(QStringLiteral("Cannot open ") + missing), qPrintable(fx.boxes[0].text));
        QVERIFY(fx.boxes[0].text.endsWith(QLatin1Char('.')));
        QVERIFY(fx.mask().isEmpty()); // no word was drawn
        QVERIFY(!fx.music().isOpen());

        // "Hudba" with nothing open is refused and its mark stays, either way.
        f().Hudba1->trigger();
        QCOMPARE(fx.boxes.size(), 2);
        QCOMPARE(fx.boxes[1].kind, ui::BoxKind::Error);
        QCOMPARE(fx.boxes[1].text, QStringLiteral("No MCI device open."));
        QVERIFY(!f().Hudba1->isChecked());
        f().Hudba1->setChecked(true);
        f().Hudba1->trigger();
        QCOMPARE(fx.boxes.size(), 3);
        QCOMPARE(fx.boxes[2].text, QStringLiteral("No MCI device open."));
        QVERIFY(f().Hudba1->isChecked());
        f().Hudba1->setChecked(false);

        f().Odzatku1->trigger();
        QCOMPARE(fx.boxes.size(), 4);
        QCOMPARE(fx.boxes[3].text, fx.boxes[0].text); // the set-up is done again at every start
        QVERIFY(fx.mask().isEmpty());

        QVERIFY(QDir::setCurrent(home));
        f().Odzatku1->trigger();
        QCOMPARE(fx.boxes.size(), 4);
        QVERIFY(!fx.mask().isEmpty());
        QCOMPARE(QString::fromStdString(fx.music().fileName()), QDir(home).filePath(QStringLiteral("TRAPELKA.MID")));
        QVERIFY(fx.music().isOpen());
        f().Hudba1->trigger();
        QVERIFY(f().Hudba1->isChecked());
        QCOMPARE(fx.boxes.size(), 4);
        // Set up once it has worked: a start in the folder without the music is not refused.
        QVERIFY(QDir::setCurrent(temp->path()));
        f().Odzatku1->trigger();
        QVERIFY(QDir::setCurrent(home));
        QCOMPARE(fx.boxes.size(), 4);
    }

    void aMissingMissSoundEndsThatGuessAndTheNextGuessGoesOn()
    {
        const QString folder = copySoundFiles();
        QVERIFY(!folder.isEmpty());
        QVERIFY(QDir::setCurrent(folder));
        create();
        QVERIFY(fx.show());
        for (int n = 1; n <= 15; ++n)
            QVERIFY(QFile::remove(QDir(folder).filePath(QStringLiteral("TRP%1.WAV").arg(n))));
        f().Prolidskslovnk1->trigger();
        QVERIFY(fx.startWith(QStringLiteral("KOLO")));
        clearCues();
        Window::click(f().A); // the trap sound is still there
        QCOMPARE(cues, played({"TRPTRP.WAV"}));
        cues.clear();

        // The miss that completes the figure: its sound fails, so the loss waits.
        Window::click(f().B);
        QCOMPARE(fx.boxes.size(), 1);
        QCOMPARE(fx.boxes[0].kind, ui::BoxKind::Error);
        const QString missing = QDir(folder).filePath(QStringLiteral("TRP1.WAV"));
        QVERIFY2(fx.boxes[0].text.startsWith(QStringLiteral("Cannot open ") + missing), qPrintable(fx.boxes[0].text));
        QVERIFY(fx.boxes[0].text.endsWith(QLatin1Char('.')));
        QVERIFY(cues.isEmpty());
        QVERIFY(!fx.cues().isOpen());
        QVERIFY(f().Image11->isVisible()); // what the miss did before its sound stays done
        QVERIFY(f().B->isHidden());
        QCOMPARE(f().Label3->text(), QStringLiteral("0"));
        QCOMPARE(f().Gauge2->progress(), 0);
        QCOMPARE(fx.mask(), QStringLiteral("????"));

        // The next guess is handled, and it is where the loss is counted.
        Window::click(f().O);
        QCOMPARE(fx.boxes.size(), 2);
        QCOMPARE(fx.boxes[1].kind, ui::BoxKind::Custom);
        QCOMPARE(fx.boxes[1].text, QStringLiteral("Cha chá! Neuhád! Mělo to znít takhle: KOLO"));
        QCOMPARE(cuesAtBox, played({"TRPKILL.WAV"}));
        QCOMPARE(f().Label3->text(), QStringLiteral("1"));
        QCOMPARE(f().Gauge2->progress(), 1);
        QCOMPARE(fx.mask(), QStringLiteral("????"));
        QVERIFY(f().B->isVisible());
        QVERIFY(f().Image11->isHidden());
    }
};

TRAPELKA_TEST_MAIN(SoundTest);
#include "tst_sound.moc"
