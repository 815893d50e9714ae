// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures embedded in trapelka_pictures: their sizes, the exact colours the scene relies on,
// and that the parts of the gallows and the figure build on one another where the two window
// layouts place them. Every check runs on the plain picture and on its "@2x" drawing.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QTest>

#include <functional>

#include "tests/support/palette.h"
#include "tests/support/testentry.h"
#include "ui/pictures/pictures.h"

namespace {

using palette::Black;
using palette::Earth;
using palette::Grass;
using palette::Red;
using palette::Rope;
using palette::RopeDark;
using palette::Shoe;
using palette::Skin;
using palette::Sky;
using palette::Stripe;
using palette::Sun;
using palette::White;
using palette::Wood;

// Loads the file that pictures::file names for this scale and brings it to one 32-bit format, so
// that pixel values and whole images can be compared directly whatever format the file was stored
// in. Sizes taken from the result are in device pixels.
QImage picture(const QString& name, int scale)
{
    return QImage(pictures::file(name, scale)).convertToFormat(QImage::Format_ARGB32);
}

// The colour of logical pixel (x, y) of a picture drawn at `scale`; every device pixel under it
// must have that colour, or the result is 0 (fully transparent black, never a scene colour).
QRgb logicalPixel(const QImage& image, int scale, int x, int y)
{
    // The block's top left device pixel is the reference. At scale 2, logical pixel (3, 1) covers
    // device pixels (6, 2) to (7, 3), and all four must agree; at scale 1 the pixel is only
    // compared with itself. The caller must keep x and y inside the logical size, as nothing is
    // clamped here.
    const QRgb first = image.pixel(x * scale, y * scale);
    for (int dy = 0; dy < scale; ++dy)
        for (int dx = 0; dx < scale; ++dx)
            if (image.pixel(x * scale + dx, y * scale + dy) != first)
                return 0;
    return first;
}

// Calls `visit` with each device pixel of the picture and its position in logical window pixels.
void forEachPixel(const QImage& image, int scale, QPoint at, const std::function<void(QPointF, QRgb)>& visit)
{
    // Positions are pixel centres: column 0 is at 0.5 at scale 1, while columns 0 and 1 are at
    // 0.25 and 0.75 at scale 2. With `at` on whole pixels, a centre therefore never falls on a
    // whole coordinate, and tests against a rectangle's edge or a column limit have no borderline
    // cases.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            visit(QPointF(at) + QPointF((x + 0.5) / scale, (y + 0.5) / scale), image.pixel(x, y));
}

// A spot in logical pixels, counted from the picture's own top left corner, and the exact colour
// expected there at both scales.
struct Landmark {
    QPoint at;
    QRgb color;
};

} // namespace

// Lets a list of landmarks travel through a test data column and back out with QFETCH. The macro
// specialises a Qt template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<Landmark>)

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs slots by name: the one ending in _data fills a table, and its namesake then
    // runs once for each row. Renaming one of a pair means renaming the other.
    void everyPictureHasItsSizeAndADrawingAtDoubleSize_data();
    void everyPictureHasItsSizeAndADrawingAtDoubleSize();
    void picturesShowTheirColoursWhereTheSceneNeedsThem_data();
    void picturesShowTheirColoursWhereTheSceneNeedsThem();
    void backgroundKeepsSkyAndGrassExactWhereTheGameDrawsOverIt();
    void grassPatchIsGrassGreenEverywhere();
    void lastPartShowsTheManLeftAndTheRedScrawlRight();
    void coverPatchBlanksExactlyAShoeOrAHand_data();
    void coverPatchBlanksExactlyAShoeOrAHand();
    void ropeRepeatsTheBeamWhereItHangsFromIt_data();
    void ropeRepeatsTheBeamWhereItHangsFromIt();
    void laterPartsRepeatTheFigureTheyAreDrawnOver_data();
    void laterPartsRepeatTheFigureTheyAreDrawnOver();
    void iconsHaveTheirSizeAndTransparentCorners_data();
    void iconsHaveTheirSizeAndTransparentCorners();
    void denseScreensTakeTheDoubleDrawing();
    void theWindowTakesEveryPictureAsItsFileShowsIt();
};

