// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/picture.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/pictures/pictures.h"

Picture::Picture(QWidget* parent) : QWidget(parent)
{
    // Painting covers only the picture's own pixels; everything else belongs to what lies below.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAutoFillBackground(false);
}

void Picture::setPicture(const QString& name)
{
    m_picture = name;
    // A high-density screen takes the "@2x" drawing when there is one.
    m_file = name.isEmpty() ? QString() : pictures::file(name, devicePixelRatio());
    m_pixmap = QPixmap();
    m_decoded = false;
    m_size = QSize();
    if (!m_file.isEmpty()) {
        const qreal ratio = m_file.endsWith(QStringLiteral("@2x.png")) ? 2.0 : 1.0;
        const QSize pixels = pictures::imageSize(m_file);
        if (pixels.isValid())
            m_size = (QSizeF(pixels) / ratio).toSize();
    }
    fitToPicture();
    updateGeometry();
    update();
}

const QPixmap& Picture::pixmap() const
{
    if (!m_decoded) {
        m_decoded = true;
        if (m_size.isValid())
            m_pixmap = QPixmap::fromImage(pictures::image(m_file));
    }
    return m_pixmap;
}

void Picture::setAutoSize(bool on)
{
    m_autoSize = on;
    fitToPicture();
}

void Picture::fitToPicture()
{
    if (m_autoSize && m_size.isValid())
        resize(m_size);
}

QSize Picture::sizeHint() const { return m_size.isValid() ? m_size : QWidget::sizeHint(); }

void Picture::paintEvent(QPaintEvent*)
{
    if (pixmap().isNull())
        return;
    // The painter clips to the control, so a smaller control shows the picture's top left part.
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_pixmap);
}

void Picture::mousePressEvent(QMouseEvent* event)
{
    // Taking the left press makes the matching release come to this control.
    if (event->button() == Qt::LeftButton)
        event->accept();
    else
        QWidget::mousePressEvent(event);
}

void Picture::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    // A press dragged off the control and released outside it is no click.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}
