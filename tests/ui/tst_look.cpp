// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the controls read on the blue sky, checked on the pixels the window draws: the
// group boxes' frames and captions, the spin edit's buttons, the letter keys' corners and
// default frame, the menus' check marks, and the text smoothing of the two headings.
#include <QMenu>
#include <QSpinBox>
#include <QTest>

#include "tests/support/palette.h"
#include "tests/support/testentry.h"
#include "tests/ui/windowfixture.h"

namespace {

using palette::Grass;
using palette::Sky;

QImage pixelsOf(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

int lightness(QRgb c) { return qGray(c); }

// The columns in rows [top, bottom) of `image` where some pixel is darker than `dark`.
QList<int> darkColumns(const QImage& image, int top, int bottom, int left, int right, int dark)
{
    QList<int> columns;
    for (int x = left; x < right; ++x)
        for (int y = top; y < bottom; ++y)
            if (lightness(image.pixel(x, y)) < dark) {
                columns.append(x);
                break;
            }
    return columns;
}

} // namespace

class LookTest : public QObject {
    Q_OBJECT

    wintest::Window win;
    wintest::Controls& f() { return win.f(); }

private slots:
    void init()
    {
        win.create();
        QVERIFY(win.show());
    }
    void cleanup() { win.destroy(); }

    void theWordCountBoxIsSkyInsideWithItsFrameFromTheCaptionLineDown()
    {
        f().Kolikslovbudehdat1->trigger();
        QGroupBox* box = f().GroupBox1;
        QVERIFY(box->isVisible());
        const QImage image = pixelsOf(box);
        const int line = box->fontMetrics().height() / 2;
        // The box fills from its Top with the sky: above the frame line, left of the caption.
        QCOMPARE(image.pixel(0, 0), Sky);
        QCOMPARE(image.pixel(0, line - 1), Sky);
        // Inside, left of the spin edit and right of the button, the sky's own blue.
        QCOMPARE(image.pixel(8, box->height() / 2), Sky);
        QCOMPARE(image.pixel(box->width() - 8, box->height() - 5), Sky);
        // The frame shows on the sky: its left side, its bottom and its top (along the
        // caption's middle, left of the caption) are not blue.
        QVERIFY(image.pixel(0, box->height() / 2) != Sky);
        QVERIFY(image.pixel(box->width() / 2, box->height() - 1) != Sky);
        QVERIFY(image.pixel(0, line) != Sky);
        // The caption's silver text stands on that line.
        int silver = 0;
        for (int x = 0; x < box->width(); ++x)
            for (int y = 0; y < box->fontMetrics().height(); ++y) {
                const QRgb c = image.pixel(x, y);
                silver += qRed(c) > 120 && qGreen(c) > 120 && qBlue(c) > 120;
            }
        QVERIFY2(silver > 40, "no caption on the frame line");
    }

    void theSpinEditHasFaceColouredButtonsWithDarkArrows()
    {
        f().Kolikslovbudehdat1->trigger();
        QSpinBox* spin = f().SpinEdit1;
        const QImage image = pixelsOf(spin);
        const int buttonsLeft = spin->width() - 14;
        for (const auto& [top, bottom] :
             {std::pair{2, spin->height() / 2 - 1}, std::pair{spin->height() / 2 + 1, spin->height() - 2}}) {
            int face = 0, arrow = 0;
            for (int y = top; y < bottom; ++y)
                for (int x = buttonsLeft; x < spin->width() - 2; ++x) {
                    const QRgb c = image.pixel(x, y);
                    face += lightness(c) > 180 && qAbs(qRed(c) - qBlue(c)) < 30;
                    arrow += lightness(c) < 60 && qBlue(c) < 100;
                }
            QVERIFY2(face > 30, "no face-coloured button");
            QVERIFY2(arrow >= 3, "no dark arrow on the button");
        }
    }

    void theEditorsCaptionEndsWithinTheFrame()
    {
        f().Vytvoitvlastn1->trigger();
        QGroupBox* box = f().GroupBox2;
        QVERIFY(box->isVisible());
        const QImage image = pixelsOf(box);
        const int height = box->fontMetrics().height();
        // Dark text pixels in the caption's rows, the frame's own columns left out.
        const QList<int> text = darkColumns(image, 1, height, 3, box->width() - 3, 100);
        QVERIFY(!text.isEmpty());
        // The last character (the colon in the standard layout) ends clear of the right
        // side: no text is cut off at the frame.
        QVERIFY2(text.last() < box->width() - 5, qPrintable(QString::number(text.last())));
    }

    void lettersKeysHaveSquareCornersAndAOnePixelDefaultFrame()
    {
        const QImage scene = pixelsOf(f().ClientArea);
        int corners = 0;
        for (QPushButton* key : f().ClientArea->findChildren<QPushButton*>()) {
            if (!key->isVisible() || key->parentWidget() != f().ClientArea)
                continue;
            const QRect r = key->geometry();
            for (const QPoint& corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
                if (!scene.rect().contains(corner))
                    continue;
                ++corners;
                QVERIFY2(scene.pixel(corner) != Grass,
                         qPrintable(key->objectName() + QStringLiteral(" shows grass at a corner")));
            }
        }
        QVERIFY(corners >= 33 * 3);
        // The focused key A is the default one: one black pixel round it, then its face.
        QVERIFY(f().A->isDefault());
        const QImage a = pixelsOf(f().A);
        for (const QPoint& p :
             {QPoint(0, 0), QPoint(a.width() - 1, 0), QPoint(0, a.height() - 1), QPoint(a.width() / 2, 0)})
            QCOMPARE(a.pixel(p), qRgb(0, 0, 0));
        QVERIFY(lightness(a.pixel(1, a.height() / 2)) > 200);
        QVERIFY(lightness(a.pixel(a.width() / 2, 1)) > 200);
    }

    void menusMarkCheckedItemsWithACheckAndLeaveOthersBare()
    {
        QMenu* menu = f().Obtnost2;
        menu->popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        const QImage image = pixelsOf(menu);
        menu->hide();
        int checkedSeen = 0, uncheckedSeen = 0;
        for (QAction* action : menu->actions()) {
            if (!action->isCheckable())
                continue;
            const QRect item = menu->actionGeometry(action);
            // Columns of the check column (the item's left edge up to its text) where some
            // pixel stands out from the item's background.
            const int background = lightness(image.pixel(item.right() - 4, item.center().y()));
            int marks = 0;
            for (int x = item.left() + 2; x < item.left() + 20; ++x)
                for (int y = item.top() + 1; y < item.bottom(); ++y)
                    if (qAbs(lightness(image.pixel(x, y)) - background) > 24) {
                        ++marks;
                        break;
                    }
            if (action->isChecked()) {
                ++checkedSeen;
                QVERIFY2(marks >= 4, qPrintable(action->text() + QStringLiteral(" has no check mark")));
            } else {
                ++uncheckedSeen;
                QVERIFY2(marks == 0, qPrintable(action->text() + QStringLiteral(" shows an empty check box")));
            }
        }
        QCOMPARE(checkedSeen, 1);
        QCOMPARE(uncheckedSeen, 3);
    }

    void theHeadingsAreSmoothedWithoutColourFringes()
    {
        for (QLabel* label : {f().Label1, f().Label2})
            QVERIFY(label->font().styleStrategy() & QFont::NoSubpixelAntialias);
    }
};

TRAPELKA_TEST_MAIN(LookTest);
#include "tst_look.moc"
