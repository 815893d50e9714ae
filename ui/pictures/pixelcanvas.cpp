// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures/pixelcanvas.h"

#include <QPainterPathStroker>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

// Draws flat-coloured pictures pixel by pixel: a shape becomes a mask of device pixels, the mask
// may be eroded or combined with another, and paint() gives its pixels one colour in the canvas's
// image. A new mask is empty and keeps one byte for each pixel, row after row; those a canvas
// makes have its image's size, margin included. Painting replaces what was there, so the order of
// calls decides what shows, and a new origin acts only on masks made after it. The path helpers
// build shapes, and downsampled() shrinks an image.
PixelMask::PixelMask(int width, int height)
    : m_width(width), m_height(height), m_bits(static_cast<size_t>(width) * height, 0)
{}

bool PixelMask::at(int x, int y) const
{
    // Pixels outside count as unset, so eroded() can ask for neighbours past the edge, and a shape
    // is peeled there too.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return false;
    return m_bits[static_cast<size_t>(y) * m_width + x] != 0;
}

void PixelMask::set(int x, int y, bool on)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    m_bits[static_cast<size_t>(y) * m_width + x] = on ? 1 : 0;
}

PixelMask PixelMask::eroded(int steps) const
{
    PixelMask result(m_width, m_height);
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            bool keep = at(x, y);
            // Reads this mask and writes another, so a peeled pixel does not affect its
            // neighbours. With 2 steps a solid 7 x 7 block keeps its middle 3 x 3; 0 steps give a
            // copy.
            for (int d = 1; keep && d <= steps; ++d)
                keep = at(x - d, y) && at(x + d, y) && at(x, y - d) && at(x, y + d);
            result.set(x, y, keep);
        }
    }
    return result;
}

PixelMask& PixelMask::operator&=(const PixelMask& other)
{
    // Bytes are matched by index alone, so both masks must have the same width and height.
    for (size_t i = 0; i < m_bits.size(); ++i)
        m_bits[i] = m_bits[i] & other.m_bits[i];
    return *this;
}

// The margin is 4 logical pixels on each side: 10 x 10 at scale 3 gives a margin of 12 and an
// image of 54 x 54. m_image is sized from m_margin, which must stay declared before it.
PixelCanvas::PixelCanvas(QSize logicalSize, int scale, QColor background)
    : m_logicalSize(logicalSize), m_scale(scale), m_margin(4 * scale),
      m_image(logicalSize.width() * scale + 2 * m_margin, logicalSize.height() * scale + 2 * m_margin,
              QImage::Format_ARGB32)
{
    m_image.fill(background);
}

QPointF PixelCanvas::sceneAt(int deviceX, int deviceY) const
{
    // The 0.5 takes the pixel's centre. At scale 2 the margin is 8, so device column 8 lies 0.25
    // right of the origin and column 9 lies 0.75; columns in the margin fall outside the picture.
    return m_origin + QPointF((deviceX - m_margin + 0.5) / m_scale, (deviceY - m_margin + 0.5) / m_scale);
}

PixelMask PixelCanvas::where(const std::function<bool(QPointF)>& inside) const
{
    PixelMask result(m_image.width(), m_image.height());
    // The margin is asked about too, so `inside` must answer for points beyond the picture.
    for (int y = 0; y < m_image.height(); ++y)
        for (int x = 0; x < m_image.width(); ++x)
            result.set(x, y, inside(sceneAt(x, y)));
    return result;
}

PixelMask PixelCanvas::mask(const QPainterPath& shape) const
{
    PixelMask result(m_image.width(), m_image.height());
    // Only the device pixels under the shape's bounds need testing.
    const QRectF bounds = shape.boundingRect().translated(-m_origin);
    // The range is one pixel wider than the rounded bounds and then cut to the image. At scale 2,
    // a left bound of 1.5 gives 3 + 8 - 1 = 10, one before the first centre inside.
    const int x0 = std::max(0, static_cast<int>(std::floor(bounds.left() * m_scale)) + m_margin - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(bounds.top() * m_scale)) + m_margin - 1);
    const int x1 = std::min(m_image.width() - 1, static_cast<int>(std::ceil(bounds.right() * m_scale)) + m_margin + 1);
    const int y1 =
        std::min(m_image.height() - 1, static_cast<int>(std::ceil(bounds.bottom() * m_scale)) + m_margin + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            result.set(x, y, shape.contains(sceneAt(x, y)));
    return result;
}

