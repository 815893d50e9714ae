// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard and the pointer's hints of the real window, in both layouts: each key is
// pressed where the focus is, as the window receives it, and each row says where the focus
// goes or what happens. The word cannot be solved, so no key ends the puzzle.
#include <QAction>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QStyle>
#include <QToolTip>

#include "tests/support/testentry.h"
#include "tests/ui/windowfixture.h"

using wintest::Window;

// Named, not anonymous: the sources of this folder compile together.
namespace keyboardtest {

// Every letter of the keys but Q and Ž, so that the keys can be guessed without a loss, and an
// "Ä" that no key reveals, so that no guess wins the puzzle either.
const QString UnsolvableWord = QStringLiteral("ABCČDĎEFGHIJKLMNŇOPRŘSŠTŤUVWXYZÄ");

// The Tab, arrow and press tests are tables of these rows. addRows turns a table into QtTest data,
// `prepare` brings the window into the state that `panels`, `guessed` and `from` describe, and
// `press` sends the key to the focused widget. What `result` means depends on the test:
// checkFocusMoves compares it with focusName, while spaceAndEnterPressWhatTheFormSays splits it
// into words, such as "guess A", "close count", "new line" or "nothing". Panel names must be the
// ones that both `prepare` and openPanels use.
struct KeyPressRow {
    const char* name;
    const char* panels;  // the panels open: "count", "editor", "help", separated by spaces
    const char* guessed; // the letter keys guessed (and so hidden) first, separated by spaces
    const char* from;    // the control that has the focus, or "window"
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* result; // where the focus goes, or what happens
};

// Modifiers as Qt reports them with real keys: Shift+Tab arrives as Key_Backtab with Shift, not as
// Key_Tab, and a key of the numeric keypad carries KeypadModifier. The main Enter is Key_Return
// and the keypad's is Key_Enter, so each needs rows of its own.
constexpr Qt::KeyboardModifiers Plain = Qt::NoModifier;
constexpr Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers Keypad = Qt::KeypadModifier;

// Tab and Shift+Tab: through the shown controls in tab order, an open panel's included.
const KeyPressRow TabRows[] = {
    {"Tab across a row's end", "", "", "I", Qt::Key_Tab, Plain, "J"},
    {"Tab from ZW to Q, which comes last", "", "", "ZW", Qt::Key_Tab, Plain, "Q"},
    {"Tab from the last key to the first", "", "", "Q", Qt::Key_Tab, Plain, "A"},
    {"Shift+Tab from the first key to the last", "", "", "A", Qt::Key_Backtab, Shift, "Q"},
    {"Tab past hidden keys", "", "B C", "A", Qt::Key_Tab, Plain, "CW"},
    {"Shift+Tab past hidden keys", "", "B C", "CW", Qt::Key_Backtab, Shift, "A"},
    {"Tab from the last key to the first shown", "", "A", "Q", Qt::Key_Tab, Plain, "B"},
    {"Shift+Tab from the first shown key to the last", "", "Q", "A", Qt::Key_Backtab, Shift, "ZW"},
    {"Tab into the word-count box", "count", "", "Q", Qt::Key_Tab, Plain, "SpinEdit1"},
    {"Tab in the word-count box", "count", "", "SpinEdit1", Qt::Key_Tab, Plain, "Button1"},
    {"Tab out of the word-count box", "count", "", "Button1", Qt::Key_Tab, Plain, "A"},
    {"Shift+Tab into the word-count box", "count", "", "A", Qt::Key_Backtab, Shift, "Button1"},
    {"Shift+Tab out of the word-count box", "count", "", "SpinEdit1", Qt::Key_Backtab, Shift, "Q"},
    {"Tab into the editor", "editor", "", "Q", Qt::Key_Tab, Plain, "Memo1"},
    {"Tab from the editor's text to its file name", "editor", "", "Memo1", Qt::Key_Tab, Plain, "Edit1"},
    {"Tab from the file name to Hotovo", "editor", "", "Edit1", Qt::Key_Tab, Plain, "Button2"},
    {"Tab out of the editor", "editor", "", "Button2", Qt::Key_Tab, Plain, "A"},
    {"Shift+Tab from the editor's text", "editor", "", "Memo1", Qt::Key_Backtab, Shift, "Q"},
    {"Shift+Tab from the file name to the text", "editor", "", "Edit1", Qt::Key_Backtab, Shift, "Memo1"},
    {"Shift+Tab into the editor", "editor", "", "A", Qt::Key_Backtab, Shift, "Button2"},
    {"Tab into the help", "help", "", "Q", Qt::Key_Tab, Plain, "Memo2"},
    {"Tab from the help text to OK", "help", "", "Memo2", Qt::Key_Tab, Plain, "Button3"},
    {"Tab out of the help", "help", "", "Button3", Qt::Key_Tab, Plain, "A"},
    {"Shift+Tab into the help", "help", "", "A", Qt::Key_Backtab, Shift, "Button3"},
    {"Tab from one panel to the next", "count editor help", "", "Button1", Qt::Key_Tab, Plain, "Memo1"},
    {"Tab from the editor to the help", "count editor help", "", "Button2", Qt::Key_Tab, Plain, "Memo2"},
    {"Shift+Tab from the help to the editor", "count editor help", "", "Memo2", Qt::Key_Backtab, Shift, "Button2"},
    {"Shift+Tab from the editor to the word count", "count editor help", "", "Memo1", Qt::Key_Backtab, Shift,
     "Button1"},
};

// The arrows: to the next (Right, Down) or previous (Left, Up) shown control of the same
// parent in tab order, round from the last to the first; nothing while the window has the focus.
const KeyPressRow ArrowRows[] = {
    {"Right at the first key", "", "", "A", Qt::Key_Right, Plain, "B"},
    {"Down at the first key", "", "", "A", Qt::Key_Down, Plain, "B"},
    {"Left at the first key", "", "", "A", Qt::Key_Left, Plain, "Q"},
    {"Up at the first key", "", "", "A", Qt::Key_Up, Plain, "Q"},
    {"Right at the last key", "", "", "Q", Qt::Key_Right, Plain, "A"},
    {"Down at the last key", "", "", "Q", Qt::Key_Down, Plain, "A"},
    {"Left at the last key", "", "", "Q", Qt::Key_Left, Plain, "ZW"},
    {"Up at the last key", "", "", "Q", Qt::Key_Up, Plain, "ZW"},
    {"Right at the first key, panels open", "count editor help", "", "A", Qt::Key_Right, Plain, "B"},
    {"Down at the first key, panels open", "count editor help", "", "A", Qt::Key_Down, Plain, "B"},
    {"Left at the first key, panels open", "count editor help", "", "A", Qt::Key_Left, Plain, "Q"},
    {"Up at the first key, panels open", "count editor help", "", "A", Qt::Key_Up, Plain, "Q"},
    {"Right at the last key, panels open", "count editor help", "", "Q", Qt::Key_Right, Plain, "A"},
    {"Down at the last key, panels open", "count editor help", "", "Q", Qt::Key_Down, Plain, "A"},
    {"Left at the last key, panels open", "count editor help", "", "Q", Qt::Key_Left, Plain, "ZW"},
    {"Up at the last key, panels open", "count editor help", "", "Q", Qt::Key_Up, Plain, "ZW"},
    {"Left at the first shown key", "", "A B", "C", Qt::Key_Left, Plain, "Q"},
    {"Up at the first shown key, a panel open", "help", "A B", "C", Qt::Key_Up, Plain, "Q"},
    {"Right at the last shown key", "", "Q", "ZW", Qt::Key_Right, Plain, "A"},
    {"Down at the last shown key, a panel open", "count", "Q", "ZW", Qt::Key_Down, Plain, "A"},
    {"Right past hidden keys", "", "B C", "A", Qt::Key_Right, Plain, "CW"},
    {"Up past hidden keys", "", "B C", "CW", Qt::Key_Up, Plain, "A"},
    {"the keypad's Right", "", "", "A", Qt::Key_Right, Keypad, "B"},
    {"Right at OK of the word count", "count", "", "Button1", Qt::Key_Right, Plain, "SpinEdit1"},
    {"Up at OK of the word count", "count", "", "Button1", Qt::Key_Up, Plain, "SpinEdit1"},
    {"Right at Hotovo", "editor", "", "Button2", Qt::Key_Right, Plain, "Memo1"},
    {"Down at Hotovo", "editor", "", "Button2", Qt::Key_Down, Plain, "Memo1"},
    {"Left at Hotovo", "editor", "", "Button2", Qt::Key_Left, Plain, "Edit1"},
    {"Up at Hotovo", "editor", "", "Button2", Qt::Key_Up, Plain, "Edit1"},
    {"Down at OK of the help", "help", "", "Button3", Qt::Key_Down, Plain, "Memo2"},
    {"Left at OK of the help", "help", "", "Button3", Qt::Key_Left, Plain, "Memo2"},
    {"Right with the window focused", "", "A", "window", Qt::Key_Right, Plain, "window"},
    {"Down with the window focused", "", "A", "window", Qt::Key_Down, Plain, "window"},
    {"Left with the window focused", "", "A", "window", Qt::Key_Left, Plain, "window"},
    {"Up with the window focused", "", "A", "window", Qt::Key_Up, Plain, "window"},
};

// Space and both Enter keys: a focused button is pressed; Enter where no control takes it
// presses the first shown letter key; a memo takes Enter itself.
const KeyPressRow PressRows[] = {
    {"Space on a key", "", "", "A", Qt::Key_Space, Plain, "guess A"},
    {"Enter on a key", "", "", "E", Qt::Key_Return, Plain, "guess E"},
    {"the keypad's Enter on a key", "", "", "E", Qt::Key_Enter, Keypad, "guess E"},
    {"Enter on the last key", "", "", "Q", Qt::Key_Return, Plain, "guess Q"},
    {"Enter on the window", "", "A", "window", Qt::Key_Return, Plain, "guess B"},
    {"the keypad's Enter on the window", "", "A", "window", Qt::Key_Enter, Keypad, "guess B"},
    {"Enter on the window, only Q and ZW left", "",
     "A B C CW D DW E F G H I J K l M N NW O P R RW S SW T TW U V W X Y Z", "window", Qt::Key_Return, Plain,
     "guess ZW"},
    {"Enter in the word count", "count", "", "SpinEdit1", Qt::Key_Return, Plain, "guess A"},
    {"the keypad's Enter in the word count", "count", "", "SpinEdit1", Qt::Key_Enter, Keypad, "guess A"},
    {"Enter in the file name, the keys hidden by the editor", "editor", "", "Edit1", Qt::Key_Return, Plain, "guess A"},
    {"the keypad's Enter in the file name", "editor", "A", "Edit1", Qt::Key_Enter, Keypad, "guess B"},
    {"Enter in the editor's text", "editor", "", "Memo1", Qt::Key_Return, Plain, "new line"},
    {"the keypad's Enter in the editor's text", "editor", "", "Memo1", Qt::Key_Enter, Keypad, "new line"},
    {"Enter in the help text", "help", "", "Memo2", Qt::Key_Return, Plain, "nothing"},
    {"the keypad's Enter in the help text", "help", "", "Memo2", Qt::Key_Enter, Keypad, "nothing"},
    {"Space in the help text", "help", "", "Memo2", Qt::Key_Space, Plain, "nothing"},
    {"Enter on OK of the word count", "count", "", "Button1", Qt::Key_Return, Plain, "close count"},
    {"the keypad's Enter on Hotovo", "editor", "", "Button2", Qt::Key_Enter, Keypad, "close editor"},
    {"Space on Hotovo", "editor", "", "Button2", Qt::Key_Space, Plain, "close editor"},
    {"Enter on OK of the help", "help", "", "Button3", Qt::Key_Return, Plain, "close help"},
};

// Fills the data table of the test whose _data function calls it. The values must follow the order
// of the columns, and the key and the modifiers go in as int because QFETCH must ask for the very
// type that the column was given.
void addRows(const KeyPressRow* begin, const KeyPressRow* end)
{
    QTest::addColumn<QString>("panels");
    QTest::addColumn<QString>("guessed");
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("result");
    // `end` is one past the last row, as std::end gives it, so tables of different lengths share
    // this loop.
    for (const KeyPressRow* row = begin; row != end; ++row)
        QTest::newRow(row->name) << QString::fromLatin1(row->panels) << QString::fromLatin1(row->guessed)
                                 << QString::fromLatin1(row->from) << int(row->key) << int(row->modifiers)
                                 << QString::fromLatin1(row->result);
}

// An empty string gives an empty list, so a row with "" for its panels or guesses skips those
// loops in `prepare`. Without SkipEmptyParts it would give one empty name. "B C" gives B and C.
QStringList listed(const QString& list) { return list.split(QLatin1Char(' '), Qt::SkipEmptyParts); }

} // namespace keyboardtest

