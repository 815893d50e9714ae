// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The look of the window's controls on the blue sky: raised push buttons with square
// corners, a spin edit with face-coloured buttons, etched group-box frames with the
// caption on the frame line, menus whose marks are plain check marks, hints that come up
// after the pointer has rested half a second.
#include <QProxyStyle>

class QStyleOptionButton;
class QStyleOptionMenuItem;
class QWidget;

namespace ui {

class LookStyle : public QProxyStyle {
public:
    LookStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

private:
    // One helper for each control element that this look draws itself.
    void drawButton(const QStyleOptionButton& button, QPainter* painter, const QWidget* widget) const;
    void drawButtonBevel(const QStyleOptionButton& button, QPainter* painter) const;
    void drawButtonLabel(const QStyleOptionButton& button, QPainter* painter, const QWidget* widget) const;
    void drawMenuItem(const QStyleOptionMenuItem& item, QPainter* painter, const QWidget* widget) const;
};

// Gives `window` and every control in it the look above (the style lives as long as the
// window), and draws its labels' text without sub-pixel colour fringes.
void applyLook(QWidget& window);

} // namespace ui
