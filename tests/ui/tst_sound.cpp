// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sound cues and music as the real main window asks for them (its sound is a recorder):
// which cue file each game event asks for, "Zvuky" and "Hudba", the set-up at the first
// puzzle start, and what the player sees when a sound fails. What the real sound does with
// the requests is tested in tst_windowsound.cpp.
#include "game/cuefiles.h"
#include "sound/mediaplayer.h"
#include "tests/support/cuedraws.h"
#include "tests/support/testentry.h"
#include "tests/ui/windowfixture.h"

using wintest::Window;

namespace {

QString cueRequest(std::string_view file)
{
    return QStringLiteral("cue ") + QString::fromLatin1(file.data(), qsizetype(file.size()));
}

// "cue TRP3.WAV" for each file.
QStringList cues(std::initializer_list<std::string_view> files)
{
    QStringList requests;
    for (std::string_view file : files)
        requests << cueRequest(file);
    return requests;
}

const QString SetUp = QStringLiteral("set up");
const QString PlayMusic = QStringLiteral("play music");
const QString StopMusic = QStringLiteral("stop music");

// The rows of the shared table of cue draws for one cue.
void addDrawRows(game::Cue cue)
{
    QTest::addColumn<uint>("clock");
    QTest::addColumn<QString>("file");
    for (const testsupport::CueDraw& draw : testsupport::CueDraws)
        if (draw.cue == cue)
            QTest::newRow(draw.what) << uint(draw.clock)
                                     << QString::fromLatin1(draw.file.data(), qsizetype(draw.file.size()));
}

} // namespace

class SoundTest : public QObject {
    Q_OBJECT

    Window fx;
    QStringList requestsAtBox; // what the window had asked of its sound when the last box opened

    wintest::Controls& f() { return fx.f(); }
    QStringList& requests() { return fx.sound.requests; }

    // Builds the window and notes what its sound was asked while each box is open.
    void create()
    {
        fx.create();
        fx.onBox = [this](const ui::BoxRequest&) { requestsAtBox = requests(); };
    }

private slots:
    void init() { requestsAtBox.clear(); }
    void cleanup() { fx.destroy(); }

    void theWindowOpensTheStartingFilesAndTheFirstPuzzleStartSetsUpOnce()
    {
        create();
        QCOMPARE(requests(), QStringList{QStringLiteral("open starting files")});
        QVERIFY(fx.show());
        QCOMPARE(requests(), (QStringList{QStringLiteral("open starting files"), SetUp}));
        QVERIFY(!fx.mask().isEmpty());
        // Later puzzle starts set up nothing again, and only "Hudba" starts the music.
        requests().clear();
        QVERIFY(fx.startWith(QStringLiteral("KOLO")));
        f().Odzatku1->trigger();
        QVERIFY(requests().isEmpty());
        QVERIFY(fx.boxes.isEmpty());
    }

    void aStartingFileThatCannotBeOpenedLeavesTheWindowUnbuilt()
    {
        fx.sound.failing.insert(QStringLiteral("open starting files"),
                                QStringLiteral("Cannot open TRPTRP.WAV: no such file"));
        QString caught;
        try {
            fx.create();
        } catch (const sound::EMCIDeviceError& error) {
            caught = QString::fromUtf8(error.what());
        }
        QCOMPARE(caught, QStringLiteral("Cannot open TRPTRP.WAV: no such file"));
        QVERIFY(fx.boxes.isEmpty()); // reported by the program's last resort, not by a box
    }

    void aMissPlaysOneOfTheFifteenMissSounds_data() { addDrawRows(game::Cue::Miss); }

    void aMissPlaysOneOfTheFifteenMissSounds()
    {
        QFETCH(uint, clock);
        QFETCH(QString, file);
        create();
        QVERIFY(fx.show());
        QVERIFY(fx.startWith(QStringLiteral("KOLO")));
        requests().clear();
        fx.clock = clock;
        Window::click(f().A);
        QCOMPARE(requests(), QStringList{QStringLiteral("cue ") + file});
        QVERIFY(f().Image1->isVisible());
    }

    void eachPositionOfAFoundLetterPlaysAFoundSound_data() { addDrawRows(game::Cue::Found); }

    void eachPositionOfAFoundLetterPlaysAFoundSound()
    {
        QFETCH(uint, clock);
        QFETCH(QString, file);
        create();
        QVERIFY(fx.show());
        QVERIFY(fx.startWith(QStringLiteral("DĚJEPIS")));
        requests().clear();
        fx.clock = clock;
        Window::click(f().E); // reveals E and Ě: one cue for each position
        QCOMPARE(fx.mask(), QStringLiteral("?Ě?E???"));
        const QString cue = QStringLiteral("cue ") + file;
        QCOMPARE(requests(), (QStringList{cue, cue}));
        QVERIFY(fx.boxes.isEmpty());
    }

    void aWinPlaysTheFoundSoundsThenAWinSoundBeforeItsMessage_data() { addDrawRows(game::Cue::Won); }

