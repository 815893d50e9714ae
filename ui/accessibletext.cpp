// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibletext.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>

namespace {

// A carriage return does not count as a line end here.
bool endsLine(QChar c) { return c == QChar::LineFeed || c == QChar::ParagraphSeparator || c == QChar::LineSeparator; }

// U+2026 is the single-character ellipsis.
bool endsSentence(QChar c) { return c == u'.' || c == u'!' || c == u'?' || c == QChar(0x2026); }

// Where the units of one kind start in one text. Each question looks at a few characters
// around one position, so a query costs one walk over the text at most and always ends.
class Units {
public:
    // The text and the wraps are kept by reference, so both must outlive this object; textSpan
    // builds one for a single question and drops it.
    Units(const QString& text, QAccessible::TextBoundaryType boundary, ui::TextPunctuation punctuation,
          const QList<int>& wraps)
        : text(text), boundary(boundary), punctuation(punctuation), wraps(wraps),
          graphemes(QTextBoundaryFinder::Grapheme, text)
    {}

    int length() const { return int(text.size()); }

    // A text whose end is a place of its own: after the last character, and after a
    // final line end.
    bool emptyUnitAtEnd() const
    {
        // An empty text ends up here too, which keeps text.back() below from being called on it.
        if (text.isEmpty() || boundary == QAccessible::CharBoundary)
            return true;
        // "A\n" has a second, empty line at offset 2, where a caret can stand. Words and sentences
        // have no such place, so there the end belongs to the last unit.
        const bool lines = boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary;
        return lines && endsLine(text.back());
    }

    // The unit that holds the character at `position`, 0 <= position < length().
    ui::TextSpan around(int position)
    {
        // Walks outwards to the nearest starts on both sides. In "PES KOZA" by words, position 5
        // gives {4, 8} and position 1 gives {0, 4}, the space going with the word before it. The
        // ends of the text bound the walk without a question, so startsAt can read the character
        // before its position.
        int start = position;
        while (start > 0 && !startsAt(start))
            --start;
        int end = position + 1;
        while (end < length() && !startsAt(end))
            ++end;
        return {start, end};
    }

private:
    // Whether a unit starts at `i`, 0 < i < length().
    bool startsAt(int i)
    {
        switch (boundary) {
        // Keeps a surrogate pair or a letter with its combining marks together as one character.
        // Moving the finder changes it, which is why these methods are not const.
        case QAccessible::CharBoundary: graphemes.setPosition(i); return graphemes.isAtBoundary();
        // Only the step from space to non-space starts a word, so trailing spaces belong to the
        // word before them and punctuation stays attached to its word.
        case QAccessible::WordBoundary: return !text[i].isSpace() && text[i - 1].isSpace();
        case QAccessible::SentenceBoundary: {
            // A sentence can start only at the first character after white space; the dot in "3.5"
            // therefore splits nothing.
            if (text[i].isSpace() || !text[i - 1].isSpace())
                return false;
            // Steps back over the whole gap to the character that ended the previous text, noting
            // any line end on the way. In "Ano. Ne", i is 5 and k stops at 3, on the full stop.
            int k = i - 1;
            bool lineEnd = false;
            for (; k >= 0 && text[k].isSpace(); --k)
                lineEnd = lineEnd || endsLine(text[k]);
            // k below 0 means only white space comes before, so that lead is a unit of its own. A
            // line end in the gap always splits; a closing mark does so only in prose, because in
            // a mask "?" is a hidden letter and not the end of a question.
            return k < 0 || lineEnd || (punctuation == ui::TextPunctuation::Prose && endsSentence(text[k]));
        }
        case QAccessible::LineBoundary:
            // The binary search needs the wraps in ascending order. They are positions in the
            // whole text, each the first character of a line that the control broke by itself.
            return endsLine(text[i - 1]) || std::binary_search(wraps.begin(), wraps.end(), i);
        case QAccessible::ParagraphBoundary: return endsLine(text[i - 1]);
        // NoBoundary does not reach this point, as textSpan answers it before any Units is built.
        default: return false;
        }
    }

