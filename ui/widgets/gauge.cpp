// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/gauge.h"

#include <QPainter>

#include <algorithm>

// Draws a progress bar from a game::Gauge range and two colours. The setters pass values through
// the range, which applies its own limits, and ask for a repaint; paintEvent works out the fill
// and the text afresh from the range each time.
GaugeWidget::GaugeWidget(QWidget* parent) : QWidget(parent)
{
    // Every pixel of the control is painted, so nothing below needs to be drawn first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GaugeWidget::setProgress(int value)
{
    // Compares stored results, not the argument: 150 set on a full 0..100 bar repaints nothing.
    const game::Gauge before = m_range;
    m_range.setProgress(value);
    if (m_range.progress() != before.progress())
        update();
}

void GaugeWidget::setMaxValue(int value)
{
    const game::Gauge before = m_range;
    m_range.setMaxValue(value);
    if (m_range.maxValue() != before.maxValue() || m_range.progress() != before.progress())
        update();
}

void GaugeWidget::setForeColor(const QColor& color)
{
    m_foreColor = color;
    update();
}

void GaugeWidget::setBackColor(const QColor& color)
{
    m_backColor = color;
    update();
}

int GaugeWidget::percentDone() const
{
    if (m_range.maxValue() == 0)
        return 0;
    // Widened before multiplying, since a progress above 21474836 times 100 overflows a 32-bit
    // int. Division truncates, so 2 of 3 gives 66.
    return static_cast<int>(qint64(m_range.progress()) * 100 / m_range.maxValue());
}

QString GaugeWidget::percentText() const { return QString::number(percentDone()) + QLatin1Char('%'); }

QSize GaugeWidget::sizeHint() const { return {100, fontMetrics().height() + 4}; }

void GaugeWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect frame = rect();
    const QRect inside = frame.adjusted(1, 1, -1, -1);
    // For a control 100 pixels wide, 40 of 100 fills 98 * 40 / 100 = 39 pixels and leaves 59
    // empty.
    const int fillWidth = m_range.maxValue() == 0
                              ? 0
                              : static_cast<int>(qint64(inside.width()) * m_range.progress() / m_range.maxValue());
    const QRect filled(inside.left(), inside.top(), fillWidth, inside.height());
    const QRect empty(inside.left() + fillWidth, inside.top(), inside.width() - fillWidth, inside.height());

    painter.fillRect(empty, m_backColor);
    painter.fillRect(filled, m_foreColor);
    painter.setPen(Qt::black);
    // A one-pixel pen draws one pixel beyond the given width and height, hence the shrinking.
    painter.drawRect(frame.adjusted(0, 0, -1, -1));

    // The text takes the opposite colour of the bar under each of its parts.
    const QString text = percentText();
    painter.setFont(font());
    // Both passes centre the text in `inside`, so the two clipped parts join exactly.
    painter.setClipRect(filled);
    painter.setPen(m_backColor);
    painter.drawText(inside, Qt::AlignCenter, text);
    painter.setClipRect(empty);
    painter.setPen(m_foreColor);
    painter.drawText(inside, Qt::AlignCenter, text);
}
