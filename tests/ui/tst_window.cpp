// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window on the offscreen platform: guesses by mouse and keyboard, the
// activation, the menu commands, the boxes and what the player sees.
#include <QFontDatabase>
#include <QSpinBox>

#include <array>
#include <set>

#include "tests/support/letterkeys.h"
#include "tests/support/palette.h"
#include "tests/support/testentry.h"
#include "tests/ui/windowfixture.h"

using wintest::Window;

namespace {

using palette::Grass;
using palette::Red;
using palette::Sky;
using palette::Sun;

// What the player sees at the moment a box opens. The game goes on to the next puzzle as soon as
// the box is closed, so a test that looked at the window afterwards would find this state gone.
// The onBox handler in init() fills the fields by position, so their order here and there must
// stay the same.
struct Seen {
    ui::BoxRequest box;
    bool image14;
    // 35 at rest and 77 while a loss message is open.
    int image11Width;
    bool image11;
    QString label3;
    int gauge1;
    int gauge2;
    // The text of Label2; for a solved word it is still the full word, not yet the next puzzle's
    // question marks.
    QString mask;
};

// Counts the pixels of exactly this colour, alpha included, which is why scene() converts to a
// format whose pixels are all opaque. An area lying partly outside the image is cut to it, and one
// wholly outside gives 0.
int countColour(const QImage& image, const QRect& area, QRgb colour)
{
    int found = 0;
    const QRect inside = area.intersected(image.rect());
    // QRect's bottom() and right() are the last row and column inside, hence "<=": a rectangle at
    // top 273 with height 27 ends at row 299.
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            found += image.pixel(x, y) == colour;
    return found;
}

// Each test gets a fresh window from init() and loses it in cleanup(), so no score, category or
// difficulty passes from one test to the next. Tests act through the window's real controls and
// read the result from the controls themselves, from the pixels of scene(), or from the list of
// recorded boxes when the state is gone by the time the box has closed.
class WindowTest : public QObject {
    Q_OBJECT

    Window fx;
    // One entry for each box, in the order they opened. Some tests clear it halfway so that index
    // 0 is the next box they cause.
    QList<Seen> seen;

    wintest::Controls& f() { return fx.f(); }
    bool large() const { return fx.large(); }
    QImage scene() { return f().ClientArea->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    static void click(QPushButton* key) { Window::click(key); }

private slots:
    // Runs before every test. The handler is in place before the window is shown, because showing
    // it activates it and that already starts the first puzzle; a box opened then would be
    // recorded too.
    void init()
    {
        seen.clear();
        fx.create();
        fx.onBox = [this](const ui::BoxRequest& box) {
            seen.append({box, f().Image14->isVisible(), f().Image11->width(), f().Image11->isVisible(),
                         f().Label3->text(), f().Gauge1->progress(), f().Gauge2->progress(), f().Label2->text()});
        };
        QVERIFY(fx.show());
    }

    // Qt Test calls this after a failed test as well, so the tests below can return early without
    // destroying the window.
    void cleanup() { fx.destroy(); }

    // The window's letter buttons are the keys the player knows, in the order of the table
    // of keys, each with its caption.
    void everyLetterKeyIsAButtonWithItsCaption()
    {
        const std::array<QPushButton*, game::KeyCount> buttons = ui::letterButtons(f());
        // The sizes are compared first, since the loop below uses one index for both tables.
        QCOMPARE(std::size(testsupport::ExpectedKeys), buttons.size());
        // A set drops duplicates, so a button entered twice makes it smaller than the number of
        // keys.
        std::set<QPushButton*> distinct(buttons.begin(), buttons.end());
        QCOMPARE(int(distinct.size()), game::KeyCount);
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            QCOMPARE(buttons[i]->objectName(), QString::fromLatin1(testsupport::ExpectedKeys[i].name));
            QCOMPARE(buttons[i]->text(), QString::fromUtf8(testsupport::ExpectedKeys[i].caption));
            QVERIFY(buttons[i]->isVisible());
        }
    }