    const QString& text;
    QAccessible::TextBoundaryType boundary;
    ui::TextPunctuation punctuation;
    const QList<int>& wraps;
    QTextBoundaryFinder graphemes;
};

QString spanText(const QString& text, ui::TextSpan span)
{
    // A negative start marks the absence of a unit and gives a null string.
    return span.start < 0 ? QString() : text.mid(span.start, span.end - span.start);
}

// The text interface of a one-line text field, shared by the field's own interface and
// the spin box's, whose text is its field's.
class LineEditText : public ui::BoundedTextInterface, public QAccessibleEditableTextInterface {
public:
    // The end offset is exclusive here and in the other range methods: 2 to 5 means the three
    // characters 2, 3 and 4.
    QString text(int startOffset, int endOffset) const override
    {
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shown().size()); }

    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }

    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // A line edit has one selection at most, so any other index reports the empty range. The
        // early return also keeps out the -1 that selectionStart gives when nothing is selected.
        if (index != 0 || !edit()->hasSelectedText())
            return;
        *startOffset = edit()->selectionStart();
        *endOffset = edit()->selectionEnd();
    }
    // There is no second selection to add, so the new range replaces the current one.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int index) override
    {
        if (index == 0)
            edit()->deselect();
    }
    void setSelection(int index, int startOffset, int endOffset) override
    {
        // QLineEdit takes a start and a length, not an end: 2 to 5 becomes start 2, length 3.
        if (index == 0)
            edit()->setSelection(startOffset, endOffset - startOffset);
    }

    // The whole text is one run without attributes, whichever offset is asked about.
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // In screen coordinates, on the field's one line as its font lays the text out from
    // the left of its text area.
    QRect characterRect(int offset) const override
    {
        const QString shownText = shown();
        if (offset < 0 || offset >= shownText.size())
            return {};
        const QFontMetrics metrics(edit()->font());
        const QRect area = edit()->contentsRect().marginsRemoved(edit()->textMargins());
        // Measures the text before the character as one string, so that kerning between letters is
        // counted as well.
        const int left = area.left() + 2 + metrics.horizontalAdvance(shownText.left(offset));
        // Centres the line vertically: an area 30 pixels high with a font height of 16 puts the
        // top 7 pixels down.
        const int top = area.top() + (area.height() - metrics.height()) / 2;
        return {edit()->mapToGlobal(QPoint(left, top)),
                QSize(metrics.horizontalAdvance(shownText.mid(offset, 1)), metrics.height())};
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = edit()->mapFromGlobal(point);
        // Inside the field the nearest cursor position is the answer, even beside the text;
        // outside it there is none.
        return edit()->rect().contains(local) ? edit()->cursorPositionAt(local) : -1;
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        edit()->setCursorPosition(endIndex);
        // The second move decides where the cursor stays, at the start of the range.
        edit()->setCursorPosition(startIndex);
    }

    // Deleting and inserting are both replacements, with an empty text or an empty range, so the
    // read-only check in replaceText covers all three.
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        // Needed because setText changes a read-only field too; that flag stops only the user's
        // typing.
        if (edit()->isReadOnly())
            return;
        // Edits the real text, not the displayed one, so a password field does not get its mask
        // characters written back. Setting the text moves the cursor to the end and clears the
        // field's undo history.
        edit()->setText(edit()->text().replace(startOffset, endOffset - startOffset, text));
    }

protected:
    // Each deriving interface supplies its field through this, and all the methods above work on
    // whatever it returns.
    virtual QLineEdit* edit() const = 0;

    // What the field shows: a password field shows no letter of its text.
    QString shown() const { return edit()->displayText(); }
};

