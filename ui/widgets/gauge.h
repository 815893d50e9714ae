// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include "game/model.h"

// A horizontal progress bar with a one-pixel black frame and its whole-number percentage written
// in the middle, inverted against the bar. Progress always stays within 0..maxValue, kept by
// the rules' own gauge.
class GaugeWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int progress READ progress WRITE setProgress)
    Q_PROPERTY(int maxValue READ maxValue WRITE setMaxValue)
    Q_PROPERTY(QColor foreColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(QColor backColor READ backColor WRITE setBackColor)

public:
    explicit GaugeWidget(QWidget* parent = nullptr);

    int progress() const { return m_range.progress(); }
    // Clamps the value to 0..maxValue.
    void setProgress(int value);

    int maxValue() const { return m_range.maxValue(); }
    // A negative value counts as 0; a progress above the new maximum drops to it.
    void setMaxValue(int value);

    QColor foreColor() const { return m_foreColor; }
    void setForeColor(const QColor& color);

    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor& color);

    // The integer part of 100 * progress / maxValue; 0 when maxValue is 0.
    int percentDone() const;
    // The text written on the bar, such as "40%".
    QString percentText() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    game::Gauge m_range{100};
    QColor m_foreColor = Qt::black;
    QColor m_backColor = Qt::white;
};