using keyboardtest::Keypad;
using keyboardtest::Plain;
using keyboardtest::Shift;
using keyboardtest::listed;

// Every test starts from the same unsolvable word in a new window. The helpers stand outside the
// slots section, because QtTest runs each private slot as a test of its own; the pairs of a test
// and its _data function are the exception.
class KeyboardTest : public QObject {
    Q_OBJECT

    Window fx;

    wintest::Controls& f() { return fx.f(); }

    // The control of that object name, or the window itself for "window".
    QWidget* control(const QString& name)
    {
        // findChild searches the whole tree below the window, so a control inside a panel is found
        // whether the panel is open or not. An unknown name gives null, which `prepare` turns into
        // a failure for `from`.
        return name == QLatin1String("window") ? fx.w.get() : fx.w->findChild<QWidget*>(name);
    }

    // Opens the panels named, guesses the keys named by clicking them, and gives `from` the focus.
    [[nodiscard]] bool prepare(const QString& panels, const QString& guessed, const QString& from)
    {
        // The panels come first, then the guesses, and the focus last, since opening a panel or
        // clicking a key can move the focus away again.
        for (const QString& panel : listed(panels)) {
            if (panel == QLatin1String("count"))
                f().Kolikslovbudehdat1->trigger();
            else if (panel == QLatin1String("editor"))
                f().Vytvoitvlastn1->trigger();
            else if (panel == QLatin1String("help"))
                f().Nvod1->trigger();
        }
        // Each click must hide its key. Stopping here makes a row whose guess did not register
        // fail in its preparation and not later with a misleading focus or count.
        for (const QString& key : listed(guessed)) {
            Window::click(control(key));
            if (!control(key)->isHidden())
                return false;
        }
        QWidget* focused = control(from);
        if (!focused)
            return false;
        // The reason matters: on a focus change by Tab, Qt's line edits select their whole text,
        // and shortcutsInsideATextField could then take that selection for the work of Ctrl+A.
        focused->setFocus(Qt::OtherFocusReason);
        // setFocus gives no result, and a control that is not visible, such as one in a closed
        // panel, does not get the focus at once. Asking the application shows whether the key will
        // really go to `from`.
        return QApplication::focusWidget() == focused;
    }