class LineEditAccessible : public QAccessibleWidget, public LineEditText {
public:
    explicit LineEditAccessible(QLineEdit* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The result travels as a void pointer, and each base lies at its own address in the
        // object, so the cast to the exact interface type must come first.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (edit()->isReadOnly())
            state.readOnly = true;
        else
            state.editable = true;
        // Any echo mode but the normal one counts, including the one that shows nothing at all.
        state.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    // This override hides the overload that takes offsets, which comes from the other base; the
    // using declaration below brings it back.
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return shown();
        const QString text = QAccessibleWidget::text(kind);
        // The placeholder serves as description only when the field has none of its own.
        if (text.isEmpty() && kind == QAccessible::Description)
            return edit()->placeholderText();
        return text;
    }
    void setText(QAccessible::Text kind, const QString& text) override
    {
        if (kind == QAccessible::Value && !edit()->isReadOnly())
            edit()->setText(text);
        else
            QAccessibleWidget::setText(kind, text);
    }
    using LineEditText::text;

protected:
    QLineEdit* edit() const override { return static_cast<QLineEdit*>(widget()); }
};

// A spin box reads as one: its value between its bounds, and its field's text.
class SpinBoxAccessible : public QAccessibleWidget, public LineEditText, public QAccessibleValueInterface {
public:
    explicit SpinBoxAccessible(QSpinBox* box) : QAccessibleWidget(box, QAccessible::SpinBox)
    {
        addControllingSignal(QStringLiteral("valueChanged(int)"));
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        // The box's text includes its prefix and suffix, unlike the bare number that currentValue
        // returns.
        if (kind == QAccessible::Value)
            return box()->text();
        return QAccessibleWidget::text(kind);
    }
    using LineEditText::text;

    QVariant currentValue() const override { return box()->value(); }
    // A value that does not convert becomes 0, and the box then brings any number into its bounds.
    void setCurrentValue(const QVariant& value) override { box()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return box()->maximum(); }
    QVariant minimumValue() const override { return box()->minimum(); }
    QVariant minimumStepSize() const override { return box()->singleStep(); }

protected:
    // Looked up on each call, so a field exchanged later is still found. Only direct children are
    // searched, which is where a spin box keeps its field.
    QLineEdit* edit() const override { return box()->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly); }

private:
    QSpinBox* box() const { return static_cast<QSpinBox*>(widget()); }
};

// A text control of many lines (the editor's words, the help text): its lines as the
// control breaks them, its paragraphs as its line feeds end them.
class PlainTextAccessible : public QAccessibleWidget,
                            public ui::BoundedTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    explicit PlainTextAccessible(QPlainTextEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (edit()->isReadOnly())
            state.readOnly = true;
        else
            state.editable = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? edit()->toPlainText() : QAccessibleWidget::text(kind);
    }
    void setText(QAccessible::Text kind, const QString& text) override
    {
        // setPlainText would change a read-only control as well, so the flag is checked here.
        if (kind == QAccessible::Value && !edit()->isReadOnly())
            edit()->setPlainText(text);
        else
            QAccessibleWidget::setText(kind, text);
    }

    QString text(int startOffset, int endOffset) const override
    {
        return edit()->toPlainText().mid(startOffset, endOffset - startOffset);
    }
    // The document counts a final paragraph separator that toPlainText leaves out: "A\nB" counts 4
    // there and 3 here. Offsets agree with the plain text only with that one taken off.
    int characterCount() const override { return std::max(0, edit()->document()->characterCount() - 1); }

    int cursorPosition() const override { return edit()->textCursor().position(); }
    void setCursorPosition(int position) override { select(position, position); }

    int selectionCount() const override { return edit()->textCursor().hasSelection() ? 1 : 0; }
    void selection(int index, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        const QTextCursor cursor = edit()->textCursor();
        if (index != 0 || !cursor.hasSelection())
            return;
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    }
    void addSelection(int startOffset, int endOffset) override { select(startOffset, endOffset); }
    void removeSelection(int index) override
    {
        if (index != 0)
            return;
        // textCursor returns a copy, so the change takes effect only once it is set back.
        QTextCursor cursor = edit()->textCursor();
        cursor.clearSelection();
        edit()->setTextCursor(cursor);
    }
    void setSelection(int index, int startOffset, int endOffset) override
    {
        if (index == 0)
            select(startOffset, endOffset);
    }

    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // In screen coordinates, where the control draws the character now.
    QRect characterRect(int offset) const override
    {
        if (offset < 0 || offset >= characterCount())
            return {};
        // A cursor of its own, so that asking for a position does not move the user's caret.
        QTextCursor cursor(edit()->document());
        cursor.setPosition(offset);
        const QRect at = edit()->cursorRect(cursor);
        const QChar c = edit()->document()->characterAt(offset);
        // A line end may have no width in the font; at least one pixel keeps its rectangle from
        // being empty.
        const int width = QFontMetrics(edit()->font()).horizontalAdvance(c);
        return {edit()->viewport()->mapToGlobal(at.topLeft()), QSize(std::max(width, 1), at.height())};
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        // Text is laid out in viewport coordinates, so both the mapping and the bounds check use
        // the viewport, not the whole control with its frame and scroll bars.
        const QPoint local = edit()->viewport()->mapFromGlobal(point);
        return edit()->viewport()->rect().contains(local) ? edit()->cursorForPosition(local).position() : -1;
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // Shows the end first and the start last, so the start stays in view when the range is
        // taller than the control. The caret is left at the start and any selection is dropped.
        select(endIndex, endIndex);
        edit()->ensureCursorVisible();
        select(startIndex, startIndex);
        edit()->ensureCursorVisible();
    }

    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        // A cursor on the document edits it even when the control is read-only, so the refusal has
        // to be made here.
        if (edit()->isReadOnly())
            return;
        QTextCursor cursor(edit()->document());
        cursor.setPosition(std::clamp(startOffset, 0, characterCount()));
        // Keeping the anchor selects the range, which insertText then replaces. The clamping
        // matters because a cursor ignores a position outside the document and would stay where it
        // was.
        cursor.setPosition(std::clamp(endOffset, 0, characterCount()), QTextCursor::KeepAnchor);
        cursor.insertText(text);
    }

