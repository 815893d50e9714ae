// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The boundary queries of assistive technology (the character, word, sentence, line or
// paragraph before, at or after an offset) answered for the window's texts, every offset
// in a single pass over the text, so that no text can keep a query from returning.
#include <QAccessible>
#include <QList>
#include <QString>

#include <initializer_list>

class QWidget;

namespace ui {

enum class TextRelation { Before, At, After };

// How punctuation reads: in prose "." "!" "?" end a sentence; in the mask of the secret
// word each "?" stands for a hidden letter, so the mask is one sentence per line.
enum class TextPunctuation { Prose, HiddenLetters };

// A stretch [start, end) of a text; start = end = -1 when there is no such unit.
struct TextSpan {
    int start = -1;
    int end = -1;
    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// The unit of kind `boundary` before, at or after `offset` in `text`. Offset -1 stands for
// the end of the text; any other offset outside 0..length has no unit. Words run from one
// word's first character to the next word's (the spaces after a word belong to it);
// sentences likewise; lines and paragraphs end after their line feed, and a text that ends
// in a line feed has an empty last line. At the end of the text lies the last unit, or for
// characters the empty span at the end. NoBoundary at any offset is the whole text.
// `wraps`, in ascending order, are where a line starts without a line feed before it
// (a long line that the control breaks); paragraphs keep to the line feeds.
TextSpan textSpan(const QString& text, int offset, QAccessible::TextBoundaryType boundary, TextRelation relation,
                  TextPunctuation punctuation = TextPunctuation::Prose, const QList<int>& wraps = {});

// The three boundary queries of a text interface through textSpan, over the interface's
// own text(0, characterCount()); offset -2 stands for the cursor.
class BoundedTextInterface : public QAccessibleTextInterface {
public:
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override;

protected:
    virtual TextPunctuation punctuation() const { return TextPunctuation::Prose; }
    // Where the control breaks lines near `offset`, in ascending order.
    virtual QList<int> wrapsNear(int) const { return {}; }

private:
    QString query(int offset, QAccessible::TextBoundaryType boundary, TextRelation relation, int* startOffset,
                  int* endOffset) const;
};

// From now on every one-line text field (QLineEdit, also the one inside a spin box and
// those of the toolkit's dialogs) and every spin box answers the boundary queries through
// textSpan and otherwise reads as the toolkit's own field does; `fields` made before this
// call get such interfaces in place of those they have. Needs the application object,
// whose own interfaces it overrides; runs once the window is built.
void boundTextFields(std::initializer_list<QWidget*> fields);

} // namespace ui