    // Each letter key on a word that holds its letters, and the mask after one click: a
    // swapped handler or a key that reveals another's letter shows here.
    void everyKeyRevealsItsOwnLetters_data()
    {
        // The column names and types must match the QFETCH lines of the test that reads them.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("mask");
        for (const testsupport::ExpectedKey& row : testsupport::ExpectedKeys)
            QTest::newRow(row.name) << QString::fromLatin1(row.name) << QString::fromUtf8(row.word)
                                    << QString::fromUtf8(row.mask);
    }

    void everyKeyRevealsItsOwnLetters()
    {
        QFETCH(QString, key);
        QFETCH(QString, word);
        QFETCH(QString, mask);
        f().Zvuky1->setChecked(false);
        QVERIFY(fx.startWith(word));
        QPushButton* button = fx.key(key.toStdString());
        // The word has to keep a letter hidden after this click. If one key solved it, a box would
        // open and the next puzzle would replace the mask before it could be compared.
        QCOMPARE(fx.press(button), mask);
        QVERIFY(button->isHidden());
        QVERIFY(f().Image1->isHidden()); // a hit, no miss
        QVERIFY(seen.isEmpty());
    }

    void theWindowHasItsClientSizeAndTitle()
    {
        // The fixture runs the window in one of two layouts, and each has its own fixed client
        // size.
        QCOMPARE(f().ClientArea->size(), large() ? QSize(338, 419) : QSize(275, 400));
        QCOMPARE(fx.w->windowTitle(), QStringLiteral("Trapelka - Slova"));
        QCOMPARE(f().IMAGE0->size(), f().ClientArea->size());
    }

    // The faces the layouts name are not installed here; their text must show in the
    // first installed face of the game's choice (not the system's own fallback), at the
    // pixel height asked, with the Czech letters.
    void theLayoutsFacesShowInTheGamesSansFace()
    {
        // The same order of preference as expected from the game: Liberation Sans if it is
        // installed, otherwise DejaVu Sans.
        const QString expected = QFontDatabase::hasFamily(QStringLiteral("Liberation Sans"))
                                     ? QStringLiteral("Liberation Sans")
                                     : QStringLiteral("DejaVu Sans");
        for (QWidget* widget :
             {static_cast<QWidget*>(f().A), static_cast<QWidget*>(f().Label2), static_cast<QWidget*>(f().Memo1)}) {
            const QFontInfo shown(widget->font());
            QVERIFY2(shown.family() == expected, qPrintable(widget->objectName() + ": " + shown.family()));
            // QFont::pixelSize() is -1 for a font sized in points, so this also proves that the
            // size was set in pixels.
            QCOMPARE(shown.pixelSize(), widget->font().pixelSize());
            QVERIFY(QFontMetrics(widget->font()).inFont(QChar(0x0158))); // Ř
        }
    }

    void activationStartsExactlyOnePuzzle()
    {
        QVERIFY(fx.isActivated());
        // The clock is asked once for each puzzle start, so this counter tells how many puzzles
        // have begun.
        QCOMPARE(fx.clockCalls, 1);
        const QString mask = f().Label2->text();
        QVERIFY(!mask.isEmpty());
        QCOMPARE(f().Label2->y(), 24); // also in the large layout, whose stored Top is 30

        f().About1->trigger();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].box.kind, ui::BoxKind::Information);
        QCOMPARE(seen[0].box.text, QStringLiteral("Trapelka, verze 0.3")); // the version of the build