    void aWinPlaysTheFoundSoundsThenAWinSoundBeforeItsMessage()
    {
        QFETCH(uint, clock);
        QFETCH(QString, file);
        const std::string_view found = testsupport::cueDrawFile(game::Cue::Found, clock);
        QVERIFY2(!found.empty(), "the table of cue draws has no letter found at this clock");
        create();
        QVERIFY(fx.show());
        QVERIFY(fx.startWith(QStringLiteral("BABA")));
        Window::click(f().B);
        requests().clear();
        fx.clock = clock;
        Window::click(f().A);
        QCOMPARE(fx.boxes.size(), 1);
        QCOMPARE(fx.boxes[0].kind, ui::BoxKind::Warning);
        const QStringList expected{cueRequest(found), cueRequest(found), QStringLiteral("cue ") + file};
        // Nothing is asked between the win cue and its message: the cue sounds on while it is open.
        QCOMPARE(requestsAtBox, expected);
        QCOMPARE(requests(), expected); // the next puzzle's start plays nothing
        QCOMPARE(f().Label3->text(), QStringLiteral("1"));
    }

    void aLossPlaysAMissSoundThenTheKillSoundBeforeItsMessage()
    {
        create();
        QVERIFY(fx.show());
        f().Prolidskslovnk1->trigger();
        QVERIFY(fx.startWith(QStringLiteral("KOLO")));
        requests().clear();
        Window::click(f().A);
        QCOMPARE(requests(), cues({"TRPTRP.WAV"}));
        requests().clear();
        Window::click(f().B);
        QCOMPARE(fx.boxes.size(), 1);
        QCOMPARE(fx.boxes[0].kind, ui::BoxKind::Custom);
        QCOMPARE(fx.boxes[0].text, QStringLiteral("Cha chá! Neuhád! Mělo to znít takhle: KOLO"));
        QCOMPARE(requestsAtBox, cues({"TRP1.WAV", "TRPKILL.WAV"}));
        QCOMPARE(requests(), requestsAtBox);
    }

    void theHardDifficultiesPlayTheTrapSoundAtTheFirstMiss_data()
    {
        QTest::addColumn<QString>("difficulty");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::newRow("Pro neandrtálce") << QStringLiteral("Obtnost1") << cues({"TRP1.WAV"}) << cues({"TRP1.WAV"});
        QTest::newRow("Pro dítě") << QStringLiteral("Prodti1") << cues({"TRP1.WAV"}) << cues({"TRP1.WAV"});
        QTest::newRow("Pro chytrého") << QStringLiteral("Prognie1") << cues({"TRPTRP.WAV"}) << cues({"TRP1.WAV"});
        QTest::newRow("Pro lidský slovník")
            << QStringLiteral("Prolidskslovnk1") << cues({"TRPTRP.WAV"}) << cues({"TRP1.WAV", "TRPKILL.WAV"});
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
        requests().clear();
        Window::click(f().A);
        QCOMPARE(requests(), first);
        requests().clear();
        Window::click(f().B);
        QCOMPARE(requests(), second);
    }

    void withoutZvukyNoCueIsAskedForButTheMusicPlays()
    {
        create();
        QVERIFY(fx.show());
        QVERIFY(f().Zvuky1->isChecked());
        f().Zvuky1->trigger();
        QVERIFY(!f().Zvuky1->isChecked());
        QVERIFY(fx.startWith(QStringLiteral("KOLO")));
        requests().clear();
        for (QPushButton* key : {f().A, f().O, f().K, f().l}) // a miss, hits and a win
            Window::click(key);
        f().Prolidskslovnk1->trigger();
        QVERIFY(fx.startWith(QStringLiteral("KOLO")));
        for (QPushButton* key : {f().O, f().A, f().B}) // a hit, the trap and a loss
            Window::click(key);
        QCOMPARE(fx.boxes.size(), 2);
        QVERIFY(requests().isEmpty());

        f().Hudba1->trigger();
        QCOMPARE(requests(), QStringList{PlayMusic});
        QVERIFY(f().Hudba1->isChecked());

        f().Zvuky1->trigger();
        QVERIFY(f().Zvuky1->isChecked());
        QCOMPARE(requests(), QStringList{PlayMusic}); // "Zvuky" leaves the music alone
        Window::click(f().C);                         // the first miss of "Pro lidský slovník"
        QCOMPARE(requests(), (QStringList{PlayMusic, cueRequest("TRPTRP.WAV")}));
    }

