#pragma once

#include <QString>
#include <QtGlobal>

namespace pictures {

// The resource file of the picture `name` for a screen of the given device pixel ratio: above 1
// its "@2x" drawing when there is one, whose name gives a pixmap made from it the pixel ratio 2,
// so it shows at the plain drawing's size with twice the detail; else ":/pictures/<name>.png".
// Empty when there is no such picture. Qt does not pick that drawing by itself from the plain
// name.
QString file(const QString& name, qreal devicePixelRatio);

} // namespace pictures