void PicturesTest::everyPictureHasItsSizeAndADrawingAtDoubleSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    // Curved drawings are redrawn at double size, so they are finer than the plain one blown up.
    QTest::addColumn<bool>("curved");
    // Sizes are those of the plain drawing in logical pixels; the test doubles them for the other
    // one. The entries marked false are exempt from the finer-drawing check, so their double
    // drawing may equal the plain one enlarged.
    const struct {
        const char* name;
        QSize size;
        bool curved;
    } table[] = {
        {"IMAGE0", {538, 400}, true}, {"Image1", {58, 13}, true},   {"Image2", {7, 190}, false},
        {"Image3", {104, 9}, false},  {"Image4", {41, 41}, true},   {"Image5", {11, 84}, true},
        {"Image6", {22, 27}, true},   {"Image7", {23, 84}, true},   {"Image8", {28, 126}, true},
        {"Image9", {16, 42}, true},   {"Image10", {35, 76}, true},  {"Image15", {33, 76}, true},
        {"Image11", {77, 76}, true},  {"Image12", {68, 68}, true},  {"Image13", {75, 107}, false},
        {"Image14", {68, 68}, true},  {"Image16", {32, 32}, true},  {"Image17", {32, 32}, true},
        {"Image18", {32, 32}, true},  {"trapelka", {32, 32}, true},
    };
    for (const auto& row : table)
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.size << row.curved;
}

