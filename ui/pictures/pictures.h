#pragma once

#include <QPixmap>
#include <QString>

namespace pictures {

// The picture ":/pictures/<name>.png" for a screen of the given device pixel ratio. Above 1 it is
// the drawing made at double resolution, whose devicePixelRatio() is 2, so it shows at the same
// logical size with twice the detail. Qt does not pick that drawing by itself when a QPixmap is
// made from the plain name. A name without a picture gives a null pixmap.
QPixmap load(const QString &name, qreal devicePixelRatio);

} // namespace pictures
