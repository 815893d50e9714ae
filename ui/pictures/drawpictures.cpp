// Draws every picture of the game into the folder named on the command line: each picture at
// its own size and again at double resolution as "<name>@2x.png", and the window icon also at
// 128 and 256 pixels for desktop menus. Beside them it writes pictures.qrc, the resource
// collection that names every file it drew, from which the build embeds them. Exits with 1
// when a file cannot be written.

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>

#include "ui/pictures/art.h"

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
    QStringList drawn;
    const auto save = [&](const QImage& image, const QString& file) {
        if (!image.save(folder.filePath(file), "PNG")) {
            std::fprintf(stderr, "drawpictures: cannot write %s\n", qPrintable(folder.filePath(file)));
            ok = false;
        }
        drawn << file;
    };
    for (const PictureArt& picture : pictures) {
        for (const int scale : {1, 2}) {
            const QImage image = picture.draw(scale);
            Q_ASSERT(image.size() == picture.size * scale);
            save(image, picture.name + (scale == 1 ? QStringLiteral(".png") : QStringLiteral("@2x.png")));
        }
    }
    for (const int pixels : {128, 256})
        save(windowIcon(pixels), QStringLiteral("trapelka-%1.png").arg(pixels));

    QString collection = QStringLiteral("<RCC>\n<qresource prefix=\"/pictures\">\n");
    for (const QString& file : std::as_const(drawn))
        collection += QStringLiteral("<file>%1</file>\n").arg(file);
    collection += QStringLiteral("</qresource>\n</RCC>\n");
    QSaveFile list(folder.filePath(QStringLiteral("pictures.qrc")));
    if (!list.open(QIODevice::WriteOnly) || list.write(collection.toUtf8()) < 0 || !list.commit()) {
        std::fprintf(stderr, "drawpictures: cannot write %s\n", qPrintable(list.fileName()));
        ok = false;
    }
    return ok ? 0 : 1;
}
