// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// With a Czech system locale the toolkit's own dialogs speak Czech once the start-up has
// loaded the translations, and so does what the window adds to them, while the game's texts
// stay exactly as they are.
// Runs with LANG=cs_CZ.UTF-8 and LC_ALL, LC_MESSAGES and LANGUAGE unset.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLocale>

#include "tests/support/testentry.h"
#include "tests/ui/windowfixture.h"
#include "ui/startup.h"

using wintest::Window;

namespace {

// Strips the mnemonic marks, so "&Zrušit" compares equal to "Zrušit" wherever a translation puts
// its mark. The parameter is a copy, so the caller's text keeps its ampersands.
QString plain(QString text) { return text.remove(QLatin1Char('&')); }

} // namespace

// Qt Test calls the slots in the order they are declared. initTestCase comes first and installs
// the translation in the one application object, and the later tests rely on it without loading
// anything themselves. The tests that need the game window create and destroy it on their own,
// since the first one works on a bare toolkit dialog.
class TranslationTest : public QObject {
    Q_OBJECT

    Window fx;

private slots:
    void initTestCase()
    {
        // Checked before the translation is loaded: under another locale the run stops here with a
        // clear reason, because Qt Test runs no test function after a failed initTestCase.
        QCOMPARE(QLocale().language(), QLocale::Czech);
        ui::installToolkitTranslation(*qApp);
    }

    void theOpenDialogSpeaksCzech()
    {
        QFileDialog dialog(nullptr, QString(), QDir::tempPath());
        // A native dialog would have no child widgets for findChild to reach, and its texts would
        // not come from the toolkit's translation.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        auto* box = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(box);
        QStringList buttons;
        // All the texts are gathered first, so a failure message can show every button found. The
        // order is left open, because a button box arranges its buttons by platform style.
        for (QAbstractButton* button : box->buttons())
            buttons << plain(button->text());
        QVERIFY2(buttons.contains(QStringLiteral("Otevřít")), qPrintable(buttons.join(QLatin1Char('|'))));
        QVERIFY2(buttons.contains(QStringLiteral("Zrušit")), qPrintable(buttons.join(QLatin1Char('|'))));
        // The object name belongs to the toolkit's own dialog, so the pointer is checked before
        // use. Comparing only the start of the text leaves its ending, such as a colon, free.
        auto* name = dialog.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
        QVERIFY(name);
        QVERIFY2(plain(name->text()).startsWith(QStringLiteral("Název souboru")), qPrintable(name->text()));
    }

