// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QSize>

#include <functional>
#include <vector>

// A set of device pixels of a canvas, including a margin around the picture, so that shapes
// running past the picture's edge get their outlines where the shape really ends.
class PixelMask {
public:
    PixelMask(int width, int height);

    bool at(int x, int y) const;
    void set(int x, int y, bool on);

    // Keeps the pixels whose neighbours up to `steps` pixels away, left, right, up and down,
    // all belong: what is left when an outline `steps` pixels wide is peeled off.
    PixelMask eroded(int steps) const;

    PixelMask& operator&=(const PixelMask& other);
    friend PixelMask operator&(PixelMask a, const PixelMask& b) { return a &= b; }

private:
    int m_width;
    int m_height;
    std::vector<unsigned char> m_bits;
};

// A picture drawn in logical pixels and stored at `scale` device pixels per logical pixel.
// Shapes are given in scene coordinates; origin() is the scene point at the picture's top left.
// A device pixel belongs to a shape when its centre lies inside it, so every scale gets crisp,
// flat colours, and the finer scales get finer curves rather than bigger steps.
class PixelCanvas {
public:
    PixelCanvas(QSize logicalSize, int scale, QColor background);

    void setOrigin(QPointF sceneTopLeft) { m_origin = sceneTopLeft; }
    QPointF origin() const { return m_origin; }

    PixelMask mask(const QPainterPath& shape) const;
    PixelMask where(const std::function<bool(QPointF)>& inside) const;

    void paint(const PixelMask& pixels, QColor color);
    void fill(const QPainterPath& shape, QColor color);
    // Fills the shape with `inner`, leaving an outline `width` logical pixels wide along its edge.
    void outlined(const QPainterPath& shape, QColor inner, QColor outline, qreal width = 1.0);
    // The inner part of `pixels` once an outline `width` logical pixels wide is taken off.
    PixelMask inner(const PixelMask& pixels, qreal width = 1.0) const;

    // The picture without its margin.
    QImage image() const;

private:
    QPointF sceneAt(int deviceX, int deviceY) const;

    QSize m_logicalSize;
    int m_scale;
    int m_margin;
    QPointF m_origin;
    QImage m_image; // includes the margin
};

// Averages each factor x factor block into one pixel (premultiplied), for smooth large icons.
QImage downsampled(const QImage& image, int factor);

// Shape helpers in scene coordinates.
QPainterPath ellipseAt(QPointF centre, qreal rx, qreal ry);
QPainterPath rectPath(qreal x, qreal y, qreal w, qreal h);
QPainterPath polygonPath(std::initializer_list<QPointF> points);
// A stroke of the given width along the points (round joins; caps flat or round).
QPainterPath strokePath(std::initializer_list<QPointF> points, qreal width, bool roundCaps = true);
QPainterPath strokePath(const QPainterPath& path, qreal width, bool roundCaps = true);
