// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The multi-line text control of the word editor: a plain text edit that holds at most a
// set number of characters and lines, and that never freezes the window over a long
// stretch of text with no place to break.
#include <QPlainTextEdit>
#include <QTextOption>

// The control wraps at word boundaries, and a word longer than a line anywhere; but its
// work on one line grows with the square of a stretch that has no place to break, so a
// stretch of some ten thousand characters would hold the window for seconds. A text
// with a stretch longer than this is shown wrapped anywhere instead, which costs the same
// for any text.
inline constexpr qsizetype LongestStretchWrappedAtWords = 8192;

// How a control should wrap this text, by the rule above.
QTextOption::WrapMode wrapModeFor(const QString& text);

class Memo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit Memo(QWidget* parent = nullptr);

    // The most characters and lines the memo takes by a paste or a drop; no limit at first.
    void setCapacity(qsizetype characters, qsizetype lines);
    // Replaces the whole text, wrapped as wrapModeFor says.
    void setMemoText(const QString& text);

signals:
    // A paste or a drop was refused because the text would not fit; nothing changed.
    void capacityExceeded();

protected:
    void insertFromMimeData(const QMimeData* source) override;

private:
    qsizetype m_characters = -1;
    qsizetype m_lines = -1;
};
