// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on a screen of device pixel ratio 2 (QT_SCALE_FACTOR=2): the window
// doubles, every picture comes from its "@2x" drawing and is drawn pixel for pixel, so
// sky and grass stay exact, edges stay sharp, and the figure shows detail that the
// plain drawing upscaled lacks.
#include <QProcess>
#include <QTemporaryDir>

#include "tests/support/palette.h"
#include "tests/support/testentry.h"
#include "tests/ui/windowfixture.h"
#include "ui/pictures/pictures.h"
#include "ui/widgets/picture.h"

namespace {

using palette::Grass;
using palette::Sky;
constexpr QRgb Orange = palette::Wood;
using palette::Black;
constexpr int Horizon = 300; // the first grass row of the scene
constexpr int SceneHeight = 400;
constexpr int Misses = 10; // shows figure parts 1 to 10 with the default 11 misses
// Set in the environment of the copy of this program that writes the reference scene.
constexpr char ReferenceVariable[] = "TRAPELKA_REFERENCE_SCENE";

// Builds the main window and plays `Misses` misses on the word "A"; false when the
// window does not show or the word cannot be set.
bool playMisses(wintest::Window& fx)
{
    fx.create();
    fx.w->show();
    if (!QTest::qWaitForWindowExposed(fx.w.get()) || !fx.startWith(QStringLiteral("A")))
        return false;
    for (int i = 1; i <= Misses; ++i) // B, C, Č, ... all miss
        wintest::Window::click(fx.key(i));
    return true;
}

QImage grabScene(wintest::Controls& f) { return f.ClientArea->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The rectangles, in logical pixels, of the visible controls on the scene other than
// IMAGE0 itself: everything else of the scene is plain sky or grass.
QList<QRect> controlsOnScene(wintest::Controls& f)
{
    QList<QRect> rects;
    for (QWidget* child : f.ClientArea->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != f.IMAGE0 && child->isVisible())
            rects << child->geometry();
    return rects;
}

} // namespace

class HiDpiTest : public QObject {
    Q_OBJECT

    wintest::Window fx;
    QImage scene; // at device pixel ratio 2

private slots:
    void initTestCase()
    {
        QVERIFY(playMisses(fx));
        QVERIFY(fx.f().Image10->isVisible());
        scene = grabScene(fx.f());
    }

    void cleanupTestCase() { fx.destroy(); }

    void theWindowDoublesInDevicePixels()
    {
        QCOMPARE(fx.w->devicePixelRatio(), 2.0);
        const QSize client = fx.f().ClientArea->size();
        QCOMPARE(client, fx.w->property("clientWidth").toInt() == 338 ? QSize(338, 419) : QSize(275, 400));
        const QPixmap grab = fx.f().ClientArea->grab();
        QCOMPARE(grab.devicePixelRatio(), 2.0);
        QCOMPARE(grab.size(), client * 2);
    }

    void everyPictureIsTheDoubleDrawing()
    {
        const QList<Picture*> pictures = fx.w->findChildren<Picture*>();
        QVERIFY(pictures.size() >= 19);
        for (Picture* picture : pictures) {
            const QPixmap& pixmap = picture->pixmap();
            QVERIFY2(!pixmap.isNull(), qPrintable(picture->objectName()));
            QCOMPARE(pixmap.devicePixelRatio(), 2.0);
            QCOMPARE(pixmap.size(), pixmap.deviceIndependentSize().toSize() * 2);
        }
    }

    void skyAndGrassAreExact()
    {
        // Wherever no control lies on the scene, the grab is the background's double
        // drawing pixel for pixel: blue sky above the horizon, green grass below it.
        const QImage background =
            QImage(pictures::file(QStringLiteral("IMAGE0"), 2)).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(background.size(), QSize(538, SceneHeight) * 2);
        const QList<QRect> controls = controlsOnScene(fx.f());
        const int width = fx.f().ClientArea->width();
        int sky = 0, grass = 0, other = 0;
        for (int y = 0; y < SceneHeight * 2; ++y) {
            for (int x = 0; x < width * 2; ++x) {
                const QPoint logical(x / 2, y / 2);
                if (std::any_of(controls.begin(), controls.end(), [&](const QRect& r) { return r.contains(logical); }))
                    continue;
                const QRgb pixel = scene.pixel(x, y);
                if (pixel != background.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(pixel, 8, 16)));
                const QRgb ground = logical.y() < Horizon ? Sky : Grass;
                ++(pixel == ground ? (ground == Sky ? sky : grass) : other);
            }
        }
        QVERIFY(sky > 100000);
        QVERIFY(grass > 5000);
        QVERIFY2(other * 10 < sky + grass, qPrintable(QString::number(other))); // clouds, birds, tufts
    }

