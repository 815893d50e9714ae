// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Own word lists through the real main window: "Vlastní" loads a word file for the next
// puzzles, and the editor panel opens, writes and saves word files and sets its font.
// Every dialog is answered by the test from inside its modal loop.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextBlock>

#include "tests/support/ordinaryuser.h"
#include "tests/support/testentry.h"
#include "tests/support/unreadablewordfiles.h"
#include "tests/ui/editorbench.h"
#include "words/editorfile.h"

using wintest::answerFile;
using wintest::answerFont;
using wintest::cp1250;
using wintest::Window;

// Drives the word-list features of the real window and checks what they leave on disk, in the
// controls and in later puzzles. Each row gets its own folder and window from init(), so nothing
// carries over between rows. A typical test writes bytes with write(), answers a dialog through
// loadForGame(), openInEditor() or saveFromEditor(), then reads the result back from the file,
// from the controls or through drawnEntries(). The dialog helpers' result is only about the dialog
// being answered: a load that ends in an error box still gives true, so tests look at fx.boxes for
// the outcome. Drawing depends on fx.clock, which tests set before they start a puzzle.
class EditorTest : public QObject, wintest::EditorBench {
    Q_OBJECT

    // The editor's lines as they stand in the control, joined by "\n".
    QString memoLines()
    {
        // The blocks are read one by one because toPlainText() turns a no-break space into an
        // ordinary one, and the "no-break space" row must see U+00A0 itself. A text that ends with
        // a line end has an empty last block, so "PES\r\n" comes back as "PES\n".
        QStringList lines;
        for (QTextBlock b = f().Memo1->document()->firstBlock(); b.isValid(); b = b.next())
            lines << b.text();
        return lines.join(QLatin1Char('\n'));
    }
    // The entries of a loaded list of `count`, as the next puzzles draw them: each drawn
    // by the clock that picks it and played to its end.
    QStringList drawnEntries(int count)
    {
        QStringList entries;
        // The clock for entry i of `count` is set before the new puzzle starts, and solution()
        // then plays that puzzle out. With count 3 the result lists entries 0, 1 and 2 in file
        // order. Two things remain changed for the caller: the last puzzle is finished, and
        // fx.clock still holds the last entry's value.
        for (int i = 0; i < count; ++i) {
            fx.clock = Window::clockDrawing(std::uint32_t(i), std::uint32_t(count));
            f().Odzatku1->trigger();
            entries << fx.solution();
        }
        return entries;
    }
    QStringList checkedCategories()
    {
        // The names come in the order of this list, whatever order the menu has. Comparing the
        // result with a list of one name therefore checks two things at once: that category is on,
        // and the other six are off.
        QStringList names;
        for (QAction* a : {f().Slova1, f().Msta1, f().Jmna1, f().Pota1, f().Pslov1, f().Faunaaflra1, f().Vlastn1})
            if (a->isChecked())
                names << a->objectName();
        return names;
    }

private slots:
    // Qt Test calls init() before and cleanup() after every data row, not just once per function.
    // When open() gives false, the failed check here keeps the row from running against a window
    // that is not there.
    void init() { QVERIFY(open()); }
    void cleanup() { close(); }

    // ---- "Vlastní" ----

    void vlastniSwitchesTheCategoryAndTheNextPuzzleDrawsFromTheFile_data()
    {
        // The column types must match the QFETCH types exactly, hence the u suffix on the clocks.
        // Each mask has one question mark per letter, counted in characters and not in bytes:
        // "KOČKA" gives five.
        QTest::addColumn<uint>("clock");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("mask");
        QTest::newRow("the first entry") << 4242u << QStringLiteral("PES") << QStringLiteral("???");
        QTest::newRow("the second entry") << 1000u << QStringLiteral("KOČKA") << QStringLiteral("?????");
        QTest::newRow("the last entry") << 99999u << QStringLiteral("MYŠ") << QStringLiteral("???");
    }

    void vlastniSwitchesTheCategoryAndTheNextPuzzleDrawsFromTheFile()
    {
        QFETCH(uint, clock);
        QFETCH(QString, word);
        QFETCH(QString, mask);
        QVERIFY(write(QStringLiteral("zvirata.KIL"), cp1250(QStringLiteral("PES\r\nKOČKA\r\nMYŠ\r\n"))));
        // Unsaved text goes into the editor before the load, so that the check further down can
        // tell an untouched editor from one that was empty anyway.
        showEditor();
        f().Memo1->setPlainText(QStringLiteral("ROZEPSÁNO"));
        // Both values are taken before the load. Equal values afterwards show that choosing a file
        // neither replaced the puzzle on screen nor consulted the clock for a new draw.
        const QString runningMask = fx.mask();
        const int clockCalls = fx.clockCalls;

        QVERIFY(loadForGame(path(QStringLiteral("zvirata.KIL"))));
        QVERIFY(fx.boxes.isEmpty());
        QCOMPARE(checkedCategories(), QStringList{QStringLiteral("Vlastn1")});
        QCOMPARE(fx.w->windowTitle(), QStringLiteral("Trapelka - ") + path(QStringLiteral("zvirata.KIL")));
        // The running puzzle goes on with its word, and the editor is not touched.
        QCOMPARE(fx.mask(), runningMask);
        QCOMPARE(fx.clockCalls, clockCalls);
        QCOMPARE(f().Memo1->toPlainText(), QStringLiteral("ROZEPSÁNO"));
        QVERIFY(f().Edit1->text().isEmpty());
        // solution() plays the puzzle to its end, so it has to come after the mask comparison
        // above. The word it reveals is kept for the last check of this test.
        const QString runningWord = fx.solution();

        fx.clock = clock;
        f().Odzatku1->trigger();
        QCOMPARE(fx.mask(), mask);
        QCOMPARE(fx.solution(), word);
        QCOMPARE(drawnEntries(3), (QStringList{QStringLiteral("PES"), QStringLiteral("KOČKA"), QStringLiteral("MYŠ")}));
        // The word played out above was the one the first puzzle drew: the same draw from
        // "Slova" gives it again.
        f().Slova1->trigger();
        // drawnEntries() has left its own clock value behind, so the one that repeats the first
        // draw must be set again before the puzzle starts.
        fx.clock = 4242;
        f().Odzatku1->trigger();
        QCOMPARE(fx.solution(), runningWord);
    }