void PicturesTest::everyPictureHasItsSizeAndADrawingAtDoubleSize()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(bool, curved);
    const QImage plain = picture(name, 1);
    const QImage twice = picture(name, 2);
    QCOMPARE(plain.size(), size);
    QCOMPARE(twice.size(), size * 2);
    // The fast transformation repeats each pixel as a 2 by 2 block without smoothing. Equality
    // would mean the double drawing adds no detail, so a curved picture has to differ from it in
    // at least one pixel.
    if (curved)
        QVERIFY(twice != plain.scaled(size * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void PicturesTest::picturesShowTheirColoursWhereTheSceneNeedsThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<Landmark>>("landmarks");
    // Offsets are zero-based, so the far corner of a 58 by 13 picture is (57, 12). Pictures whose
    // drawing reaches a corner list their landmarks by hand instead.
    const auto corners = [](int w, int h) {
        return QList<Landmark>{{{0, 0}, Sky}, {{w - 1, 0}, Sky}, {{0, h - 1}, Sky}, {{w - 1, h - 1}, Sky}};
    };
    QTest::newRow("mound") << "Image1" << corners(58, 13) + QList<Landmark>{{{29, 8}, Earth}, {{29, 12}, Black}};
    QTest::newRow("post") << "Image2"
                          << QList<Landmark>{{{0, 0}, Black}, {{6, 189}, Black}, {{3, 1}, Wood}, {{3, 100}, Wood}};
    QTest::newRow("beam") << "Image3"
                          << QList<Landmark>{{{0, 0}, Black}, {{103, 8}, Black}, {{1, 4}, Wood}, {{90, 4}, Wood}};
    // Only the top left and bottom right corners are sky here. The brace runs diagonally between
    // the other two: both wood landmarks satisfy x + y = 37.
    QTest::newRow("brace") << "Image4"
                           << QList<Landmark>{{{0, 0}, Sky}, {{40, 40}, Sky}, {{18, 19}, Wood}, {{0, 37}, Wood}};
    // The rope's picture starts one row above the beam, which is 9 rows high. Beam rows 0 to 8
    // therefore appear in rope rows 1 to 9: black edges at rows 1 and 9, wood from 2 to 8 at both
    // sides of the picture.
    QList<Landmark> rope = corners(11, 84) + QList<Landmark>{{{5, 30}, Rope}, {{0, 1}, Black}, {{10, 9}, Black}};
    for (int row = 2; row <= 8; ++row)
        rope += QList<Landmark>{{{0, row}, Wood}, {{10, row}, Wood}};
    QTest::newRow("rope") << "Image5" << rope;
    QTest::newRow("head") << "Image6" << corners(22, 27) + QList<Landmark>{{{11, 13}, Skin}};
    // The same skin landmark as for the head alone, because this picture contains the head at the
    // same place.
    QTest::newRow("torso") << "Image7" << corners(23, 84) + QList<Landmark>{{{11, 13}, Skin}};
    QTest::newRow("left leg") << "Image8" << corners(28, 126);
    QTest::newRow("right leg") << "Image9" << corners(16, 42);
    QTest::newRow("left arm") << "Image10" << corners(35, 76);
    QTest::newRow("right arm") << "Image15" << corners(33, 76);
    QTest::newRow("dead man") << "Image11" << corners(77, 76);
    QTest::newRow("sun") << "Image12" << corners(68, 68) + QList<Landmark>{{{34, 34}, Sun}, {{34, 1}, Sun}};
    QTest::newRow("sun's face") << "Image14" << corners(68, 68) + QList<Landmark>{{{34, 4}, Sun}, {{5, 34}, Sun}};
}

void PicturesTest::picturesShowTheirColoursWhereTheSceneNeedsThem()
{
    QFETCH(QString, name);
    QFETCH(QList<Landmark>, landmarks);
    for (const int scale : {1, 2}) {
        const QImage image = picture(name, scale);
        for (const Landmark& mark : landmarks) {
            // A block of mixed colours comes back as 0 and so fails as well. QColor drops the
            // alpha of a QRgb, so the message then shows #000000, which need not mean that the
            // pixel is black.
            const QRgb found = logicalPixel(image, scale, mark.at.x(), mark.at.y());
            if (found != mark.color)
                QFAIL(qPrintable(QStringLiteral("scale %1, pixel %2,%3: %4 instead of %5")
                                     .arg(scale)
                                     .arg(mark.at.x())
                                     .arg(mark.at.y())
                                     .arg(QColor(found).name(), QColor(mark.color).name())));
        }
    }
}

void PicturesTest::backgroundKeepsSkyAndGrassExactWhereTheGameDrawsOverIt()
{
    // Where the figure stands, where the last part widens in either layout, and the sun's path
    // in either layout: plain sky above the horizon (row 300), plain grass from it down.
    const QList<QRect> plain{{0, 85, 161, 216}, {144, 146, 52, 90}, {200, 0, 138, 400}, {0, 299, 538, 2}};
    for (const int scale : {1, 2}) {
        const QImage image = picture(QStringLiteral("IMAGE0"), scale);
        for (const QRect& area : plain) {
            // QRect's bottom() and right() are the last row and column inside it, hence the
            // inclusive loops. The area {0, 299, 538, 2} is thus rows 299 and 300 over the full
            // width: the last row of sky and the first of grass.
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= std::min(area.right(), 537); ++x) {
                    const QRgb expected = y < 300 ? Sky : Grass;
                    if (logicalPixel(image, scale, x, y) != expected)
                        QFAIL(qPrintable(QStringLiteral("scale %1, pixel %2,%3").arg(scale).arg(x).arg(y)));
                }
            }
        }
        QCOMPARE(logicalPixel(image, scale, 0, 0), Sky);
        QCOMPARE(logicalPixel(image, scale, 537, 0), Sky);
        QCOMPARE(logicalPixel(image, scale, 0, 399), Grass);
        QCOMPARE(logicalPixel(image, scale, 537, 399), Grass);
        // Sky and grass stay the scene's main colours.
        qint64 sky = 0, grass = 0;
        forEachPixel(image, scale, {}, [&](QPointF, QRgb c) {
            sky += c == Sky;
            grass += c == Grass;
        });
        // Counted in device pixels to match the sums. At scale 1 that is 538 * 400 = 215200, so
        // more than 204440 pixels must be exactly sky or grass; blended shades count as neither.
        const qint64 all = qint64(image.width()) * image.height();
        QVERIFY(sky + grass > all * 95 / 100);
        QVERIFY(sky + grass < all); // and something is drawn in them
    }
}

