// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures/art.h"
#include "ui/pictures/pixelcanvas.h"

// The gallows is drawn in the coordinates of the standard window's client area, so each part
// lands where its control places it. The rope's picture overlaps the beam; it draws the beam too,
// and the beam's wood is plain along the stretch the rope covers in either layout.

namespace {

constexpr QRect MoundRect{8, 287, 58, 13};
constexpr QRect PostRect{34, 98, 7, 190};
constexpr QRect BeamRect{34, 90, 104, 9};
constexpr QRect BraceRect{41, 99, 41, 41};
constexpr QRect RopeRect{115, 89, 11, 84};
// The rope's two strands hang at columns RopeLeft and RopeLeft + 1, under the centre of the head.
constexpr int RopeLeft = 120;
constexpr int KnotTop = 150; // below the last row that any layout shows above the head
constexpr int RopeBottom = 172;

void dots(PixelCanvas& canvas, std::initializer_list<QPoint> points, QColor color)
{
    for (const QPoint& p : points)
        canvas.fill(rectPath(p.x(), p.y(), 1, 1), color);
}

void grain(PixelCanvas& canvas, qreal x, qreal y, qreal w, qreal h)
{
    canvas.fill(rectPath(x, y, w, h), palette::WoodGrain);
}

void drawMound(PixelCanvas& canvas)
{
    QPainterPath hill = ellipseAt({37, 300}, 28, 12.6).intersected(rectPath(0, 280, 80, 20));
    canvas.outlined(hill, palette::Earth, palette::Black);
    dots(canvas, {{20, 296}, {21, 296}, {28, 292}, {33, 297}, {45, 293}, {46, 293}, {52, 297}, {57, 295}},
         palette::EarthDark);
}

void drawPost(PixelCanvas& canvas)
{
    canvas.outlined(rectPath(PostRect.x(), PostRect.y(), PostRect.width(), PostRect.height()), palette::Wood,
                    palette::Black);
    grain(canvas, 36, 118, 1, 14);
    grain(canvas, 38, 160, 1, 22);
    grain(canvas, 36, 214, 1, 10);
    grain(canvas, 38, 250, 1, 16);
}

void drawBeam(PixelCanvas& canvas)
{
    canvas.outlined(rectPath(BeamRect.x(), BeamRect.y(), BeamRect.width(), BeamRect.height()), palette::Wood,
                    palette::Black);
    // The grain keeps clear of the columns the rope's picture repeats (x 110 to 134).
    grain(canvas, 44, 93, 14, 1);
    grain(canvas, 63, 95, 9, 1);
    grain(canvas, 86, 93, 12, 1);
}

void drawBrace(PixelCanvas& canvas)
{
    // The band runs on past the picture's left and top edges, into the post and the beam,
    // so its ends meet them without an outline of their own.
    QPainterPath band = polygonPath({{38, 136}, {78, 96}, {85, 96}, {38, 143}});
    canvas.outlined(band, palette::Wood, palette::Black);
    dots(canvas, {{54, 123}, {55, 122}, {56, 121}, {57, 120}, {64, 113}, {65, 112}}, palette::WoodGrain);
}

void drawRope(PixelCanvas& canvas)
{
    drawBeam(canvas);
    // Coils wound round the beam.
    canvas.fill(rectPath(RopeLeft - 1, RopeRect.y(), 4, 11), palette::Rope);
    canvas.fill(rectPath(RopeLeft - 1, 92, 4, 1), palette::RopeDark);
    canvas.fill(rectPath(RopeLeft - 1, 95, 4, 1), palette::RopeDark);
    // The hanging rope, two strands twisted together.
    canvas.fill(rectPath(RopeLeft, 100, 2, KnotTop - 100), palette::Rope);
    for (int y = 101; y < KnotTop; y += 4) {
        canvas.fill(rectPath(RopeLeft, y, 1, 1), palette::RopeDark);
        canvas.fill(rectPath(RopeLeft + 1, y + 2, 1, 1), palette::RopeDark);
    }
    // The hangman's knot and its loop.
    QPainterPath loop =
        ellipseAt({RopeLeft + 1.0, 164.6}, 5, 8).subtracted(ellipseAt({RopeLeft + 1.0, 164.6}, 3.1, 6.1));
    canvas.fill(loop.intersected(rectPath(100, 150, 40, RopeBottom + 1 - 150)), palette::Rope);
    canvas.fill(rectPath(RopeLeft - 1, KnotTop, 4, 8), palette::Rope);
    for (int y = KnotTop + 1; y < KnotTop + 8; y += 2)
        canvas.fill(rectPath(RopeLeft - 1, y, 4, 1), palette::RopeDark);
}

} // namespace

PictureArt scenePicture(const QString& name, QRect sceneRect, std::function<void(PixelCanvas&)> draw)
{
    return {name, sceneRect.size(), [sceneRect, draw](int scale) {
                PixelCanvas canvas(sceneRect.size(), scale, palette::Sky);
                canvas.setOrigin(sceneRect.topLeft());
                draw(canvas);
                return canvas.image().convertToFormat(QImage::Format_RGB32);
            }};
}

std::vector<PictureArt> gallowsPictures()
{
    return {
        scenePicture(QStringLiteral("Image1"), MoundRect, drawMound),
        scenePicture(QStringLiteral("Image2"), PostRect, drawPost),
        scenePicture(QStringLiteral("Image3"), BeamRect, drawBeam),
        scenePicture(QStringLiteral("Image4"), BraceRect, drawBrace),
        scenePicture(QStringLiteral("Image5"), RopeRect, drawRope),
    };
}
