// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/filechooser.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>

namespace ui {
namespace {

const QString KilFilter = QStringLiteral("Trapelkové soubory [*.KIL] (*.KIL *.kil)");
const QString AllFilter = QStringLiteral("Všechny soubory [*.*] (*)");

// The whole filter of the dialog's chosen entry; the dialog names it without its
// patterns when it hides them.
QString chosenFilter(const QFileDialog& dialog)
{
    const QString shown = dialog.selectedNameFilter();
    for (const QString& filter : dialog.nameFilters())
        if (filter == shown || filter.startsWith(shown + QLatin1String(" (")))
            return filter;
    return {};
}

// The field where the player types the file's name. The toolkit offers no way to it: this
// relies on its own file dialog having that field as its one line edit.
QLineEdit* nameField(const QFileDialog& dialog) { return dialog.findChild<QLineEdit*>(); }

} // namespace

std::string localPath(const QString& name) { return QFile::encodeName(name).toStdString(); }

FileChooser::FileChooser(QWidget& parent, const char* name, Purpose purpose)
    : m_parent(parent), m_name(name), m_purpose(purpose)
{}

QFileDialog& FileChooser::dialog()
{
    if (m_dialog)
        return *m_dialog;
    m_dialog = new QFileDialog(&m_parent);
    m_dialog->setObjectName(QString::fromLatin1(m_name));
    m_dialog->setOption(QFileDialog::DontUseNativeDialog);
    m_dialog->setOption(QFileDialog::HideNameFilterDetails);
    // Open accepts a name that does not exist (the open itself reports it); save
    // replaces without asking and keeps a name typed without extension.
    m_dialog->setFileMode(QFileDialog::AnyFile);
    if (m_purpose == Purpose::Save) {
        m_dialog->setAcceptMode(QFileDialog::AcceptSave);
        m_dialog->setOption(QFileDialog::DontConfirmOverwrite);
        m_dialog->setNameFilters({KilFilter});
    } else {
        m_dialog->setAcceptMode(QFileDialog::AcceptOpen);
        m_dialog->setNameFilters({KilFilter, AllFilter});
    }
    return *m_dialog;
}

QString FileChooser::choose()
{
    QFileDialog& files = dialog();
    files.selectNameFilter(m_lastFilter.isEmpty() ? files.nameFilters().constFirst() : m_lastFilter);
    if (!m_lastName.isEmpty())
        files.selectFile(m_lastName);
    // The name offered stands selected when the player starts typing, so that typing replaces
    // it. Until its field has the focus the dialog writes the name anew (deselected) each time
    // it has read the folder, so it is selected again once the field has the focus.
    QLineEdit* name = nameField(files);
    QMetaObject::Connection selectOnFocus;
    if (name) {
        name->selectAll();
        selectOnFocus =
            QObject::connect(qApp, &QApplication::focusChanged, name, [name, &selectOnFocus](QWidget*, QWidget* now) {
                if (now != name)
                    return;
                name->selectAll();
                QObject::disconnect(selectOnFocus);
            });
    }
    const bool accepted = files.exec() == QDialog::Accepted;
    QObject::disconnect(selectOnFocus);
    // A completion list still open when Enter closed the dialog would stay over the window.
    if (name && name->completer() && name->completer()->popup())
        name->completer()->popup()->hide();
    if (!accepted || files.selectedFiles().isEmpty())
        return {};
    m_lastName = files.selectedFiles().constFirst();
    m_lastFilter = chosenFilter(files);
    return m_lastName;
}

} // namespace ui
