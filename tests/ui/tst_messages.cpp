// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real message boxes on screen: the text wraps at half the screen width and no
// earlier, the caption always fits, and the box stands in the middle of the screen.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "tests/support/testentry.h"
#include "ui/messages.h"

namespace {

struct Shown {
    QRect box;
    int labelWidth = 0;
    int lines = 0;
    QString caption;
};

// Shows the box and measures it from inside its modal loop, then closes it with Enter.
Shown showAndMeasure(ui::BoxKind kind, const QString& text)
{
    Shown shown;
    QTimer::singleShot(0, qApp, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        shown.box = box->frameGeometry();
        shown.caption = box->windowTitle();
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (label->text() != text)
                continue;
            shown.labelWidth = label->width();
            // The lines the label needs at its width (a taller icon may stretch the label).
            shown.lines = qRound(double(label->heightForWidth(label->width())) / label->fontMetrics().lineSpacing());
        }
        QTest::keyClick(box, Qt::Key_Return);
    });
    ui::showBox(ui::messageDialog(kind, text));
    return shown;
}

int halfScreen() { return QGuiApplication::primaryScreen()->availableGeometry().width() / 2; }

} // namespace

class MessagesTest : public QObject {
    Q_OBJECT

private slots:
    void textWrapsAtHalfTheScreenWidthAndNoEarlier_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("oneLine");
        QTest::newRow("loss") << int(ui::BoxKind::Custom)
                              << QStringLiteral("Cha chá! Neuhád! Mělo to znít takhle: KůLNA") << true;
        QTest::newRow("win") << int(ui::BoxKind::Warning)
                             << QStringLiteral("Tentokrát se ti podařilo přežít, ale příště tě dostanu!") << true;
        QTest::newRow("about") << int(ui::BoxKind::Information) << QStringLiteral("Trapelka, verze 0.3") << true;
        QTest::newRow("long proverb") << int(ui::BoxKind::Custom)
                                      << QStringLiteral("Cha chá! Neuhád! Mělo to znít takhle: ")
                                             + QStringLiteral("KDO JINÉMU JÁMU KOPÁ, SÁM DO NÍ PADÁ; ").repeated(6)
                                      << false;
    }

    void textWrapsAtHalfTheScreenWidthAndNoEarlier()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(bool, oneLine);
        const QFontMetrics metrics(QApplication::font());
        QCOMPARE(metrics.horizontalAdvance(text) <= halfScreen(), oneLine); // the case is what it claims
        const Shown shown = showAndMeasure(ui::BoxKind(kind), text);
        QVERIFY2(shown.lines > 0, "the box shows no label with the text");
        QVERIFY(shown.labelWidth <= halfScreen());
        if (oneLine) {
            QCOMPARE(shown.lines, 1);
            QVERIFY(shown.labelWidth >= metrics.horizontalAdvance(text));
        } else {
            QVERIFY(shown.lines >= 3);
            QVERIFY(shown.labelWidth > halfScreen() * 9 / 10); // wrapped at the half, not short of it
        }
    }

    void theCaptionIsNeverCut_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("Information") << int(ui::BoxKind::Information);
        QTest::newRow("Warning") << int(ui::BoxKind::Warning);
    }

    void theCaptionIsNeverCut()
    {
        QFETCH(int, kind);
        const Shown shown = showAndMeasure(ui::BoxKind(kind), QStringLiteral("0.3"));
        QFont bold = QApplication::font();
        bold.setBold(true);
        QVERIFY(!shown.caption.isEmpty());
        // Room for the caption in a bold title face, its icon and three buttons beside it.
        QVERIFY2(shown.box.width() >= QFontMetrics(bold).horizontalAdvance(shown.caption) + 3 * 20,
                 qPrintable(QString::number(shown.box.width())));
    }

    void theBoxStandsInTheMiddleOfTheScreen()
    {
        const Shown shown = showAndMeasure(ui::BoxKind::Custom, QStringLiteral("Cha chá! Neuhád!"));
        const QPoint middle = QGuiApplication::primaryScreen()->availableGeometry().center();
        // Within the few pixels of a frame whose size is known only once the box is shown.
        QVERIFY2(qAbs(shown.box.center().x() - middle.x()) <= 4 && qAbs(shown.box.center().y() - middle.y()) <= 4,
                 qPrintable(QStringLiteral("box at %1,%2").arg(shown.box.center().x()).arg(shown.box.center().y())));
    }
};

TRAPELKA_TEST_MAIN(MessagesTest);
#include "tst_messages.moc"