    void withNoEntryTheDrawTakesSlotZeroOfTheLastLoadThatStoredOne()
    {
        // Three files cover the cases: no bytes at all, a Ctrl-Z as the first byte, which ends the
        // list before PES is reached, and two real entries, the second without a line end.
        QVERIFY(write(QStringLiteral("empty.KIL"), QByteArray()));
        QVERIFY(write(QStringLiteral("ctrlz.KIL"), QByteArray("\x1A"
                                                              "PES\r\n")));
        QVERIFY(write(QStringLiteral("two.KIL"), cp1250(QStringLiteral("ŽÁBA\r\nPES"))));

        QVERIFY(loadForGame(path(QStringLiteral("empty.KIL"))));
        f().Odzatku1->trigger();
        QCOMPARE(fx.mask(), QString());
        QCOMPARE(fx.solution(), QString()); // nothing was ever loaded

        // This load fills slot zero with ŽÁBA and slot one with PES. Both are drawn once to show
        // that they are there before the next load leaves the list without entries.
        QVERIFY(loadForGame(path(QStringLiteral("two.KIL"))));
        QCOMPARE(drawnEntries(2), (QStringList{QStringLiteral("ŽÁBA"), QStringLiteral("PES")}));
        QVERIFY(loadForGame(path(QStringLiteral("ctrlz.KIL"))));
        // With no entry to choose from, the clock no longer matters. The last value is the telling
        // one: it would draw PES if the count of two from the earlier file were still in force.
        for (uint clock : {5u, 4242u, 77777u, Window::clockDrawing(1, 2)}) {
            fx.clock = clock;
            f().Odzatku1->trigger();
            QCOMPARE(fx.mask(), QStringLiteral("????"));
            QCOMPARE(fx.solution(), QStringLiteral("ŽÁBA"));
        }
        // The number of boxes is noted first, so the check counts what this one load adds.
        // loadForGame() still gives true for the missing file, because the dialog itself was
        // answered.
        const qsizetype boxes = fx.boxes.size();
        QVERIFY(loadForGame(path(QStringLiteral("missing.KIL")))); // a failed open leaves no entry either
        QCOMPARE(fx.boxes.size(), boxes + 1);
        QCOMPARE(fx.boxes.last().kind, ui::BoxKind::Error);
        // Again the clock that would pick PES out of two entries. ŽÁBA shows that the failed open
        // reset the count but left the stored word alone.
        fx.clock = Window::clockDrawing(1, 2);
        f().Odzatku1->trigger();
        QCOMPARE(fx.solution(), QStringLiteral("ŽÁBA"));
    }

    void aWordFileThatCannotBeReadIsReported_data()
    {
        // The kind travels through the table as an int and is cast back to the enum in the test.
        // The rows come from the shared table, so a row added there runs here too.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        for (const testsupport::UnreadableWordFile& row : testsupport::UnreadableWordFiles)
            QTest::newRow(row.row) << int(row.kind) << QString::fromLatin1(row.message);
    }

    // What the window adds: the category and the caption switched before the open stay,
    // the running puzzle goes on, and the next one draws from a list without entries.
    void aWordFileThatCannotBeReadIsReported()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        if (testsupport::Unreadable(kind) == testsupport::Unreadable::NoRightToRead
            && testsupport::ignoresFilePermissions()) {
            // Root reads any file: this row runs again in a child process as an ordinary user.
            QCOMPARE(testsupport::rerunAsOrdinaryUser({testentry::running(), rowArgument()}).c_str(), "");
            // The child's result stands for this row. Going on here would open the file with
            // root's rights, and the error box that the rest of the test waits for would not come.
            return;
        }
        // A good list is loaded first so that the slots hold known words. Without it, the last
        // check could not tell a slot left alone from one that was never filled.
        QVERIFY(write(QStringLiteral("old.KIL"), "KOS\r\nSOVA\r\n"));
        QVERIFY(loadForGame(path(QStringLiteral("old.KIL"))));
        QCOMPARE(drawnEntries(2), (QStringList{QStringLiteral("KOS"), QStringLiteral("SOVA")}));
        // Counted only after the good load and its draws, so the comparison below sees exactly the
        // one box that the unreadable file causes.
        const qsizetype boxes = fx.boxes.size();
        const QString runningMask = fx.mask();

