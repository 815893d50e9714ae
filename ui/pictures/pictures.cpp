#include "ui/pictures/pictures.h"

#include <QIcon>

namespace pictures {

QPixmap load(const QString &name, qreal devicePixelRatio)
{
    const QString plain = QStringLiteral(":/pictures/") + name + QStringLiteral(".png");
    // qt_findAtNxFile falls back to the plain file when no "@2x" drawing exists; the image reader
    // gives a file named "@2x" a device pixel ratio of 2.
    return QPixmap(qt_findAtNxFile(plain, devicePixelRatio));
}

} // namespace pictures