    // Presses `key` where the focus is, as the window receives it.
    static void press(int key, int modifiers)
    {
        // The target is looked up at the moment of the press, so a second press lands wherever the
        // first one left the focus. aKeyThatHidesItselfLeavesTheFocusToTheWindow relies on this.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    }

    // Answers in the same words that `control` takes, so `from` and `result` share one set of
    // names. With no focus at all it says "nothing", which no row of the Tab and arrow tables
    // expects, so a lost focus fails there.
    QString focusName() const
    {
        QWidget* focused = QApplication::focusWidget();
        if (focused == fx.w.get())
            return QStringLiteral("window");
        return focused ? focused->objectName() : QStringLiteral("nothing");
    }

    // The shared body of the Tab and arrow tests. It is not a slot, because QtTest would then run
    // it alone, without a data table for QFETCH to read.
    void checkFocusMoves()
    {
        QFETCH(QString, panels);
        QFETCH(QString, guessed);
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, result);
        QVERIFY(prepare(panels, guessed, from));
        // Taken after `prepare`, because the guesses made there open letters; only a change caused
        // by the key itself should count.
        const QString mask = fx.mask();
        press(key, modifiers);
        QCOMPARE(focusName(), result);
        // The key moved the focus and did nothing else: no guess, nothing typed.
        QCOMPARE(fx.mask(), mask);
        // The memo has been empty since the window was created. If it took Tab as text when it has
        // the focus, a tab character would be left here.
        QCOMPARE(f().Memo1->toPlainText(), QString());
        QVERIFY(fx.boxes.isEmpty());
    }

private slots:
    void init()
    {
        fx.create();
        QVERIFY(fx.show());
        // Unchecked before the puzzle starts, so that the setting already holds for startWith and
        // for the keys pressed later.
        f().Zvuky1->setChecked(false);
        QVERIFY(fx.startWith(keyboardtest::UnsolvableWord));
    }