        const testsupport::UnreadableCase made =
            testsupport::makeUnreadable(testsupport::Unreadable(kind), dir->path());
        // Stops the row when the case could not be set up, for example when the word file could
        // not be written. Otherwise a wrong message further down would be blamed on the window.
        QVERIFY(made.made);
        // The last argument runs between the choice and the open. For the folder row it removes
        // the chosen file and makes a folder of the same name; in the other rows it is empty,
        // since their case is complete before the dialog opens.
        QVERIFY(answerFile("OpenDialog1", made.chosen, [&] { f().Vlastn1->trigger(); }, {}, made.afterChoice));
        QCOMPARE(fx.boxes.size(), boxes + 1);
        QCOMPARE(fx.boxes.last().kind, ui::BoxKind::Error);
        QCOMPARE(fx.boxes.last().caption, ui::applicationTitle());
        QCOMPARE(fx.boxes.last().text, message);
        // What was done before the open stays done.
        QCOMPARE(checkedCategories(), QStringList{QStringLiteral("Vlastn1")});
        QCOMPARE(fx.w->windowTitle(), QStringLiteral("Trapelka - ") + made.chosen);
        QCOMPARE(fx.mask(), runningMask);
        // No entry: every draw takes the first slot, which the failed load left alone.
        fx.clock = Window::clockDrawing(1, 2);
        // Were the two entries of old.KIL still counted, this clock would draw SOVA, as it did in
        // drawnEntries(2) above. KOS shows that the list now counts as empty while slot zero keeps
        // its word.
        f().Odzatku1->trigger();
        QCOMPARE(fx.solution(), QStringLiteral("KOS"));
    }

    void cancelInAnyDialogChangesNothing()
    {
        // One known file lies in the folder, so the listing at the end must hold just a.KIL. A
        // save that went ahead in spite of the cancel would add a second name.
        QVERIFY(write(QStringLiteral("a.KIL"), "PES\r\n"));
        showEditor();
        f().Memo1->setPlainText(QStringLiteral("KOS"));
        const QFont memoFont = f().Memo1->font();
        const QFont helpFont = f().Memo2->font();
        const int clockCalls = fx.clockCalls;

        // An empty name makes the helper cancel the dialog. The category and the caption must stay
        // on "Slova", unlike after a failed open, where both have already switched.
        QVERIFY(loadForGame(QString()));
        QCOMPARE(checkedCategories(), QStringList{QStringLiteral("Slova1")});
        QCOMPARE(fx.w->windowTitle(), QStringLiteral("Trapelka - Slova"));

        QVERIFY(openInEditor(QString()));
        QVERIFY(saveFromEditor(QString()));
        // The font put into the dialog differs from the current one in family, size and weight, so
        // even a partly applied cancel would show in the comparisons below.
        QVERIFY(
            answerFont(QFont(QStringLiteral("Serif"), 30, QFont::Bold), false, [&] { Window::click(f().Image18); }));

        QCOMPARE(f().Memo1->toPlainText(), QStringLiteral("KOS"));
        QVERIFY(f().Edit1->text().isEmpty());
        QCOMPARE(f().Memo1->font(), memoFont);
        QCOMPARE(f().Memo2->font(), helpFont);
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("a.KIL")});
        QCOMPARE(fx.clockCalls, clockCalls);
        QVERIFY(fx.boxes.isEmpty());
    }

    // ---- the editor panel ----

    void theEditorShowsAtTheTopAndHotovoHidesItKeepingItsText()
    {
        // The panel starts out hidden and lower down in the window. The check on y() matters:
        // without it, the position (0, 0) after showing could not be told from a panel that had
        // been there from the start.
        QVERIFY(f().GroupBox2->isHidden());
        QVERIFY(f().GroupBox2->y() > 0);
        showEditor();
        QVERIFY(f().GroupBox2->isVisible());
        QCOMPARE(f().GroupBox2->pos(), QPoint(0, 0));
        // Taken before any typing. The same mask at the end shows that the letters of ŽELVA went
        // into the editor and were not taken as guesses in the running puzzle.
        const QString runningMask = fx.mask();

        QVERIFY(write(QStringLiteral("a.KIL"), "PES\r\n"));
        QVERIFY(openInEditor(path(QStringLiteral("a.KIL"))));
        // The file ends with CR LF, so the end of the text is an empty second line. ŽELVA typed
        // there gives "PES\nŽELVA", not "PESŽELVA".
        f().Memo1->moveCursor(QTextCursor::End);
        Window::type(f().Memo1, QStringLiteral("ŽELVA"));
        Window::click(f().Button2); // "Hotovo"
        QVERIFY(f().GroupBox2->isHidden());
        showEditor();
        QCOMPARE(f().Memo1->toPlainText(), QStringLiteral("PES\nŽELVA"));
        QCOMPARE(f().Edit1->text(), path(QStringLiteral("a.KIL")));
        QCOMPARE(fx.mask(), runningMask);
        QVERIFY(fx.boxes.isEmpty());
    }

    void openingShowsTheLinesAndSavingWritesThemWithCrLf_data()
    {
        // A row follows one text through four forms: the bytes on disk, the lines in the editor,
        // the bytes after saving, and the words the game draws from the saved file. The game's
        // view can be shorter than the editor's, because a line end at the very end adds no entry.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<QStringList>("entries"); // the saved file loaded for the game
        QTest::newRow("LF only") << QByteArray("PES\nKOS\nSOVA") << QStringLiteral("PES\nKOS\nSOVA")
                                 << QByteArray("PES\r\nKOS\r\nSOVA")
                                 << QStringList{QStringLiteral("PES"), QStringLiteral("KOS"), QStringLiteral("SOVA")};
        QTest::newRow("CR LF, the last line ended")
            << QByteArray("PES\r\nKOS\r\n") << QStringLiteral("PES\nKOS\n") << QByteArray("PES\r\nKOS\r\n")
            << QStringList{QStringLiteral("PES"), QStringLiteral("KOS")};
        // The first CR ends PES on its own, the CR LF after it ends an empty line, and the LF ends
        // KOS. That makes three line ends, each saved as CR LF, and the empty line counts as an
        // entry of its own.
        QTest::newRow("lone CR and an empty line")
            << QByteArray("PES\r\r\nKOS\n") << QStringLiteral("PES\n\nKOS\n") << QByteArray("PES\r\n\r\nKOS\r\n")
            << QStringList{QStringLiteral("PES"), QString(), QStringLiteral("KOS")};
        QTest::newRow("Czech letters") << cp1250(QStringLiteral("ŽLUŤOUČKÝ KŮŇ\r\nĎÁBELSKÉ ÓDY"))
                                       << QStringLiteral("ŽLUŤOUČKÝ KŮŇ\nĎÁBELSKÉ ÓDY")
                                       << cp1250(QStringLiteral("ŽLUŤOUČKÝ KŮŇ\r\nĎÁBELSKÉ ÓDY"))
                                       << QStringList{QStringLiteral("ŽLUŤOUČKÝ KŮŇ"), QStringLiteral("ĎÁBELSKÉ ÓDY")};
        QTest::newRow("spaces kept") << QByteArray("  PES \r\n") << QStringLiteral("  PES \n")
                                     << QByteArray("  PES \r\n") << QStringList{QStringLiteral("  PES ")};
        // The byte A0 is the no-break space in code page 1250. It must go through the editor and
        // back as the same byte; an ordinary space would be saved as 20.
        QTest::newRow("no-break space") << QByteArray("NA\xA0"
                                                      "HRAD")
                                        << QStringLiteral("NA\u00A0HRAD")
                                        << QByteArray("NA\xA0"
                                                      "HRAD")
                                        << QStringList{QStringLiteral("NA\u00A0HRAD")};
        // The two readers differ here on purpose of the format: the editor shows and saves the
        // Ctrl-Z with the text behind it, while the game's list ends at it and holds PES alone.
        QTest::newRow("text after Ctrl-Z") << QByteArray("PES\x1A"
                                                         "KOS")
                                           << QStringLiteral("PES\x1A"
                                                             "KOS")
                                           << QByteArray("PES\x1A"
                                                         "KOS")
                                           << QStringList{QStringLiteral("PES")};
    }

    void openingShowsTheLinesAndSavingWritesThemWithCrLf()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, lines);
        QFETCH(QByteArray, saved);
        QFETCH(QStringList, entries);
        QVERIFY(write(QStringLiteral("in.KIL"), file));
        showEditor();
        QVERIFY(openInEditor(path(QStringLiteral("in.KIL"))));
        QCOMPARE(memoLines(), lines);
        QCOMPARE(f().Edit1->text(), path(QStringLiteral("in.KIL")));
        QCOMPARE(read(QStringLiteral("in.KIL")), file); // opening writes nothing

        // Saving goes to a second name, so the bytes compared are those just written and cannot be
        // the input left lying there. The name field must then follow to the new file.
        QVERIFY(saveFromEditor(path(QStringLiteral("out.KIL"))));
        QVERIFY(fx.boxes.isEmpty());
        QCOMPARE(read(QStringLiteral("out.KIL")), saved);
        QCOMPARE(f().Edit1->text(), path(QStringLiteral("out.KIL")));
        // Saving loads nothing into the game: a failed load then draws the slot that no
        // load has filled, the empty word.
        QCOMPARE(checkedCategories(), QStringList{QStringLiteral("Slova1")});
        // The missing file makes the list count as empty, so the next draw shows slot zero. Had
        // the save stored its words for the game, the mask would have one mark for each letter of
        // the first entry instead of none.
        QVERIFY(loadForGame(path(QStringLiteral("nothing.KIL"))));
        QCOMPARE(fx.boxes.size(), 1);
        f().Odzatku1->trigger();
        QCOMPARE(fx.mask(), QString());

        // The saved bytes now go through the game's own reader. "PES\r\nKOS\r\n" must give two
        // entries, and the row with the empty line three, the middle one with nothing to guess.
        QVERIFY(loadForGame(path(QStringLiteral("out.KIL"))));
        QCOMPARE(drawnEntries(int(entries.size())), entries);
    }

    void typedTextEndsWithALineEndOnlyWhenEnterWasPressedLast_data()
    {
        // A "\n" in the typed text stands for Enter. The saved bytes must end with CR LF exactly
        // when the typed text ends with "\n": nothing typed gives an empty file, a single Enter
        // gives just the two bytes.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("without Enter at the end")
            << QStringLiteral("PES\nKOČKA") << cp1250(QStringLiteral("PES\r\nKOČKA"));
        QTest::newRow("with Enter at the end")
            << QStringLiteral("PES\nKOČKA\n") << cp1250(QStringLiteral("PES\r\nKOČKA\r\n"));
        QTest::newRow("an empty line inside")
            << QStringLiteral("PES\n\nMYŠ") << cp1250(QStringLiteral("PES\r\n\r\nMYŠ"));
        QTest::newRow("nothing") << QString() << QByteArray();
        QTest::newRow("only Enter") << QStringLiteral("\n") << QByteArray("\r\n");
        // Thirteen characters repeated thirty times make 390, more than one line of the editor can
        // show. The saved file must still hold no line end.
        const QString longLine = QStringLiteral("DLOUHÉ SLOVO ").repeated(30);
        QTest::newRow("a long line wraps but stays one line") << longLine << cp1250(longLine);
    }

    void typedTextEndsWithALineEndOnlyWhenEnterWasPressedLast()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, saved);
        showEditor();
        f().Memo1->setFocus();
        Window::type(f().Memo1, typed);
        QCOMPARE(f().Memo1->toPlainText(), typed);
        QVERIFY(saveFromEditor(path(QStringLiteral("slova.KIL"))));
        QVERIFY(fx.boxes.isEmpty());
        QCOMPARE(read(QStringLiteral("slova.KIL")), saved);
        // Only the long row passes this limit: it has 390 characters, the others at most ten. It
        // checks that the text really was wrapped, since otherwise the row would prove nothing
        // about wrapping and saving.
        if (typed.size() > 100) {
            const QTextBlock line = f().Memo1->document()->firstBlock();
            QVERIFY(line.layout()->lineCount() > 1); // wrapped on screen only
        }
    }

    // A stretch that has no place to break makes word wrapping slow with its square; a
    // file that holds a long one is shown wrapped anywhere, every other at word boundaries.
    void anOpenedTextWrapsAtWordsUnlessAStretchIsTooLongToBreak_data()
    {
        // The two long stretches lie on either side of the limit at which the editor changes its
        // way of wrapping. Whoever moves that limit has to keep one row below it and one above.
        QTest::addColumn<int>("stretch"); // letters in one piece on the second line; 0: none
        QTest::addColumn<bool>("atWords");
        QTest::newRow("a list of words") << 0 << true;
        QTest::newRow("a stretch of 8000 letters") << 8000 << true;
        QTest::newRow("a stretch of 9000 letters") << 9000 << false;
    }

    void anOpenedTextWrapsAtWordsUnlessAStretchIsTooLongToBreak()
    {
        QFETCH(int, stretch);
        QFETCH(bool, atWords);
        const QString proverb = QStringLiteral("DLOUHÉ SLOVO ").repeated(30);
        // The line that is measured comes first and is the same in all rows. The stretch stands on
        // a line of its own after KOS, so it can change the first line's wrapping only through the
        // mode chosen for the whole text.
        QByteArray file = cp1250(proverb) + "\r\nKOS";
        if (stretch > 0)
            file += "\r\n" + QByteArray(stretch, 'W');
        QVERIFY(write(QStringLiteral("w.KIL"), file));
        showEditor();
        QVERIFY(openInEditor(path(QStringLiteral("w.KIL"))));
        QVERIFY(fx.boxes.isEmpty());

        const QTextLayout* layout = f().Memo1->document()->firstBlock().layout();
        // Several wrapped lines are needed for the count below to mean anything: on a line that
        // fits, no break could fall inside a word.
        QVERIFY(layout->lineCount() > 3);
        int midWord = 0;
        // Looks at the character just before each wrapped line, starting with the second because
        // the first has none before it. A line that starts at 13 follows the space at 12 and is
        // not counted; one that starts at 22 follows the L of SLOVO at 21 and is. The first block
        // holds exactly the proverb, so positions in the layout are also positions in the string.
        for (int i = 1; i < layout->lineCount(); ++i)
            midWord += proverb.at(layout->lineAt(i).textStart() - 1) != QLatin1Char(' ');
        if (atWords)
            QCOMPARE(midWord, 0);
        else
            QVERIFY(midWord > 0);
    }

    // A paste (or a drop) takes no more than an open: beyond the memo's capacity it is
    // refused with the open's message and nothing changes; a stretch too long to break at
    // words switches the memo to wrapping anywhere, as an open does.
    void aPasteBeyondTheCapacityIsRefusedAndALongStretchWrapsAnywhere_data()
    {
        // The limits come from the code under test, so the rows move with them. The memo already
        // holds the 390 characters of the proverb and a line end, which makes two lines, the
        // second one empty.
        const int chars = int(words::EditorCapacity);
        const int lines = int(words::EditorLineCapacity);
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("selectAll"); // the paste replaces the whole text
        QTest::addColumn<QString>("box");    // empty: no box, the text is pasted
        QTest::addColumn<QString>("result"); // the text afterwards; empty: as the paste left it
        const QString exceeds = QStringLiteral("Text exceeds memo capacity.");
        QTest::newRow("a few words") << QStringLiteral("PES\nKOS") << false << QString()
                                     << QStringLiteral("PROVERB\nPES\nKOS");
        QTest::newRow("CR LF is one line end")
            << QStringLiteral("PES\r\nKOS\rMYŠ") << false << QString() << QStringLiteral("PROVERB\nPES\nKOS\nMYŠ");
        // Every pasted "\n" adds one line to the two already there. With lines - 1 of them the
        // total is lines + 1 and the paste is refused; with lines - 2, as in the next row, it is
        // exactly the capacity and goes in.
        QTest::newRow("one line too many") << QString(lines - 1, QLatin1Char('\n')) << false << exceeds << QString();
        QTest::newRow("the lines that are left")
            << QString(lines - 2, QLatin1Char('\n')) << false << QString() << QString();
        // The pasted text alone would just fit; together with the text already there it does not.
        // The next row pastes the same text over a selection of everything, and there the replaced
        // text must not be counted.
        QTest::newRow("one character too many") << QString(chars, QLatin1Char('W')) << false << exceeds << QString();
        QTest::newRow("all it holds, over a selection")
            << QString(chars, QLatin1Char('W')) << true << QString() << QString();
    }

    void aPasteBeyondTheCapacityIsRefusedAndALongStretchWrapsAnywhere()
    {
        QFETCH(QString, pasted);
        QFETCH(bool, selectAll);
        QFETCH(QString, box);
        QFETCH(QString, result);
        showEditor();
        const QString proverb = QStringLiteral("DLOUHÉ SLOVO ").repeated(30);
        f().Memo1->setPlainText(proverb + QLatin1Char('\n'));
        f().Memo1->moveCursor(selectAll ? QTextCursor::Start : QTextCursor::End);
        if (selectAll)
            f().Memo1->selectAll();
        // The text goes through the real clipboard, so paste() takes the same way as a paste by
        // the player.
        QApplication::clipboard()->setText(pasted);
        f().Memo1->paste();

        // A refused paste must leave the text exactly as it was, without a part of the pasted text
        // cut to fit. The wrap mode is not looked at in this case.
        if (!box.isEmpty()) {
            QCOMPARE(fx.boxes.size(), 1);
            QCOMPARE(fx.boxes[0].kind, ui::BoxKind::Error);
            QCOMPARE(fx.boxes[0].text, box);
            QCOMPARE(f().Memo1->toPlainText(), proverb + QLatin1Char('\n'));
            return;
        }
        QVERIFY(fx.boxes.isEmpty());
        // An empty `result` means that the expected text is put together here: the paste alone
        // when it replaced everything, otherwise appended to the old text. In the other rows the
        // word PROVERB stands for the long first line, which the data function does not have.
        if (result.isEmpty())
            QCOMPARE(f().Memo1->toPlainText(), selectAll ? pasted : proverb + QLatin1Char('\n') + pasted);
        else
            QCOMPARE(f().Memo1->toPlainText(), QString(result).replace(QLatin1String("PROVERB"), proverb));
        // Of the rows that get this far, only the one pasted over the selection holds a stretch
        // too long for word wrapping. The many short or empty lines of the others must leave the
        // mode at word boundaries.
        if (selectAll)
            QCOMPARE(f().Memo1->wordWrapMode(), QTextOption::WrapAnywhere);
        else
            QCOMPARE(f().Memo1->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    }

    void openingAMissingFileIntoTheEditorIsReported()
    {
        // A good file is opened first, so there is a text and a name that the failed open could
        // spoil. Both must stay, unlike with "Vlastní", where the caption takes the new name even
        // when the open fails.
        QVERIFY(write(QStringLiteral("a.KIL"), "PES\r\nKOS"));
        showEditor();
        QVERIFY(openInEditor(path(QStringLiteral("a.KIL"))));
        const QString missing = path(QStringLiteral("nic.KIL"));
        QVERIFY(openInEditor(missing));
        QCOMPARE(fx.boxes.size(), 1);
        QCOMPARE(fx.boxes[0].kind, ui::BoxKind::Error);
        QCOMPARE(fx.boxes[0].text, QStringLiteral("Cannot open file ") + missing + QLatin1Char('.'));
        QCOMPARE(f().Memo1->toPlainText(), QStringLiteral("PES\nKOS"));
        QCOMPARE(f().Edit1->text(), path(QStringLiteral("a.KIL")));
    }

    void aNameWithoutExtensionIsKept()
    {
        showEditor();
        Window::type(f().Memo1, QStringLiteral("PES\nKOS"));
        QVERIFY(saveFromEditor(path(QStringLiteral("SLOVA"))));
        QVERIFY(fx.boxes.isEmpty());
        // The listing must hold this one name. A save that added ".KIL" would show up here as
        // SLOVA.KIL, whatever the name field says.
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("SLOVA")});
        QCOMPARE(read(QStringLiteral("SLOVA")), QByteArray("PES\r\nKOS"));
        QCOMPARE(f().Edit1->text(), path(QStringLiteral("SLOVA")));
    }

    void aFileNameWithCzechLettersWorksEverywhere()
    {
        const QString name = path(QStringLiteral("Moje slovíčka.KIL"));
        showEditor();
        Window::type(f().Memo1, QStringLiteral("ČÁP\n"));
        QVERIFY(saveFromEditor(name));
        QCOMPARE(f().Edit1->text(), name);
        QCOMPARE(read(QStringLiteral("Moje slovíčka.KIL")), cp1250(QStringLiteral("ČÁP\r\n")));
        // The editor is emptied so that the text seen after opening can only have come from the
        // file.
        f().Memo1->clear();
        QVERIFY(openInEditor(name));
        QCOMPARE(f().Memo1->toPlainText(), QStringLiteral("ČÁP\n"));
        QVERIFY(loadForGame(name));
        QCOMPARE(fx.w->windowTitle(), QStringLiteral("Trapelka - ") + name);
        const QString missing = path(QStringLiteral("žádný.KIL"));
        QVERIFY(openInEditor(missing));
        QCOMPARE(fx.boxes.size(), 1);
        QCOMPARE(fx.boxes[0].text, QStringLiteral("Cannot open file ") + missing + QLatin1Char('.'));
        // The failed open just above concerned the editor alone, so the game still draws from the
        // list loaded before it.
        QCOMPARE(drawnEntries(1), QStringList{QStringLiteral("ČÁP")});
    }

    void savingOverAnExistingFileReplacesItWithoutAQuestion()
    {
        // The old file has 23 bytes and the new text three. A save that wrote over the start
        // without cutting the file short would leave the rest of the old list behind PES.
        QVERIFY(write(QStringLiteral("old.KIL"), "DLOUHY\r\nSTARY\r\nSEZNAM\r\n"));
        showEditor();
        Window::type(f().Memo1, QStringLiteral("PES"));
        bool asked = false;
        // A question would open inside the dialog's accept; this answers it and tells.
        QVERIFY(answerFile(
            "SaveDialog1", path(QStringLiteral("old.KIL")), [&] { Window::click(f().Image16); },
            [&asked](QFileDialog* dialog) {
                // The timer fires in the event loop of whatever is open by then. If that is a
                // question box belonging to this dialog, it is answered, as the test would
                // otherwise hang in the box's loop. With the dialog as context, the call is
                // dropped if the dialog is gone first.
                QTimer::singleShot(0, dialog, [dialog, &asked] {
                    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                        box && box->parent() == dialog) {
                        asked = true;
                        box->accept();
                    }
                });
            }));
        QVERIFY(!asked);
        QVERIFY(fx.boxes.isEmpty());
        QCOMPARE(read(QStringLiteral("old.KIL")), QByteArray("PES"));
        QCOMPARE(f().Edit1->text(), path(QStringLiteral("old.KIL")));
    }

    void eachDialogOffersTheNameAndFilterChosenLast()
    {
        QVERIFY(write(QStringLiteral("a.KIL"), "PES\r\n"));
        QVERIFY(write(QStringLiteral("b.KIL"), "KOS\r\n"));
        QVERIFY(write(QStringLiteral("SLOVA"), "SOVA\r\n"));
        showEditor();
        const QString kilFilter = QStringLiteral("Trapelkové soubory [*.KIL]");
        const QString allFilter = QStringLiteral("Všechny soubory [*.*]");
        QStringList offered;
        QStringList filters;
        qsizetype saveFilters = 0;
        auto look = [&](const QString& chooseFilter = {}) {
            // The filter wish is captured by value because the returned function runs after look()
            // has ended, when its parameter no longer exists. The lists outside are captured by
            // reference, since they collect what several dialogs offered.
            return [&, chooseFilter](QFileDialog* dialog) {
                if (dialog->objectName() == QLatin1String("SaveDialog1"))
                    saveFilters = dialog->nameFilters().size();
                // The name and the filter are recorded before anything is changed, so they are
                // what the dialog offered and not what the test chose.
                offered << (dialog->selectedFiles().isEmpty() ? QString() : dialog->selectedFiles().constFirst());
                // The toolkit's filter text carries its pattern in round brackets at the end.
                // Cutting at " (" leaves the part with the square brackets, which is what the test
                // compares.
                filters << dialog->selectedNameFilter().section(QStringLiteral(" ("), 0, 0);
                if (!chooseFilter.isEmpty()) {
                    for (const QString& filter : dialog->nameFilters())
                        if (filter.startsWith(chooseFilter))
                            dialog->selectNameFilter(filter);
                }
            };
        };

        // "Vlastní": the first use offers the first filter; the name and the filter
        // chosen stay for the next use, also after a cancel that changed them.
        QVERIFY(
            answerFile("OpenDialog1", path(QStringLiteral("SLOVA")), [&] { f().Vlastn1->trigger(); }, look(allFilter)));
        // The second use records the offer first, then picks another file and the first filter,
        // and is cancelled. The third use shows whether either of these was kept.
        QVERIFY(answerFile(
            "OpenDialog1", QString(), [&] { f().Vlastn1->trigger(); },
            [&](QFileDialog* open1) {
                look()(open1);
                open1->selectFile(path(QStringLiteral("b.KIL")));
                open1->selectNameFilter(open1->nameFilters().constFirst());
            }));
        QVERIFY(answerFile("OpenDialog1", QString(), [&] { f().Vlastn1->trigger(); }, look()));
        QCOMPARE(offered.size(), 3);
        // The first offer is left out, as there was no earlier choice to compare it with. The
        // second and the third must both be SLOVA, so the b.KIL picked before the cancel has been
        // forgotten.
        QCOMPARE(offered.mid(1), (QStringList{path(QStringLiteral("SLOVA")), path(QStringLiteral("SLOVA"))}));
        QCOMPARE(filters, (QStringList{kilFilter, allFilter, allFilter}));

        // The editor's two dialogs keep names of their own.
        offered.clear();
        filters.clear();
        // The order is open, save, open, save: the first pair gives each dialog its own name, the
        // second pair reads it back. The names differ, so a store shared by the two would show
        // c.KIL in the open dialog.
        QVERIFY(answerFile("OpenDialog2", path(QStringLiteral("a.KIL")), [&] { Window::click(f().Image17); }, look()));
        QVERIFY(answerFile("SaveDialog1", path(QStringLiteral("c.KIL")), [&] { Window::click(f().Image16); }, look()));
        QVERIFY(answerFile("OpenDialog2", QString(), [&] { Window::click(f().Image17); }, look()));
        QVERIFY(answerFile("SaveDialog1", QString(), [&] { Window::click(f().Image16); }, look()));
        QCOMPARE(offered.size(), 4);
        QVERIFY(offered[0] != path(QStringLiteral("SLOVA")));
        QVERIFY(offered[1] != path(QStringLiteral("a.KIL")));
        QCOMPARE(offered[2], path(QStringLiteral("a.KIL")));
        QCOMPARE(offered[3], path(QStringLiteral("c.KIL")));
        QCOMPARE(filters, (QStringList{kilFilter, kilFilter, kilFilter, kilFilter}));
        QCOMPARE(saveFilters, 1);
        QVERIFY(fx.boxes.isEmpty());
        QCOMPARE(drawnEntries(1), QStringList{QStringLiteral("SOVA")}); // "Vlastní" loaded the name chosen
    }

    // As in any file dialog, typing replaces the name offered; and a completion list left
    // open when the dialog closes goes with it instead of staying over the game.
    void aFileDialogOffersItsLastNameSelectedAndTakesItsCompletionListAlong()
    {
        QVERIFY(write(QStringLiteral("a.KIL"), "PES\r\n"));
        showEditor();
        // A first open is needed so that the next dialog has a name to offer.
        QVERIFY(openInEditor(path(QStringLiteral("a.KIL"))));

        QString offered;
        QString selected;
        // The guarded pointer becomes null if the list is destroyed. The check after the dialog
        // needs the list to exist still, and then to be hidden.
        QPointer<QAbstractItemView> completions;
        QVERIFY(answerFile(
            "OpenDialog2", path(QStringLiteral("a.KIL")), [&] { Window::click(f().Image17); },
            [&](QFileDialog* dialog) {
                // The field that has the focus, where the player types.
                auto* name = qobject_cast<QLineEdit*>(dialog->focusWidget());
                // A failed check inside this function leaves only the function, and the test
                // itself runs on. `offered` then stays empty, which the first check after the
                // dialog catches as well.
                QVERIFY(name && name->completer());
                offered = name->text();
                selected = name->selectedText();
                completions = name->completer()->popup();
                // The list is left open on purpose, so that the dialog is accepted while it is
                // showing.
                completions->show();
            }));
        QVERIFY(!offered.isEmpty());
        QCOMPARE(selected, offered);
        QVERIFY(completions);
        QVERIFY(!completions->isVisible());
        QCOMPARE(f().Memo1->toPlainText(), QStringLiteral("PES\n"));
    }

    // What the player sees in the name field when a dialog opens again: the name taken
    // last, even after a cancelled answer in which another name was typed there.
    void eachFileDialogShowsTheNameTakenLastInItsNameField_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("Vlastní") << QStringLiteral("OpenDialog1");
        QTest::newRow("Otevřít") << QStringLiteral("OpenDialog2");
        QTest::newRow("Uložit") << QStringLiteral("SaveDialog1");
    }

    void eachFileDialogShowsTheNameTakenLastInItsNameField()
    {
        QFETCH(QString, dialog);
        QVERIFY(write(QStringLiteral("a.KIL"), "PES\r\n"));
        showEditor();
        const QByteArray name = dialog.toLatin1();
        const auto open = [&] {
            if (dialog == QLatin1String("OpenDialog1"))
                f().Vlastn1->trigger();
            else
                Window::click(dialog == QLatin1String("OpenDialog2") ? f().Image17 : f().Image16);
        };
        QString field;
        const auto readField = [&](QFileDialog* open) {
            auto* edit = qobject_cast<QLineEdit*>(open->focusWidget());
            // If the focus is not in a text field, a text that is no file name is stored instead.
            // The comparison then fails and tells why, where using the null pointer would crash
            // the test.
            field = edit ? edit->text() : QStringLiteral("<no name field>");
        };
        QVERIFY(answerFile(name.constData(), path(QStringLiteral("a.KIL")), open));
        // The field is read before the other name is typed into it, so the first comparison sees
        // the offer. Only the third use can show whether the typed and cancelled name was kept.
        QVERIFY(answerFile(name.constData(), QString(), open, [&](QFileDialog* open) {
            readField(open);
            QTest::keyClicks(open->focusWidget(), QStringLiteral("jine.KIL"));
        }));
        // Only the last part of the path is compared, so the check holds whether the field shows a
        // full path or the bare name.
        QCOMPARE(QFileInfo(field).fileName(), QStringLiteral("a.KIL"));
        QVERIFY(answerFile(name.constData(), QString(), open, readField));
        QCOMPARE(QFileInfo(field).fileName(), QStringLiteral("a.KIL"));
    }

    void theChosenFontGoesToBothTextsAndACancelledOneNowhere()
    {
        showEditor();
        const QStringList families = QFontDatabase::families();
        QVERIFY(!families.isEmpty());
        QFont wanted(families.constLast());
        wanted.setPointSize(14);
        wanted.setUnderline(true);
        wanted.setStrikeOut(true);
        QFont chosen;
        // The font that the dialog was left with comes back in `chosen`, and both texts are
        // compared with that one. The three checks that follow make sure that the wanted size and
        // lines really got into it.
        QVERIFY(answerFont(wanted, true, [&] { Window::click(f().Image18); }, {}, &chosen));
        QCOMPARE(chosen.pointSize(), 14);
        QVERIFY(chosen.underline());
        QVERIFY(chosen.strikeOut());
        QCOMPARE(f().Memo1->font(), chosen);
        QCOMPARE(f().Memo2->font(), chosen);

        // The cancelled font has 30 points against the 14 chosen before, so the size alone tells
        // the two apart even where only one family is installed.
        QFont other(families.constFirst());
        other.setPointSize(30);
        QVERIFY(answerFont(other, false, [&] { Window::click(f().Image18); }));
        QCOMPARE(f().Memo1->font(), chosen);
        QCOMPARE(f().Memo2->font(), chosen);

        // The dialog offers the font chosen last, not the one picked and cancelled.
        QFont offered;
        QVERIFY(answerFont(
            chosen, false, [&] { Window::click(f().Image18); },
            [&](QDialog* dialog) { offered = wintest::fontsOf(dialog)->currentFont(); }));
        QCOMPARE(offered.pointSize(), 14);
        QCOMPARE(offered.family(), chosen.family());
        QVERIFY(offered.underline());
        QVERIFY(fx.boxes.isEmpty());
    }

    void theFontDialogFirstOffersTheWindowsSmallRegularFont()
    {
        showEditor();
        QFont offered;
        QVERIFY(answerFont(
            QFont(), false, [&] { Window::click(f().Image18); },
            [&](QDialog* dialog) { offered = wintest::fontsOf(dialog)->currentFont(); }));
        // The family may be missing on the machine that runs the test. QFontInfo gives the name of
        // the font actually used in its place, and the dialog has to offer that same one.
        QCOMPARE(offered.family(), QFontInfo(QFont(QStringLiteral("MS Sans Serif"))).family());
        // An inch has 72 points, so 11 * 72 / 96 = 8.25, given as the whole size 8.
        QCOMPARE(offered.pointSize(), 8); // 11 pixels at 96 dots per inch
        QVERIFY(!offered.bold());
        QVERIFY(!offered.italic());
        QVERIFY(!offered.underline());
        QVERIFY(!offered.strikeOut());
    }

    // Enter in any of the toolkit's lists (face, style, size) takes the dialog, as Enter
    // elsewhere in it does.
    void enterInEachListOfTheFontDialogTakesIt_data()
    {
        QTest::addColumn<int>("list");
        QTest::newRow("face") << 0;
        QTest::newRow("style") << 1;
        QTest::newRow("size") << 2;
    }

    void enterInEachListOfTheFontDialogTakesIt()
    {
        QFETCH(int, list);
        showEditor();
        const QStringList families = QFontDatabase::families();
        QVERIFY(!families.isEmpty());
        QFont wanted(families.constLast());
        wanted.setPointSize(14);
        QFont chosen;
        QString focused;
        QVERIFY(answerFont(
            wanted, true, [&] { Window::click(f().Image18); },
            [&](QDialog* dialog) {
                // The shown lists, in the order the dialog makes them; a combo box's list is hidden.
                QList<QAbstractItemView*> lists = wintest::fontsOf(dialog)->findChildren<QAbstractItemView*>();
                // The hidden views are dropped before indexing, otherwise 0, 1 and 2 would not be
                // the face, style and size lists.
                lists.removeIf([](const QAbstractItemView* view) { return !view->isVisible(); });
                QVERIFY(lists.size() > list);
                lists[list]->setFocus(Qt::TabFocusReason);
                // Where the focus went is noted inside the dialog and checked after it has closed.
                // If another widget held the focus, the answer would say nothing about this list.
                focused = QApplication::focusWidget() == lists[list] ? QStringLiteral("list") : QStringLiteral("other");
            },
            &chosen));
        QCOMPARE(focused, QStringLiteral("list"));
        QCOMPARE(f().Memo1->font(), chosen);
        QCOMPARE(f().Memo2->font(), chosen);
        QVERIFY(fx.boxes.isEmpty());
    }

    // Each of the sixteen colours of the row reaches both texts as the colour of its name.
    void eachColourOfTheFontDialogReachesBothTexts_data()
    {
        QTest::addColumn<QString>("colour");
        for (const char* name : {"Black", "Maroon", "Green", "Olive", "Navy", "Purple", "Teal", "Gray", "Silver", "Red",
                                 "Lime", "Yellow", "Blue", "Fuchsia", "Aqua", "White"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void eachColourOfTheFontDialogReachesBothTexts()
    {
        QFETCH(QString, colour);
        showEditor();
        // The font already in use goes into the dialog again, so that the colour is the only thing
        // that changes.
        const QFont font = f().Memo1->font();
        QVERIFY(answerFont(
            font, true, [&] { Window::click(f().Image18); },
            [&](QDialog* dialog) {
                auto* colours = dialog->findChild<QComboBox*>(QStringLiteral("colorCombo"));
                QVERIFY(colours);
                // A name that is not in the box gives index -1, which clears the selection. The
                // comparison of the current text then fails, so a missing colour cannot pass
                // unnoticed.
                colours->setCurrentIndex(colours->findText(colour));
                QCOMPARE(colours->currentText(), colour);
            }));
        // The sixteen names are the web's colour names, with the values it gives them.
        const QColor expected = QColor::fromString(colour.toLower());
        // Names and values must not be mixed up with Qt's own constants: Green here is (0, 128,
        // 0), while Qt::green is (0, 255, 0), the value that goes with Lime.
        QVERIFY(expected.isValid());
        QCOMPARE(f().Memo1->palette().color(QPalette::Text), expected);
        QCOMPARE(f().Memo2->palette().color(QPalette::Text), expected);
    }

    void theFontDialogGivesItsColourToBothTextsToo()
    {
        showEditor();
        const QColor windowText = f().Memo1->palette().color(QPalette::Text);
        const QFont font = f().Memo1->font();
        QVariant offered;
        auto pick = [&](const char* colour) {
            // `colour` is captured by value because the function runs after pick() has returned.
            // It reads the offered colour first and selects the new one after that, so `offered`
            // tells what the dialog opened with.
            return [&, colour](QDialog* dialog) {
                auto* colours = dialog->findChild<QComboBox*>(QStringLiteral("colorCombo"));
                QVERIFY(colours);
                offered = colours->currentData();
                colours->setCurrentIndex(colours->findText(QLatin1String(colour)));
            };
        };
        QVERIFY(answerFont(font, true, [&] { Window::click(f().Image18); }, pick("Red")));
        QCOMPARE(offered.value<QColor>(), windowText); // the window's text colour at first
        QCOMPARE(f().Memo1->palette().color(QPalette::Text), QColor(Qt::red));
        QCOMPARE(f().Memo2->palette().color(QPalette::Text), QColor(Qt::red));

        QVERIFY(answerFont(font, false, [&] { Window::click(f().Image18); }, pick("Blue")));
        QCOMPARE(offered.value<QColor>(), QColor(Qt::red));
        QCOMPARE(f().Memo1->palette().color(QPalette::Text), QColor(Qt::red));
        QCOMPARE(f().Memo2->palette().color(QPalette::Text), QColor(Qt::red));
        // A third dialog is needed because the second read its offer before Blue was picked. Only
        // this one can show whether the cancelled colour was remembered.
        QVERIFY(answerFont(font, false, [&] { Window::click(f().Image18); }, pick("Blue")));
        QCOMPARE(offered.value<QColor>(), QColor(Qt::red)); // not the cancelled blue
        QVERIFY(fx.boxes.isEmpty());
    }
};

// The class with Q_OBJECT is defined in this .cpp file and not in a header, so its moc code is
// included at the end, where the full class is already known.
TRAPELKA_TEST_MAIN(EditorTest);
#include "tst_editor.moc"
