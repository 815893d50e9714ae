// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/spinedit.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// True for an optional sign followed by digits only (none at all included).
bool isSignedDigits(QStringView text)
{
    if (!text.isEmpty() && (text.front() == QLatin1Char('+') || text.front() == QLatin1Char('-')))
        text = text.mid(1);
    return std::all_of(text.begin(), text.end(), isDigit);
}

// The whole number of an optional sign and at least one digit, saturated at the limits of
// int however many digits follow; nothing for any other text.
std::optional<int> wholeNumber(QStringView text)
{
    if (!isSignedDigits(text))
        return std::nullopt;
    const bool negative = !text.isEmpty() && text.front() == QLatin1Char('-');
    if (!text.isEmpty() && !isDigit(text.front()))
        text = text.mid(1);
    if (text.isEmpty())
        return std::nullopt;
    constexpr qint64 Beyond = qint64(std::numeric_limits<int>::max()) + 2; // past both limits
    qint64 magnitude = 0;
    for (QChar c : text)
        magnitude = std::min(magnitude * 10 + (c.unicode() - '0'), Beyond);
    const qint64 number = negative ? -magnitude : magnitude;
    return int(std::clamp<qint64>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A focus that leaves for a menu or another window comes back to the box; that is no leaving.
bool isOnlyForAWhile(Qt::FocusReason reason)
{
    return reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason;
}

} // namespace

SpinEdit::SpinEdit(QWidget* parent) : QSpinBox(parent) {}

int SpinEdit::typedValue() const { return wholeNumber(cleanText()).value_or(minimum()); }

QValidator::State SpinEdit::validate(QString& text, int&) const
{
    if (!isSignedDigits(text))
        return QValidator::Invalid;
    const std::optional<int> number = wholeNumber(text);
    return number && *number >= minimum() && *number <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

void SpinEdit::fixup(QString& text) const
{
    if (m_keepText)
        return;
    const std::optional<int> number = wholeNumber(text);
    text = textFromValue(number ? std::clamp(*number, minimum(), maximum()) : minimum());
}

int SpinEdit::valueFromText(const QString& text) const
{
    return std::clamp(wholeNumber(text.trimmed()).value_or(minimum()), minimum(), maximum());
}

// Plain decimal digits in every locale, the same digits that validate() takes.
QString SpinEdit::textFromValue(int value) const { return QString::number(value); }

void SpinEdit::keyPressEvent(QKeyEvent* event)
{
    // Enter takes nothing from the text; the window decides what it presses.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    QSpinBox::keyPressEvent(event);
}

bool SpinEdit::holdsNumber() const { return wholeNumber(cleanText()).has_value(); }

void SpinEdit::focusOutEvent(QFocusEvent* event)
{
    // A text within the range has nothing to correct, and a number outside it becomes the
    // nearer bound when the focus moves on: the base class does both.
    if (hasAcceptableInput() || (!isOnlyForAWhile(event->reason()) && holdsNumber())) {
        QSpinBox::focusOutEvent(event);
        return;
    }
    // The caret stops, while the text stays as typed: a number while the focus is away only
    // for a while, a text that is no number for good.
    m_keepText = true;
    QCoreApplication::sendEvent(lineEdit(), event);
    m_keepText = false;
    QWidget::focusOutEvent(event);
}

void SpinEdit::hideEvent(QHideEvent* event)
{
    // A window going to the taskbar hides its controls without moving the focus; a text that
    // is no number stays through any hiding. No arrow can be repeating then: a step always
    // leaves a text within the range.
    if (!hasAcceptableInput() && (event->spontaneous() || !holdsNumber())) {
        QWidget::hideEvent(event);
        return;
    }
    QSpinBox::hideEvent(event);
}

void SpinEdit::showEvent(QShowEvent* event)
{
    // Back from the taskbar, or shown again with a text that is no number: the base class
    // would write the last number within the range over the text.
    if (!hasAcceptableInput() && (event->spontaneous() || !holdsNumber())) {
        QWidget::showEvent(event);
        return;
    }
    QSpinBox::showEvent(event);
}