    void cleanup()
    {
        // Qt keeps one tooltip for the whole application, not one for each window, so a tip that a
        // hint test left is told to go before that test's window is destroyed.
        QToolTip::hideText();
        fx.destroy();
    }

    void tabMovesThroughTheShownControlsInTabOrder_data()
    {
        // The bounds come from the array itself, so a new row in the table is picked up without a
        // change here.
        keyboardtest::addRows(std::begin(keyboardtest::TabRows), std::end(keyboardtest::TabRows));
    }
    void tabMovesThroughTheShownControlsInTabOrder() { checkFocusMoves(); }

    void theArrowsMoveAmongTheControlsOfOneParent_data()
    {
        keyboardtest::addRows(std::begin(keyboardtest::ArrowRows), std::end(keyboardtest::ArrowRows));
    }
    // The steps are the same as for Tab; the difference lies in the tables. From Button1, Tab
    // leaves the panel and reaches A, while Right stays among the controls of that panel and goes
    // round to SpinEdit1.
    void theArrowsMoveAmongTheControlsOfOneParent() { checkFocusMoves(); }

    void spaceAndEnterPressWhatTheFormSays_data()
    {
        keyboardtest::addRows(std::begin(keyboardtest::PressRows), std::end(keyboardtest::PressRows));
    }
    // The first word of `result` picks the one thing that may change: a letter key hidden, a line
    // added to Memo1 or a panel closed. Everything else is compared with its state before the
    // press, so a key that does its work and something more fails as well.
    void spaceAndEnterPressWhatTheFormSays()
    {
        QFETCH(QString, panels);
        QFETCH(QString, guessed);
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, result);
        QVERIFY(prepare(panels, guessed, from));
        // These three are recorded after `prepare`, so the panels it opened and the keys it hid
        // are part of the starting state.
        const QStringList openBefore = openPanels();
        const QString memo2 = f().Memo2->toPlainText();
        const int shownBefore = shownKeys().size();
        press(key, modifiers);

