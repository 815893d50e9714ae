#include "picture.h"

#include <QMouseEvent>
#include <QPainter>

Picture::Picture(QWidget *parent) : QWidget(parent)
{
    // Painting covers only the picture's own pixels; everything else belongs to what lies below.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAutoFillBackground(false);
}

void Picture::setPicture(const QString &name)
{
    m_picture = name;
    m_pixmap = name.isEmpty() ? QPixmap() : loadPicture(name);
    fitToPicture();
    updateGeometry();
    update();
}

QPixmap Picture::loadPicture(const QString &name) const
{
    const QString base = QStringLiteral(":/pictures/") + name;
    // A high-density screen takes the "@2x" drawing when there is one; the "@2x" in its
    // file name gives the pixmap its pixel ratio, so it keeps the plain drawing's size.
    if (devicePixelRatio() > 1) {
        QPixmap sharp(base + QStringLiteral("@2x.png"));
        if (!sharp.isNull())
            return sharp;
    }
    return QPixmap(base + QStringLiteral(".png"));
}

void Picture::setAutoSize(bool on)
{
    m_autoSize = on;
    fitToPicture();
}

QSize Picture::pictureSize() const
{
    return m_pixmap.isNull() ? QSize() : m_pixmap.deviceIndependentSize().toSize();
}

void Picture::fitToPicture()
{
    if (m_autoSize && !m_pixmap.isNull())
        resize(pictureSize());
}

QSize Picture::sizeHint() const
{
    return m_pixmap.isNull() ? QWidget::sizeHint() : pictureSize();
}

void Picture::paintEvent(QPaintEvent *)
{
    if (m_pixmap.isNull())
        return;
    // The painter clips to the control, so a smaller control shows the picture's top left part.
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_pixmap);
}

void Picture::mousePressEvent(QMouseEvent *event)
{
    // Taking the left press makes the matching release come to this control.
    if (event->button() == Qt::LeftButton)
        event->accept();
    else
        QWidget::mousePressEvent(event);
}

void Picture::mouseReleaseEvent(QMouseEvent *event)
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