void PicturesTest::grassPatchIsGrassGreenEverywhere()
{
    for (const int scale : {1, 2}) {
        bool allGrass = true;
        // A single pixel of another colour turns the flag off for good. An image without pixels
        // would leave it on; the size check of Image13 is what rules that out.
        forEachPixel(picture(QStringLiteral("Image13"), scale), scale, {},
                     [&](QPointF, QRgb c) { allGrass = allGrass && c == Grass; });
        QVERIFY(allGrass);
    }
}

void PicturesTest::lastPartShowsTheManLeftAndTheRedScrawlRight()
{
    for (const int scale : {1, 2}) {
        int red = 0, other = 0, skin = 0, stripes = 0;
        forEachPixel(picture(QStringLiteral("Image11"), scale), scale, {}, [&](QPointF p, QRgb c) {
            // Centres make column 34 (34.5) the last of the man's side and column 35 (35.5) the
            // first of the scrawl's.
            if (p.x() >= 35) {
                red += c == Red;
                other += c != Red && c != Sky;
            } else {
                skin += c == Skin;
                stripes += c == Stripe || c == White;
            }
        });
        // The minimums are in logical pixels, and one of those is scale * scale device pixels:
        // more than 60 red ones at scale 1, more than 240 at scale 2. The zero for `other` needs
        // no scaling and also forbids blended shades along the scrawl's edges.
        QVERIFY(red > 60 * scale * scale);
        QCOMPARE(other, 0);
        QVERIFY(skin > 150 * scale * scale);
        QVERIFY(stripes > 400 * scale * scale);
    }
}

void PicturesTest::coverPatchBlanksExactlyAShoeOrAHand_data()
{
    // Both `at`, the part's top left corner, and `patch` are in logical window pixels. Subtracting
    // them gives the place within the picture: for the standard left shoe, columns 0 to 14 from
    // row 266 - 146 = 120. A patch may reach past the picture, here below its last row, 125. If a
    // part or a label moves in a layout, its row here has to move too.
    QTest::addColumn<QString>("part");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QRect>("patch");
    QTest::addColumn<QRgb>("color");
    QTest::newRow("standard Label4 on the left shoe")
        << "Image8" << QPoint(104, 146) << QRect(104, 266, 15, 13) << Shoe;
    QTest::newRow("standard Label5 on the right shoe")
        << "Image9" << QPoint(121, 230) << QRect(122, 266, 15, 13) << Shoe;
    QTest::newRow("standard Label6 on the left hand") << "Image10" << QPoint(97, 146) << QRect(91, 216, 15, 13) << Skin;
    QTest::newRow("standard Label7 on the right hand")
        << "Image15" << QPoint(110, 146) << QRect(134, 216, 15, 13) << Skin;
    QTest::newRow("standard Label7 on the dead man's hand")
        << "Image11" << QPoint(109, 146) << QRect(134, 216, 15, 13) << Skin;
    QTest::newRow("large Label4 on the left shoe") << "Image8" << QPoint(114, 160) << QRect(112, 280, 20, 16) << Shoe;
    QTest::newRow("large Label5 on the right shoe") << "Image9" << QPoint(131, 244) << QRect(132, 280, 20, 16) << Shoe;
    QTest::newRow("large Label6 on the left hand") << "Image10" << QPoint(107, 160) << QRect(96, 230, 20, 16) << Skin;
    QTest::newRow("large Label7 on the right hand") << "Image15" << QPoint(120, 160) << QRect(141, 230, 20, 16) << Skin;
}

