// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "ui/pictures/art.h"
#include "ui/pictures/pixelcanvas.h"

// Icons are designed on a 32-unit grid with a transparent background. The 32-pixel icons are
// drawn pixel for pixel in flat colours; every larger one is drawn smoothly at four times its
// size and averaged down, with outlines kept near one pixel of the 32-pixel drawing.

namespace {

constexpr int IconUnits = 32;
constexpr int Supersampling = 4;

using IconDrawing = void (*)(PixelCanvas&, qreal line);

const QColor Cyan{0x00, 0xFF, 0xFF};
const QColor DarkCyan{0x00, 0x80, 0x80};
const QColor Yellow{0xFF, 0xFF, 0x00};
const QColor Olive{0x80, 0x80, 0x00};
const QColor Blue{0x00, 0x00, 0xFF};
const QColor Navy{0x00, 0x00, 0x80};

QImage drawIcon(IconDrawing draw, int pixels)
{
    const int scale = pixels / IconUnits;
    if (scale == 1) {
        PixelCanvas canvas({IconUnits, IconUnits}, 1, Qt::transparent);
        draw(canvas, 1.0);
        return canvas.image();
    }
    // Outlines thin out a little as the icon grows, so large icons do not look heavy.
    const qreal line = scale <= 2 ? 1.0 : scale <= 4 ? 0.75 : 0.625;
    PixelCanvas canvas({IconUnits, IconUnits}, scale * Supersampling, Qt::transparent);
    draw(canvas, line);
    return downsampled(canvas.image(), Supersampling);
}

void drawFloppy(PixelCanvas& canvas, qreal line)
{
    QPainterPath body;
    body.addRoundedRect(QRectF(2, 2, 28, 28), 1.5, 1.5);
    body = body.subtracted(polygonPath({{26, 1}, {31, 1}, {31, 6}}));
    canvas.outlined(body, Cyan, palette::Black, line);
    canvas.fill(rectPath(2 + line, 27, 28 - 2 * line, 3 - line), DarkCyan);
    // The metal shutter with its window.
    canvas.outlined(rectPath(8, 2, 15, 10), palette::Silver, palette::Black, line);
    canvas.fill(rectPath(17, 4, 3, 6), palette::Grey);
    // The label, with lines of writing.
    canvas.outlined(rectPath(6, 16, 20, 12), palette::White, palette::Black, line);
    canvas.fill(rectPath(8, 19, 15, 1), Navy);
    canvas.fill(rectPath(8, 22, 12, 1), Navy);
    canvas.fill(rectPath(8, 25, 14, 1), Navy);
}

void drawFolder(PixelCanvas& canvas, qreal line)
{
    canvas.outlined(polygonPath({{2, 7}, {11, 7}, {13.5, 9.5}, {27, 9.5}, {27, 27}, {2, 27}}), Olive, palette::Black,
                    line);
    canvas.outlined(polygonPath({{6, 5}, {23, 5}, {23, 20}, {6, 20}}), palette::White, palette::Black, line);
    canvas.fill(rectPath(9, 8, 11, 1), palette::Grey);
    canvas.fill(rectPath(9, 11, 9, 1), palette::Grey);
    // The front flap, opened towards the viewer.
    canvas.outlined(polygonPath({{7, 14}, {31, 14}, {26, 28}, {1, 28}}), Yellow, palette::Black, line);
}

void drawLetters(PixelCanvas& canvas, qreal)
{
    // A: a plain red capital.
    const qreal stroke = 2.4;
    canvas.fill(strokePath({{1.2, 25}, {5.2, 7.5}, {9.2, 25}}, stroke, false), palette::Red);
    canvas.fill(rectPath(3, 18, 4.5, 2), palette::Red);
    // B: a blue black-letter capital, broad stem and broken, angular bowls.
    canvas.fill(polygonPath({{11.5, 9}, {13.8, 7}, {16, 9}, {16, 23}, {13.8, 25.5}, {11.5, 23}}), Blue);
    canvas.fill(polygonPath({{13.5, 7.5},
                             {18.5, 7.5},
                             {20.5, 9.5},
                             {20.5, 12.5},
                             {18, 15.5},
                             {15.5, 15.5},
                             {15.5, 13.5},
                             {17.5, 12.5},
                             {17.5, 10.5},
                             {16.5, 9.5},
                             {13.5, 9.5}}),
                Blue);
    canvas.fill(polygonPath({{15.5, 14.5},
                             {19, 14.5},
                             {21.5, 17.5},
                             {21.5, 22},
                             {18.5, 25},
                             {13.5, 25},
                             {13.5, 23},
                             {17.5, 23},
                             {18.5, 21.5},
                             {18.5, 18.5},
                             {17.5, 16.5},
                             {15.5, 16.5}}),
                Blue);
    canvas.fill(polygonPath({{10, 9.5}, {12, 7}, {12, 10.5}}), Navy);
    // C: a grey open curve.
    QPainterPath c;
    c.moveTo(31, 10.5);
    c.cubicTo(28.5, 6.5, 23.5, 7.5, 23.8, 16.5);
    c.cubicTo(24, 25, 29, 25.5, 31, 22);
    canvas.fill(strokePath(c, stroke, false), palette::Grey);
}

void drawWindowIcon(PixelCanvas& canvas, qreal line)
{
    // The gallows in dark red.
    canvas.fill(rectPath(1, 28, 13, 3), palette::DarkRed);
    canvas.fill(rectPath(4, 2, 3, 27), palette::DarkRed);
    canvas.fill(rectPath(4, 2, 17, 3), palette::DarkRed);
    canvas.fill(polygonPath({{7, 10}, {12, 5}, {14.5, 5}, {7, 12.5}}), palette::DarkRed);
    // The rope and the hanged man in his striped shirt.
    canvas.fill(rectPath(16, 5, 1, 3), palette::Rope);
    canvas.outlined(ellipseAt({16.5, 9.8}, 2.5, 2.6), palette::Skin, palette::Black, line);
    canvas.fill(rectPath(14.5, 7.2, 4, 1.3), palette::Black);
    canvas.outlined(rectPath(15, 20, 3, 8).subtracted(rectPath(16, 21, 1, 8)), palette::Stripe, palette::Black, line);
    canvas.fill(rectPath(12.5, 14, 1.5, 6), palette::Stripe);
    canvas.fill(rectPath(19, 14, 1.5, 6), palette::Stripe);
    canvas.fill(rectPath(12.5, 20, 1.5, 1), palette::Skin);
    canvas.fill(rectPath(19, 20, 1.5, 1), palette::Skin);
    QPainterPath shirt;
    shirt.addRoundedRect(QRectF(14, 12.5, 5, 9), 1, 1);
    const PixelMask shirtPixels = canvas.mask(shirt);
    canvas.paint(shirtPixels, palette::Black);
    const PixelMask inside = canvas.inner(shirtPixels, line);
    canvas.paint(inside, palette::Stripe);
    canvas.paint(inside & canvas.where([](QPointF p) { return static_cast<int>(p.y()) % 2 == 0; }), palette::White);
    canvas.fill(rectPath(14, 28, 2, 1), palette::Shoe);
    canvas.fill(rectPath(17, 28, 2, 1), palette::Shoe);
    // The sun, smiling, in the top right corner.
    canvas.fill(ellipseAt({27, 5.5}, 4.8, 4.8), Yellow);
    canvas.fill(rectPath(25, 3, 1, 2), palette::Black);
    canvas.fill(rectPath(28, 3, 1, 2), palette::Black);
    canvas.fill(strokePath({{24.5, 6.5}, {25.5, 7.5}, {28.5, 7.5}, {29.5, 6.5}}, 0.9, false), palette::Black);
}

// The window icon for 64 pixels and more: the same scene as the 32-pixel one, redrawn with the
// finer detail those sizes can show.
void drawWindowIconDetailed(PixelCanvas& canvas, qreal line)
{
    const QColor woodEdge{0x48, 0x00, 0x00};
    const QColor woodLight{0xB0, 0x30, 0x30};
    // The gallows.
    QPainterPath base;
    base.addRoundedRect(QRectF(1, 28.2, 14, 2.8), 0.8, 0.8);
    canvas.outlined(base, palette::DarkRed, woodEdge, line * 0.8);
    const QPainterPath post = rectPath(4, 2, 3, 26.6);
    const QPainterPath beam = rectPath(4, 2, 17.5, 2.8);
    const QPainterPath brace = polygonPath({{6.5, 10.8}, {12.3, 4.5}, {15.2, 4.5}, {6.5, 13.4}});
    const PixelMask wood = canvas.mask(post.united(beam).united(brace));
    canvas.paint(wood, woodEdge);
    canvas.paint(canvas.inner(wood, line * 0.8), palette::DarkRed);
    canvas.fill(rectPath(4.9, 5.5, 0.6, 21.5), woodLight);
    canvas.fill(rectPath(7.5, 2.8, 12.8, 0.5), woodLight);
    // The rope and its noose.
    canvas.fill(strokePath({{17.2, 4.6}, {17.2, 8.2}}, 0.9, false), palette::Rope);
    // The hanged man: sleeves, legs and shoes first, the shirt and the head over them.
    const QPainterPath leftSleeve = strokePath({{15.4, 14.2}, {13.4, 20.2}}, 1.8, true);
    const QPainterPath rightSleeve = strokePath({{19.0, 14.2}, {21.0, 20.2}}, 1.8, true);
    canvas.outlined(ellipseAt({13.1, 21.3}, 0.95, 1.05), palette::Skin, palette::Black, line * 0.7);
    canvas.outlined(ellipseAt({21.3, 21.3}, 0.95, 1.05), palette::Skin, palette::Black, line * 0.7);
    canvas.outlined(ellipseAt({15.4, 28.3}, 1.6, 0.9), palette::Shoe, palette::Black, line * 0.7);
    canvas.outlined(ellipseAt({19.0, 28.3}, 1.6, 0.9), palette::Shoe, palette::Black, line * 0.7);
    const PixelMask white = canvas.where([](QPointF p) { return static_cast<int>(std::floor(p.y())) % 2 == 0; });
    const auto striped = [&](const QPainterPath& shape) {
        const PixelMask pixels = canvas.mask(shape);
        const PixelMask inside = canvas.inner(pixels, line * 0.7);
        canvas.paint(pixels, palette::Black);
        canvas.paint(inside, palette::Stripe);
        canvas.paint(inside & white, palette::White);
    };
    striped(leftSleeve);
    striped(rightSleeve);
    striped(rectPath(15.0, 20.5, 2.0, 7.4).united(rectPath(17.4, 20.5, 2.0, 7.4)));
    QPainterPath shirt;
    shirt.addRoundedRect(QRectF(14.6, 13.2, 5.2, 8.6), 1.2, 1.2);
    striped(shirt);
    canvas.outlined(ellipseAt({17.2, 10.4}, 2.7, 2.8), palette::Skin, palette::Black, line * 0.7);
    canvas.fill(ellipseAt({17.2, 10.4}, 2.7, 2.8).intersected(rectPath(14, 7, 7, 1.9)), palette::Black);
    for (const qreal x : {16.1, 18.3}) {
        canvas.fill(strokePath({{x - 0.5, 9.7}, {x + 0.5, 10.7}}, 0.35, false), palette::Black);
        canvas.fill(strokePath({{x + 0.5, 9.7}, {x - 0.5, 10.7}}, 0.35, false), palette::Black);
    }
    canvas.fill(ellipseAt({17.5, 12.0}, 0.6, 0.8), palette::Red);
    canvas.fill(strokePath({{15.2, 12.9}, {19.2, 12.9}}, 0.7, true), palette::Rope);
    // The sun, smiling, in the top right corner.
    canvas.outlined(ellipseAt({27, 5.2}, 4.7, 4.7), Yellow, QColor(0xE0, 0xA0, 0x00), line * 0.7);
    canvas.fill(ellipseAt({25.4, 4.0}, 0.5, 0.8), palette::Black);
    canvas.fill(ellipseAt({28.6, 4.0}, 0.5, 0.8), palette::Black);
    canvas.fill(ellipseAt({24.4, 6.3}, 0.8, 0.5), palette::Orange);
    canvas.fill(ellipseAt({29.6, 6.3}, 0.8, 0.5), palette::Orange);
    QPainterPath smile;
    smile.moveTo(25.0, 6.2);
    smile.quadTo(27, 8.6, 29.0, 6.2);
    canvas.fill(strokePath(smile, 0.7, true), palette::Black);
}

// An icon with its 32-pixel drawing and, for the larger sizes, an optional finer one.
PictureArt icon(const QString& name, IconDrawing small, IconDrawing large = nullptr)
{
    return {name, {IconUnits, IconUnits}, [small, large](int scale) {
                return drawIcon(scale > 1 && large ? large : small, IconUnits * scale);
            }};
}

} // namespace

std::vector<PictureArt> iconPictures()
{
    return {
        icon(QStringLiteral("Image16"), drawFloppy),
        icon(QStringLiteral("Image17"), drawFolder),
        icon(QStringLiteral("Image18"), drawLetters),
        icon(QStringLiteral("trapelka"), drawWindowIcon, drawWindowIconDetailed),
    };
}

QImage windowIcon(int pixels) { return drawIcon(pixels > IconUnits ? drawWindowIconDetailed : drawWindowIcon, pixels); }