void PixelCanvas::paint(const PixelMask& pixels, QColor color)
{
    // The colour is written with its alpha and not blended, so a fully transparent one clears the
    // pixels.
    const QRgb rgba = color.rgba();
    for (int y = 0; y < m_image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(m_image.scanLine(y));
        for (int x = 0; x < m_image.width(); ++x)
            if (pixels.at(x, y))
                line[x] = rgba;
    }
}

void PixelCanvas::fill(const QPainterPath& shape, QColor color) { paint(mask(shape), color); }

PixelMask PixelCanvas::inner(const PixelMask& pixels, qreal width) const
{
    // The outline is at least one device pixel wide: 0.2 at scale 2 rounds to 0 and becomes 1,
    // while 1.5 at scale 3 gives 5.
    return pixels.eroded(std::max(1, static_cast<int>(std::lround(width * m_scale))));
}

void PixelCanvas::outlined(const QPainterPath& shape, QColor innerColor, QColor outline, qreal width)
{
    const PixelMask pixels = mask(shape);
    // The outline is what the second paint leaves uncovered, so this order matters. A part too
    // narrow to survive the peeling, such as 2 pixels across with 1 step, stays all outline.
    paint(pixels, outline);
    paint(inner(pixels, width), innerColor);
}

QImage PixelCanvas::image() const
{
    return m_image.copy(m_margin, m_margin, m_logicalSize.width() * m_scale, m_logicalSize.height() * m_scale);
}

QImage downsampled(const QImage& image, int factor)
{
    // Premultiplied colours weigh each pixel by its alpha, so transparent pixels do not tint the
    // average.
    const QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Columns and rows left over are dropped: width 10 by factor 4 gives 2, and the last 2 columns
    // are not read. The factor must be at least 1.
    QImage result(source.width() / factor, source.height() / factor, QImage::Format_ARGB32_Premultiplied);
    const int count = factor * factor;
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            int a = 0, r = 0, g = 0, b = 0;
            for (int dy = 0; dy < factor; ++dy) {
                const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y * factor + dy));
                for (int dx = 0; dx < factor; ++dx) {
                    const QRgb p = line[x * factor + dx];
                    a += qAlpha(p);
                    r += qRed(p);
                    g += qGreen(p);
                    b += qBlue(p);
                }
            }
            // Adding half the count rounds to nearest: a sum of 510 over 4 pixels gives 512 / 4 =
            // 128.
            result.setPixel(x, y,
                            qRgba((r + count / 2) / count, (g + count / 2) / count, (b + count / 2) / count,
                                  (a + count / 2) / count));
        }
    }
    return result.convertToFormat(QImage::Format_ARGB32);
}

QPainterPath ellipseAt(QPointF centre, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QPainterPath rectPath(qreal x, qreal y, qreal w, qreal h)
{
    QPainterPath path;
    path.addRect(x, y, w, h);
    return path;
}

QPainterPath polygonPath(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QPainterPath strokePath(const QPainterPath& path, qreal width, bool roundCaps)
{
    QPainterPathStroker stroker;
    // Half the width lies on each side of the path. Round caps also reach half a width past its
    // ends, where flat caps stop.
    stroker.setWidth(width);
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setCapStyle(roundCaps ? Qt::RoundCap : Qt::FlatCap);
    return stroker.createStroke(path).simplified();
}

QPainterPath strokePath(std::initializer_list<QPointF> points, qreal width, bool roundCaps)
{
    QPainterPath line;
    // The points make one open line, not closed as in polygonPath(); an empty list leaves the path
    // empty.
    bool first = true;
    for (const QPointF& p : points) {
        if (first)
            line.moveTo(p);
        else
            line.lineTo(p);
        first = false;
    }
    return strokePath(line, width, roundCaps);
}