void PicturesTest::coverPatchBlanksExactlyAShoeOrAHand()
{
    QFETCH(QString, part);
    QFETCH(QPoint, at);
    QFETCH(QRect, patch);
    QFETCH(QRgb, color);
    const QRectF cover(patch);
    for (const int scale : {1, 2}) {
        const QImage image = picture(part, scale);
        int covered = 0;
        // QFAIL returns only from the lambda, so a bad pixel is recorded as a failure while the
        // walk carries on through the rest of the picture.
        forEachPixel(image, scale, at, [&](QPointF p, QRgb c) {
            const bool inside = cover.contains(p);
            // The hand or shoe lies wholly under the patch (the face is far above it) ...
            if (c == color && p.y() >= at.y() + 60 && !inside)
                QFAIL(qPrintable(QStringLiteral("scale %1: uncovered at %2,%3").arg(scale).arg(p.x()).arg(p.y())));
            // ... and nothing but the hand or shoe with its outline lies under the patch.
            if (inside && c != color && c != Black && c != Sky)
                QFAIL(qPrintable(QStringLiteral("scale %1: blanks more at %2,%3").arg(scale).arg(p.x()).arg(p.y())));
            covered += inside && c == color;
        });
        // Keeps the row from passing when the patch misses its target: at least 12 matching pixels
        // at scale 1 and 48 at scale 2.
        QVERIFY(covered >= 12 * scale * scale);
        // The outline beside the hand or shoe, in the patch's rows, is covered with it.
        for (int y = 1; y < image.height() - 1; ++y) {
            // The outermost pixels are left out because the neighbours to the left, to the right
            // and below are read without a bounds check.
            for (int x = 1; x < image.width() - 1; ++x) {
                const QPointF p = QPointF(at) + QPointF((x + 0.5) / scale, (y + 0.5) / scale);
                const bool besideColor =
                    image.pixel(x - 1, y) == color || image.pixel(x + 1, y) == color || image.pixel(x, y + 1) == color;
                if (image.pixel(x, y) == Black && besideColor && p.y() > patch.top() && p.y() >= at.y() + 60)
                    QVERIFY2(cover.contains(p), qPrintable(QStringLiteral("outline at %1,%2").arg(p.x()).arg(p.y())));
            }
        }
    }
}

void PicturesTest::ropeRepeatsTheBeamWhereItHangsFromIt_data()
{
    QTest::addColumn<QPoint>("rope");
    QTest::addColumn<QPoint>("beam");
    QTest::newRow("standard") << QPoint(115, 89) << QPoint(34, 90);
    QTest::newRow("large") << QPoint(126, 99) << QPoint(43, 100);
}

void PicturesTest::ropeRepeatsTheBeamWhereItHangsFromIt()
{
    QFETCH(QPoint, rope);
    QFETCH(QPoint, beam);
    for (const int scale : {1, 2}) {
        const QImage ropeImage = picture(QStringLiteral("Image5"), scale);
        const QImage beamImage = picture(QStringLiteral("Image3"), scale);
        // The vector from rope pixels to beam pixels. In the standard layout it is (115 - 34, 89 -
        // 90) = (81, -1), so rope row 1 falls on beam row 0; at scale 2 it becomes (162, -2).
        const QPoint shift = (rope - beam) * scale;
        int beamPixels = 0;
        for (int y = 0; y < ropeImage.height(); ++y) {
            for (int x = 0; x < ropeImage.width(); ++x) {
                const QPoint onBeam = QPoint(x, y) + shift;
                // Rope rows above and below the beam have no counterpart. Of the 84 rows, only 1
                // to 9 are compared.
                if (!beamImage.rect().contains(onBeam))
                    continue;
                const QRgb c = ropeImage.pixel(x, y);
                // Over the beam the rope's picture shows the beam itself, or the rope wound round it.
                if (c != beamImage.pixel(onBeam) && c != Rope && c != RopeDark)
                    QFAIL(qPrintable(QStringLiteral("scale %1: %2,%3").arg(scale).arg(x).arg(y)));
                beamPixels += c == beamImage.pixel(onBeam);
            }
        }
        // The overlap is 11 by 9 logical pixels. At least 49 device pixels at scale 1, and 198 at
        // scale 2, must be the beam itself, so a picture showing nothing but rope there would
        // fail.
        QVERIFY(beamPixels >= 11 * 9 * scale * scale / 2);
    }
}

