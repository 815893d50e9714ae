#include "ui/keyboard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <exception>

#include "game/keys.h"
#include "words/cp1250.h"

namespace ui {
namespace {

// Typing goes into a text control while it has the focus, even a read-only one.
bool textControlHasFocus()
{
    for (const QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
            || qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w))
            return true;
        if (w->isWindow())
            break;
    }
    return false;
}

// The key whose miss test holds this one character in Windows-1250, or -1.
int keyOf(const QString& letter)
{
    if (letter.size() != 1)
        return -1;
    try {
        const std::string bytes = words::toCp1250(letter.toStdString());
        return bytes.size() == 1 ? game::keyForLetter(bytes[0]) : -1;
    } catch (const std::exception&) {
        return -1; // a letter that Windows-1250 cannot hold is on no key
    }
}

} // namespace

int typedLetterKey(const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return -1;
    if (QApplication::activeModalWidget() || textControlHasFocus())
        return -1;
    const QString text = event.text();
    if (text.size() != 1 || !text.at(0).isLetter())
        return -1;
    // The keys test upper-case letters, but "ů" only in lower case.
    const int key = keyOf(text.toUpper());
    return key >= 0 ? key : keyOf(text.toLower());
}

} // namespace ui
