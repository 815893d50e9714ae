// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/style.h"

#include <QLabel>
#include <QPainter>
#include <QPolygon>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace ui {
namespace {

const QColor Shadow(0x80, 0x80, 0x80);
const QColor Highlight(0xFF, 0xFF, 0xFF);
const QColor DarkShadow(0x00, 0x00, 0x00);

// Space between a group box's left edge and its caption, and around the caption's text.
constexpr int CaptionIndent = 8;
constexpr int CaptionPad = 2;

// A raised (or, when pressed, sunken) button face filling `r` to its corners.
void drawBevel(QPainter* p, const QRect& r, const QColor& face, bool sunken)
{
    p->fillRect(r, face);
    if (sunken) {
        p->setPen(Shadow);
        p->drawRect(r.adjusted(0, 0, -1, -1));
        return;
    }
    p->setPen(Highlight);
    p->drawLine(r.topLeft(), r.topRight() - QPoint(1, 0));
    p->drawLine(r.topLeft(), r.bottomLeft() - QPoint(0, 1));
    p->setPen(DarkShadow);
    p->drawLine(r.bottomLeft(), r.bottomRight());
    p->drawLine(r.topRight(), r.bottomRight());
    p->setPen(Shadow);
    p->drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() - QPoint(1, 1));
    p->drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() - QPoint(1, 1));
}

// A small solid triangle pointing up or down, centred in `r`.
void drawArrow(QPainter* p, const QRect& r, bool up, const QColor& color)
{
    const int half = std::max(2, std::min(r.width() / 4, r.height() / 2));
    const QPoint c = r.center();
    QPolygon triangle;
    if (up)
        triangle << QPoint(c.x() - half, c.y() + half / 2) << QPoint(c.x() + half, c.y() + half / 2)
                 << QPoint(c.x(), c.y() - half / 2 - (half % 2 ? 0 : 1));
    else
        triangle << QPoint(c.x() - half, c.y() - half / 2) << QPoint(c.x() + half, c.y() - half / 2)
                 << QPoint(c.x(), c.y() + half / 2 + (half % 2 ? 0 : 1));
    p->save();
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setPen(color);
    p->setBrush(color);
    p->drawPolygon(triangle);
    p->restore();
}

// The caption's text as drawn: the trailing spaces that a caption may carry take no room.
QString captionText(const QStyleOptionGroupBox& box) { return box.text.trimmed(); }

// The caption's font, its spacing narrowed step by step (first between letters, a
// little at a time, then between words) until the caption fits between the frame's sides.
QFont captionFont(const QStyleOptionGroupBox& box, const QWidget* widget)
{
    QFont font = widget ? widget->font() : QFont();
    const QString text = captionText(box);
    const int room = box.rect.width() - 2 * CaptionPad - 3;
    const auto fits = [&] { return QFontMetrics(font).horizontalAdvance(text) <= room; };
    for (int letters = 99; letters >= 95 && !fits(); --letters)
        font.setLetterSpacing(QFont::PercentageSpacing, letters);
    for (int word = -1; word >= -3 && !fits(); --word)
        font.setWordSpacing(word);
    return font;
}

// Where a group box's caption goes: on the frame's top line, indented, and moved left
// (never past the frame) when a long caption would otherwise run over the right edge.
QRect captionRect(const QStyleOptionGroupBox& box, const QWidget* widget)
{
    const QString text = captionText(box);
    if (text.isEmpty())
        return {};
    const QFontMetrics metrics(captionFont(box, widget));
    const int width = metrics.horizontalAdvance(text) + 2 * CaptionPad;
    const int left = std::max(1, std::min(CaptionIndent, box.rect.width() - 2 - width));
    return QRect(box.rect.left() + left, box.rect.top(), std::min(width, box.rect.width() - left - 1),
                 metrics.height());
}

} // namespace

LookStyle::LookStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int LookStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    // The default frame is drawn inside the button's own rectangle, so nothing moves.
    if (metric == PM_ButtonDefaultIndicator)
        return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

