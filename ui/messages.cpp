// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/messages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace ui {
namespace {

// The error's class name as the program spells it, without namespaces.
QString className(const std::exception& error)
{
    int status = 0;
    // The demangler allocates its result with malloc, so the pointer releases it with std::free
    // rather than delete.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, &status),
                                                std::free);
    // When demangling fails, the raw type name is used, so the report still names the error
    // somehow.
    QString result = QString::fromLatin1(status == 0 && name ? name.get() : typeid(error).name());
    const int colon = result.lastIndexOf(QLatin1String("::"));
    // For "sound::EMCIDeviceError" the last "::" is at 5, so the text from 7 on remains:
    // "EMCIDeviceError". A name without "::" is returned whole.
    return colon >= 0 ? result.mid(colon + 2) : result;
}

QStyle::StandardPixmap iconOf(BoxKind kind)
{
    switch (kind) {
    case BoxKind::Warning: return QStyle::SP_MessageBoxWarning;
    case BoxKind::Information: return QStyle::SP_MessageBoxInformation;
    case BoxKind::Error:
    case BoxKind::LastResort: return QStyle::SP_MessageBoxCritical;
    case BoxKind::Custom: break;
    }
    // SP_CustomBase stands for "no icon" here; showBox tests for it and then leaves the picture
    // out.
    return QStyle::SP_CustomBase;
}

// The width a box needs so that the title bar shows its whole caption, in the bold face
// that title bars commonly use, beside the title bar's icon and buttons.
int captionWidth(const QDialog& dialog, const QString& caption)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const int bar = dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &dialog);
    // Five title bar heights, each taken as at least 20 pixels, leave room for the icon and
    // buttons: a height of 24 adds 120 pixels, a height of 15 adds 100.
    return QFontMetrics(font).horizontalAdvance(caption) + 5 * std::max(bar, 20);
}

} // namespace

QString applicationTitle()
{
    // Only the last suffix is dropped and the first letter keeps its case: "TRAPELKA.exe" gives
    // "Trapelka".
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return name.left(1) + name.mid(1).toLower();
}

// Blocks until the user closes the box. The dialog lives on the stack and owns its controls, so
// they go when it returns.
void showBox(const BoxRequest& request)
{
    QDialog dialog(QApplication::activeWindow());
    dialog.setObjectName(QStringLiteral("MessageBox"));
    dialog.setWindowTitle(request.caption);
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog.setModal(true);

    auto* text = new QLabel(request.text, &dialog);
    text->setWordWrap(true);
    // Keeps a message that contains markup characters from being read as rich text.
    text->setTextFormat(Qt::PlainText);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // The label is as wide as its text wrapped at half the screen width: a text that fits
    // there stays on one line, a longer one breaks between words at that width.
    const int wrapWidth = area.width() / 2;
    const QRect wrapped =
        text->fontMetrics().boundingRect(QRect(0, 0, wrapWidth, QWIDGETSIZE_MAX), Qt::TextWordWrap, request.text);
    // On a screen 1920 wide the limit is 960: a text 300 wide gets 301, and a single word wider
    // than the limit still gets 960.
    text->setFixedWidth(std::min(wrapWidth, wrapped.width() + 1));

    auto* row = new QHBoxLayout;
    const QStyle::StandardPixmap icon = iconOf(request.kind);
    if (icon != QStyle::SP_CustomBase) {
        auto* picture = new QLabel(&dialog);
        const int size = dialog.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &dialog);
        picture->setPixmap(dialog.style()->standardIcon(icon, nullptr, &dialog).pixmap(size, size));
        picture->setAlignment(Qt::AlignTop);
        row->addWidget(picture);
        row->addSpacing(8);
    }
    row->addWidget(text, 1);

    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(row);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    // In a vertical layout a strut sets a minimum width, so a short message cannot squeeze the
    // caption; the screen's width caps it.
    layout->addStrut(std::min(captionWidth(dialog, request.caption), area.width()));
    // Ties the dialog to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The size must be settled first, because the centring below halves it.
    dialog.adjustSize();
    dialog.move(area.center() - QPoint(dialog.width() / 2, dialog.height() / 2));
    ok->setFocus();
    dialog.exec(); // Esc rejects, Enter presses OK: both close it
}

BoxRequest messageDialog(BoxKind kind, const QString& text)
{
    QString caption;
    switch (kind) {
    case BoxKind::Warning: caption = QStringLiteral("Warning"); break;
    case BoxKind::Information: caption = QStringLiteral("Information"); break;
    default: caption = applicationTitle(); break;
    }
    return {kind, caption, text};
}

// The full stop is added unconditionally: "Disk full" is shown as "Disk full."
BoxRequest errorBox(const QString& message) { return {BoxKind::Error, applicationTitle(), message + QLatin1Char('.')}; }

void showLastResortReport(const std::exception& error)
{
    QString detail = QString::fromUtf8(error.what());
    if (!detail.endsWith(QLatin1Char('.')))
        detail += QLatin1Char('.');
    const QString module = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // One arg call fills all four places in a single pass, so a "%1" inside the error's own text
    // stays as it is. The address is this function's own, in upper-case hex padded to eight
    // digits.
    const QString text = QStringLiteral("Exception %1 in module %2 at %3.\n%4")
                             .arg(className(error), module,
                                  QStringLiteral("%1")
                                      .arg(reinterpret_cast<quintptr>(&showLastResortReport), 8, 16, QLatin1Char('0'))
                                      .toUpper(),
                                  detail);
    // Written and flushed before the box opens, so the report is already out while the box waits
    // for the user.
    std::fprintf(stderr, "Application Error: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
    showBox({BoxKind::LastResort, QStringLiteral("Application Error"), text});
}

} // namespace ui