protected:
    // The line breaks of the paragraphs around `offset` that the control has laid out.
    QList<int> wrapsNear(int offset) const override
    {
        QList<int> wraps;
        const QTextDocument* document = edit()->document();
        const QTextBlock here = document->findBlock(std::clamp(offset, 0, characterCount()));
        // The neighbours are included because a question for the unit before or after may lead
        // into the next paragraph on either side. Going through the blocks in document order
        // yields the ascending list that the binary search in Units needs.
        for (QTextBlock block : {here.previous(), here, here.next()}) {
            // The first paragraph has no previous block and the last no next one; those come as
            // invalid blocks and are skipped.
            const QTextLayout* layout = block.isValid() ? block.layout() : nullptr;
            if (!layout)
                continue;
            // Starts at 1 because a paragraph's first line already begins after a line end. For a
            // block at position 10 whose second line starts at its character 7, the wrap is 17. A
            // block not yet laid out has no lines and adds nothing.
            for (int line = 1; line < layout->lineCount(); ++line)
                wraps.append(block.position() + layout->lineAt(line).textStart());
        }
        return wraps;
    }

private:
    QPlainTextEdit* edit() const { return static_cast<QPlainTextEdit*>(widget()); }

    // The caret ends at position, so a position before the anchor selects backwards, and two equal
    // values only move the caret.
    void select(int anchor, int position)
    {
        QTextCursor cursor = edit()->textCursor();
        cursor.setPosition(std::clamp(anchor, 0, characterCount()));
        cursor.setPosition(std::clamp(position, 0, characterCount()), QTextCursor::KeepAnchor);
        edit()->setTextCursor(cursor);
    }
};

QAccessibleInterface* textFieldInterface(const QString& className, QObject* object)
{
    // Qt asks with the widget's own class name first and then with those of its base classes, so a
    // subclass of QSpinBox also arrives here under the base name if nothing answered before.
    if (className == QLatin1String("QLineEdit")) {
        if (auto* field = qobject_cast<QLineEdit*>(object))
            return new LineEditAccessible(field);
    } else if (className == QLatin1String("QSpinBox")) {
        if (auto* box = qobject_cast<QSpinBox*>(object))
            return new SpinBoxAccessible(box);
    } else if (className == QLatin1String("QPlainTextEdit")) {
        if (auto* edit = qobject_cast<QPlainTextEdit*>(object))
            return new PlainTextAccessible(edit);
    }
    // A null result makes Qt go on to the other factories.
    return nullptr;
}

} // namespace