    // The colour row that the window adds to the toolkit's font dialog.
    void theFontDialogsColourRowSpeaksCzech()
    {
        fx.create();
        QVERIFY(fx.show());
        fx.f().Vytvoitvlastn1->trigger();
        QString label;
        QStringList colours;
        // The dialog's widgets can only be read while it is open, so the second lambda copies
        // their texts into the locals above. A QVERIFY failing in there leaves just the lambda,
        // and the test itself goes on to the lines below.
        QVERIFY(wintest::answerFont(
            QFont(), false, [&] { Window::click(fx.f().Image18); },
            [&](QDialog* dialog) {
                auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("colorCombo"));
                QVERIFY(combo);
                for (int i = 0; i < combo->count(); ++i)
                    colours << combo->itemText(i);
                // The label is found through its buddy, which also proves that its mnemonic leads
                // to the colour box. With no such label the text stays empty and the comparison
                // with "Barva:" fails.
                for (QLabel* named : dialog->findChildren<QLabel*>())
                    if (named->buddy() == combo)
                        label = named->text();
            }));
        // Only copied strings are compared from here on, so the window can go first and a failed
        // comparison leaves none behind.
        fx.destroy();
        QCOMPARE(plain(label), QStringLiteral("Barva:"));
        // The list comparison covers number and order as well: sixteen names, from black to white.
        QCOMPARE(colours,
                 (QStringList{QStringLiteral("Černá"), QStringLiteral("Kaštanová"), QStringLiteral("Zelená"),
                              QStringLiteral("Olivová"), QStringLiteral("Námořnická modrá"),
                              QStringLiteral("Purpurová"), QStringLiteral("Modrozelená"), QStringLiteral("Šedá"),
                              QStringLiteral("Stříbrná"), QStringLiteral("Červená"), QStringLiteral("Limetková"),
                              QStringLiteral("Žlutá"), QStringLiteral("Modrá"), QStringLiteral("Fuchsiová"),
                              QStringLiteral("Azurová"), QStringLiteral("Bílá")}));
    }

    // The dialog names the face's styles in Czech: OK with nothing picked still gives the
    // texts the style they have, not the first of the face's list.
    void okInTheFontDialogWithNothingPickedKeepsTheTextsLookingAsBefore()
    {
        fx.create();
        QVERIFY(fx.show());
        fx.f().Vytvoitvlastn1->trigger();
        // QFontInfo describes the face really in use, not the one asked for. It is taken before
        // the dialog opens, and the two checks below make sure that the texts start out upright
        // and not bold; otherwise the final checks would prove nothing.
        const QFontInfo before(fx.f().Memo1->font());
        QVERIFY(!before.bold());
        QVERIFY(!before.italic());
        bool taken = false;
        // Queued before the click, because the click returns only after the dialog has closed. The
        // timer then fires in the dialog's own event loop.
        QTimer::singleShot(0, fx.w.get(), [&taken] {
            auto* dialog = wintest::openDialog<QDialog>("FontDialog1");
            // Without a dialog the flag stays false, and the QVERIFY after the click reports it.
            if (!dialog)
                return;
            // Enter is sent only once the dialog is the active window, as the key has to reach the
            // widget that holds the focus there.
            if (QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }))
                QTest::keyClick(wintest::keyReceiver(), Qt::Key_Return);
            taken = !dialog->isVisible();
            // If Enter did not close the dialog, it is rejected here; otherwise the click below
            // would wait for ever.
            if (!taken)
                dialog->reject();
        });
        Window::click(fx.f().Image18);
        QVERIFY(taken);
        // Both texts are measured against what Memo1 had before, so they must also agree with each
        // other in family.
        for (QWidget* text : {static_cast<QWidget*>(fx.f().Memo1), static_cast<QWidget*>(fx.f().Memo2)}) {
            const QFontInfo after(text->font());
            QCOMPARE(after.family(), before.family());
            QCOMPARE(after.bold(), false);
            QCOMPARE(after.italic(), false);
        }
        fx.destroy();
    }

    void theGamesOwnTextsStayAsTheyAre()
    {
        fx.create();
        QVERIFY(fx.show());
        wintest::Controls& f = fx.f();
        // Compared with its ampersand, so a changed mnemonic would fail as well.
        QCOMPARE(f.Soubor1->title(), QStringLiteral("&Soubor"));
        QCOMPARE(f.About1->text(), QStringLiteral("About..."));
        QCOMPARE(f.Button3->text(), QStringLiteral("OK"));
        f.About1->trigger();
        QCOMPARE(fx.boxes.size(), 1);
        QCOMPARE(fx.boxes[0].caption, QStringLiteral("Information"));
        fx.destroy();

        // The real box keeps its button "OK".
        QString button;
        // Set up before showBox, which blocks until the box is closed. The button's text is read
        // first, and Escape then ends the box. If no box appears, the string stays empty and the
        // comparison fails.
        QTimer::singleShot(0, qApp, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box)
                return;
            if (auto* ok = box->findChild<QPushButton*>())
                button = ok->text();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        ui::showBox(ui::messageDialog(ui::BoxKind::Warning, QStringLiteral("Ahoj")));
        QCOMPARE(button, QStringLiteral("OK"));
    }
};

TRAPELKA_TEST_MAIN(TranslationTest);
#include "tst_translation.moc"
