// Own word lists: loading a word file for the game, and the editor panel's handlers.
#include <QFile>

#include "ui/gallows.h"
#include "words/wordfile.h"

// Loads a word file for the game. The category switches and the caption names the file
// before the file is read, so a failed read leaves "Vlastní" chosen with no entries.
void TForm1::Vlastn1Click()
{
    const QString name = m_openDialog1.choose();
    if (name.isEmpty())
        return;
    checkCategory(game::Category::Custom);
    m_custom.count = 0;
    setWindowTitle(QStringLiteral("Trapelka - ") + name);
    words::loadWordFile(QFile::encodeName(name).toStdString(), m_custom);
}

void TForm1::Panel1Click() { m_editor.open(); }
void TForm1::Panel2Click() { m_editor.chooseFont(); }
void TForm1::Panel3Click() { m_editor.save(); }
void TForm1::Button2Click() { m_editor.hide(); }
