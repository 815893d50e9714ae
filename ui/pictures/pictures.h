// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QtGlobal>

namespace pictures {

// The resource file of the picture `name` for a screen of the given device pixel ratio: above 1
// its "@2x" drawing when there is one, whose name gives a pixmap made from it the pixel ratio 2,
// so it shows at the plain drawing's size with twice the detail; else ":/pictures/<name>.png".
// Empty when there is no such picture. Qt does not pick that drawing by itself from the plain
// name.
QString file(const QString& name, qreal devicePixelRatio);

// What the build stores beside a PNG that the window shows: its pixels as decoded, in the
// resource of the PNG's name and this suffix. Decoding a PNG costs far more than taking them.
inline constexpr char PixelsSuffix[] = ".pixels";

// The stored form of `image`'s pixels: a 16-byte header ("TRPX", width, height, 1 when it
// has transparency) and its rows, every number little-endian and 32 bits wide. A pixel is
// stored as the window paints it: premultiplied 0xAARRGGBB, or 0xFFRRGGBB without transparency.
QByteArray encodePixels(const QImage& image);

// The picture in the resource `file` (one that file() names): from its stored pixels when the
// build stored them, else decoded from the file; an "@2x" drawing has the pixel ratio 2. Null
// when there is neither.
QImage image(const QString& file);

// The picture's size in pixels, read without decoding it; invalid when there is no picture.
QSize imageSize(const QString& file);

} // namespace pictures