        const QStringList outcome = listed(result);
        if (outcome.constFirst() == QLatin1String("guess")) {
            QVERIFY(control(outcome.constLast())->isHidden());
            // The count catches a press that reached more than one key. For "guess E", E must be
            // hidden and exactly one key fewer shown.
            QCOMPARE(shownKeys().size(), shownBefore - 1);
        } else {
            QCOMPARE(shownKeys().size(), shownBefore);
        }
        // Enter in an empty memo makes a second empty line, and toPlainText puts one line break
        // between the two. For every other outcome the memo must still be empty.
        QCOMPARE(f().Memo1->toPlainText(),
                 outcome.constFirst() == QLatin1String("new") ? QStringLiteral("\n") : QString());
        QCOMPARE(f().Memo2->toPlainText(), memo2);
        // For "close editor" with only the editor open, the list goes from "editor" to empty. For
        // the other outcomes it stays as it was, so a panel that closes unasked is noticed.
        QStringList openAfter = openBefore;
        if (outcome.constFirst() == QLatin1String("close"))
            openAfter.removeAll(outcome.constLast());
        QCOMPARE(openPanels(), openAfter);
        QVERIFY(fx.boxes.isEmpty());
    }

    // A focused key that hides itself hands the focus to the window; Tab and Shift+Tab then go
    // to the first and the last shown control, and Enter guesses the first shown letter.
    void aKeyThatHidesItselfLeavesTheFocusToTheWindow_data()
    {
        QTest::addColumn<int>("key");
        // This column serves both presses of the test: the keypad flag belongs to the first, while
        // Shift only tells which way to tab afterwards.
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("next");
        QTest::newRow("Space, then Tab") << int(Qt::Key_Space) << int(Plain) << QStringLiteral("B");
        QTest::newRow("Enter, then Shift+Tab") << int(Qt::Key_Return) << int(Shift) << QStringLiteral("Q");
        QTest::newRow("the keypad's Enter, then Tab") << int(Qt::Key_Enter) << int(Keypad) << QStringLiteral("B");
    }

    void aKeyThatHidesItselfLeavesTheFocusToTheWindow()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, next);
        QVERIFY(prepare({}, {}, QStringLiteral("A")));
        // The mask drops Shift, so the second row presses a plain Enter on the key and uses its
        // Shift for the Backtab below. In the third row the keypad flag passes through.
        press(key, modifiers & Keypad);
        QVERIFY(f().A->isHidden());
        QCOMPARE(focusName(), QStringLiteral("window"));
        // The window has the focus now and no push button does, so each key still shown must be a
        // default button. The same rule is checked from other places in
        // theDefaultFrameFollowsTheFocus.
        for (QPushButton* button : shownKeys())
            QVERIFY2(button->isDefault(), qPrintable(button->objectName()));
        if (modifiers & Shift)
            press(Qt::Key_Backtab, Shift);
        else
            press(Qt::Key_Tab, Plain);
        QCOMPARE(focusName(), next);
    }

    // The focused push button alone carries the default frame; with no push button focused,
    // every shown one does.
    void theDefaultFrameFollowsTheFocus_data()
    {
        QTest::addColumn<QString>("focused");
        // True where the focused control is itself a push button, and false where the focus is on
        // the window, a text field or the word count.
        QTest::addColumn<bool>("alone");
        QTest::newRow("a letter key") << QStringLiteral("E") << true;
        QTest::newRow("OK of the word count") << QStringLiteral("Button1") << true;
        QTest::newRow("Hotovo") << QStringLiteral("Button2") << true;
        QTest::newRow("OK of the help") << QStringLiteral("Button3") << true;
        QTest::newRow("the window") << QStringLiteral("window") << false;
        QTest::newRow("the word count") << QStringLiteral("SpinEdit1") << false;
        QTest::newRow("the editor's text") << QStringLiteral("Memo1") << false;
        QTest::newRow("the file name") << QStringLiteral("Edit1") << false;
        QTest::newRow("the help text") << QStringLiteral("Memo2") << false;
    }

    void theDefaultFrameFollowsTheFocus()
    {
        QFETCH(QString, focused);
        QFETCH(bool, alone);
        QVERIFY(prepare(QStringLiteral("count editor help"), QStringLiteral("A"), focused));
        // Holds the letter keys still shown, so the guessed A is left out, and the buttons of the
        // three panels, which are all open here.
        QList<QPushButton*> buttons = shownKeys();
        buttons << f().Button1 << f().Button2 << f().Button3;
        // With E focused, `alone` is true and only the button named E may be the default one. With
        // Memo1 focused, `alone` is false and the condition asks it of every button in the list.
        for (QPushButton* button : std::as_const(buttons))
            QVERIFY2(button->isDefault() == (!alone || button->objectName() == focused),
                     qPrintable(button->objectName()));
    }

    // Inside a text field the keys that edit text stay the field's (Ctrl+X never ends the game
    // and its unsaved words, Ctrl+A selects); every other shortcut reaches the menu.
    void shortcutsInsideATextField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("command"); // the menu item the shortcut reaches, or empty
        struct Shortcut {
            const char* name;
            Qt::Key key;
            const char* command;
        };
        const Shortcut shortcuts[] = {
            {"Ctrl+N", Qt::Key_N, "Odzatku1"}, {"Ctrl+S", Qt::Key_S, "Zvuky1"}, {"Ctrl+M", Qt::Key_M, "Hudba1"},
            {"Ctrl+H", Qt::Key_H, "Nvod1"},    {"Ctrl+X", Qt::Key_X, ""},       {"Ctrl+A", Qt::Key_A, ""},
        };
        // Three fields by six shortcuts make 18 rows, each named after both, such as "Ctrl+N in
        // Memo1".
        for (const char* field : {"Memo1", "Edit1", "SpinEdit1"})
            for (const Shortcut& shortcut : shortcuts)
                QTest::addRow("%s in %s", shortcut.name, field)
                    << QString::fromLatin1(field) << int(shortcut.key) << QString::fromLatin1(shortcut.command);
    }

    void shortcutsInsideATextField()
    {
        QFETCH(QString, field);
        QFETCH(int, key);
        QFETCH(QString, command);
        // Both panels are needed, because the word count is in one of them and the two other
        // fields are in the editor.
        QVERIFY(prepare(QStringLiteral("count editor"), {}, field));
        // Known texts give the Ctrl+A rows something definite to find selected. They are set
        // before the spies exist and before the key is pressed.
        f().Memo1->setPlainText(QStringLiteral("PES"));
        f().Edit1->setText(QStringLiteral("PES.KIL"));
        // Konec1 and About1 are watched although no row names them: they must stay silent whatever
        // is pressed.
        QList<QAction*> items;
        for (QAction* item : {f().Odzatku1, f().Zvuky1, f().Hudba1, f().Nvod1, f().Konec1, f().About1})
            items << item;
        // A QSignalSpy is a QObject and cannot be copied into a list, so the list holds shared
        // pointers, which also delete the spies when the test ends.
        QList<std::shared_ptr<QSignalSpy>> spies;
        for (QAction* item : std::as_const(items))
            spies << std::make_shared<QSignalSpy>(item, &QAction::triggered);
        press(key, Qt::ControlModifier);

        // For Ctrl+H, Nvod1 must have fired once and the other five not at all. An empty command
        // matches no item's name, so for Ctrl+X and Ctrl+A all six must be silent.
        for (qsizetype i = 0; i < items.size(); ++i)
            QVERIFY2(spies[i]->size() == (items[i]->objectName() == command ? 1 : 0),
                     qPrintable(items[i]->objectName()));
        QVERIFY(fx.w->isVisible());
        QVERIFY(fx.boxes.isEmpty());
        if (key == Qt::Key_A) {
            // Ctrl+A selected the field's whole text.
            if (field == QLatin1String("Memo1"))
                QCOMPARE(f().Memo1->textCursor().selectedText(), QStringLiteral("PES"));
            else if (field == QLatin1String("Edit1"))
                QCOMPARE(f().Edit1->selectedText(), QStringLiteral("PES.KIL"));
            else
                QCOMPARE(f().SpinEdit1->findChild<QLineEdit*>()->selectedText(), QStringLiteral("10"));
        }
        if (f().Hudba1->isChecked())
            f().Hudba1->trigger(); // the music stops again
    }

    // The three icons of the editor show their hint once the pointer has rested on them for
    // 500 ms, for 2500 ms, in the platform's tooltip colours.
    void theEditorsIconsShowTheirHints_data()
    {
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("hint");
        QTest::newRow("open") << QStringLiteral("Image17") << QStringLiteral("Otevřít");
        QTest::newRow("text settings") << QStringLiteral("Image18") << QStringLiteral("Nastavení textu");
        QTest::newRow("save") << QStringLiteral("Image16") << QStringLiteral("Uložit");
    }

    void theEditorsIconsShowTheirHints()
    {
        QFETCH(QString, icon);
        QFETCH(QString, hint);
        // The icons belong to the editor panel, so it is opened before the pointer's rest is
        // imitated.
        f().Vytvoitvlastn1->trigger();
        QWidget* picture = control(icon);
        QCOMPARE(picture->toolTip(), hint);
        // The delay is read from the icon's own style and not measured, so the test does not have
        // to wait for it.
        QCOMPARE(picture->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, picture), 500);
        QCOMPARE(picture->toolTipDuration(), 2500);

        // What the toolkit does once the pointer has rested there.
        const QPoint centre = picture->rect().center();
        // Sent by hand, so the test does not depend on where the real pointer is. The event needs
        // both positions: the one within the icon and the same point on the screen.
        QHelpEvent rest(QEvent::ToolTip, centre, picture->mapToGlobal(centre));
        QApplication::sendEvent(picture, &rest);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), hint);
        // QToolTip offers the text of its tip but not the widget, so the tip is looked for among
        // the visible top-level windows by its type. If none is found, the pointer stays null and
        // the check below stops the test before the grab.
        QWidget* tip = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->windowType() == Qt::ToolTip && window->isVisible())
                tip = window;
        QVERIFY(tip);
        const QImage shown = tip->grab().toImage();
        // Samples a point near the right edge at half the height, where the background is expected
        // and not the frame or a letter. In an image of 80 by 20 pixels that is (77, 10).
        QCOMPARE(shown.pixelColor(shown.width() - 3, shown.height() / 2),
                 QToolTip::palette().color(QPalette::ToolTipBase));
    }

    void noOtherControlShowsAHint()
    {
        // All three panels are opened so that their controls are visible; the loop skips what is
        // not.
        f().Kolikslovbudehdat1->trigger();
        f().Vytvoitvlastn1->trigger();
        f().Nvod1->trigger();
        const QList<QWidget*> icons{f().Image16, f().Image17, f().Image18};
        // findChildren goes through all levels, so the inner parts of the memos and of the spin
        // box are asked too. Qt hands a tooltip event that a widget ignores on to its parent, so a
        // hint set on a whole panel would also be caught through its children.
        for (QWidget* widget : fx.w->findChildren<QWidget*>()) {
            if (icons.contains(widget) || !widget->isVisible())
                continue;
            QToolTip::hideText();
            const QPoint centre = widget->rect().center();
            QHelpEvent rest(QEvent::ToolTip, centre, widget->mapToGlobal(centre));
            QApplication::sendEvent(widget, &rest);
            QVERIFY2(!QToolTip::isVisible(), qPrintable(widget->objectName() + QLatin1Char(' ') + QToolTip::text()));
        }
    }

private:
    // The keys come in the order of game::LetterKeys. A key that an open panel merely covers still
    // counts as shown, because isVisible takes no account of overlapping widgets.
    QList<QPushButton*> shownKeys()
    {
        QList<QPushButton*> keys;
        for (const game::LetterKey& key : game::LetterKeys)
            if (QPushButton* button = fx.key(key.name); button->isVisible())
                keys << button;
        return keys;
    }

    // Uses the words of KeyPressRow::panels, so the second word of a "close" result can be taken
    // out of this list directly. The order is fixed, whichever panel was opened first, because
    // comparing two lists depends on it.
    QStringList openPanels()
    {
        QStringList open;
        if (f().GroupBox1->isVisible())
            open << QStringLiteral("count");
        if (f().GroupBox2->isVisible())
            open << QStringLiteral("editor");
        if (f().GroupBox3->isVisible())
            open << QStringLiteral("help");
        return open;
    }
};

TRAPELKA_TEST_MAIN(KeyboardTest);
#include "tst_keyboard.moc"