    // Whether the music is playing, stopped part-way or over, "Hudba" asks by its own mark:
    // the mark does not follow the end of the music.
    void hudbaPlaysAndStopsByItsMarkWhichChangesOnlyOnceTheRequestReturns()
    {
        create();
        QVERIFY(fx.show());
        requests().clear();
        QVERIFY(!f().Hudba1->isChecked());
        for (int i = 0; i < 3; ++i) {
            f().Hudba1->trigger();
            QCOMPARE(f().Hudba1->isChecked(), i != 1);
        }
        QCOMPARE(requests(), (QStringList{PlayMusic, StopMusic, PlayMusic}));
        QVERIFY(fx.boxes.isEmpty());

        // A request that fails leaves the mark as it was, either way.
        fx.sound.failing.insert(StopMusic, QStringLiteral("No MCI device open"));
        fx.sound.failing.insert(PlayMusic, QStringLiteral("No MCI device open"));
        f().Hudba1->trigger();
        QVERIFY(f().Hudba1->isChecked());
        f().Hudba1->setChecked(false);
        f().Hudba1->trigger();
        QVERIFY(!f().Hudba1->isChecked());
        QCOMPARE(fx.boxes.size(), 2);
        for (const ui::BoxRequest& box : std::as_const(fx.boxes)) {
            QCOMPARE(box.kind, ui::BoxKind::Error);
            QCOMPARE(box.caption, ui::applicationTitle());
            QCOMPARE(box.text, QStringLiteral("No MCI device open."));
        }
        QCOMPARE(requests(), (QStringList{PlayMusic, StopMusic, PlayMusic, StopMusic, PlayMusic}));
    }

    void musicFailingAtTheFirstPuzzleStartIsReportedAtEveryStart()
    {
        const QString error = QStringLiteral("Cannot open /nowhere/TRAPELKA.MID: no such file");
        fx.sound.failing.insert(SetUp, error);
        create();
        QVERIFY(fx.show());

        QCOMPARE(fx.boxes.size(), 1);
        QCOMPARE(fx.boxes[0].kind, ui::BoxKind::Error);
        QCOMPARE(fx.boxes[0].caption, ui::applicationTitle());
        QCOMPARE(fx.boxes[0].text, error + QLatin1Char('.'));
        QVERIFY(fx.mask().isEmpty()); // no word was drawn

        f().Odzatku1->trigger();
        QCOMPARE(fx.boxes.size(), 2);
        QCOMPARE(fx.boxes[1].text, fx.boxes[0].text); // the set-up is due again at every start
        QVERIFY(fx.mask().isEmpty());

        fx.sound.failing.clear();
        f().Odzatku1->trigger();
        QCOMPARE(fx.boxes.size(), 2);
        QVERIFY(!fx.mask().isEmpty());
        // Set up once it has worked: the next start asks for no set-up.
        f().Odzatku1->trigger();
        QCOMPARE(fx.boxes.size(), 2);
        QCOMPARE(requests(), (QStringList{QStringLiteral("open starting files"), SetUp, SetUp, SetUp}));
    }

    void aCueThatCannotBeOpenedEndsThatGuessAndTheNextGuessGoesOn()
    {
        const QString error = QStringLiteral("Cannot open /nowhere/TRP1.WAV: no such file");
        fx.sound.failing.insert(cueRequest("TRP1.WAV"), error);
        create();
        QVERIFY(fx.show());
        f().Prolidskslovnk1->trigger();
        QVERIFY(fx.startWith(QStringLiteral("KOLO")));
        requests().clear();
        Window::click(f().A); // the trap sound plays
        QCOMPARE(requests(), cues({"TRPTRP.WAV"}));
        QVERIFY(fx.boxes.isEmpty());
        requests().clear();

        // The miss that completes the figure: its sound fails, so the loss waits.
        Window::click(f().B);
        QCOMPARE(requests(), cues({"TRP1.WAV"}));
        QCOMPARE(fx.boxes.size(), 1);
        QCOMPARE(fx.boxes[0].kind, ui::BoxKind::Error);
        QCOMPARE(fx.boxes[0].text, error + QLatin1Char('.'));
        QVERIFY(f().Image11->isVisible()); // what the miss did before its sound stays done
        QVERIFY(f().B->isHidden());
        QCOMPARE(f().Label3->text(), QStringLiteral("0"));
        QCOMPARE(f().Gauge2->progress(), 0);
        QCOMPARE(fx.mask(), QStringLiteral("????"));

        // The next guess is handled, and it is where the loss is counted.
        requests().clear();
        Window::click(f().O);
        QCOMPARE(fx.boxes.size(), 2);
        QCOMPARE(fx.boxes[1].kind, ui::BoxKind::Custom);
        QCOMPARE(fx.boxes[1].text, QStringLiteral("Cha chá! Neuhád! Mělo to znít takhle: KOLO"));
        QCOMPARE(requestsAtBox, cues({"TRPKILL.WAV"}));
        QCOMPARE(f().Label3->text(), QStringLiteral("1"));
        QCOMPARE(f().Gauge2->progress(), 1);
        QCOMPARE(fx.mask(), QStringLiteral("????"));
        QVERIFY(f().B->isVisible());
        QVERIFY(f().Image11->isHidden());
    }
};

TRAPELKA_TEST_MAIN(SoundTest);
#include "tst_sound.moc"
