// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

// A picture control: shows the resource ":/pictures/<picture>.png" at its natural size from the
// top left corner, clipped to the control. It has no background of its own, so transparent
// pixels of the picture show whatever lies below the control.
class Picture : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture WRITE setPicture)
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)

public:
    explicit Picture(QWidget* parent = nullptr);

    QString picture() const { return m_picture; }
    // Takes the picture of that base name; a name without a resource leaves the control
    // empty. Only its size is read here: its pixels are taken (ui/pictures/pictures.h) when
    // first painted or asked for, so pictures that stay hidden cost nothing.
    void setPicture(const QString& name);

    bool autoSize() const { return m_autoSize; }
    // While on, the control is exactly the picture's size (in device-independent pixels).
    void setAutoSize(bool on);

    // The decoded picture; null when the resource is missing.
    const QPixmap& pixmap() const;

    QSize sizeHint() const override;

signals:
    // A left-button press on the control released inside it.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fitToPicture();

    QString m_picture;
    QString m_file;           // the resource chosen for the screen's density
    QSize m_size;             // in device-independent pixels; invalid when there is no picture
    mutable QPixmap m_pixmap; // decoded at the first need
    mutable bool m_decoded = false;
    bool m_autoSize = false;
};
