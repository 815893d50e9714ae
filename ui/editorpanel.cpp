// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editorpanel.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>

#include "ui/fontchooser.h"
#include "ui/widgets/memo.h"
#include "words/cp1250.h"
#include "words/editorfile.h"
#include "words/lineends.h"

namespace ui {
namespace {

// The editor's text as the player sees it: blocks and soft line breaks become "\n",
// and a no-break space stays one (toPlainText() would turn it into a plain space).
QString memoText(const QPlainTextEdit& memo)
{
    QString text = memo.document()->toRawText();
    for (QChar& c : text)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char('\n');
    return text;
}

} // namespace

EditorPanel::EditorPanel(QMainWindow& window, const EditorControls& controls)
    : m_window(window), m_controls(controls), m_openDialog(window, "OpenDialog2", FileChooser::Purpose::Open),
      m_saveDialog(window, "SaveDialog1", FileChooser::Purpose::Save)
{}

void EditorPanel::show()
{
    m_controls.panel->move(m_controls.panel->x(), 0);
    m_controls.panel->show();
}

void EditorPanel::hide() { m_controls.panel->hide(); }

void EditorPanel::open()
{
    const QString name = m_openDialog.choose();
    if (name.isEmpty())
        return;
    // Size first, then one pass over the bytes: a file of any size answers at once, and
    // what the memo takes it shows within a second.
    const std::string bytes = words::readEditorText(localPath(name), words::EditorCapacity, words::EditorLineCapacity);
    m_controls.words->setMemoText(QString::fromStdString(words::fromCp1250(bytes)));
    m_controls.fileName->setText(name);
}

void EditorPanel::chooseFont()
{
    if (!m_fontDialog)
        m_fontDialog = new FontChooser(&m_window, m_controls.words->palette().color(QPalette::Text));
    if (!m_fontDialog->choose())
        return;
    const QColor colour = m_fontDialog->colour();
    for (QPlainTextEdit* memo : {static_cast<QPlainTextEdit*>(m_controls.words), m_controls.help}) {
        memo->setFont(m_fontDialog->font());
        if (colour.isValid()) {
            QPalette palette = memo->palette();
            palette.setColor(QPalette::Text, colour);
            memo->setPalette(palette);
        }
    }
}

// Saves the text byte for byte with CR LF between lines. Text that Windows-1250 cannot
// hold is refused before anything is written.
void EditorPanel::save()
{
    const QString name = m_saveDialog.choose();
    if (name.isEmpty())
        return;
    QString text = memoText(*m_controls.words);
    words::toCrLf(text);
    const std::string bytes = words::toCp1250(text.toStdString());
    words::saveEditorFile(localPath(name), bytes);
    m_controls.fileName->setText(name);
}

} // namespace ui
