// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology reads from the real main window, through Qt's accessibility
// interfaces: the letter keys, the mask, the gauges, the figure's misses left, the panels.
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

#include "tests/support/testentry.h"
#include "tests/ui/windowfixture.h"
#include "ui/widgets/gauge.h"
#include "ui/widgets/memo.h"
#include "ui/widgets/picture.h"

namespace {

QAccessibleInterface* accessible(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return iface;
}

QString description(QObject* object) { return accessible(object)->text(QAccessible::Description); }

// How many misses a description of the figure says are left: 3 for "Zbývají 3 chyby", 0 for
// "Nezbývá žádná chyba", -1 for a text that tells none. Its exact words are checked apart.
int missesLeftSaid(const QString& text)
{
    if (text == QStringLiteral("Nezbývá žádná chyba"))
        return 0;
    static const QRegularExpression said(QStringLiteral("^Zbýv(?:á|ají) ([0-9]+) chyb[ay]?$"));
    const QRegularExpressionMatch match = said.match(text);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Counts the Show events of the font dialog and rejects it as soon as it is up.
class RejectOnShow : public QObject {
public:
    int shown = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() == QEvent::Show && dialog && dialog->objectName() == QLatin1String("FontDialog1")) {
            ++shown;
            QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
        }
        return false;
    }
};

// The controls under `iface` that offer to be pressed while the player cannot see them.
QStringList hiddenPressables(QAccessibleInterface* iface, const QString& path = {})
{
    QStringList found;
    const QString here = path + QLatin1Char('/') + iface->text(QAccessible::Name);
    QAccessibleActionInterface* actions = iface->actionInterface();
    if (actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction())
        && iface->state().invisible)
        found << here;
    for (int i = 0; i < iface->childCount(); ++i)
        if (QAccessibleInterface* child = iface->child(i))
            found << hiddenPressables(child, here);
    return found;
}

// The notification under `iface` that shows now, or null: what a screen reader says at
// once as it appears.
QAccessibleInterface* shownNotification(QAccessibleInterface* iface)
{
    if (iface->role() == QAccessible::Notification && !iface->state().invisible)
        return iface;
    for (int i = 0; i < iface->childCount(); ++i)
        if (QAccessibleInterface* child = iface->child(i))
            if (QAccessibleInterface* found = shownNotification(child))
                return found;
    return nullptr;
}

