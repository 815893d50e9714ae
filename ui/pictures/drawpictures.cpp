// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every picture of the game into the folder named on the command line: each picture at
// its own size and again at double resolution as "<name>@2x.png", and the window icon also at
// 128 and 256 pixels for desktop menus. Beside them it writes pictures.qrc, the resource
// collection that names every file it drew, from which the build embeds them. The pictures
// at their own size (the window's, on a screen of ordinary density) also go out decoded, as
// "<file>.pixels" (ui/pictures/pictures.h), listed in pictures-pixels.qrc: the window takes
// them without decoding a PNG at start-up. The "@2x" drawings stay PNG only: stored decoded
// they would add four megabytes to each program. Exits with 1 when a file cannot be written.

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>

#include "ui/pictures/art.h"
#include "ui/pictures/pictures.h"

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: drawpictures OUTPUT-FOLDER\n");
        return 2;
    }
    QDir folder(args.at(1));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "drawpictures: cannot create %s\n", qPrintable(args.at(1)));
        return 1;
    }

    std::vector<PictureArt> pictures = skyPictures();
    for (auto group : {gallowsPictures(), figurePictures(), iconPictures()})
        pictures.insert(pictures.end(), group.begin(), group.end());

    bool ok = true;
    const auto write = [&](const QString& file, const QByteArray& bytes) {
        QSaveFile out(folder.filePath(file));
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
            std::fprintf(stderr, "drawpictures: cannot write %s\n", qPrintable(out.fileName()));
            ok = false;
        }
    };
    QStringList drawn;
    QStringList decoded;
    // `decode`: the picture also goes out decoded, its pixels as the PNG reads back, so that
    // both resources show the same.
    const auto save = [&](const QImage& image, const QString& file, bool decode) {
        if (!image.save(folder.filePath(file), "PNG")) {
            std::fprintf(stderr, "drawpictures: cannot write %s\n", qPrintable(folder.filePath(file)));
            ok = false;
        }
        drawn << file;
        if (decode) {
            const QString pixels = file + QLatin1String(pictures::PixelsSuffix);
            write(pixels, pictures::encodePixels(QImage(folder.filePath(file))));
            decoded << pixels;
        }
    };
    for (const PictureArt& picture : pictures) {
        for (const int scale : {1, 2}) {
            const QImage image = picture.draw(scale);
            Q_ASSERT(image.size() == picture.size * scale);
            save(image, picture.name + (scale == 1 ? QStringLiteral(".png") : QStringLiteral("@2x.png")), scale == 1);
        }
    }
    for (const int pixels : {128, 256})
        save(windowIcon(pixels), QStringLiteral("trapelka-%1.png").arg(pixels), pixels == 128);

    const auto collection = [](const QStringList& files) {
        QString text = QStringLiteral("<RCC>\n<qresource prefix=\"/pictures\">\n");
        for (const QString& file : files)
            text += QStringLiteral("<file>%1</file>\n").arg(file);
        return (text + QStringLiteral("</qresource>\n</RCC>\n")).toUtf8();
    };
    write(QStringLiteral("pictures.qrc"), collection(drawn));
    write(QStringLiteral("pictures-pixels.qrc"), collection(decoded));
    return ok ? 0 : 1;
}
