// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QPixmap>
#include <QStringList>

#include "ui/pictures/pictures.h"

namespace ui {

void installFontSubstitutes()
{
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                           QStringLiteral("Noto Sans"), QStringLiteral("FreeSans")};
    // Substitutes are only tried after the face itself, so a machine that has one of
    // these faces still shows it. The window gives its controls the face that shows
    // (shownFace); the font dialog still finds it through these.
    for (const char* face : {"MS Sans Serif", "System", "Arial CE"})
        QFont::insertSubstitutions(QString::fromLatin1(face), sans);
}

QString shownFace(const QString& face)
{
    const QStringList installed = QFontDatabase::families();
    // A face that several foundries make is listed once for each, as "Face [Foundry]".
    const auto isInstalled = [&installed](const QString& name) {
        for (const QString& family : installed)
            if (family.section(QLatin1String(" ["), 0, 0).compare(name, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    if (isInstalled(face))
        return face;
    // Spelled as the toolkit's list of substitutes spells it, which is how the toolkit names
    // the face it finds through that list: text measured either way shares one font.
    for (const QString& substitute : QFont::substitutes(face))
        if (isInstalled(substitute))
            return substitute;
    return face;
}

QIcon windowIcon()
{
    QIcon icon;
    // 32 and 128 pixels serve title bars and task switchers; the 256-pixel drawing is for
    // the menu entry's icon theme, and handing it to the window server slows every start.
    // Both come from the pixels stored at build time: no PNG is decoded at start-up.
    for (const char* name : {":/pictures/trapelka.png", ":/pictures/trapelka-128.png"})
        icon.addPixmap(QPixmap::fromImage(pictures::image(QString::fromLatin1(name))));
    return icon;
}

} // namespace ui