void PicturesTest::laterPartsRepeatTheFigureTheyAreDrawnOver_data()
{
    // Positions relative to the head-and-torso part, the same in both layouts.
    QTest::addColumn<QString>("over");
    QTest::addColumn<QPoint>("overAt");
    QTest::addColumn<QString>("under");
    QTest::addColumn<QPoint>("underAt");
    // The area uses the same torso-relative coordinates and must lie inside both pictures, as the
    // test reads them without a bounds check. For the left leg, columns 0 to 22 become 5 to 27 of
    // a picture 28 wide, which just fits.
    QTest::addColumn<QRect>("area");
    QTest::newRow("left leg over the torso")
        << "Image8" << QPoint(-5, 0) << "Image7" << QPoint(0, 0) << QRect(0, 0, 23, 84);
    QTest::newRow("left arm over the torso")
        << "Image10" << QPoint(-12, 0) << "Image7" << QPoint(0, 0) << QRect(10, 30, 4, 46);
    QTest::newRow("right arm over the torso")
        << "Image15" << QPoint(1, 0) << "Image7" << QPoint(0, 0) << QRect(10, 30, 4, 46);
    QTest::newRow("dead man over the torso")
        << "Image11" << QPoint(0, 0) << "Image7" << QPoint(0, 0) << QRect(10, 30, 4, 46);
    QTest::newRow("right arm beside the left arm")
        << "Image15" << QPoint(1, 0) << "Image10" << QPoint(-12, 0) << QRect(1, 24, 3, 52);
    QTest::newRow("dead man beside the left arm")
        << "Image11" << QPoint(0, 0) << "Image10" << QPoint(-12, 0) << QRect(0, 24, 4, 52);
}

void PicturesTest::laterPartsRepeatTheFigureTheyAreDrawnOver()
{
    QFETCH(QString, over);
    QFETCH(QPoint, overAt);
    QFETCH(QString, under);
    QFETCH(QPoint, underAt);
    QFETCH(QRect, area);
    for (const int scale : {1, 2}) {
        const QImage top = picture(over, scale);
        const QImage below = picture(under, scale);
        int drawn = 0;
        for (int y = area.top() * scale; y < (area.bottom() + 1) * scale; ++y) {
            for (int x = area.left() * scale; x < (area.right() + 1) * scale; ++x) {
                // Subtracting a part's position turns the shared coordinate into one of its own.
                // The two pixels must be equal even where they are sky; otherwise the later part
                // would visibly change the figure when drawn over it.
                const QRgb a = top.pixel(x - overAt.x() * scale, y - overAt.y() * scale);
                const QRgb b = below.pixel(x - underAt.x() * scale, y - underAt.y() * scale);
                if (a != b)
                    QFAIL(qPrintable(QStringLiteral("scale %1: %2,%3").arg(scale).arg(x).arg(y)));
                drawn += a != Sky;
            }
        }
        // Two stretches of bare sky would also match, so at least one compared pixel has to belong
        // to the figure.
        QVERIFY(drawn > 0);
    }
}

void PicturesTest::iconsHaveTheirSizeAndTransparentCorners_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("pixels");
    for (const char* name : {"Image16", "Image17", "Image18", "trapelka"}) {
        QTest::newRow(name) << QString::fromLatin1(name) << 32;
        // The suffix is part of the file name here, since the test asks for each file at scale 1
        // and expects its real pixel size, 64 for the double icon.
        QTest::newRow(qPrintable(QString::fromLatin1(name) + "@2x")) << QString::fromLatin1(name) + "@2x" << 64;
    }
    QTest::newRow("trapelka-128") << "trapelka-128" << 128;
    QTest::newRow("trapelka-256") << "trapelka-256" << 256;
}

