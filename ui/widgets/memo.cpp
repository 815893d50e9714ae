// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/memo.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>

#include "words/lineends.h"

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

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent) {}

void Memo::setCapacity(qsizetype characters, qsizetype lines)
{
    m_characters = characters;
    m_lines = lines;
}

void Memo::setMemoText(const QString& text)
{
    setWordWrapMode(wrapModeFor(text));
    setPlainText(text);
}

void Memo::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly() || !source || !source->hasText())
        return;
    // The text as the control will hold it: line ends of every kind become one line end.
    QString text = source->text();
    const qsizetype lineEnds = qsizetype(words::toLf(text));
    QTextCursor cursor = textCursor();
    const QString replaced = cursor.selectedText(); // its line ends read U+2029
    const qsizetype characters = document()->characterCount() - 1 - replaced.size() + text.size();
    const qsizetype lines = document()->blockCount() - replaced.count(QChar::ParagraphSeparator) + lineEnds;
    if ((m_characters >= 0 && characters > m_characters) || (m_lines >= 0 && lines > m_lines)) {
        emit capacityExceeded();
        return;
    }
    // Judged with the line it lands in, which it may lengthen on both sides.
    if (wordWrapMode() != QTextOption::WrapAnywhere) {
        const QString line = document()->findBlock(cursor.selectionStart()).text() + text
                             + document()->findBlock(cursor.selectionEnd()).text();
        if (wrapModeFor(line) == QTextOption::WrapAnywhere)
            setWordWrapMode(QTextOption::WrapAnywhere);
    }
    cursor.insertText(text);
    setTextCursor(cursor);
    ensureCursorVisible();
}
