// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTransform>

#include <cmath>

#include "ui/pictures/art.h"
#include "ui/pictures/pixelcanvas.h"

// The hanged man is drawn in coordinates relative to the top left of the head-and-torso part
// (window 109,146 in the standard layout). Every part draws the whole man as he stands at its
// step, clipped to its own rectangle, so the parts agree wherever one is drawn over another.
// The hands and shoes lie wholly inside the cover patches of both layouts, with nothing else of
// the figure under them, so a patch blanks exactly the hand or the shoe.

namespace {

enum class Face { Calm, Smiling, Frightened, Staring, Dead };

struct Man {
    Face face = Face::Calm;
    bool torso = false;
    bool leftLeg = false;
    bool rightLeg = false;
    bool leftArm = false;
    bool rightArm = false;
};

constexpr QPoint Origin{109, 146};
constexpr qreal Axis = 12.0; // the figure is symmetric about this vertical line
constexpr int TorsoTop = 23;
constexpr int BeltRow = 60;
constexpr int CrotchRow = 76;   // the trousers divide into legs from here
constexpr int TorsoBottom = 84; // one past the last row of the torso's picture
constexpr int CuffRow = 70;     // the hands begin here
constexpr int ShoeRow = 120;    // the shoes begin here

QPainterPath mirrored(const QPainterPath& path)
{
    QTransform flip(-1, 0, 0, 1, 2 * Axis, 0);
    return flip.map(path);
}

// Horizontal prison stripes, two rows dark, two rows white, the same everywhere on the body.
// The torso's last two rows are dark, so it ends in a dark edge with or without legs below.
PixelMask whiteStripes(const PixelCanvas& canvas)
{
    return canvas.where([](QPointF p) { return (static_cast<int>(std::floor(p.y())) / 2) % 2 == 0; });
}

// Paints a striped piece of clothing with a black outline, only in the rows [firstRow, endRow):
// the rest of the shape runs on under another piece, so the two meet without a seam.
void drawStriped(PixelCanvas& canvas, const QPainterPath& shape, qreal firstRow = -100, qreal endRow = 1000)
{
    const PixelMask shown = canvas.mask(rectPath(-100, firstRow, 300, endRow - firstRow));
    const PixelMask pixels = canvas.mask(shape);
    const PixelMask inside = canvas.inner(pixels);
    canvas.paint(pixels & shown, palette::Black);
    canvas.paint(inside & shown, palette::Stripe);
    canvas.paint(inside & shown & whiteStripes(canvas), palette::White);
}

// A shape outlined as a whole but painted only from `firstRow` down: the part above runs on
// under the sleeve or the trouser leg drawn next, so the two meet in a single dark line.
void outlinedFrom(PixelCanvas& canvas, const QPainterPath& shape, QColor inner, int firstRow)
{
    const PixelMask shown = canvas.mask(rectPath(-40, firstRow, 120, 60));
    const PixelMask pixels = canvas.mask(shape);
    canvas.paint(pixels & shown, palette::Black);
    canvas.paint(canvas.inner(pixels) & shown, inner);
}

void drawLegs(PixelCanvas& canvas, const Man& man)
{
    const QPainterPath shoe = ellipseAt({0.8, 123.6}, 3.9, 2.5).united(rectPath(0.8, 117, 8.6, 9));
    const QPainterPath leg = rectPath(4, CrotchRow - 4, 7, ShoeRow - CrotchRow + 4);
    if (man.leftLeg) {
        outlinedFrom(canvas, shoe, palette::Shoe, ShoeRow);
        drawStriped(canvas, leg, TorsoBottom);
    }
    if (man.rightLeg) {
        outlinedFrom(canvas, mirrored(shoe), palette::Shoe, ShoeRow);
        drawStriped(canvas, mirrored(leg), TorsoBottom);
    }
}

// A mitten of a hand on the man's left (side -1) or right (side +1), its thumb towards the body;
// its top runs up under the sleeve.
QPainterPath hand(qreal cx, qreal side)
{
    return ellipseAt({cx, 72.8}, 3.2, 3.0)
        .united(ellipseAt({cx - 0.3 * side, 69}, 2.6, 2.6))
        .united(ellipseAt({cx - 2.9 * side, 72.4}, 1.2, 1.5));
}

void drawArms(PixelCanvas& canvas, const Man& man)
{
    // The sleeve ends in a black cuff at the row above the hand.
    QPainterPath sleeve;
    sleeve.moveTo(7.5, 25);
    sleeve.quadTo(3.5, 27, 1.5, 40);
    sleeve.lineTo(-7.4, 72);
    sleeve = strokePath(sleeve, 5.6, true).intersected(rectPath(-20, 20, 30, CuffRow - 20));
    // The right arm hangs a pixel nearer the body than the left one's mirror image, so that its
    // hand ends inside the right-arm part's last column.
    QTransform towardsBody;
    towardsBody.translate(-1, 0);
    if (man.leftArm) {
        outlinedFrom(canvas, hand(-8.3, -1), palette::Skin, CuffRow);
        drawStriped(canvas, sleeve, TorsoTop + 1);
    }
    if (man.rightArm) {
        outlinedFrom(canvas, hand(30.8, 1), palette::Skin, CuffRow);
        drawStriped(canvas, towardsBody.map(mirrored(sleeve)), TorsoTop + 1);
    }
}

void drawTorso(PixelCanvas& canvas)
{
    // The trousers run on below the picture's last row into the legs, without an edge there.
    QPainterPath body;
    body.addRoundedRect(QRectF(4, TorsoTop, 16, TorsoBottom - TorsoTop + 10), 4, 4);
    body = body.subtracted(rectPath(11, CrotchRow, 2, 20));
    drawStriped(canvas, body, -100, TorsoBottom);
    // The belt with its buckle.
    canvas.fill(rectPath(5, BeltRow, 14, 1), palette::Black);
    canvas.fill(rectPath(11, BeltRow - 1, 2, 3), palette::Sun);
}

void drawNeck(PixelCanvas& canvas)
{
    canvas.outlined(rectPath(9, 16, 6, TorsoTop + 3 - 16), palette::Skin, palette::Black);
}

// The noose round the neck, its knot under the right ear.
void drawNoose(PixelCanvas& canvas)
{
    canvas.fill(rectPath(8, 20, 8, 2), palette::Rope);
    canvas.fill(rectPath(15, 17, 3, 7), palette::Rope);
    for (int y = 18; y < 24; y += 2)
        canvas.fill(rectPath(15, y, 3, 1), palette::RopeDark);
}

void drawHead(PixelCanvas& canvas)
{
    canvas.outlined(ellipseAt({1.9, 10.5}, 1.7, 2.3), palette::Skin, palette::Black);
    canvas.outlined(ellipseAt({22.1, 10.5}, 1.7, 2.3), palette::Skin, palette::Black);
    const QPainterPath head = ellipseAt({Axis, 10}, 10, 10);
    canvas.outlined(head, palette::Skin, palette::Black);
    // Hair, with a ragged fringe.
    QPainterPath hair = head.intersected(polygonPath({{0, 0},
                                                      {24, 0},
                                                      {24, 7},
                                                      {21, 5},
                                                      {19, 6.5},
                                                      {17, 4.5},
                                                      {15, 6.2},
                                                      {12.5, 4.5},
                                                      {10, 6.2},
                                                      {7.5, 4.5},
                                                      {5, 6.5},
                                                      {3, 5},
                                                      {0, 7}}));
    canvas.fill(hair, palette::Black);
}

void drawEyes(PixelCanvas& canvas, Face face)
{
    for (const qreal x : {8.0, 16.0}) {
        switch (face) {
        case Face::Calm:
        case Face::Smiling:
            canvas.fill(rectPath(x - 1.5, 8, 3, 3), palette::White);
            canvas.fill(rectPath(x - 0.5, 9, 2, 2), palette::Black);
            break;
        case Face::Frightened:
            canvas.fill(rectPath(x - 2, 6.8, 4, 1), palette::Black); // raised brows
            canvas.fill(rectPath(x - 1.5, 8, 3, 4), palette::White);
            canvas.fill(rectPath(x - 0.5, 9, 1, 2), palette::Black);
            break;
        case Face::Staring:
            canvas.fill(ellipseAt({x, 10}, 2.3, 2.3), palette::White);
            canvas.fill(rectPath(x - 0.5, 9.5, 1, 1), palette::Black);
            break;
        case Face::Dead:
            canvas.fill(strokePath({{x - 2, 8}, {x + 2, 12}}, 1.0, false), palette::Black);
            canvas.fill(strokePath({{x + 2, 8}, {x - 2, 12}}, 1.0, false), palette::Black);
            break;
        }
    }
}

void drawMouth(PixelCanvas& canvas, Face face)
{
    switch (face) {
    case Face::Calm: canvas.fill(rectPath(9, 15, 6, 1), palette::Black); break;
    case Face::Smiling:
        canvas.fill(rectPath(7, 14, 1, 1), palette::Black);
        canvas.fill(rectPath(16, 14, 1, 1), palette::Black);
        canvas.fill(rectPath(8, 15, 1, 1), palette::Black);
        canvas.fill(rectPath(15, 15, 1, 1), palette::Black);
        canvas.fill(rectPath(9, 16, 6, 1), palette::Black);
        break;
    case Face::Frightened:
        canvas.fill(ellipseAt({Axis, 16}, 2.2, 2.4), palette::Black);
        canvas.fill(rectPath(11, 17, 2, 1), palette::Red);
        break;
    case Face::Staring:
        canvas.fill(ellipseAt({Axis, 16}, 3.2, 2.6), palette::Black);
        canvas.fill(rectPath(10, 17, 4, 1), palette::Red);
        break;
    case Face::Dead:
        canvas.fill(rectPath(8, 14, 8, 1), palette::Black);
        canvas.outlined(ellipseAt({13, 17}, 2.1, 3.4).intersected(rectPath(0, 15, 24, 10)), palette::Red,
                        palette::Black);
        break;
    }
    canvas.fill(rectPath(11, 12, 2, 1), palette::SkinShade); // nose
}

// Red letters "TY" and an arrow pointing left at the man, as if scrawled by hand.
void drawScrawl(PixelCanvas& canvas)
{
    const qreal w = 2.0;
    canvas.fill(strokePath({{41, 9.5}, {52, 8.5}}, w), palette::Red);
    canvas.fill(strokePath({{46.5, 9}, {47.5, 29}}, w), palette::Red);
    canvas.fill(strokePath({{56, 8.5}, {62.5, 18.5}, {69.5, 7.5}}, w), palette::Red);
    canvas.fill(strokePath({{62.5, 18.5}, {62, 29}}, w), palette::Red);
    QPainterPath shaft;
    shaft.moveTo(73, 52);
    shaft.cubicTo(62, 39, 50, 47, 38, 44);
    canvas.fill(strokePath(shaft, w), palette::Red);
    canvas.fill(strokePath({{44.5, 38}, {37.5, 44}, {44, 50}}, w), palette::Red);
}

void drawMan(PixelCanvas& canvas, const Man& man)
{
    drawLegs(canvas, man);
    drawNeck(canvas);
    if (man.torso)
        drawTorso(canvas);
    drawArms(canvas, man);
    drawHead(canvas);
    drawNoose(canvas);
    drawEyes(canvas, man.face);
    drawMouth(canvas, man.face);
}

PictureArt manPicture(const QString& name, QRect rect, Man man, bool scrawl = false)
{
    return scenePicture(name, rect.translated(Origin), [man, scrawl](PixelCanvas& canvas) {
        canvas.setOrigin(canvas.origin() - Origin);
        drawMan(canvas, man);
        if (scrawl)
            drawScrawl(canvas);
    });
}

} // namespace

std::vector<PictureArt> figurePictures()
{
    const Man head{Face::Calm};
    const Man body{Face::Smiling, true};
    const Man leftLeg{Face::Smiling, true, true};
    const Man rightLeg{Face::Smiling, true, true, true};
    const Man leftArm{Face::Frightened, true, true, true, true};
    const Man rightArm{Face::Staring, true, true, true, true, true};
    const Man dead{Face::Dead, true, true, true, true, true};
    return {
        manPicture(QStringLiteral("Image6"), {1, 0, 22, 27}, head),
        manPicture(QStringLiteral("Image7"), {0, 0, 23, 84}, body),
        manPicture(QStringLiteral("Image8"), {-5, 0, 28, 126}, leftLeg),
        manPicture(QStringLiteral("Image9"), {12, 84, 16, 42}, rightLeg),
        manPicture(QStringLiteral("Image10"), {-12, 0, 35, 76}, leftArm),
        manPicture(QStringLiteral("Image15"), {1, 0, 33, 76}, rightArm),
        manPicture(QStringLiteral("Image11"), {0, 0, 77, 76}, dead, true),
    };
}
