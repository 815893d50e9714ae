// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class PixelCanvas;

// One picture of the game: the base name of its file and how to draw it at a scale
// (1 for the picture itself, 2 for its "@2x" drawing).
struct PictureArt {
    QString name;
    QSize size;
    std::function<QImage(int scale)> draw;
};

// A picture that shows the part of the scene under `sceneRect`, drawn by `draw` in scene
// coordinates on sky blue.
PictureArt scenePicture(const QString& name, QRect sceneRect, std::function<void(PixelCanvas&)> draw);

// The flat colours of the scene.
namespace palette {
inline const QColor Sky{0x00, 0x00, 0xFF};
inline const QColor Grass{0x00, 0x80, 0x00};
inline const QColor GrassDark{0x00, 0x60, 0x00};
inline const QColor GrassLight{0x00, 0xA0, 0x00};
inline const QColor Earth{0x80, 0x40, 0x00};
inline const QColor EarthDark{0x60, 0x30, 0x00};
inline const QColor Wood{0xFF, 0x80, 0x40};
inline const QColor WoodGrain{0xC0, 0x60, 0x20};
inline const QColor Rope{0x80, 0x80, 0x00};
inline const QColor RopeDark{0x50, 0x50, 0x00};
inline const QColor Skin{0xFF, 0x00, 0xFF};
inline const QColor SkinShade{0xC0, 0x00, 0xC0};
inline const QColor Stripe{0x00, 0x40, 0x40};
inline const QColor Shoe{0x80, 0x40, 0x00};
inline const QColor Black{0x00, 0x00, 0x00};
inline const QColor White{0xFF, 0xFF, 0xFF};
inline const QColor Red{0xFF, 0x00, 0x00};
inline const QColor DarkRed{0x80, 0x00, 0x00};
inline const QColor Sun{0xFF, 0xFF, 0x00};
inline const QColor Orange{0xFF, 0x80, 0x40};
inline const QColor Silver{0xC0, 0xC0, 0xC0};
inline const QColor Grey{0x80, 0x80, 0x80};
inline const QColor CloudShade{0xB0, 0xC0, 0xFF};
} // namespace palette

// The background, the sun, the sun's face and the grass patch.
std::vector<PictureArt> skyPictures();
// The gallows: mound, post, beam, brace and the rope.
std::vector<PictureArt> gallowsPictures();
// The hanged man, part by part.
std::vector<PictureArt> figurePictures();
// The three icons of the editor panel and the window icon.
std::vector<PictureArt> iconPictures();
// The window icon at a size of its own (for desktop menus), drawn smoothly.
QImage windowIcon(int pixels);
