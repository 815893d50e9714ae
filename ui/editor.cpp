// Own word lists: loading a word file for the game, and the editor panel.
#include "ui/gallows.h"

#include TRAPELKA_FORM_HEADER

#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QPlainTextEdit>
#include <stdexcept>

#include "words/cp1250.h"
#include "words/kil.h"

namespace {

// The most text the editor holds, in characters.
constexpr qsizetype MemoCapacity = 16 * 1024 * 1024;

const QString KilFilter = QStringLiteral("Trapelkové soubory [*.KIL] (*.KIL *.kil)");
const QString AllFilter = QStringLiteral("Všechny soubory [*.*] (*)");

QFileDialog* makeFileDialog(QWidget* parent, const char* name, QFileDialog::AcceptMode mode, const QStringList& filters)
{
    auto* dialog = new QFileDialog(parent);
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    dialog->setAcceptMode(mode);
    // Open accepts a name that does not exist (the open itself reports it); save
    // replaces without asking and keeps a name typed without extension.
    dialog->setFileMode(QFileDialog::AnyFile);
    if (mode == QFileDialog::AcceptSave)
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setNameFilters(filters);
    return dialog;
}

// Shows the dialog with the name chosen last; returns the chosen name, or empty on cancel.
QString chooseFile(QFileDialog* dialog)
{
    const QString last = dialog->property("lastFile").toString();
    if (!last.isEmpty())
        dialog->selectFile(last);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog->selectedFiles().constFirst();
    dialog->setProperty("lastFile", chosen);
    return chosen;
}

std::string localPath(const QString& name) { return QFile::encodeName(name).toStdString(); }

} // namespace

void TForm1::createDialogs()
{
    OpenDialog1 = makeFileDialog(this, "OpenDialog1", QFileDialog::AcceptOpen, {KilFilter, AllFilter});
    OpenDialog2 = makeFileDialog(this, "OpenDialog2", QFileDialog::AcceptOpen, {KilFilter, AllFilter});
    SaveDialog1 = makeFileDialog(this, "SaveDialog1", QFileDialog::AcceptSave, {KilFilter});
    FontDialog1 = new QFontDialog(this);
    FontDialog1->setObjectName(QStringLiteral("FontDialog1"));
    FontDialog1->setOption(QFontDialog::DontUseNativeDialog);
    QFont initial(QStringLiteral("MS Sans Serif"));
    initial.setPixelSize(11);
    FontDialog1->setCurrentFont(initial);
}

// Loads a word file for the game. The category switches and the caption names the file
// before the file is read, so a failed read leaves "Vlastní" chosen with no entries.
void TForm1::Vlastn1Click()
{
    const QString name = chooseFile(OpenDialog1);
    if (name.isEmpty())
        return;
    for (QAction* category : {ui->Faunaaflra1, ui->Slova1, ui->Msta1, ui->Jmna1, ui->Pota1, ui->Pslov1})
        category->setChecked(false);
    ui->Vlastn1->setChecked(true);
    m_custom.count = 0;
    setWindowTitle(QStringLiteral("Trapelka - ") + name);
    words::loadWordFile(localPath(name), m_custom);
}

void TForm1::Panel1Click()
{
    const QString name = chooseFile(OpenDialog2);
    if (name.isEmpty())
        return;
    QString text = QString::fromStdString(words::fromCp1250(words::readEditorFile(localPath(name))));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (text.size() > MemoCapacity)
        throw std::runtime_error("Text exceeds memo capacity");
    ui->Memo1->setPlainText(text);
    ui->Edit1->setText(name);
}

void TForm1::Panel2Click()
{
    if (FontDialog1->exec() != QDialog::Accepted)
        return;
    const QFont font = FontDialog1->selectedFont();
    ui->Memo1->setFont(font);
    ui->Memo2->setFont(font);
}

// Saves the editor's text byte for byte with CR LF between lines. Text that
// Windows-1250 cannot hold is refused before anything is written.
void TForm1::Panel3Click()
{
    const QString name = chooseFile(SaveDialog1);
    if (name.isEmpty())
        return;
    QString text = ui->Memo1->toPlainText();
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    const std::string bytes = words::toCp1250(text.toStdString());
    words::saveEditorFile(localPath(name), bytes);
    ui->Edit1->setText(name);
}