        // A second window takes the activation away and the game then gets it back, once more
        // after being minimised. Both waits are needed because activation arrives as an event;
        // without the first, the game might never have lost it. The same counter and the same mask
        // afterwards prove that only the first activation starts a puzzle.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        fx.w->showMinimized();
        fx.w->showNormal();
        fx.w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fx.w.get()));
        QCOMPARE(fx.clockCalls, 1);
        QCOMPARE(f().Label2->text(), mask);
    }

    void aClickRevealsAndAMissAddsAPart()
    {
        f().Zvuky1->setChecked(false);
        QVERIFY(fx.startWith(QStringLiteral("KOLO")));
        QCOMPARE(f().Label2->text(), QStringLiteral("????"));
        click(f().O);
        QCOMPARE(f().Label2->text(), QStringLiteral("?O?O"));
        QVERIFY(f().O->isHidden());
        // A is not in the word. The first miss shows Image1 and lifts the sun, Image12, from its
        // hidden position at 301 to 273.
        click(f().A);
        QVERIFY(f().Image1->isVisible());
        QCOMPARE(f().Image12->y(), 273);
        // These two clicks uncover the last letters. The box opens inside the second one, so the
        // recorded state and the present one can be compared right after it.
        click(f().K);
        click(f().l);
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].box.kind, ui::BoxKind::Warning);
        QCOMPARE(seen[0].box.caption, QStringLiteral("Warning"));
        QCOMPARE(seen[0].box.text, QStringLiteral("Tentokrát se ti podařilo přežít, ale příště tě dostanu!"));
        QCOMPARE(seen[0].mask, QStringLiteral("KOLO"));
        QCOMPARE(seen[0].gauge1, 0); // counted only after the message
        // From here on the next puzzle is already running: the counts have gone up, the same word
        // is masked again, the used keys are back and the miss is wiped out.
        QCOMPARE(f().Gauge1->progress(), 1);
        QCOMPARE(f().Gauge2->progress(), 1);
        QCOMPARE(f().Label3->text(), QStringLiteral("1"));
        QCOMPARE(f().Label2->text(), QStringLiteral("????"));
        QVERIFY(f().O->isVisible());
        QVERIFY(f().Image1->isHidden());
    }

    void theKeyboardGuessesAndMovesTheFocus()
    {
        f().Zvuky1->setChecked(false);
        QVERIFY(fx.startWith(QStringLiteral("BABA")));
        f().A->setFocus();
        QCOMPARE(QApplication::focusWidget(), f().A);
        QTest::keyClick(f().A, Qt::Key_Space);
        QCOMPARE(f().Label2->text(), QStringLiteral("?A?A"));
        QVERIFY(f().A->isHidden());
        // Qt would normally hand the focus of a hidden widget on to the next one. It must not land
        // on another letter, or the Enter below would press that one instead of the first key
        // still shown.
        QVERIFY(!qobject_cast<QPushButton*>(QApplication::focusWidget()));

        // Enter with no button focused presses the first key still shown: B.
        QTest::keyClick(fx.w.get(), Qt::Key_Return);
        QCOMPARE(seen.size(), 1); // "BABA" is solved
        QCOMPARE(f().Label3->text(), QStringLiteral("1"));

        // C, CW and D are neighbours. Tab and the right arrow go forward and the left arrow goes
        // back, and none of them guesses. Enter on the focused CW then does guess, and as a miss,
        // since "BABA" does not hold it.
        f().C->setFocus();
        QTest::keyClick(f().C, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f().CW);
        QTest::keyClick(f().CW, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), f().D);
        QTest::keyClick(f().D, Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), f().CW);
        QTest::keyClick(f().CW, Qt::Key_Return);
        QVERIFY(f().CW->isHidden());
        QVERIFY(f().Image1->isVisible());
    }

    // A typed letter is no guess, whether a key or the window has the focus.
    void typedLettersGuessNothing()
    {
        f().Zvuky1->setChecked(false);
        QVERIFY(fx.startWith(QStringLiteral("BABA")));
        f().A->setFocus();
        // The letters include both a hit and a miss for "BABA": a guess by B would change the
        // mask, one by X would show Image1. Both cases of each letter are typed, first with a key
        // focused and then with the window itself.
        QTest::keyClicks(f().A, QStringLiteral("bBxX"));
        fx.w->setFocus();
        QTest::keyClicks(fx.w.get(), QStringLiteral("aAxX"));
        QCOMPARE(f().Label2->text(), QStringLiteral("????"));
        QVERIFY(f().A->isVisible());
        QVERIFY(f().B->isVisible());
        QVERIFY(f().X->isVisible());
        QVERIFY(f().Image1->isHidden());
        QVERIFY(seen.isEmpty());
    }

    void theFocusedButtonAloneCarriesTheDefaultFrame()
    {
        f().E->setFocus();
        QVERIFY(f().E->isDefault());
        QVERIFY(!f().A->isDefault());
        // With the focus away from the keys, A becomes default while E keeps its flag, so both are
        // expected to be set at once.
        fx.w->setFocus();
        QVERIFY(f().A->isDefault());
        QVERIFY(f().E->isDefault());
    }

    void theDifficultyIsLockedAfterTheFirstMiss()
    {
        f().Zvuky1->setChecked(false);
        QVERIFY(fx.startWith(QStringLiteral("KOLO")));
        // Before a miss the choice is free in both directions; the test switches there and back,
        // so that the locked state below is tried from Prodti1.
        f().Obtnost1->trigger();
        QVERIFY(f().Obtnost1->isChecked());
        QVERIFY(!f().Prodti1->isChecked());
        f().Prodti1->trigger();
        click(f().A);
        // The refused command must also leave the check marks alone, although triggering a
        // checkable action normally changes its mark.
        f().Obtnost1->trigger();
        QVERIFY(f().Prodti1->isChecked());
        QVERIFY(!f().Obtnost1->isChecked());
    }

    void categoryCommandsSetCaptionAndChecksOnly()
    {
        const QString mask = f().Label2->text();
        // Slova1 stands twice at the end: choosing the category already checked must leave it
        // checked and not switch it off.
        const struct {
            QAction* item;
            const char* caption;
        } rows[] = {{f().Msta1, "Trapelka - Města"},
                    {f().Jmna1, "Trapelka - Jména"},
                    {f().Pota1, "Trapelka - Počítač"},
                    {f().Pslov1, "Trapelka - Přísloví"},
                    {f().Faunaaflra1, "Trapelka - Fauna a flóra"},
                    {f().Slova1, "Trapelka - Slova"},
                    {f().Slova1, "Trapelka - Slova"}};
        for (const auto& row : rows) {
            row.item->trigger();
            QCOMPARE(fx.w->windowTitle(), QString::fromUtf8(row.caption));
            // Vlastn1 has no row of its own but is looked at each time, since it belongs to the
            // same choice and must stay unchecked.
            for (QAction* a : {f().Slova1, f().Msta1, f().Jmna1, f().Pota1, f().Pslov1, f().Faunaaflra1, f().Vlastn1})
                QCOMPARE(a->isChecked(), a == row.item);
        }
        // The running puzzle is untouched. A new category takes effect only when the next puzzle
        // starts.
        QCOMPARE(f().Label2->text(), mask);
        QCOMPARE(fx.clockCalls, 1);
    }

    // Plays `won` puzzles won and then `lost` lost on the one-letter word "A": "A" wins
    // it, "B" and "C" lose it at the difficulty of two misses.
    [[nodiscard]] bool play(int won, int lost)
    {
        // A helper and not a test: Qt Test runs only slots without parameters that return nothing.
        // It needs an empty list of boxes and counts still at 0, and the puzzles must not reach
        // the gauge's maximum, or the box at the game's end would upset the totals. play(6, 2),
        // for example, must leave 8 boxes, Gauge1 at 6 and Label3 at "8".
        f().Zvuky1->setChecked(false);
        if (!fx.startWith(QStringLiteral("A")))
            return false;
        // Set before the first miss, as the difficulty can no longer be changed after it.
        f().Prolidskslovnk1->trigger();
        // Each win brings the same word again with its keys restored, so the same button can be
        // clicked every time round.
        for (int i = 0; i < won; ++i)
            click(f().A);
        for (int i = 0; i < lost; ++i) {
            click(f().B);
            click(f().C);
        }
        return seen.size() == won + lost && f().Gauge1->progress() == won && f().Label3->text().toInt() == won + lost;
    }

    void wordCountOkClampsTheGauges()
    {
        f().Kolikslovbudehdat1->trigger();
        QVERIFY(f().GroupBox1->isVisible());
        // The second trigger must not close the panel: the command opens it and does not toggle
        // it.
        f().Kolikslovbudehdat1->trigger();
        QVERIFY(f().GroupBox1->isVisible());
        QVERIFY(play(6, 2));
        QCOMPARE(f().Gauge2->progress(), 8);
        // 5 lies below both the 6 won and the 8 finished, so both gauges have to be cut.
        f().SpinEdit1->setValue(5);
        click(f().Button1);
        QVERIFY(f().GroupBox1->isHidden());
        QCOMPARE(f().Gauge1->maxValue(), 5);
        QCOMPARE(f().Gauge1->progress(), 5);
        QCOMPARE(f().Gauge2->maxValue(), 5);
        QCOMPARE(f().Gauge2->progress(), 5);
        // The label keeps its own count, which the new limit does not cut.
        QCOMPARE(f().Label3->text(), QStringLiteral("8"));

        // One more puzzle lost: the next start ends the game, the score taken from the
        // clamped gauge.
        seen.clear();
        // A loss adds nothing to the gauge of wins, which stays at 5 of 5 and so gives 100%,
        // although 6 of 9 puzzles were really won. The loss message comes first and the final one
        // second.
        click(f().B);
        click(f().C);
        QCOMPARE(seen.size(), 2);
        QVERIFY(seen[0].box.text.startsWith(QStringLiteral("Cha chá!")));
        QCOMPARE(seen[1].box.kind, ui::BoxKind::Custom);
        QCOMPARE(seen[1].box.text, QStringLiteral("Vyhráls na 100%. A jedeme znovu."));
        QCOMPARE(f().Label3->text(), QStringLiteral("0"));
        QCOMPARE(f().Gauge1->progress(), 0);
    }

    void znovuResetsTheGaugesButNotTheFinishedCount()
    {
        QVERIFY(play(1, 1));
        QCOMPARE(f().Gauge2->progress(), 2);
        // The value is set without pressing Button1. The restart below still takes it over as the
        // maximum of Gauge2, while Gauge1 keeps its 10.
        f().SpinEdit1->setValue(20);
        const int clockCalls = fx.clockCalls;
        f().Odzatku1->trigger();
        QCOMPARE(f().Gauge1->progress(), 0);
        QCOMPARE(f().Gauge2->progress(), 0);
        QCOMPARE(f().Gauge2->maxValue(), 20);
        QCOMPARE(f().Gauge1->maxValue(), 10);
        // Both gauges are back at 0, but the two puzzles already finished stay in this count.
        QCOMPARE(f().Label3->text(), QStringLiteral("2"));
        QCOMPARE(fx.clockCalls, clockCalls + 1); // one puzzle started
    }

    // Gauge1 counts the puzzles won, Gauge2 those finished, each as the box shows them while
    // the message is open, and the game's end takes both back to 0.
    void theGaugesCountWonAndFinishedPuzzlesApart()
    {
        f().Kolikslovbudehdat1->trigger();
        f().SpinEdit1->setValue(3);
        click(f().Button1);
        QVERIFY(play(1, 0)); // a win
        QCOMPARE(f().Gauge1->progress(), 1);
        QCOMPARE(f().Gauge2->progress(), 1);
        // play() left the difficulty at two misses, so these two clicks lose the puzzle: finished
        // goes up to 2, won stays at 1.
        click(f().B); // a loss
        click(f().C);
        QCOMPARE(f().Gauge1->progress(), 1);
        QCOMPARE(f().Gauge2->progress(), 2);
        QCOMPARE(f().Gauge1->maxValue(), 3);
        QCOMPARE(f().Gauge2->maxValue(), 3);
        // Emptied so that entry 0 is the message of the last win and entry 1 the one that ends the
        // game.
        seen.clear();
        click(f().A); // a win, the third puzzle: the game ends at the next start
        QCOMPARE(seen.size(), 2);
        // Two of three puzzles won is 66.67 per cent, shown without its fraction.
        QCOMPARE(seen[1].box.text, QStringLiteral("Vyhráls na 66%. A jedeme znovu."));
        // The gauges still hold the final score while the last box is open. They go back to 0 only
        // after it.
        QCOMPARE(seen[1].gauge1, 2);
        QCOMPARE(seen[1].gauge2, 3);
        QCOMPARE(f().Gauge1->progress(), 0);
        QCOMPARE(f().Gauge2->progress(), 0);
    }

    // A proverb's mask stands left-aligned at Top 72, every other category's centred at
    // Top 24, set anew at every puzzle start, in both layouts.
    void theMaskOfAProverbStandsLowerAndLeftAligned()
    {
        // The alignment may also hold vertical flags, so only the horizontal ones are kept for the
        // comparison.
        const Qt::Alignment horizontal = Qt::AlignLeft | Qt::AlignHCenter | Qt::AlignRight;
        // Choosing the category changes nothing in the running puzzle; the restart on the next
        // line is what places the mask anew.
        f().Pslov1->trigger();
        f().Odzatku1->trigger();
        QVERIFY(!fx.mask().isEmpty());
        QCOMPARE(f().Label2->y(), 72);
        QCOMPARE(f().Label2->alignment() & horizontal, Qt::AlignLeft);
        f().Slova1->trigger();
        f().Odzatku1->trigger();
        QCOMPARE(f().Label2->y(), 24);
        QCOMPARE(f().Label2->alignment() & horizontal, Qt::AlignHCenter);
    }

    // The loss message names the word; a word of a line of megabytes is cut with an ellipsis
    // so that its box can be laid out at once.
    void aLossOfAnEndlessWordShowsItsBeginningOnly()
    {
        f().Zvuky1->setChecked(false);
        const QString word(200000, QLatin1Char('K'));
        QVERIFY(fx.startWith(word));
        // Two misses now lose the puzzle, and neither A nor B occurs in a word made of K alone.
        f().Prolidskslovnk1->trigger();
        click(f().A);
        click(f().B);
        QCOMPARE(seen.size(), 1);
        const QString text = seen[0].box.text;
        QVERIFY(text.startsWith(QStringLiteral("Cha chá! Neuhád! Mělo to znít takhle: KKKK")));
        QVERIFY(text.endsWith(QChar(0x2026)));
        // 4096 characters and the ellipsis. The limit holds for the whole message, its opening
        // words included.
        QCOMPARE(text.size(), 4097);
    }

    void aLossShowsTheSunsFaceWhileTheMessageIsOpen()
    {
        f().Zvuky1->setChecked(false);
        QVERIFY(fx.startWith(QStringLiteral("KOLO")));
        f().Prolidskslovnk1->trigger();
        // At this difficulty the first miss already shows Image5 and lifts the sun to 165, where
        // the easier game shows Image1 with the sun at 273.
        click(f().A);
        QVERIFY(f().Image5->isVisible());
        QCOMPARE(f().Image12->y(), 165);
        click(f().B);
        QCOMPARE(seen.size(), 1);
        const Seen& loss = seen[0];
        QCOMPARE(loss.box.kind, ui::BoxKind::Custom);
        QCOMPARE(loss.box.caption, ui::applicationTitle());
        QCOMPARE(loss.box.text, QStringLiteral("Cha chá! Neuhád! Mělo to znít takhle: KOLO"));
        QVERIFY(loss.image14);
        QVERIFY(loss.image11);
        QCOMPARE(loss.image11Width, 77);
        // A loss is counted before its message opens, unlike a win, whose gauges move only after
        // the box is closed.
        QCOMPARE(loss.label3, QStringLiteral("1"));
        QCOMPARE(loss.gauge2, 1);
        // Once the box is closed the face and the hanged man are hidden again, the width is back
        // at 35 and the missed key B can be used again.
        QVERIFY(f().Image14->isHidden());
        QCOMPARE(f().Image11->width(), 35);
        QVERIFY(f().Image11->isHidden());
        QVERIFY(f().B->isVisible());
    }

    void anErrorInAHandlerIsReportedAndTheGameGoesOn()
    {
        QTemporaryDir dir;
        // The folder exists but the file does not, so the dialog can return the path and the
        // failure comes later, when the file is opened.
        const QString missing = dir.filePath(QStringLiteral("missing.KIL"));
        QVERIFY(wintest::answerFile("OpenDialog1", missing, [this] { f().Vlastn1->trigger(); }));
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].box.kind, ui::BoxKind::Error);
        QCOMPARE(seen[0].box.caption, ui::applicationTitle());
        QCOMPARE(seen[0].box.text, QStringLiteral("File not found."));
        // The caption and the check mark already name the chosen file and are not taken back when
        // it cannot be read.
        QCOMPARE(fx.w->windowTitle(), QStringLiteral("Trapelka - ") + missing);
        QVERIFY(f().Vlastn1->isChecked());
        QVERIFY(!f().Slova1->isChecked());
        // A guessed key disappears whether it hits or misses, so this holds for any word the
        // running puzzle may have.
        click(f().A); // the game goes on
        QVERIFY(f().A->isHidden());
    }

    void theRealBoxesCloseWithEnterAndEscape_data()
    {
        // Kind and key travel as plain int, a type Qt Test can store in a column as it is, and are
        // converted back where they are used.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("caption");
        QTest::newRow("warning, Enter") << int(ui::BoxKind::Warning) << int(Qt::Key_Return)
                                        << QStringLiteral("Warning");
        QTest::newRow("information, Esc")
            << int(ui::BoxKind::Information) << int(Qt::Key_Escape) << QStringLiteral("Information");
        QTest::newRow("custom, Enter") << int(ui::BoxKind::Custom) << int(Qt::Key_Return) << ui::applicationTitle();
    }

    void theRealBoxesCloseWithEnterAndEscape()
    {
        QFETCH(int, kind);
        QFETCH(int, key);
        QFETCH(QString, caption);
        QString title;
        QString text;
        // Queued before showBox, which returns only when the box is closed. Title and texts are
        // read before the key is sent, since afterwards there is no box left to ask.
        QTimer::singleShot(0, this, [&] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box);
            title = box->windowTitle();
            // The texts of all labels are joined, so any further label with text of its own would
            // make the comparison fail.
            for (QLabel* label : box->findChildren<QLabel*>())
                text += label->text();
            QTest::keyClick(box, Qt::Key(key));
        });
        ui::showBox(ui::messageDialog(ui::BoxKind(kind), QStringLiteral("Ahoj")));
        QCOMPARE(title, caption);
        QCOMPARE(text, QStringLiteral("Ahoj"));
        QVERIFY(!QApplication::activeModalWidget());
    }

    void theSunRisesFromBehindTheGrass()
    {
        QImage image = scene();
        QCOMPARE(countColour(image, image.rect(), Sun), 0); // Top 301: hidden behind the patch
        QCOMPARE(image.pixel(5, 250), Sky);
        QCOMPARE(image.pixel(150, 303), Grass);
        QCOMPARE(image.pixel(f().Image13->x() + 10, 303), Grass);

        // A model is shown directly, without playing, so the sun's position is the only thing that
        // differs from a fresh one.
        game::Model model;
        model.sunTop = 273;
        ui::showModel(f(), model);
        image = scene();
        const QRect sun = f().Image12->geometry();
        // Rows 273 to 299 lie above the grass patch and must show the sun. The rows from 301 on
        // must show none of it, because the patch covers them. The two topmost rows are checked as
        // well, to prove that the sun really begins at 273 and not lower.
        QVERIFY(countColour(image, QRect(sun.x(), 273, sun.width(), 27), Sun) > 100);
        QCOMPARE(countColour(image, QRect(sun.x(), 301, sun.width(), 8), Sun), 0);
        QVERIFY(countColour(image, QRect(sun.x(), 273, sun.width(), 2), Sun) > 0);
    }

    void aShownPatchBlanksItsShoeOrHand_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<QString>("patch");
        QTest::newRow("left shoe") << 8 << QStringLiteral("Label4");
        QTest::newRow("right shoe") << 9 << QStringLiteral("Label5");
        QTest::newRow("left hand") << 10 << QStringLiteral("Label6");
    }

    void aShownPatchBlanksItsShoeOrHand()
    {
        QFETCH(int, part);
        QFETCH(QString, patch);
        game::Model model;
        // The parts are numbered from 1 and all those before the tested one are shown too, as they
        // would be in a game.
        for (int k = 1; k <= part; ++k)
            model.parts[k] = true;
        ui::showModel(f(), model);
        const QRect area = fx.w->findChild<QLabel*>(patch)->geometry();
        QImage image = scene();
        // Makes sure that the part really paints something in this area; otherwise the check for
        // plain sky at the end would hold even without the patch.
        QVERIFY(countColour(image, area, Sky) < area.width() * area.height());
        // Counts on the patches of parts 8, 9 and 10 following one another: part 9 gives OverPart8
        // + 1.
        model.patches[game::OverPart8 + (part - 8)] = true;
        ui::showModel(f(), model);
        image = scene();
        // Every pixel of the area must be sky, so even a thin rest of the shoe or hand would fail.
        QCOMPARE(countColour(image, area, Sky), area.width() * area.height());
    }

    void theHangedManShowsNoArrowAtHisRestingWidth()
    {
        game::Model model;
        // All eleven parts, the last being the man himself in Image11.
        for (int k = 1; k <= 11; ++k)
            model.parts[k] = true;
        ui::showModel(f(), model);
        const QRect man = f().Image11->geometry();
        QCOMPARE(man.width(), 35);
        // The strip uncovered when the picture widens: 35 pixels at rest and 42 more make 77. It
        // is measured at rest and used for both checks, so red found there later comes from the
        // widening alone.
        const QRect right(man.x() + 35, man.y(), 42, man.height());
        QCOMPARE(countColour(scene(), right, Red), 0);
        model.lastPartWidth = 77;
        ui::showModel(f(), model);
        QVERIFY(countColour(scene(), right, Red) > 20);
    }

    void anOpenPanelHidesTheSceneBeneathIt()
    {
        f().Nvod1->trigger();
        const QRect panel = f().GroupBox3->geometry();
        QCOMPARE(panel.top(), 0);
        // The strip left of the memo lies over plain sky when the panel is closed.
        const QRect strip(panel.left() + 1, panel.top() + 40, f().Memo2->x() - 2, 200);
        QCOMPARE(countColour(scene(), strip, Sky), 0);
        f().Button3->click();
        QVERIFY(f().GroupBox3->isHidden());
        // The same strip shows sky again, which proves that the zero above came from the panel and
        // not from a badly chosen place.
        QVERIFY(countColour(scene(), strip, Sky) > 0);
    }

    // "Konec" also leaves the sound to be set up again at the next puzzle start, which
    // then looks for the sound files in the folder of that time.
    void konecClosesWithoutAQuestion()
    {
        const QString setUp = QStringLiteral("set up");
        // Drops what was recorded while init() showed the window, where the first puzzle had
        // already set the sound up.
        fx.sound.requests.clear();
        f().Odzatku1->trigger();
        QVERIFY(!fx.sound.requests.contains(setUp)); // set up at the first start, not again
        f().Konec1->trigger();
        QVERIFY(fx.w->isHidden());
        QVERIFY(seen.isEmpty());
        // The window is only hidden and not destroyed, so its commands still work and another
        // puzzle can be started. Exactly one new set-up must follow.
        f().Odzatku1->trigger();
        QCOMPARE(fx.sound.requests.count(setUp), 1);
        QVERIFY(seen.isEmpty());
    }
};

} // namespace

TRAPELKA_TEST_MAIN(WindowTest);
#include "tst_window.moc"
