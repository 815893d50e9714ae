// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures/art.h"
#include "ui/pictures/pixelcanvas.h"

// The background keeps sky blue above row 300 and grass green from it down, exact wherever
// nothing is drawn. Its few details stay off the figure's area (x 0..160, y 85..300), off the
// widened last part (x 144..195, y 146..235 in either layout), off the sun's path at the right
// (x 200..337), off the horizon's two rows, and out of the mask's bands (rows 24..43 and
// 72..91 of the columns it covers).

namespace {

constexpr QSize BackgroundSize{538, 400};
constexpr int Horizon = 300;
constexpr QRect SunRect{0, 0, 68, 68};

void drawCloud(PixelCanvas& canvas, qreal cx, qreal base, qreal width)
{
    const qreal h = width / 4;
    QPainterPath cloud = ellipseAt({cx, base - h * 0.45}, width / 2, h * 0.45);
    cloud = cloud.united(ellipseAt({cx - width * 0.2, base - h * 0.7}, width * 0.2, h * 0.55));
    cloud = cloud.united(ellipseAt({cx + width * 0.06, base - h * 0.95}, width * 0.24, h * 0.8));
    cloud = cloud.united(ellipseAt({cx + width * 0.28, base - h * 0.6}, width * 0.16, h * 0.45));
    cloud = cloud.intersected(rectPath(cx - width, base - 2 * h, 2 * width, 2 * h));
    canvas.fill(cloud, palette::White);
    canvas.fill(cloud.intersected(rectPath(cx - width, base - 2.0, 2 * width, 2)), palette::CloudShade);
}

void drawBird(PixelCanvas& canvas, qreal x, qreal y)
{
    QPainterPath wings;
    wings.moveTo(x - 3.5, y - 1);
    wings.quadTo(x - 1.5, y - 1.5, x, y + 0.8);
    wings.quadTo(x + 1.5, y - 1.5, x + 3.5, y - 1);
    canvas.fill(strokePath(wings, 1.0, false), palette::Black);
}

void drawTuft(PixelCanvas& canvas, qreal x, qreal y)
{
    canvas.fill(strokePath({{x - 2.5, y - 3}, {x - 1, y + 0.5}}, 1.0, false), palette::GrassDark);
    canvas.fill(strokePath({{x + 0.5, y - 4.5}, {x + 0.5, y + 0.5}}, 1.0, false), palette::GrassDark);
    canvas.fill(strokePath({{x + 3.5, y - 2.5}, {x + 2, y + 0.5}}, 1.0, false), palette::GrassDark);
}

void drawBackground(PixelCanvas& canvas)
{
    canvas.fill(rectPath(0, Horizon, BackgroundSize.width(), BackgroundSize.height() - Horizon), palette::Grass);
    // Clouds above the beam, left of the sun's path, between the two rows where the mask
    // stands (from row 24 and from row 72, 20 rows at most), so the mask never cuts one;
    // more for a window made wider than stored.
    drawCloud(canvas, 36, 63, 36);
    drawCloud(canvas, 104, 60, 22);
    drawCloud(canvas, 164, 69, 36);
    drawCloud(canvas, 392, 88, 46);
    drawCloud(canvas, 486, 146, 34);
    drawCloud(canvas, 422, 226, 26);
    // Two crows between the gallows and the sun.
    drawBird(canvas, 176, 104);
    drawBird(canvas, 189, 115);
    // Tufts in the strip of grass above the letter buttons.
    for (const qreal x : {74.0, 99.0, 131.0, 157.0, 183.0, 365.0, 410.0, 470.0, 515.0})
        drawTuft(canvas, x, 306);
    for (const QPointF p : {QPointF(86, 305), QPointF(143, 307), QPointF(170, 304), QPointF(440, 306)})
        canvas.fill(rectPath(p.x(), p.y(), 1, 1), palette::White);
}

void drawSun(PixelCanvas& canvas) { canvas.fill(ellipseAt({34, 34}, 34, 34), palette::Sun); }

void drawSunFace(PixelCanvas& canvas)
{
    drawSun(canvas);
    const QColor lid{0xE0, 0xA0, 0x00};
    for (const qreal x : {23.0, 45.0}) {
        // Half-closed: a heavy lid over the upper half of each eye.
        const QPainterPath eye = ellipseAt({x, 27}, 5.5, 4);
        canvas.outlined(eye, palette::White, palette::Black);
        canvas.fill(ellipseAt({x + 1, 29.2}, 1.8, 1.8).intersected(eye), palette::Black);
        const PixelMask upper = canvas.mask(eye.intersected(rectPath(0, 0, 68, 27.5)));
        canvas.paint(upper, palette::Black);
        canvas.paint(canvas.inner(upper), lid);
    }
    canvas.fill(ellipseAt({14.5, 39.5}, 3.6, 2.4), palette::Orange);
    canvas.fill(ellipseAt({53.5, 36.5}, 3.6, 2.4), palette::Orange);
    QPainterPath smile;
    smile.moveTo(19, 40);
    smile.quadTo(33, 55, 48, 42);
    canvas.fill(strokePath(smile, 2.0), palette::Black);
    // The cigarette at the right corner of the mouth, and its smoke rising along the right edge.
    canvas.outlined(strokePath({{47, 43}, {60, 47.5}}, 3.6, false), palette::White, palette::Black);
    canvas.outlined(strokePath({{47, 43}, {50.5, 44.2}}, 3.6, false), palette::Orange, palette::Black);
    canvas.fill(ellipseAt({60.2, 47.6}, 1.6, 1.6), palette::Red);
    QPainterPath smoke;
    smoke.moveTo(61.5, 44.5);
    smoke.cubicTo(64.5, 39, 59.5, 35, 62.5, 29);
    smoke.cubicTo(65.5, 23, 60.5, 19, 63.5, 13);
    smoke.cubicTo(66, 8, 62, 6, 63.5, 3);
    canvas.fill(strokePath(smoke, 2.2), palette::Silver);
    canvas.fill(ellipseAt({63.6, 21}, 1.8, 2.2), palette::Silver);
    canvas.fill(ellipseAt({62.6, 8}, 2.0, 2.4), palette::Silver);
}

} // namespace

std::vector<PictureArt> skyPictures()
{
    return {
        scenePicture(QStringLiteral("IMAGE0"), QRect({0, 0}, BackgroundSize), drawBackground),
        scenePicture(QStringLiteral("Image12"), SunRect, drawSun),
        scenePicture(QStringLiteral("Image13"), {0, 0, 75, 107},
                     [](PixelCanvas& canvas) { canvas.fill(rectPath(0, 0, 75, 107), palette::Grass); }),
        scenePicture(QStringLiteral("Image14"), SunRect, drawSunFace),
    };
}
