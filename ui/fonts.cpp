// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fonts.h"

#include <QFont>
#include <QPixmap>
#include <QStringList>

#include "ui/pictures/pictures.h"

namespace ui {

void installFontSubstitutes()
{
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                           QStringLiteral("Noto Sans"), QStringLiteral("FreeSans")};
    // Substitutes are only tried after the face itself, so a machine that has one of
    // these faces still shows it; asking the font database first would cost start-up time.
    for (const char* face : {"MS Sans Serif", "System", "Arial CE"})
        QFont::insertSubstitutions(QString::fromLatin1(face), sans);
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
