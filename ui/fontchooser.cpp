// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fontchooser.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {
namespace {

// The text colours that the platform's font dialog offers, in its order.
struct NamedColour {
    const char* name;
    QRgb rgb;
};
constexpr NamedColour TextColours[] = {
    {QT_TRANSLATE_NOOP("ui::FontChooser", "Black"), 0x000000},
    {QT_TRANSLATE_NOOP("ui::FontChooser", "Maroon"), 0x800000},
    {QT_TRANSLATE_NOOP("ui::FontChooser", "Green"), 0x008000},
    {QT_TRANSLATE_NOOP("ui::FontChooser", "Olive"), 0x808000},
    {QT_TRANSLATE_NOOP("ui::FontChooser", "Navy"), 0x000080},
    {QT_TRANSLATE_NOOP("ui::FontChooser", "Purple"), 0x800080},
    {QT_TRANSLATE_NOOP("ui::FontChooser", "Teal"), 0x008080},
    {QT_TRANSLATE_NOOP("ui::FontChooser", "Gray"), 0x808080},
    {QT_TRANSLATE_NOOP("ui::FontChooser", "Silver"), 0xC0C0C0},
    {QT_TRANSLATE_NOOP("ui::FontChooser", "Red"), 0xFF0000},
    {QT_TRANSLATE_NOOP("ui::FontChooser", "Lime"), 0x00FF00},
    {QT_TRANSLATE_NOOP("ui::FontChooser", "Yellow"), 0xFFFF00},
    {QT_TRANSLATE_NOOP("ui::FontChooser", "Blue"), 0x0000FF},
    {QT_TRANSLATE_NOOP("ui::FontChooser", "Fuchsia"), 0xFF00FF},
    {QT_TRANSLATE_NOOP("ui::FontChooser", "Aqua"), 0x00FFFF},
    {QT_TRANSLATE_NOOP("ui::FontChooser", "White"), 0xFFFFFF},
};

QIcon swatch(QRgb rgb)
{
    QPixmap swatch(16, 12);
    swatch.fill(QColor(rgb));
    QPainter(&swatch).drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    return QIcon(swatch);
}

} // namespace

FontChooser::~FontChooser() = default;

FontChooser::FontChooser(QWidget* parent, const QColor& textColour)
    : QDialog(parent), m_fonts(new QFontDialog(this)), m_colours(new QComboBox(this)), m_colour(textColour)
{
    setObjectName(QStringLiteral("FontDialog1"));
    // The toolkit's font dialog as a part of this one, without buttons of its own.
    m_fonts->setWindowFlags(Qt::Widget);
    m_fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    // Its own OK and Cancel, which it only hides, leave the dialog's tree, where assistive
    // technology would still find them to press; they go with this dialog.
    if (auto* ownButtons = m_fonts->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly)) {
        ownButtons->setParent(nullptr);
        m_ownButtons.reset(ownButtons);
    }
    m_fonts->setSizeGripEnabled(false);
    if (m_fonts->layout())
        m_fonts->layout()->setContentsMargins(0, 0, 0, 0);
    // Enter and Escape would end it alone, and hide it inside this dialog: they end this one.
    m_fonts->installEventFilter(this);
    // Enter in its face and style lists accepts it from the lists' own filter, which no
    // filter on it sees: that accept takes this dialog, and the next choice shows it again.
    connect(m_fonts, &QDialog::accepted, this, &QDialog::accept);
    setWindowTitle(m_fonts->windowTitle());

    m_font.setFamily(QStringLiteral("MS Sans Serif"));
    m_font.setPixelSize(11);
    // The dialog lists installed faces only: it offers the face that shows for this one.
    m_font.setFamily(QFontInfo(m_font).family());
    // Named, the face's style is the one the dialog selects; unnamed, it selects its first.
    m_font.setStyleName(QFontInfo(m_font).styleName());

    m_colours->setObjectName(QStringLiteral("colorCombo"));
    for (const NamedColour& colour : TextColours)
        m_colours->addItem(swatch(colour.rgb), tr(colour.name), QColor(colour.rgb));
    auto* label = new QLabel(tr("&Color:"), this);
    label->setBuddy(m_colours);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_colours);
    row->addStretch();
    row->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_fonts);
    layout->addLayout(row);
}

bool FontChooser::choose()
{
    m_fonts->setVisible(true);
    m_fonts->setCurrentFont(m_font);
    m_colours->setCurrentIndex(m_colours->findData(m_colour));
    if (exec() != QDialog::Accepted)
        return false;
    m_font = m_fonts->currentFont();
    if (colour().isValid())
        m_colour = colour();
    return true;
}

QColor FontChooser::colour() const { return m_colours->currentData().value<QColor>(); }

bool FontChooser::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_fonts && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Cancel) || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            keyPressEvent(key);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace ui
