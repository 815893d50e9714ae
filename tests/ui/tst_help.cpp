// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help panel and the About box of the real main window: where the panel shows, the
// text it holds, that the player cannot change it, that it keeps its place, and that
// neither command touches the running puzzle.
#include <QClipboard>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include "tests/support/testentry.h"
#include "tests/ui/windowfixture.h"

using wintest::Window;

// HelpTest drives the real window through its menu actions and buttons and reads the widgets back.
// QtTest calls init and cleanup around each test function and each data row, so panel state,
// scroll position, fonts and score do not carry over from one test to the next. The boxes that the
// window asks for are collected in fx.boxes and nobody has to answer them here, so a test counts
// them after the command that should or should not raise one.
class HelpTest : public QObject {
    Q_OBJECT

    Window fx;
    wintest::Controls& f() { return fx.f(); }

private slots:
    // A check that fails here makes QtTest skip the test function, so no test works on a window
    // that did not show.
    void init()
    {
        fx.create();
        QVERIFY(fx.show());
    }

    // QtTest calls this after a failed check too, although a failing QVERIFY leaves the test
    // function early; no test has to destroy the window itself.
    void cleanup() { fx.destroy(); }

    void navodShowsTheHelpTextAtTheTopOfTheWindow()
    {
        QVERIFY(f().GroupBox3->isHidden());
        f().Nvod1->trigger();
        QVERIFY(f().GroupBox3->isVisible());
        QCOMPARE(f().GroupBox3->pos(), QPoint(0, 0));
        QCOMPARE(f().GroupBox3->title(), QStringLiteral("Nápověda neboli HELP"));
        const QTextDocument* text = f().Memo2->document();
        // A block is one line of the text, not one wrapped row on the screen, so the count does
        // not depend on the font or the panel's width. The two layouts differ by four lines.
        QCOMPARE(text->blockCount(), fx.large() ? 151 : 147); // no empty line after the last
        QCOMPARE(text->firstBlock().text(), QStringLiteral("Jak to vlastně funguje"));
        // Block numbers start at 0, so this is the second line, and it must hold exactly 35 of
        // these characters.
        QCOMPARE(text->findBlockByNumber(1).text(), QString(35, QChar(0x02C7))); // "ˇ"
        QVERIFY(!text->lastBlock().text().trimmed().isEmpty());
        QVERIFY(f().Memo2->isReadOnly());
        QVERIFY(f().Memo2->isVisible());
        QVERIFY(fx.boxes.isEmpty());
    }

    void typingIntoTheHelpChangesNothing_data()
    {
        // A row fills either `typed` or `key`: the test sends the text when there is some and the
        // single key otherwise, so the zeros of the first row are never sent.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("letters") << QStringLiteral("abc ř") << 0 << 0;
        QTest::newRow("Backspace") << QString() << int(Qt::Key_Backspace) << 0;
        QTest::newRow("Delete") << QString() << int(Qt::Key_Delete) << 0;
        QTest::newRow("Enter") << QString() << int(Qt::Key_Return) << 0;
        QTest::newRow("cut") << QString() << int(Qt::Key_X) << int(Qt::ControlModifier);
        QTest::newRow("paste") << QString() << int(Qt::Key_V) << int(Qt::ControlModifier);
    }