    void thePostIsItsDoubleDrawingPixelForPixel()
    {
        // The post's rows below the beam and above the mound, where nothing lies over it:
        // its outline and grain stay as sharp as drawn, with no colour blended in.
        const QImage drawing =
            QImage(pictures::file(QStringLiteral("Image2"), 2)).convertToFormat(QImage::Format_RGB32);
        const QRect post = fx.f().Image2->geometry();
        QCOMPARE(drawing.size(), post.size() * 2);
        const int first = fx.f().Image3->geometry().bottom() + 1 - post.top();
        const int last = fx.f().Image1->geometry().top() - 1 - post.top();
        QVERIFY(last - first > 150);
        int orange = 0, black = 0;
        for (int y = first * 2; y <= last * 2 + 1; ++y) {
            for (int x = 0; x < drawing.width(); ++x) {
                const QRgb pixel = scene.pixel(post.left() * 2 + x, post.top() * 2 + y);
                QCOMPARE(pixel, drawing.pixel(x, y));
                orange += pixel == Orange;
                black += pixel == Black;
            }
            // Each row runs from a black edge through orange to a black edge.
            QCOMPARE(scene.pixel(post.left() * 2, post.top() * 2 + y), Black);
            QCOMPARE(scene.pixel(post.right() * 2 + 1, post.top() * 2 + y), Black);
        }
        QVERIFY(orange > black);
    }

    void theFigureHasDetailThatTheUpscaledPlainDrawingLacks()
    {
        // The same play drawn by a copy of this program at scale 1.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("scene.png"));
        QProcess reference;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1"));
        env.insert(QString::fromLatin1(ReferenceVariable), file);
        reference.setProcessEnvironment(env);
        reference.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(testentry::running())});
        QVERIFY(reference.waitForFinished(60000));
        QCOMPARE(reference.exitCode(), 0);
        const QImage plain = QImage(file).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(plain.size() * 2, scene.size());
        const QImage upscaled = plain.scaled(scene.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);

        // The figure: parts 1 to 10, where they lie on the scene.
        QRect figure;
        for (QWidget* part : {static_cast<QWidget*>(fx.f().Image1), static_cast<QWidget*>(fx.f().Image10)})
            figure |= part->geometry();
        for (int k = 2; k <= 9; ++k)
            figure |= fx.w->findChild<QWidget*>(QStringLiteral("Image%1").arg(k))->geometry();
        const QRect device(figure.topLeft() * 2, figure.size() * 2);

        int differing = 0, unevenBlocks = 0;
        for (int y = device.top(); y <= device.bottom(); ++y)
            for (int x = device.left(); x <= device.right(); ++x)
                differing += scene.pixel(x, y) != upscaled.pixel(x, y);
        for (int y = device.top(); y < device.bottom(); y += 2) {
            for (int x = device.left(); x < device.right(); x += 2) {
                const QRgb p = scene.pixel(x, y);
                unevenBlocks +=
                    p != scene.pixel(x + 1, y) || p != scene.pixel(x, y + 1) || p != scene.pixel(x + 1, y + 1);
            }
        }
        QVERIFY2(unevenBlocks > 100, qPrintable(QString::number(unevenBlocks)));
        QVERIFY2(differing > 200, qPrintable(QString::number(differing)));
        // Still the same drawing: most of the figure agrees with the plain one.
        QVERIFY2(differing < device.width() * device.height() / 5, qPrintable(QString::number(differing)));
    }
};

namespace {

// Runs the test, or, when asked for a reference scene, only draws the play into that file.
int hiDpiMain(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QString reference = qEnvironmentVariable(ReferenceVariable);
    if (!reference.isEmpty()) {
        wintest::Window fx;
        const bool saved = playMisses(fx) && grabScene(fx.f()).save(reference);
        fx.destroy();
        return saved ? 0 : 1;
    }
    HiDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace

TRAPELKA_TEST_MAIN_FUNCTION(hiDpiMain);

#include "tst_hidpi.moc"
