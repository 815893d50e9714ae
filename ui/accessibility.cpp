// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include "ui/accessibletext.h"
#include "ui/widgets/gauge.h"
#include "ui/widgets/memo.h"
#include "ui/widgets/picture.h"
#include "ui/widgets/spinedit.h"

namespace {

// A gauge reads as a progress bar: its Progress within 0..MaxValue, the painted
// percentage as the value's text and "3 z 10" as its description.
class GaugeAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit GaugeAccessible(GaugeWidget* gauge) : QAccessibleWidget(gauge, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return gauge()->percentText();
        if (kind == QAccessible::Description)
            return QStringLiteral("%1 z %2").arg(gauge()->progress()).arg(gauge()->maxValue());
        return QAccessibleWidget::text(kind);
    }

    QVariant currentValue() const override { return gauge()->progress(); }
    // Only the rules move a gauge.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return gauge()->maxValue(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    GaugeWidget* gauge() const { return static_cast<GaugeWidget*>(widget()); }
};

// A named picture reads as a graphic, or as a button when it is clickable. A picture
// without a name is decoration whose meaning the named scene below it tells, so it
// reports itself invisible and screen readers pass over it.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(Picture* picture, bool pressable = false)
        : QAccessibleWidget(picture, QAccessible::Graphic), m_pressable(pressable)
    {}

    QAccessible::Role role() const override { return pressable() ? QAccessible::Button : QAccessible::Graphic; }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (widget()->accessibleName().isEmpty())
            state.invisible = true;
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (pressable())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& name) override
    {
        if (name != pressAction() || !pressable()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        // Queued, so that a dialog opened by the click does not hold up the caller.
        auto* picture = static_cast<Picture*>(widget());
        QMetaObject::invokeMethod(picture, [picture] { emit picture->clicked(); }, Qt::QueuedConnection);
    }

private:
    bool pressable() const { return m_pressable; }

    bool m_pressable;
};

// A label that only paints (counters in the sky's own blue, patches, the heading whose
// words name the mask) is passed over like an unnamed picture.
class DecorationAccessible : public QAccessibleWidget {
public:
    explicit DecorationAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

// The mask reads as static text with the name "Hledané slovo" and the mask itself as
// its text, which cannot be selected or edited.
class MaskAccessible : public QAccessibleWidget, public ui::BoundedTextInterface {
public:
    explicit MaskAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? label()->text() : QAccessibleWidget::text(kind);
    }

    QString text(int startOffset, int endOffset) const override
    {
        return label()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(label()->text().size()); }

    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // The whole mask always shows; there is nothing to scroll.
    void scrollToSubstring(int, int) override {}

    // One run of plain text without attributes.
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // In screen coordinates, on the single line that the label draws at its top.
    QRect characterRect(int offset) const override
    {
        const QString mask = label()->text();
        if (offset < 0 || offset >= mask.size())
            return {};
        const QFontMetrics metrics(label()->font());
        const QRect area = label()->contentsRect();
        int left = area.left();
        if (label()->alignment() & Qt::AlignHCenter)
            left += (area.width() - metrics.horizontalAdvance(mask)) / 2;
        left += metrics.horizontalAdvance(mask.left(offset));
        const QPoint topLeft = label()->mapToGlobal(QPoint(left, area.top()));
        return {topLeft, QSize(metrics.horizontalAdvance(mask.at(offset)), metrics.height())};
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        for (int offset = 0; offset < characterCount(); ++offset)
            if (characterRect(offset).contains(point))
                return offset;
        return -1;
    }

protected:
    // Each "?" stands for a hidden letter.
    ui::TextPunctuation punctuation() const override { return ui::TextPunctuation::HiddenLetters; }

private:
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
};

QAccessibleInterface* gameInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("GaugeWidget")) {
        if (auto* gauge = qobject_cast<GaugeWidget*>(object))
            return new GaugeAccessible(gauge);
    } else if (className == QLatin1String("Picture")) {
        if (auto* picture = qobject_cast<Picture*>(object))
            return new PictureAccessible(picture);
    }
    return nullptr;
}

// Installed before any widget exists: Qt makes a widget's interface as soon as the widget
// sends its first event, while the form description is still being read.
void installGameInterfaces() { QAccessible::installFactory(gameInterface); }
Q_CONSTRUCTOR_FUNCTION(installGameInterfaces)

// Gives one particular widget the interface `replacement` in place of the one that a
// factory may already have made and would make again.
void replaceInterface(QWidget* widget, QAccessibleInterface* replacement)
{
    if (QAccessibleInterface* current = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
    QAccessible::registerAccessibleInterface(replacement);
}

// The figure's description for `left` misses still allowed, in Czech: "Zbývají 3 chyby".
QString missesLeftText(int left)
{
    if (left <= 0)
        return QStringLiteral("Nezbývá žádná chyba");
    if (left == 1)
        return QStringLiteral("Zbývá 1 chyba");
    if (left <= 4)
        return QStringLiteral("Zbývají %1 chyby").arg(left);
    return QStringLiteral("Zbývá %1 chyb").arg(left);
}

} // namespace

namespace ui {

void describeForAccessibility(const AccessibleControls& controls)
{
    const SceneControls& scene = controls.scene;
    scene.gallows->setAccessibleName(QStringLiteral("Šibenice"));

    scene.mask->setAccessibleName(QStringLiteral("Hledané slovo"));
    replaceInterface(scene.mask, new MaskAccessible(scene.mask));
    for (QLabel* label : controls.decorations)
        replaceInterface(label, new DecorationAccessible(label));

    scene.wonGauge->setAccessibleName(QStringLiteral("Uhodnutá slova"));
    scene.finishedGauge->setAccessibleName(QStringLiteral("Odehraná slova"));

    for (QPushButton* button : controls.letterKeys)
        button->setAccessibleName(QStringLiteral("Písmeno ") + button->text());

    for (Picture* icon : controls.editorIcons) {
        icon->setAccessibleName(icon->toolTip());
        replaceInterface(icon, new PictureAccessible(icon, true));
    }
    controls.wordCount->setAccessibleName(QStringLiteral("Počet slov ve hře"));
    controls.words->setAccessibleName(QStringLiteral("Vlastní slova"));
    controls.words->setAccessibleDescription(QStringLiteral("Jedno slovo na řádek, velkými písmeny"));
    controls.fileName->setAccessibleName(QStringLiteral("Soubor se slovy"));
    controls.help->setAccessibleName(QStringLiteral("Nápověda"));
    boundTextFields({controls.fileName, controls.wordCount, controls.words, controls.help});
}

void AccessibleState::update(const game::Model& model, game::Difficulty difficulty)
{
    m_scene.gallows->setAccessibleDescription(missesLeftText(game::missesLeft(model, difficulty)));

    const QString mask = m_scene.mask->text();
    if (mask != m_announcedMask) {
        QAccessibleTextUpdateEvent event(m_scene.mask, 0, m_announcedMask, mask);
        m_announcedMask = mask;
        QAccessible::updateAccessibility(&event);
    }
    const auto announceProgress = [](GaugeWidget* gauge, std::optional<int>& announced) {
        if (announced == gauge->progress())
            return;
        announced = gauge->progress();
        QAccessibleValueChangeEvent event(gauge, gauge->progress());
        QAccessible::updateAccessibility(&event);
    };
    announceProgress(m_scene.wonGauge, m_announcedWon);
    announceProgress(m_scene.finishedGauge, m_announcedFinished);
}

} // namespace ui
