#include "ui/pictures/pictures.h"

#include <QFile>

namespace pictures {

QString file(const QString& name, qreal devicePixelRatio)
{
    const QString base = QStringLiteral(":/pictures/") + name;
    if (devicePixelRatio > 1 && QFile::exists(base + QStringLiteral("@2x.png")))
        return base + QStringLiteral("@2x.png");
    const QString plain = base + QStringLiteral(".png");
    return QFile::exists(plain) ? plain : QString();
}

} // namespace pictures
