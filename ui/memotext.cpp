/*
 * Measures the gaps between a text's line-break places to pick a wrap mode, then fills the memo
 * with that text.
 */
#include "ui/memotext.h"

#include <QPlainTextEdit>
#include <QTextBoundaryFinder>

namespace ui {

QTextOption::WrapMode wrapModeFor(const QString& text)
{
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype last = 0;
    for (qsizetype at = breaks.toNextBoundary(); at >= 0; at = breaks.toNextBoundary()) {
        if (at - last > LongestStretchWrappedAtWords)
            return QTextOption::WrapAnywhere;
        last = at;
    }
    return QTextOption::WrapAtWordBoundaryOrAnywhere;
}

void setMemoText(QPlainTextEdit& memo, const QString& text)
{
    // Set before the text, so the new text is not laid out under the old mode.
    memo.setWordWrapMode(wrapModeFor(text));
    memo.setPlainText(text);
}

} // namespace ui
