// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures/pictures.h"

#include <QFile>
#include <QImageReader>
#include <QResource>
#include <QtEndian>

#include <cstring>

namespace pictures {
namespace {

// Finds a picture in the program's resources and loads it, by preference from raw pixels stored
// beside the PNG. encodePixels() writes that stored form, and image() and imageSize() read it
// through the same header check, so writer and reader must change together. Stored bytes that fail
// the check count as absent, and both readers then turn to the PNG itself.
constexpr char Magic[4] = {'T', 'R', 'P', 'X'};
constexpr qsizetype HeaderSize = 16;

// The stored pixels' header, when `bytes` holds a whole picture in that form.
struct Header {
    int width = 0;
    int height = 0;
    bool alpha = false;
};

bool readHeader(const QByteArray& bytes, Header& header)
{
    // The size is tested first, so that the comparison and the reads at 4, 8 and 12 stay within
    // the bytes; the empty array of a missing resource ends here.
    if (bytes.size() < HeaderSize || std::memcmp(bytes.constData(), Magic, sizeof Magic) != 0)
        return false;
    const auto number = [&](int at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
    const quint32 width = number(4), height = number(8);
    // The sides are limited before the casts to int. A 2 x 3 picture must have exactly 16 + 2 * 3
    // * 4 = 40 bytes, so a shortened or longer one is refused.
    if (width == 0 || height == 0 || width > 16384 || height > 16384
        || bytes.size() != HeaderSize + qsizetype(width) * qsizetype(height) * 4)
        return false;
    header = {int(width), int(height), number(12) != 0};
    return true;
}

// The stored pixels of `file`'s picture, without a copy; empty when the build stored none.
QByteArray storedPixels(const QString& file)
{
    const QResource stored(file + QLatin1String(PixelsSuffix));
    return stored.isValid() ? stored.uncompressedData() : QByteArray();
}

bool isDense(const QString& file) { return file.endsWith(QLatin1String("@2x.png")); }

} // namespace

QString file(const QString& name, qreal devicePixelRatio)
{
    const QString base = QStringLiteral(":/pictures/") + name;
    // A ratio of 1.25 already takes the dense drawing; at 1 a name that has only an "@2x" drawing
    // gives an empty string.
    if (devicePixelRatio > 1 && QFile::exists(base + QStringLiteral("@2x.png")))
        return base + QStringLiteral("@2x.png");
    const QString plain = base + QStringLiteral(".png");
    return QFile::exists(plain) ? plain : QString();
}

QByteArray encodePixels(const QImage& image)
{
    // This goes by the image's format, not its pixels: a fully opaque ARGB32 image is still stored
    // with 1.
    const bool alpha = image.hasAlphaChannel();
    const QImage shown = image.convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    QByteArray bytes(HeaderSize + qsizetype(shown.width()) * shown.height() * 4, '\0');
    char* out = bytes.data();
    std::memcpy(out, Magic, sizeof Magic);
    qToLittleEndian<quint32>(quint32(shown.width()), out + 4);
    qToLittleEndian<quint32>(quint32(shown.height()), out + 8);
    qToLittleEndian<quint32>(alpha ? 1 : 0, out + 12);
    out += HeaderSize;
    for (int y = 0; y < shown.height(); ++y) {
        const auto* row = reinterpret_cast<const quint32*>(shown.constScanLine(y));
        qToLittleEndian<quint32>(row, shown.width(), out);
        out += qsizetype(shown.width()) * 4;
    }
    return bytes;
}

QImage image(const QString& file)
{
    if (file.isEmpty())
        return {};
    const QByteArray stored = storedPixels(file);
    Header header;
    if (!readHeader(stored, header))
        return QImage(file);
    // Copied out of the resource, whose bytes need not be aligned as a picture's rows must be;
    // in the format a pixmap keeps, so that making one converts nothing.
    QImage picture(header.width, header.height,
                   header.alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // Rows lie without gaps after the header: at width 10, row 2 starts at byte 16 + 2 * 10 * 4 =
    // 96.
    for (int y = 0; y < header.height; ++y)
        qFromLittleEndian<quint32>(stored.constData() + HeaderSize + qsizetype(y) * header.width * 4, header.width,
                                   picture.scanLine(y));
    // The header holds no pixel ratio, so the file's name has to give it.
    if (isDense(file))
        picture.setDevicePixelRatio(2.0);
    return picture;
}

QSize imageSize(const QString& file)
{
    if (file.isEmpty())
        return {};
    Header header;
    if (readHeader(storedPixels(file), header))
        return {header.width, header.height};
    QImageReader reader(file);
    return reader.canRead() ? reader.size() : QSize();
}

} // namespace pictures