    void typingIntoTheHelpChangesNothing()
    {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        f().Nvod1->trigger();
        QPlainTextEdit* memo = f().Memo2;
        const QString before = memo->toPlainText();
        // The paste row needs something to paste: with an empty clipboard it would pass even if
        // the memo accepted the paste.
        QGuiApplication::clipboard()->setText(QStringLiteral("VLOŽENO"));
        memo->setFocus();
        // Selects from the start of the third line to the start of the next word. Cut acts on a
        // selection only, so without one its row would prove nothing.
        QTextCursor cursor(memo->document()->findBlockByNumber(2));
        cursor.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
        memo->setTextCursor(cursor);
        if (!typed.isEmpty())
            Window::type(memo, typed);
        else
            QTest::keyClick(memo, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(memo->toPlainText(), before);
        // Comparing the text alone would miss an edit that puts the same characters back; the
        // document's modified flag does not.
        QVERIFY(!memo->document()->isModified());
    }

    void theHelpKeepsItsScrollPositionAndSelection()
    {
        f().Nvod1->trigger();
        QPlainTextEdit* memo = f().Memo2;
        QTextCursor cursor(memo->document()->findBlockByNumber(40));
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        memo->setTextCursor(cursor);
        QScrollBar* bar = memo->verticalScrollBar();
        // Leaves enough room to scroll that the position set next differs from the top. With a
        // maximum of 21, the least that passes, the bar goes to 21 * 3 / 4 = 15.
        QVERIFY(bar->maximum() > 20);
        bar->setValue(bar->maximum() * 3 / 4); // away from the selection
        // Read after the cursor is set, because setTextCursor scrolls the memo to show the cursor
        // and would overwrite an earlier position.
        const int scrolled = bar->value();
        const QString selected = memo->textCursor().selectedText();
        QVERIFY(!selected.isEmpty());

        f().Nvod1->trigger(); // while it is open
        QVERIFY(f().GroupBox3->isVisible());
        QCOMPARE(bar->value(), scrolled);
        QCOMPARE(memo->textCursor().selectedText(), selected);

        Window::click(f().Button3); // "OK"
        QVERIFY(f().GroupBox3->isHidden());
        QCOMPARE(f().GroupBox3->y(), 0);
        f().Nvod1->trigger();
        QVERIFY(f().GroupBox3->isVisible());
        QCOMPARE(bar->value(), scrolled);
        // Compares positions, not the selected text, because the same words could be selected
        // somewhere else in the document.
        QCOMPARE(memo->textCursor().selectionStart(), cursor.selectionStart());
        QCOMPARE(memo->textCursor().selectionEnd(), cursor.selectionEnd());
    }

    void aGuessWhileTheHelpIsOpenIsHandledAndThePanelStaysOpen()
    {
        f().Nvod1->trigger();
        QVERIFY(fx.startWith(QStringLiteral("KOLO")));
        QVERIFY(f().GroupBox3->isVisible());
        Window::click(f().A);
        QVERIFY(f().Image1->isVisible());
        Window::click(f().O);
        QCOMPARE(fx.mask(), QStringLiteral("?O?O"));
        Window::click(f().K);
        Window::click(f().l); // solves the word: message and the next puzzle
        QCOMPARE(fx.boxes.size(), 1);
        QCOMPARE(fx.boxes[0].kind, ui::BoxKind::Warning);
        QCOMPARE(f().Label3->text(), QStringLiteral("1"));
        QCOMPARE(fx.mask(), QStringLiteral("????"));
        QVERIFY(f().l->isVisible());
        QVERIFY(f().GroupBox3->isVisible());
        QCOMPARE(f().GroupBox3->y(), 0);
    }

    // Closes the panels in both orders: first the help while the editor stays, then, with the help
    // opened again, the editor while the help stays.
    void bothPanelsCanBeOpenAtOnceAndCloseOnTheirOwn()
    {
        f().Nvod1->trigger();
        f().Vytvoitvlastn1->trigger();
        QVERIFY(f().GroupBox3->isVisible());
        QVERIFY(f().GroupBox2->isVisible());
        QCOMPARE(f().GroupBox3->y(), 0);
        QCOMPARE(f().GroupBox2->y(), 0);
        Window::click(f().Button3);
        QVERIFY(f().GroupBox3->isHidden());
        QVERIFY(f().GroupBox2->isVisible());
        f().Nvod1->trigger();
        Window::click(f().Button2); // "Hotovo"
        QVERIFY(f().GroupBox2->isHidden());
        QVERIFY(f().GroupBox3->isVisible());
    }

    void theChosenFontStaysWithTheHelpText()
    {
        f().Nvod1->trigger();
        f().Vytvoitvlastn1->trigger();
        QFont wanted(f().Memo2->font());
        wanted.setPointSize(19);
        wanted.setUnderline(true);
        QFont chosen;
        QVERIFY(wintest::answerFont(wanted, true, [&] { Window::click(f().Image18); }, {}, &chosen));
        QCOMPARE(chosen.pointSize(), 19);
        // The memo is compared with `chosen`, the font handed back through answerFont, and not
        // with `wanted`. The size of 19 is checked first, so a `chosen` that was not filled in
        // does not go unnoticed.
        QCOMPARE(f().Memo2->font(), chosen);
        Window::click(f().Button3);
        f().Nvod1->trigger();
        QCOMPARE(f().Memo2->font(), chosen);
        QVERIFY(f().Memo2->font().underline());
    }

    void aboutDuringAPuzzleNamesTheGameAndChangesNothing()
    {
        QVERIFY(fx.startWith(QStringLiteral("KOLO")));
        Window::click(f().A);
        Window::click(f().O);
        // The state is recorded after one miss (A) and one hit (O), so that the checks below
        // compare with a puzzle in progress; in a fresh one, a restart could look like no change.
        const QString mask = fx.mask();
        const int clockCalls = fx.clockCalls;
        const int sunTop = f().Image12->y();

        f().About1->trigger();
        QCOMPARE(fx.boxes.size(), 1);
        const ui::BoxRequest& box = fx.boxes[0];
        QCOMPARE(box.kind, ui::BoxKind::Information);
        QCOMPARE(box.caption, QStringLiteral("Information"));
        QVERIFY(box.text.contains(QStringLiteral("Trapelka")));
        QVERIFY(box.text.contains(QStringLiteral("0.3")));
        QVERIFY(!box.text.contains(QLatin1Char('\n')));

        QCOMPARE(fx.mask(), mask);
        QCOMPARE(fx.clockCalls, clockCalls); // no puzzle started, no cue played
        QVERIFY(f().Image1->isVisible());
        QVERIFY(f().Image2->isHidden());
        QCOMPARE(f().Image12->y(), sunTop);
        QVERIFY(f().A->isHidden());
        QVERIFY(f().O->isHidden());
        QVERIFY(f().K->isVisible());
        QCOMPARE(f().Label3->text(), QStringLiteral("0"));
        QCOMPARE(f().Gauge1->progress(), 0);
        QCOMPARE(f().Gauge2->progress(), 0);
        QVERIFY(f().GroupBox3->isHidden());
        QCOMPARE(fx.solution(), QStringLiteral("KOLO")); // the word goes on
    }
};

TRAPELKA_TEST_MAIN(HelpTest);
#include "tst_help.moc"