// The menu item named `name` among the items of the menu bar's menus.
QAccessibleInterface* menuItem(QAccessibleInterface* bar, const QString& name)
{
    for (int i = 0; i < bar->childCount(); ++i) {
        QAccessibleInterface* title = bar->child(i);
        for (int j = 0; title && j < title->childCount(); ++j) {
            QAccessibleInterface* menu = title->child(j);
            for (int k = 0; menu && k < menu->childCount(); ++k)
                if (QAccessibleInterface* item = menu->child(k); item && item->text(QAccessible::Name) == name)
                    return item;
        }
    }
    return nullptr;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

    wintest::Window fx;
    QStringList figureAtMessage; // the figure's description while each message was open

    wintest::Controls& f() { return fx.f(); }
    QPushButton* key(int index) { return fx.key(index); }

private slots:
    void init()
    {
        figureAtMessage.clear();
        fx.create();
        fx.onBox = [this](const ui::BoxRequest&) { figureAtMessage << description(f().IMAGE0); };
        QVERIFY(fx.show());
    }

    void cleanup() { fx.destroy(); }

    void everyLetterKeyIsAButtonNamedByItsLetter()
    {
        QSet<QString> names;
        for (int i = 0; i < game::KeyCount; ++i) {
            QPushButton* button = key(i);
            QVERIFY(button);
            QAccessibleInterface* iface = accessible(button);
            const QString caption = QString::fromStdString(words::fromCp1250(std::string(game::LetterKeys[i].caption)));
            QCOMPARE(iface->role(), QAccessible::Button);
            QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Písmeno ") + caption);
            QVERIFY(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
            names << iface->text(QAccessible::Name);
        }
        QCOMPARE(names.size(), game::KeyCount);
        QVERIFY(names.contains(QStringLiteral("Písmeno Ř")));
        QVERIFY(names.contains(QStringLiteral("Písmeno L"))); // the key named "l"
    }

    void pressingAKeyThroughItsActionGuessesTheLetter()
    {
        QVERIFY(fx.startWith(QStringLiteral("KOLO")));
        QAccessibleInterface* iface = accessible(f().O);
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(f().O->isHidden());
        QVERIFY(accessible(f().O)->state().invisible);
        QCOMPARE(accessible(f().Label2)->text(QAccessible::Value), QStringLiteral("?O?O"));
    }

    void theMaskReadsAsTextUnderTheNameOfItsHeading()
    {
        QVERIFY(fx.startWith(QStringLiteral("KOLO")));
        QAccessibleInterface* mask = accessible(f().Label2);
        QCOMPARE(mask->role(), QAccessible::StaticText);
        QCOMPARE(mask->text(QAccessible::Name), QStringLiteral("Hledané slovo, 4 znaky"));
        QAccessibleTextInterface* text = mask->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), 4);
        QCOMPARE(text->text(0, 4), QStringLiteral("????"));

        QTest::mouseClick(f().K, Qt::LeftButton);
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("K???"));
        QCOMPARE(mask->text(QAccessible::Value), f().Label2->text());

        // Each character's box lies on the label, left to right, and leads back to it.
        const QRect onScreen(f().Label2->mapToGlobal(QPoint(0, 0)), f().Label2->size());
        int previousRight = onScreen.left();
        for (int offset = 0; offset < 4; ++offset) {
            const QRect box = text->characterRect(offset);
            QVERIFY(onScreen.contains(box));
            QVERIFY(box.left() >= previousRight);
            previousRight = box.right();
            QCOMPARE(text->offsetAtPoint(box.center()), offset);
        }
        // The heading's words are the mask's name, so the heading itself is passed over.
        QVERIFY(accessible(f().Label1)->state().invisible);
        QVERIFY(!mask->state().invisible);
    }

    void theGaugesReadAsProgressBarsOfWordsGuessedAndPlayed()
    {
        QVERIFY(fx.startWith(QStringLiteral("A")));
        QTest::mouseClick(f().A, Qt::LeftButton); // won; the next puzzle is "A" again
        f().Prolidskslovnk1->trigger();           // two misses lose a word
        QTest::mouseClick(f().B, Qt::LeftButton);
        QTest::mouseClick(f().C, Qt::LeftButton); // lost

        struct Row {
            GaugeWidget* gauge;
            const char* name;
            int value;
        };
        for (const Row& row : {Row{f().Gauge1, "Uhodnutá slova", 1}, Row{f().Gauge2, "Odehraná slova", 2}}) {
            QAccessibleInterface* iface = accessible(row.gauge);
            QCOMPARE(iface->role(), QAccessible::ProgressBar);
            QCOMPARE(iface->text(QAccessible::Name), QString::fromUtf8(row.name));
            QAccessibleValueInterface* value = iface->valueInterface();
            QVERIFY(value);
            QCOMPARE(value->currentValue().toInt(), row.value);
            QCOMPARE(value->minimumValue().toInt(), 0);
            QCOMPARE(value->maximumValue().toInt(), 10);
            QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("%1%").arg(row.value * 10));
            QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("%1 z 10").arg(row.value));
            // Only the rules move a gauge.
            value->setCurrentValue(7);
            QCOMPARE(row.gauge->progress(), row.value);
        }
    }

    void theFigureTellsHowManyMissesAreLeft_data()
    {
        QTest::addColumn<QString>("difficulty");
        QTest::addColumn<int>("allowed");
        QTest::newRow("Pro lidský slovník") << QStringLiteral("Prolidskslovnk1") << 2;
        QTest::newRow("Pro chytrého") << QStringLiteral("Prognie1") << 7;
        QTest::newRow("Pro dítě") << QStringLiteral("Prodti1") << 11;
        QTest::newRow("Pro neandrtálce") << QStringLiteral("Obtnost1") << 15;
    }

    void theFigureTellsHowManyMissesAreLeft()
    {
        QFETCH(QString, difficulty);
        QFETCH(int, allowed);
        fx.w->findChild<QAction*>(difficulty)->trigger();
        QVERIFY(fx.startWith(QStringLiteral("A")));
        QAccessibleInterface* figure = accessible(f().IMAGE0);
        QCOMPARE(figure->role(), QAccessible::Graphic);
        QCOMPARE(figure->text(QAccessible::Name), QStringLiteral("Šibenice"));
        QCOMPARE(missesLeftSaid(figure->text(QAccessible::Description)), allowed);

        // Keys 1 .. allowed (B, C, Č, ...) all miss the word "A".
        for (int miss = 1; miss < allowed; ++miss) {
            QTest::mouseClick(key(miss), Qt::LeftButton);
            QCOMPARE(missesLeftSaid(figure->text(QAccessible::Description)), allowed - miss);
        }
        QVERIFY(figureAtMessage.isEmpty());
        QTest::mouseClick(key(allowed), Qt::LeftButton);
        QCOMPARE(figureAtMessage, QStringList{QStringLiteral("Nezbývá žádná chyba")});
        // The next puzzle has begun with the whole allowance.
        QCOMPARE(missesLeftSaid(figure->text(QAccessible::Description)), allowed);
    }

    // The figure's description after some misses, word for word: each of Czech's plural forms.
    void theMissesLeftAreSaidInCzech_data()
    {
        QTest::addColumn<QString>("difficulty");
        QTest::addColumn<int>("misses");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << QStringLiteral("Prolidskslovnk1") << 2 << QStringLiteral("Nezbývá žádná chyba");
        QTest::newRow("1") << QStringLiteral("Prolidskslovnk1") << 1 << QStringLiteral("Zbývá 1 chyba");
        QTest::newRow("2") << QStringLiteral("Prolidskslovnk1") << 0 << QStringLiteral("Zbývají 2 chyby");
        QTest::newRow("3") << QStringLiteral("Prognie1") << 4 << QStringLiteral("Zbývají 3 chyby");
        QTest::newRow("4") << QStringLiteral("Obtnost1") << 11 << QStringLiteral("Zbývají 4 chyby");
        QTest::newRow("5") << QStringLiteral("Prognie1") << 2 << QStringLiteral("Zbývá 5 chyb");
        QTest::newRow("11") << QStringLiteral("Prodti1") << 0 << QStringLiteral("Zbývá 11 chyb");
        QTest::newRow("15") << QStringLiteral("Obtnost1") << 0 << QStringLiteral("Zbývá 15 chyb");
    }

    void theMissesLeftAreSaidInCzech()
    {
        QFETCH(QString, difficulty);
        QFETCH(int, misses);
        QFETCH(QString, text);
        fx.w->findChild<QAction*>(difficulty)->trigger();
        QVERIFY(fx.startWith(QStringLiteral("A")));
        // Keys 1 .. misses (B, C, Č, ...) all miss the word "A".
        for (int miss = 1; miss <= misses; ++miss)
            QTest::mouseClick(key(miss), Qt::LeftButton);
        // The last miss is told while the message of the lost puzzle is open.
        QCOMPARE(figureAtMessage.isEmpty() ? description(f().IMAGE0) : figureAtMessage.constLast(), text);
    }

    void onlyTheNamedSceneSpeaksForThePictures()
    {
        QVERIFY(fx.startWith(QStringLiteral("A")));
        for (int miss = 1; miss <= 5; ++miss)
            QTest::mouseClick(key(miss), Qt::LeftButton);
        QVERIFY(f().Image5->isVisible());
        QVERIFY(f().Image12->isVisible());
        for (QWidget* part : {static_cast<QWidget*>(f().Image1), static_cast<QWidget*>(f().Image5),
                              static_cast<QWidget*>(f().Image12), static_cast<QWidget*>(f().Image13),
                              static_cast<QWidget*>(f().Label3), static_cast<QWidget*>(f().Label8)}) {
            QVERIFY2(accessible(part)->state().invisible, qPrintable(part->objectName()));
            QVERIFY(accessible(part)->text(QAccessible::Name).isEmpty());
        }
        QVERIFY(!accessible(f().IMAGE0)->state().invisible);
    }

    void theEditorsIconsAreButtonsThatClick()
    {
        f().Vytvoitvlastn1->trigger();
        struct Row {
            Picture* icon;
            const char* name;
        };
        for (const Row& row :
             {Row{f().Image17, "Otevřít"}, Row{f().Image18, "Nastavení textu"}, Row{f().Image16, "Uložit"}}) {
            QAccessibleInterface* iface = accessible(row.icon);
            QCOMPARE(iface->role(), QAccessible::Button);
            QCOMPARE(iface->text(QAccessible::Name), QString::fromUtf8(row.name));
            QVERIFY(!iface->state().invisible);
            QVERIFY(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        }
        RejectOnShow watcher;
        qApp->installEventFilter(&watcher);
        accessible(f().Image18)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(watcher.shown, 0); // the press is queued, the caller is not held up
        QTRY_COMPARE(watcher.shown, 1);
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    // The toolkit's font choice keeps an OK and a Cancel of its own, which the dialog
    // never shows; pressed, the hidden OK would empty the dialog.
    void theFontDialogOffersOnlyTheButtonsItShows()
    {
        f().Vytvoitvlastn1->trigger();
        QStringList hidden;
        QStringList shownButtons;
        const bool answered = wintest::answerFont(
            f().Memo1->font(), false, [&] { wintest::Window::click(f().Image18); },
            [&](QDialog* dialog) {
                hidden = hiddenPressables(accessible(dialog));
                for (QPushButton* button : dialog->findChildren<QPushButton*>())
                    if (button->isVisible())
                        shownButtons << button->text().remove(QLatin1Char('&'));
            });
        QVERIFY(answered);
        QCOMPARE(shownButtons.size(), 2);
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QStringLiteral(", "))));
    }

    void thePanelsAndTheirFieldsAreNamed()
    {
        struct Row {
            QWidget* widget;
            QString name;
        };
        const Row rows[] = {
            {f().GroupBox1, f().GroupBox1->title()},      {f().GroupBox2, f().GroupBox2->title()},
            {f().GroupBox3, f().GroupBox3->title()},      {f().SpinEdit1, QStringLiteral("Počet slov ve hře")},
            {f().Memo1, QStringLiteral("Vlastní slova")}, {f().Edit1, QStringLiteral("Soubor se slovy")},
            {f().Memo2, QStringLiteral("Nápověda")},
        };
        for (const Row& row : rows) {
            QVERIFY(!row.name.trimmed().isEmpty());
            QCOMPARE(accessible(row.widget)->text(QAccessible::Name).trimmed(), row.name.trimmed());
        }
        QCOMPARE(accessible(f().GroupBox1)->role(), QAccessible::Grouping);
    }

    // Screen readers read a text of question marks only as no text and say the mask's name
    // in its place, so the name tells how long the word is.
    void theMasksNameTellsItsLength_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("name");
        QTest::newRow("1") << QStringLiteral("A") << QStringLiteral("Hledané slovo, 1 znak");
        QTest::newRow("3") << QStringLiteral("KŮŇ") << QStringLiteral("Hledané slovo, 3 znaky");
        QTest::newRow("5") << QStringLiteral("TRAVA") << QStringLiteral("Hledané slovo, 5 znaků");
        QTest::newRow("spaces") << QStringLiteral("KDO JINÉMU") << QStringLiteral("Hledané slovo, 10 znaků");
    }

    void theMasksNameTellsItsLength()
    {
        QFETCH(QString, word);
        QFETCH(QString, name);
        QVERIFY(fx.startWith(word));
        QCOMPARE(accessible(f().Label2)->text(QAccessible::Name), name);
    }

    // Each guess is said at once by a notification that appears, while the focus passes from
    // the guessed key to the window as ever.
    void eachGuessIsAnnouncedAsItIsMade_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("said");
        QTest::newRow("hit") << QStringLiteral("KOLO") << QStringList{QStringLiteral("O")}
                             << QStringLiteral("Zásah. 4 znaky: otazník, O, otazník, O.");
        QTest::newRow("miss") << QStringLiteral("KOLO") << QStringList{QStringLiteral("A")}
                              << QStringLiteral("Vedle. Zbývá 10 chyb.");
        QTest::newRow("miss after a hit")
            << QStringLiteral("KOLO") << QStringList{QStringLiteral("K"), QStringLiteral("B"), QStringLiteral("C")}
            << QStringLiteral("Vedle. Zbývá 9 chyb.");
        QTest::newRow("hit after a miss")
            << QStringLiteral("KOLO") << QStringList{QStringLiteral("B"), QStringLiteral("l")}
            << QStringLiteral("Zásah. 4 znaky: otazník, otazník, L, otazník.");
        QTest::newRow("two words") << QStringLiteral("KDO JINÉMU") << QStringList{QStringLiteral("O")}
                                   << QStringLiteral("Zásah. 10 znaků: otazník, otazník, O, mezera, otazník, otazník, "
                                                     "otazník, otazník, otazník, otazník.");
    }

    void eachGuessIsAnnouncedAsItIsMade()
    {
        QFETCH(QString, word);
        QFETCH(QStringList, keys);
        QFETCH(QString, said);
        QVERIFY(fx.startWith(word));
        QVERIFY(!shownNotification(accessible(fx.w.get())));
        for (const QString& letter : keys) {
            auto* button = fx.w->findChild<QPushButton*>(letter);
            QVERIFY2(button, qPrintable(letter));
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Space);
            QVERIFY(button->isHidden());
        }
        QAccessibleInterface* note = shownNotification(accessible(fx.w.get()));
        QVERIFY(note);
        QCOMPARE(note->text(QAccessible::Name), said);
        QCOMPARE(QApplication::focusWidget(), fx.w.get());
    }

    // A win or a loss is said before its message box opens, and the next puzzle starts
    // without a word.
    void theLastGuessOfAPuzzleIsAnnouncedBeforeItsMessage()
    {
        f().Prolidskslovnk1->trigger(); // two misses lose a word
        QVERIFY(fx.startWith(QStringLiteral("A")));
        QStringList saidAtMessage;
        fx.onBox = [&](const ui::BoxRequest&) {
            QAccessibleInterface* note = shownNotification(accessible(fx.w.get()));
            saidAtMessage << (note ? note->text(QAccessible::Name) : QString());
        };
        QTest::mouseClick(f().A, Qt::LeftButton); // won; the next puzzle is "A" again
        QTest::mouseClick(f().B, Qt::LeftButton);
        QTest::mouseClick(f().C, Qt::LeftButton); // lost
        QCOMPARE(saidAtMessage,
                 (QStringList{QStringLiteral("Zásah. 1 znak: A."), QStringLiteral("Vedle. Nezbývá žádná chyba.")}));
        QCOMPARE(shownNotification(accessible(fx.w.get()))->text(QAccessible::Name),
                 QStringLiteral("Vedle. Nezbývá žádná chyba."));
    }

    // The help and the word count open beside the game while the focus stays on its key.
    void thePanelsAreAnnouncedAsTheyOpen_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("said");
        QTest::newRow("Návod") << QStringLiteral("Nvod1") << QStringLiteral("Otevřen panel: Nápověda neboli HELP");
        QTest::newRow("Kolik slov budeš hádat?")
            << QStringLiteral("Kolikslovbudehdat1") << QStringLiteral("Otevřen panel: Kolik slov budeš hádat?");
    }

    void thePanelsAreAnnouncedAsTheyOpen()
    {
        QFETCH(QString, command);
        QFETCH(QString, said);
        QVERIFY(!shownNotification(accessible(fx.w.get())));
        fx.w->findChild<QAction*>(command)->trigger();
        QAccessibleInterface* note = shownNotification(accessible(fx.w.get()));
        QVERIFY(note);
        QCOMPARE(note->text(QAccessible::Name), said);
        QCOMPARE(QApplication::focusWidget(), f().A);
    }

    // Every command with a check mark tells whether it is checked, and pressed it runs its
    // command; a screen reader says "checked" with the ones that are.
    void everyCheckMarkCommandTellsItsState()
    {
        QAccessibleInterface* bar = accessible(fx.w->menuBar());
        struct Row {
            const char* name;
            bool checked;
        };
        const Row rows[] = {
            {"Zvuky", true},    {"Hudba", false},   {"Slova", true},         {"Města", false},
            {"Vlastní", false}, {"Pro dítě", true}, {"Pro chytrého", false}, {"Pro lidský slovník", false}};
        for (const Row& row : rows) {
            QAccessibleInterface* item = menuItem(bar, QString::fromUtf8(row.name));
            QVERIFY2(item, row.name);
            QCOMPARE(item->role(), QAccessible::MenuItem);
            QVERIFY2(item->state().checkable, row.name);
            QCOMPARE(bool(item->state().checked), row.checked);
        }
        QVERIFY(!menuItem(bar, QStringLiteral("Znovu"))->state().checkable);

        QAccessibleInterface* sounds = menuItem(bar, QStringLiteral("Zvuky"));
        QVERIFY(sounds->actionInterface());
        sounds->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(!f().Zvuky1->isChecked());
        QVERIFY(!menuItem(bar, QStringLiteral("Zvuky"))->state().checked);
    }

    // F10 opens the menu bar at its first menu, as elsewhere on the desktop; Esc closes it
    // again and the focus is back on its key.
    void f10OpensTheFirstMenu()
    {
        QVERIFY(!QApplication::activePopupWidget());
        QTest::keyClick(f().A, Qt::Key_F10);
        QTRY_VERIFY(QApplication::activePopupWidget());
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu->title().remove(QLatin1Char('&')), QStringLiteral("Soubor"));
        QAccessibleInterface* title = accessible(fx.w->menuBar())->child(0);
        QCOMPARE(title->text(QAccessible::Name), QStringLiteral("Soubor"));
        QVERIFY(title->state().focused);
        QTest::keyClick(menu, Qt::Key_Escape);
        QTest::keyClick(fx.w->menuBar(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    void theMenusReadTheirCaptions()
    {
        QAccessibleInterface* bar = accessible(fx.w->menuBar());
        QStringList titles;
        for (int i = 0; i < bar->childCount(); ++i)
            titles << bar->child(i)->text(QAccessible::Name);
        QCOMPARE(titles, (QStringList{QStringLiteral("Soubor"), QStringLiteral("Co hádat"), QStringLiteral("Obtížnost"),
                                      QStringLiteral("Nápověda")}));
    }
};

TRAPELKA_TEST_MAIN(AccessibilityTest);
#include "tst_accessibility.moc"
