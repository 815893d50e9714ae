// Guessing by typing in the real main window: every letter, in either case, presses the
// key that reveals it, exactly as a click does; a hidden key, a text control with the
// focus, an open modal box and Alt or Ctrl keep the letter from guessing anything.
#include "windowfixture.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QSpinBox>

#include "game/keys.h"

using wintest::Window;

namespace {

// Every letter that a key reveals stands in this word at least once ("ů" in lower case).
const QString AllLetters = QStringLiteral("PŘÍLIŠ ŽLUŤOUČKÝ KůŇ ÚPĚL ĎÁBELSKÉ ÓDY");

QPushButton* keyNamed(Ui::TForm1& form, const QString& name)
{
    return form.ClientArea->findChild<QPushButton*>(name);
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

    Window fx;
    Ui::TForm1& f() { return fx.f(); }

    // Types one character where the player's keystroke goes: to the focused control.
    void typeLetter(const QString& letter, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : fx.w.get();
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, letter, modifiers);
    }

    int shownKeys()
    {
        int shown = 0;
        for (const auto& key : game::LetterKeys)
            shown += keyNamed(f(), QString::fromLatin1(key.name.data(), key.name.size()))->isVisible();
        return shown;
    }

private slots:
    void init()
    {
        fx.create();
        QVERIFY(fx.show());
        fx.w->form().Zvuky1->setChecked(false);
    }

    void cleanup() { fx.destroy(); }

