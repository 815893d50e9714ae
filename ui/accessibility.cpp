// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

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

// How many characters, in Czech: "1 znak", "3 znaky", "5 znaků".
QString characterCountText(qsizetype count)
{
    if (count == 1)
        return QStringLiteral("1 znak");
    if (count >= 2 && count <= 4)
        return QStringLiteral("%1 znaky").arg(count);
    return QStringLiteral("%1 znaků").arg(count);
}

// The name of a character that speech would pass over as punctuation or silence.
QString spokenCharacter(QChar character)
{
    switch (character.unicode()) {
    case '?': return QStringLiteral("otazník");
    case ' ': return QStringLiteral("mezera");
    case ',': return QStringLiteral("čárka");
    case '.': return QStringLiteral("tečka");
    case '-': return QStringLiteral("pomlčka");
    case '/': return QStringLiteral("lomítko");
    case '*': return QStringLiteral("hvězdička");
    case '+': return QStringLiteral("plus");
    default: return QString(character);
    }
}

// The most characters of a mask that an announcement spells; its length is said in full.
constexpr qsizetype SpelledLength = 100;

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

// What a screen reader says of a guess, in Czech: for a hit the mask spelled one character
// at a time with its length ("Zásah. 4 znaky: otazník, A, otazník, otazník."), for a miss
// the misses left ("Vedle. Zbývá 9 chyb.").
QString hitText(const QString& mask)
{
    QStringList spelled;
    for (qsizetype i = 0; i < std::min(mask.size(), SpelledLength); ++i)
        spelled << spokenCharacter(mask.at(i));
    if (mask.size() > SpelledLength)
        spelled << QStringLiteral("a tak dále");
    return QStringLiteral("Zásah. %1: %2.").arg(characterCountText(mask.size()), spelled.join(QStringLiteral(", ")));
}

QString missText(int left) { return QStringLiteral("Vedle. %1.").arg(missesLeftText(left)); }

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

AccessibleState::AccessibleState(const SceneControls& scene)
    : m_scene(scene), m_panelsShown(scene.quietPanels.size(), false)
{
    for (std::size_t i = 0; i < m_scene.quietPanels.size(); ++i)
        m_panelsShown[i] = m_scene.quietPanels[i]->isVisibleTo(m_scene.mask->window());
    // It paints nothing and takes no click; hidden until the first message.
    m_notification = new QWidget(m_scene.mask->window());
    m_notification->setObjectName(QStringLiteral("announcement"));
    m_notification->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_notification->setGeometry(0, 0, 0, 0);
    m_notification->hide();
    replaceInterface(m_notification, new QAccessibleWidget(m_notification, QAccessible::Notification));
}

// Spoken at once by a screen reader as the notification appears, wherever the focus is and
// without moving it.
void AccessibleState::announce(const QString& message)
{
    m_notification->hide();
    m_notification->setAccessibleName(message);
    m_notification->show();
}

void AccessibleState::update(const game::Model& model, game::Difficulty difficulty)
{
    const int left = game::missesLeft(model, difficulty);
    m_scene.gallows->setAccessibleDescription(missesLeftText(left));

    // A key gone since the last update, in the same puzzle, is a guess.
    const int keysShown = int(std::count(model.keys.begin(), model.keys.end(), true));
    if (m_keysShown && keysShown < *m_keysShown)
        announce(model.misses > m_misses ? missText(left) : hitText(m_scene.mask->text()));
    m_keysShown = keysShown;
    m_misses = model.misses;

    for (std::size_t i = 0; i < m_scene.quietPanels.size(); ++i) {
        QGroupBox* panel = m_scene.quietPanels[i];
        const bool shown = panel->isVisibleTo(m_scene.mask->window());
        if (shown && !m_panelsShown[i])
            announce(QStringLiteral("Otevřen panel: %1").arg(panel->title().trimmed()));
        m_panelsShown[i] = shown;
    }

    const QString mask = m_scene.mask->text();
    // Screen readers read a text of question marks only as no text and say the name in its
    // place, so the name tells the mask's length.
    const QString name = mask.isEmpty() ? QStringLiteral("Hledané slovo")
                                        : QStringLiteral("Hledané slovo, ") + characterCountText(mask.size());
    if (m_scene.mask->accessibleName() != name)
        m_scene.mask->setAccessibleName(name);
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