void PicturesTest::iconsHaveTheirSizeAndTransparentCorners()
{
    QFETCH(QString, file);
    QFETCH(int, pixels);
    const QImage image = picture(file, 1);
    QCOMPARE(image.size(), QSize(pixels, pixels));
    const int w = image.width() - 1, h = image.height() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)})
        QCOMPARE(qAlpha(image.pixel(corner)), 0);
    // Only fully opaque pixels count. A 32 by 32 icon has 1024 pixels and needs more than 1024 / 5
    // = 204 of them, so an empty or merely faint icon fails.
    int opaque = 0;
    forEachPixel(image, 1, {}, [&](QPointF, QRgb c) { opaque += qAlpha(c) == 255; });
    QVERIFY(opaque > image.width() * image.height() / 5);
}

void PicturesTest::denseScreensTakeTheDoubleDrawing()
{
    const QPixmap plain(pictures::file(QStringLiteral("IMAGE0"), 1.0));
    QCOMPARE(plain.size(), QSize(538, 400));
    QCOMPARE(plain.devicePixelRatio(), 1.0);
    // size() counts device pixels, and deviceIndependentSize() divides them by the ratio: 1076 by
    // 800 at ratio 2 takes up the same 538 by 400 as the plain picture. Without the ratio the
    // background would appear twice as large.
    const QPixmap dense(pictures::file(QStringLiteral("IMAGE0"), 2.0));
    QCOMPARE(dense.size(), QSize(1076, 800));
    QCOMPARE(dense.devicePixelRatio(), 2.0);
    QCOMPARE(dense.deviceIndependentSize(), QSizeF(538, 400));
    QVERIFY(QPixmap(pictures::file(QStringLiteral("NoSuchPicture"), 2.0)).isNull());
}

// The window takes its pictures as the build stored them for it (pictures::image), not from
// the PNG files that the checks above read: both must give the same picture, pixel for pixel.
void PicturesTest::theWindowTakesEveryPictureAsItsFileShowsIt()
{
    const QStringList files = QDir(QStringLiteral(":/pictures")).entryList({QStringLiteral("*.png")});
    // Guards against an empty or shortened listing, with which the loop would pass having compared
    // little or nothing. The twenty names of the size table, each in two drawings, already make
    // 40.
    QVERIFY(files.size() >= 40);
    for (const QString& name : files) {
        const QString file = QStringLiteral(":/pictures/") + name;
        // Both sides are brought to the premultiplied format, so the format in which a picture is
        // stored does not matter, nor does any colour left under fully transparent pixels.
        const QImage decoded = QImage(file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage taken = pictures::image(file);
        QVERIFY2(!taken.isNull(), qPrintable(name));
        QVERIFY2(taken.convertToFormat(QImage::Format_ARGB32_Premultiplied) == decoded, qPrintable(name));
        // Comparing images looks at their pixels, not at this ratio, so it needs a check of its
        // own; a wrong one would draw the right pixels at the wrong size.
        QCOMPARE(taken.devicePixelRatio(), decoded.devicePixelRatio());
        QCOMPARE(pictures::imageSize(file), decoded.size());
    }
    QVERIFY(pictures::image(QStringLiteral(":/pictures/NoSuchPicture.png")).isNull());
    // An unknown name must give an invalid size, that is, a negative one; QSize regards 0 by 0 as
    // valid, so that answer would fail.
    QVERIFY(!pictures::imageSize(QStringLiteral(":/pictures/NoSuchPicture.png")).isValid());
}

TRAPELKA_TEST_MAIN(PicturesTest);

#include "pictures_test.moc"
