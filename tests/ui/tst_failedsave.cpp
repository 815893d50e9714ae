// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A save from the editor panel that cannot be done, through the real window: one error
// box, the old file whole, the editor's text and file name kept, and the game going on.
// The scenarios are the file room's (tests/support/failedsave.h); nothing here depends on
// the layout, so the table runs against one.
#include <QPlainTextEdit>
#include <QPushButton>

#include <optional>
#include <string>

#include "tests/support/failedsave.h"
#include "tests/support/filesizelimit.h"
#include "tests/support/ordinaryuser.h"
#include "tests/support/testentry.h"
#include "tests/ui/editorbench.h"

using testsupport::FailedSave;
using wintest::cp1250;
using wintest::Window;

class FailedSaveTest : public QObject, wintest::EditorBench {
    Q_OBJECT

private slots:
    void init() { QVERIFY(open()); }
    void cleanup() { close(); }

    // A save that cannot be done ends in one error box, and leaves the old file whole, the
    // editor's text and file name as they were, nothing new in the folder, and the game going on.
    void aSaveThatCannotBeDoneIsReportedAndKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("scenario"); // a testsupport::FailedSave, or -1: over the old file
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message"); // the whole text (%1: the file), or "*" + a part of it
        const QString words = QStringLiteral("PES\nKOČKA\nMYŠ");
        QTest::newRow("into a missing folder")
            << int(FailedSave::MissingFolder) << words << QStringLiteral("Cannot create file %1.");
        QTest::newRow("over a read-only file")
            << int(FailedSave::ReadOnlyFile) << words << QStringLiteral("Cannot create file %1.");
        QTest::newRow("onto a full device")
            << int(FailedSave::FullDevice) << words << QStringLiteral("Stream write error.");
        QTest::newRow("onto a full disk") << int(FailedSave::FullDisk) << QString(64 * 1024, QLatin1Char('X'))
                                          << QStringLiteral("Stream write error.");
        QTest::newRow("into a pipe that nobody reads")
            << int(FailedSave::UnreadPipe) << words << QStringLiteral("Cannot create file %1.");
        QTest::newRow("a letter Windows-1250 lacks") << -1 << QStringLiteral("PES\nPIÑATA") << QStringLiteral("*Ñ");
        QTest::newRow("a Chinese character") << -1 << QStringLiteral("漢") << QStringLiteral("*漢");
        QTest::newRow("a character Windows-1250 lacks, named in full")
            << -1 << QStringLiteral("PES\n中")
            << QStringLiteral("Character \"中\" (U+4E2D) cannot be written in Windows-1250.");
    }

    void aSaveThatCannotBeDoneIsReportedAndKeepsTheOldFile()
    {
        QFETCH(int, scenario);
        QFETCH(QString, text);
        QFETCH(QString, message);
        const QByteArray old = cp1250(QStringLiteral("STARÝ\r\nSEZNAM\r\n"));
        QVERIFY(write(QStringLiteral("old.KIL"), old));
        std::optional<testsupport::FailedSaveSetup> setup;
        QString target = path(QStringLiteral("old.KIL"));
        if (scenario >= 0) {
            setup = testsupport::prepareFailedSave(FailedSave(scenario), QFile::encodeName(dir->path()).toStdString());
            if (setup->needsOrdinaryUser) {
                // Root would write here: this row runs again in a child process as an ordinary user.
                QCOMPARE(testsupport::rerunAsOrdinaryUser({testentry::running(), rowArgument()}).c_str(), "");
                return;
            }
            target = QFile::decodeName(setup->target.c_str());
        }
        showEditor();
        QVERIFY(openInEditor(path(QStringLiteral("old.KIL"))));
        f().Memo1->setPlainText(text);
        const QStringList filesBefore = entries();

        bool answered = false;
        QVERIFY(testsupport::withFileSizeLimit(setup ? setup->fileSizeLimit : 0,
                                               [&] { answered = saveFromEditor(target); }));
        QVERIFY(answered);
        QCOMPARE(fx.boxes.size(), 1);
        QCOMPARE(fx.boxes[0].kind, ui::BoxKind::Error);
        QCOMPARE(fx.boxes[0].caption, ui::applicationTitle());
        if (message.startsWith(QLatin1Char('*'))) {
            QVERIFY2(fx.boxes[0].text.contains(message.mid(1)), qPrintable(fx.boxes[0].text));
            QVERIFY(fx.boxes[0].text.endsWith(QLatin1Char('.')));
        } else {
            QCOMPARE(fx.boxes[0].text, message.contains(QLatin1String("%1")) ? message.arg(target) : message);
        }
        if (setup)
            QCOMPARE(testsupport::whatAFailedSaveChanged(*setup), std::string());
        QCOMPARE(read(QStringLiteral("old.KIL")), old);
        QCOMPARE(entries(), filesBefore); // nothing was left beside the old file
        QCOMPARE(f().Edit1->text(), path(QStringLiteral("old.KIL")));
        QCOMPARE(f().Memo1->toPlainText(), text);

        // The editor stays open until "Hotovo", and the game goes on.
        QVERIFY(f().GroupBox2->isVisible());
        Window::click(f().Button2);
        QVERIFY(f().GroupBox2->isHidden());
        QPushButton* key = f().A->isVisible() ? f().A : f().E;
        Window::click(key);
        QVERIFY(key->isHidden());
        QCOMPARE(fx.boxes.size(), 1);
    }
};

TRAPELKA_TEST_MAIN(FailedSaveTest);
#include "tst_failedsave.moc"
