#include "ui/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace ui {

void installFontSubstitutes()
{
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                           QStringLiteral("Noto Sans"), QStringLiteral("FreeSans")};
    for (const char* face : {"MS Sans Serif", "System", "Arial CE"}) {
        if (!QFontDatabase::hasFamily(QString::fromLatin1(face)))
            QFont::insertSubstitutions(QString::fromLatin1(face), sans);
    }
}

QIcon windowIcon()
{
    QIcon icon;
    for (const char* name : {":/pictures/trapelka.png", ":/pictures/trapelka-128.png", ":/pictures/trapelka-256.png"})
        icon.addFile(QString::fromLatin1(name));
    return icon;
}

} // namespace ui