// A control's hint shows once the pointer has rested on it this long (each control says how
// long the hint stays).
constexpr int HintDelayMs = 500;

int LookStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const
{
    if (hint == SH_ToolTip_WakeUpDelay)
        return HintDelayMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void LookStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    if (element == PE_FrameFocusRect && qobject_cast<const QWidget*>(widget) && widget->inherits("QPushButton")) {
        // A dotted rectangle inside the face, as buttons of this kind show the focus.
        painter->save();
        QPen pen(DarkShadow, 1, Qt::DotLine);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void LookStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const
{
    switch (element) {
    case CE_PushButton:
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option))
            return drawButton(*button, painter, widget);
        break;
    case CE_PushButtonBevel:
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option))
            return drawButtonBevel(*button, painter);
        break;
    case CE_PushButtonLabel:
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option))
            return drawButtonLabel(*button, painter, widget);
        break;
    case CE_MenuItem:
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option))
            return drawMenuItem(*item, painter, widget);
        break;
    default: break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

// The face, then the label inside the face's contents.
void LookStyle::drawButton(const QStyleOptionButton& button, QPainter* painter, const QWidget* widget) const
{
    drawControl(CE_PushButtonBevel, &button, painter, widget);
    QStyleOptionButton label = button;
    label.rect = subElementRect(SE_PushButtonContents, &button, widget);
    drawControl(CE_PushButtonLabel, &label, painter, widget);
}

void LookStyle::drawButtonBevel(const QStyleOptionButton& button, QPainter* painter) const
{
    QRect face = button.rect;
    const bool sunken = button.state & (State_Sunken | State_On);
    painter->save();
    if (button.features & QStyleOptionButton::DefaultButton) {
        // The default frame: one black pixel round the whole key.
        painter->setPen(DarkShadow);
        painter->drawRect(face.adjusted(0, 0, -1, -1));
        face.adjust(1, 1, -1, -1);
    }
    drawBevel(painter, face, button.palette.color(QPalette::Button), sunken);
    painter->restore();
}

// The base style's label, and the focus rectangle inside the face when the button has the focus.
void LookStyle::drawButtonLabel(const QStyleOptionButton& button, QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawControl(CE_PushButtonLabel, &button, painter, widget);
    if (button.state & State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(button);
        focus.rect = button.rect.adjusted(3, 3, -3, -3);
        drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
}

void LookStyle::drawMenuItem(const QStyleOptionMenuItem& item, QPainter* painter, const QWidget* widget) const
{
    if (item.checkType == QStyleOptionMenuItem::NotCheckable) {
        QProxyStyle::drawControl(CE_MenuItem, &item, painter, widget);
        return;
    }
    // Drawn as a plain item, then a check mark, not a box, when it is checked.
    QStyleOptionMenuItem plain = item;
    plain.checkType = QStyleOptionMenuItem::NotCheckable;
    plain.checked = false;
    QProxyStyle::drawControl(CE_MenuItem, &plain, painter, widget);
    if (!item.checked)
        return;
    const bool selected = item.state & State_Selected;
    const QColor color = item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    const int size = 7;
    const int x = item.rect.left() + 8;
    const int y = item.rect.center().y() - 1;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(color, 1));
    for (int k = 0; k < 3; ++k) {
        // A tick two steps down and four up, three pixels thick.
        painter->drawLine(x, y - 1 + k, x + 2, y + 1 + k);
        painter->drawLine(x + 2, y + 1 + k, x + size - 1, y - 4 + k);
    }
    painter->restore();
}

void LookStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                   const QWidget* widget) const
{
    if (control == CC_GroupBox) {
        if (const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option)) {
            // An etched frame (a dark line and a light one beside it) that reads on the
            // sky and on the face colour alike; the inside is left as the box filled it.
            const QRect frame = subControlRect(CC_GroupBox, box, SC_GroupBoxFrame, widget);
            painter->save();
            painter->setPen(Shadow);
            painter->drawRect(frame.adjusted(0, 0, -2, -2));
            painter->setPen(Highlight);
            painter->drawLine(frame.left() + 1, frame.top() + 1, frame.right() - 2, frame.top() + 1);
            painter->drawLine(frame.left() + 1, frame.top() + 1, frame.left() + 1, frame.bottom() - 2);
            painter->drawLine(frame.left(), frame.bottom(), frame.right(), frame.bottom());
            painter->drawLine(frame.right(), frame.top(), frame.right(), frame.bottom());
            const QRect caption = subControlRect(CC_GroupBox, box, SC_GroupBoxLabel, widget);
            if (caption.isValid()) {
                painter->fillRect(caption, box->palette.brush(QPalette::Window));
                painter->setPen(box->palette.color(QPalette::WindowText));
                painter->setFont(captionFont(*box, widget));
                painter->setClipRect(caption);
                painter->drawText(caption.adjusted(CaptionPad, 0, 0, 0),
                                  Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, captionText(*box));
            }
            painter->restore();
            return;
        }
    }
    if (control == CC_SpinBox) {
        if (const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option)) {
            // The edit draws itself; the two buttons get a raised face and dark arrows.
            const QColor face = spin->palette.color(QPalette::Button);
            const QColor arrow = DarkShadow;
            for (const auto& [sub, up] : {std::pair{SC_SpinBoxUp, true}, std::pair{SC_SpinBoxDown, false}}) {
                const QRect r = subControlRect(CC_SpinBox, spin, sub, widget);
                const bool pressed = (spin->activeSubControls & sub) && (spin->state & State_Sunken);
                drawBevel(painter, r, face, pressed);
                drawArrow(painter, r.adjusted(0, 0, -1, -1), up, arrow);
            }
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QRect LookStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                                const QWidget* widget) const
{
    if (control == CC_GroupBox) {
        if (const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option)) {
            const int lineY = box->text.isEmpty() ? 0 : box->fontMetrics.height() / 2;
            const QRect frame = box->rect.adjusted(0, lineY, 0, 0);
            switch (sub) {
            case SC_GroupBoxFrame: return frame;
            case SC_GroupBoxLabel: return captionRect(*box, widget);
            case SC_GroupBoxContents: return frame.adjusted(2, box->fontMetrics.height() - lineY, -2, -2);
            default: return {};
            }
        }
    }
    if (control == CC_SpinBox) {
        if (const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option)) {
            // Two stacked buttons at the right, as wide as a scroll bar is thin; the edit
            // takes the rest.
            const QRect r = spin->rect;
            const int width = std::min(16, r.width() / 3);
            const int upHeight = r.height() / 2;
            const QRect buttons(r.right() - width + 1, r.top(), width, r.height());
            switch (sub) {
            case SC_SpinBoxUp: return QRect(buttons.left(), r.top(), width, upHeight);
            case SC_SpinBoxDown: return QRect(buttons.left(), r.top() + upHeight, width, r.height() - upHeight);
            case SC_SpinBoxEditField: return QRect(r.left(), r.top(), r.width() - width, r.height());
            case SC_SpinBoxFrame: return r;
            default: break;
            }
        }
    }
    return QProxyStyle::subControlRect(control, option, sub, widget);
}

void applyLook(QWidget& window)
{
    auto* style = new LookStyle;
    style->setParent(&window);
    window.setStyle(style);
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        widget->setStyle(style);
        // Grey-scale smoothing at most: coloured fringes blur red and lime on blue. Text in
        // its own background's colour shows no fringes; it keeps the font of the controls
        // around it, which the first frame loads anyway.
        auto* label = qobject_cast<QLabel*>(widget);
        if (label && label->palette().color(QPalette::WindowText) != label->palette().color(QPalette::Window)) {
            QFont font = label->font();
            font.setStyleStrategy(QFont::NoSubpixelAntialias);
            label->setFont(font);
        }
    }
}

} // namespace ui
