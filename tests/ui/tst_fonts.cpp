// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The face that shows for a face that a layout names: the face itself where it is installed,
// else its first installed substitute, else the face unchanged.
#include <QFont>
#include <QFontDatabase>
#include <QTest>

#include "tests/support/testentry.h"
#include "ui/fonts.h"

class FontsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        for (const char* face : {"DejaVu Sans", "Liberation Sans"})
            QVERIFY2(QFontDatabase::hasFamily(QString::fromLatin1(face)), face);
        ui::installFontSubstitutes();
        // Made-up faces that no machine has.
        QFont::insertSubstitutions(QStringLiteral("Trapelka Missing Face"),
                                   {QStringLiteral("Trapelka Other Missing Face"), QStringLiteral("DejaVu Sans"),
                                    QStringLiteral("Liberation Sans")});
        QFont::insertSubstitution(QStringLiteral("Trapelka Lone Face"), QStringLiteral("Trapelka Other Missing Face"));
        QFont::insertSubstitution(QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"));
    }

    void theShownFace_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("shown");
        QTest::newRow("an installed face shows itself") << "DejaVu Sans" << "DejaVu Sans";
        QTest::newRow("a missing face shows its first installed substitute")
            << "Trapelka Missing Face" << "DejaVu Sans";
        QTest::newRow("a missing face without an installed substitute stays") << "Trapelka Lone Face"
                                                                              << "Trapelka Lone Face";
        QTest::newRow("a face without substitutes stays") << "Trapelka Face Nobody Has" << "Trapelka Face Nobody Has";
        for (const char* face : {"MS Sans Serif", "System", "Arial CE"})
            QTest::newRow(face) << face << "Liberation Sans";
    }

    void theShownFace()
    {
        QFETCH(QString, face);
        QFETCH(QString, shown);
        const QString actual = ui::shownFace(face);
        // Face names are compared without regard to case, as the font list compares them.
        QVERIFY2(actual.compare(shown, Qt::CaseInsensitive) == 0, qPrintable(actual));
    }
};

TRAPELKA_TEST_MAIN(FontsTest);
#include "tst_fonts.moc"