namespace ui {

TextSpan textSpan(const QString& text, int offset, QAccessible::TextBoundaryType boundary, TextRelation relation,
                  TextPunctuation punctuation, const QList<int>& wraps)
{
    const int length = int(text.size());
    // -1 stands for the end of the text; any other offset outside 0 to length gets no span.
    if (offset == -1)
        offset = length;
    if (offset < 0 || offset > length)
        return {};
    // Without a boundary the whole text is the one unit, so nothing lies before or after it.
    if (boundary == QAccessible::NoBoundary)
        return relation == TextRelation::At ? TextSpan{0, length} : TextSpan{};

    Units units(text, boundary, punctuation, wraps);
    const bool emptyAtEnd = units.emptyUnitAtEnd();
    TextSpan at;
    // At the very end either the empty unit answers or the last real one: offset 3 in "PES" by
    // words gives {0, 3}. An empty text always takes the empty unit, so around is not called with
    // -1.
    if (offset < length)
        at = units.around(offset);
    else
        at = emptyAtEnd ? TextSpan{length, length} : units.around(length - 1);

    switch (relation) {
    case TextRelation::At: return at;
    // The character just before this unit belongs to the previous one: in "PES KOZA" by words,
    // offset 5 lies in {4, 8}, and position 3 leads to {0, 4}.
    case TextRelation::Before: return at.start > 0 ? units.around(at.start - 1) : TextSpan{};
    case TextRelation::After:
        if (at.end < length)
            return units.around(at.end);
        // After the last real unit comes the empty one, if the text has it: "A\n" by lines goes
        // from {0, 2} to {2, 2}. From {2, 2} nothing follows, so a reader stepping forward comes
        // to an end.
        return emptyAtEnd && at.start < length ? TextSpan{length, length} : TextSpan{};
    }
    return {};
}

QString BoundedTextInterface::query(int offset, QAccessible::TextBoundaryType boundary, TextRelation relation,
                                    int* startOffset, int* endOffset) const
{
    // One copy of the text serves both the search and the result, so the offsets fit the returned
    // string.
    const QString all = text(0, characterCount());
    // -2 stands for the cursor. It is resolved here because textSpan knows only the text and would
    // reject it as out of range.
    if (offset == -2)
        offset = cursorPosition();
    const TextSpan span = textSpan(all, offset, boundary, relation, punctuation(), wrapsNear(offset));
    *startOffset = span.start;
    *endOffset = span.end;
    return spanText(all, span);
}

QString BoundedTextInterface::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                                               int* endOffset) const
{
    // The three public questions differ only in the relation they pass on.
    return query(offset, boundary, TextRelation::Before, startOffset, endOffset);
}

QString BoundedTextInterface::textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                                           int* endOffset) const
{
    return query(offset, boundary, TextRelation::At, startOffset, endOffset);
}

QString BoundedTextInterface::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                                              int* endOffset) const
{
    return query(offset, boundary, TextRelation::After, startOffset, endOffset);
}

void boundTextFields(std::initializer_list<QWidget*> fields)
{
    // The factory installed last is asked first, so this one comes before the toolkit's.
    static const bool installed = [] {
        // The static initialiser runs once per process, so repeated calls do not install the
        // factory again.
        QAccessible::installFactory(textFieldInterface);
        return true;
    }();
    Q_UNUSED(installed);
    for (QWidget* field : fields) {
        QList<QWidget*> parts{field};
        // A spin box keeps its text in an inner line edit with an interface of its own, so that
        // one has to be exchanged too.
        for (QLineEdit* inner : field->findChildren<QLineEdit*>())
            parts.append(inner);
        for (QWidget* part : parts)
            if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(part);
                made && !dynamic_cast<BoundedTextInterface*>(made->textInterface())) {
                // Qt caches the interface it made first, so installing the factory does not affect
                // a widget already asked about. Deleting the cached one clears the way; those that
                // already have bounded text are left alone.
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
                // The result is not needed: the query itself makes Qt build and cache a new
                // interface, now through the factory installed above.
                QAccessible::queryAccessibleInterface(part);
            }
    }
}

} // namespace ui