    void aTypedLetterPressesTheKeyThatRevealsIt_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("key");
        const struct { const char* typed; const char* key; } cases[] = {
            {"a", "A"}, {"A", "A"}, {"á", "A"}, {"Á", "A"}, {"b", "B"}, {"c", "C"},
            {"č", "CW"}, {"Č", "CW"}, {"ď", "DW"}, {"Ď", "DW"}, {"e", "E"}, {"é", "E"},
            {"ě", "E"}, {"Ě", "E"}, {"É", "E"}, {"í", "I"}, {"Í", "I"}, {"l", "l"}, {"L", "l"},
            {"ň", "NW"}, {"Ň", "NW"}, {"ó", "O"}, {"Ó", "O"}, {"q", "Q"}, {"ř", "RW"},
            {"Ř", "RW"}, {"š", "SW"}, {"Š", "SW"}, {"ť", "TW"}, {"Ť", "TW"}, {"u", "U"},
            {"ú", "U"}, {"Ú", "U"}, {"ů", "U"}, {"Ů", "U"}, {"ý", "Y"}, {"Ý", "Y"},
            {"z", "Z"}, {"ž", "ZW"}, {"Ž", "ZW"},
        };
        for (const auto& c : cases)
            QTest::newRow(c.typed) << QString::fromUtf8(c.typed) << QString::fromLatin1(c.key);
    }

    // The same key hides and the mask shows the same letters as after a click on it.
    void aTypedLetterPressesTheKeyThatRevealsIt()
    {
        QFETCH(QString, typed);
        QFETCH(QString, key);
        QVERIFY(fx.startWith(AllLetters));
        typeLetter(typed);
        const QString typedMask = fx.mask();
        const bool typedMiss = f().Image1->isVisible();
        QVERIFY(keyNamed(f(), key)->isHidden());
        QCOMPARE(shownKeys(), game::KeyCount - 1);

        QVERIFY(fx.startWith(AllLetters));
        Window::click(keyNamed(f(), key));
        QCOMPARE(typedMask, fx.mask());
        QCOMPARE(typedMiss, f().Image1->isVisible());
        QVERIFY(typedMask != QString(typedMask.size(), QLatin1Char('?')) || typedMiss);
    }

    void aLetterOfAHiddenKeyDoesNothing()
    {
        QVERIFY(fx.startWith(QStringLiteral("KOLO")));
        typeLetter(QStringLiteral("x"));
        QVERIFY(f().X->isHidden());
        QVERIFY(f().Image1->isVisible());
        typeLetter(QStringLiteral("X"));
        QVERIFY(f().Image2->isHidden()); // no second miss
        QCOMPARE(f().Image12->y(), 273);
        QCOMPARE(fx.mask(), QStringLiteral("????"));
        QVERIFY(fx.boxes.isEmpty());
    }

    void lettersAndCharactersOnNoKeyGuessNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("digit") << QStringLiteral("7");
        QTest::newRow("space") << QStringLiteral(" ");
        QTest::newRow("question mark") << QStringLiteral("?");
        QTest::newRow("German sharp s") << QStringLiteral("ß");
        QTest::newRow("Polish l") << QStringLiteral("ł"); // in Windows-1250, on no key
        QTest::newRow("Greek alpha") << QStringLiteral("α");
    }

    void lettersAndCharactersOnNoKeyGuessNothing()
    {
        QFETCH(QString, typed);
        QVERIFY(fx.startWith(QStringLiteral("KOLO")));
        fx.w->setFocus(); // the window, so that Space presses no focused key
        typeLetter(typed);
        QCOMPARE(shownKeys(), game::KeyCount);
        QVERIFY(f().Image1->isHidden());
    }

    void typingGuessesNothingWhileAControlTakesIt_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Memo1") << QStringLiteral("Memo1") << 0;
        QTest::newRow("Edit1") << QStringLiteral("Edit1") << 0;
        QTest::newRow("SpinEdit1") << QStringLiteral("SpinEdit1") << 0;
        QTest::newRow("help text") << QStringLiteral("Memo2") << 0;
        QTest::newRow("Alt on a key") << QStringLiteral("B") << int(Qt::AltModifier);
        QTest::newRow("Ctrl on a key") << QStringLiteral("B") << int(Qt::ControlModifier);
        QTest::newRow("Alt+Shift on a key") << QStringLiteral("B") << int(Qt::AltModifier | Qt::ShiftModifier);
    }

    void typingGuessesNothingWhileAControlTakesIt()
    {
        QFETCH(QString, control);
        QFETCH(int, modifiers);
        QVERIFY(fx.startWith(QStringLiteral("KOLO")));
        f().Vytvoitvlastn1->trigger();
        f().Kolikslovbudehdat1->trigger();
        f().Nvod1->trigger();
        auto* widget = fx.w->findChild<QWidget*>(control);
        QVERIFY(widget && widget->isVisible());
        widget->setFocus();
        QVERIFY(QApplication::focusWidget() == widget || QApplication::focusWidget()->parentWidget() == widget);
        // "u" would guess the U key and "k" reveal the K of the word; "w" would be a miss.
        for (const char* letter : {"u", "k", "w"})
            typeLetter(QString::fromLatin1(letter), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(shownKeys(), game::KeyCount);
        QCOMPARE(fx.mask(), QStringLiteral("????"));
        QVERIFY(f().Image1->isHidden());
        if (control == QLatin1String("Memo1"))
            QCOMPARE(f().Memo1->toPlainText(), QStringLiteral("ukw")); // the memo took the letters
    }

    void typingGuessesNothingWhileAModalBoxIsOpen()
    {
        QVERIFY(fx.startWith(QStringLiteral("KOLO")));
        QDialog box(fx.w.get());
        box.setModal(true);
        box.show();
        QVERIFY(QApplication::activeModalWidget() == &box);
        QTest::sendKeyEvent(QTest::Click, fx.w.get(), Qt::Key_unknown, QStringLiteral("o"), Qt::NoModifier);
        QCOMPARE(fx.mask(), QStringLiteral("????"));
        QVERIFY(f().O->isVisible());
        box.close();
        QTest::sendKeyEvent(QTest::Click, fx.w.get(), Qt::Key_unknown, QStringLiteral("o"), Qt::NoModifier);
        QCOMPARE(fx.mask(), QStringLiteral("?O?O"));
    }

    // The focus stays where it was: a typed letter is no click of the focused key.
    void typingLeavesTheFocusedKeyAndEnterAlone()
    {
        QVERIFY(fx.startWith(QStringLiteral("KOLO")));
        f().A->setFocus();
        typeLetter(QStringLiteral("o"));
        QCOMPARE(fx.mask(), QStringLiteral("?O?O"));
        QVERIFY(f().A->isVisible());
        QCOMPARE(QApplication::focusWidget(), f().A);
        QTest::keyClick(f().A, Qt::Key_Return); // Enter still presses the focused key
        QVERIFY(f().A->isHidden());
        QVERIFY(f().Image1->isVisible());
    }
};

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
