// Own word lists: loading a word file for the game, and the editor panel.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>

#include "ui/gallows.h"
#include "ui/widgets/memo.h"
#include "words/cp1250.h"
#include "words/editorfile.h"
#include "words/lineends.h"
#include "words/wordfile.h"

namespace {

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

// The whole filter of the dialog's chosen entry; the dialog names it without its
// patterns when it hides them.
QString chosenFilter(const QFileDialog* dialog)
{
    const QString shown = dialog->selectedNameFilter();
    for (const QString& filter : dialog->nameFilters())
        if (filter == shown || filter.startsWith(shown + QLatin1String(" (")))
            return filter;
    return {};
}

// Shows the dialog with the name and the filter chosen last (what the player changed and
// then cancelled is not kept); returns the chosen name, or empty on cancel.
QString chooseFile(QFileDialog* dialog)
{
    const QString lastFilter = dialog->property("lastFilter").toString();
    dialog->selectNameFilter(lastFilter.isEmpty() ? dialog->nameFilters().constFirst() : lastFilter);
    const QString last = dialog->property("lastFile").toString();
    if (!last.isEmpty())
        dialog->selectFile(last);
    // The name offered stands selected, so that typing a name replaces it.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (name)
        name->selectAll();
    const bool accepted = dialog->exec() == QDialog::Accepted;
    // A completion list still open when Enter closed the dialog would stay over the window.
    if (name && name->completer() && name->completer()->popup())
        name->completer()->popup()->hide();
    if (!accepted || dialog->selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog->selectedFiles().constFirst();
    dialog->setProperty("lastFile", chosen);
    dialog->setProperty("lastFilter", chosenFilter(dialog));
    return chosen;
}

// The editor's text as the player sees it: blocks and soft line breaks become "\n",
// and a no-break space stays one (toPlainText() would turn it into a plain space).
QString memoText(const QPlainTextEdit* memo)
{
    QString text = memo->document()->toRawText();
    for (QChar& c : text)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char('\n');
    return text;
}

std::string localPath(const QString& name) { return QFile::encodeName(name).toStdString(); }

// The text colours of the font dialog: the sixteen that the platform's font dialog offers.
struct NamedColour {
    const char* name;
    QRgb rgb;
};
constexpr NamedColour TextColours[] = {
    {"Black", 0x000000},  {"Maroon", 0x800000},  {"Green", 0x008000}, {"Olive", 0x808000},
    {"Navy", 0x000080},   {"Purple", 0x800080},  {"Teal", 0x008080},  {"Gray", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0xFF0000},     {"Lime", 0x00FF00},  {"Yellow", 0xFFFF00},
    {"Blue", 0x0000FF},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0x00FFFF},  {"White", 0xFFFFFF},
};

// The toolkit's font dialog has no colour; this adds the choice "colorCombo" to its
// effects, where the platform's font dialog has it.
void addColourChoice(QFontDialog* dialog)
{
    QWidget* effects = dialog;
    for (QGroupBox* group : dialog->findChildren<QGroupBox*>())
        if (group->findChild<QCheckBox*>())
            effects = group;
    auto* label = new QLabel(QStringLiteral("&Color:"), effects);
    auto* colours = new QComboBox(effects);
    colours->setObjectName(QStringLiteral("colorCombo"));
    label->setBuddy(colours);
    for (const NamedColour& colour : TextColours) {
        QPixmap swatch(16, 12);
        swatch.fill(QColor(colour.rgb));
        QPainter(&swatch).drawRect(swatch.rect().adjusted(0, 0, -1, -1));
        colours->addItem(QIcon(swatch), QString::fromLatin1(colour.name), QColor(colour.rgb));
    }
    if (QLayout* layout = effects->layout()) {
        layout->addWidget(label);
        layout->addWidget(colours);
    }
}

} // namespace

QFileDialog* TForm1::OpenDialog1()
{
    if (!m_openDialog1)
        m_openDialog1 = makeFileDialog(this, "OpenDialog1", QFileDialog::AcceptOpen, {KilFilter, AllFilter});
    return m_openDialog1;
}

QFileDialog* TForm1::OpenDialog2()
{
    if (!m_openDialog2)
        m_openDialog2 = makeFileDialog(this, "OpenDialog2", QFileDialog::AcceptOpen, {KilFilter, AllFilter});
    return m_openDialog2;
}

QFileDialog* TForm1::SaveDialog1()
{
    if (!m_saveDialog1)
        m_saveDialog1 = makeFileDialog(this, "SaveDialog1", QFileDialog::AcceptSave, {KilFilter});
    return m_saveDialog1;
}

QFontDialog* TForm1::FontDialog1()
{
    if (m_fontDialog1)
        return m_fontDialog1;
    m_fontDialog1 = new QFontDialog(this);
    m_fontDialog1->setObjectName(QStringLiteral("FontDialog1"));
    m_fontDialog1->setOption(QFontDialog::DontUseNativeDialog);
    QFont initial(QStringLiteral("MS Sans Serif"));
    initial.setPixelSize(11);
    // The dialog lists installed faces only: it offers the face that shows for this one.
    initial.setFamily(QFontInfo(initial).family());
    m_fontDialog1->setCurrentFont(initial);
    m_fontDialog1->setProperty("lastFont", initial);
    addColourChoice(m_fontDialog1);
    // The window's text colour until the player chooses one.
    m_fontDialog1->setProperty("lastColour", m_form.Memo1->palette().color(QPalette::Text));
    return m_fontDialog1;
}

// Loads a word file for the game. The category switches and the caption names the file
// before the file is read, so a failed read leaves "Vlastní" chosen with no entries.
void TForm1::Vlastn1Click()
{
    const QString name = chooseFile(OpenDialog1());
    if (name.isEmpty())
        return;
    checkCategory(game::Category::Custom);
    m_custom.count = 0;
    setWindowTitle(QStringLiteral("Trapelka - ") + name);
    words::loadWordFile(localPath(name), m_custom);
}

void TForm1::Panel1Click()
{
    const QString name = chooseFile(OpenDialog2());
    if (name.isEmpty())
        return;
    // Size first, then one pass over the bytes: a file of any size answers at once, and
    // what the memo takes it shows within a second.
    const std::string bytes = words::readEditorText(localPath(name), words::EditorCapacity, words::EditorLineCapacity);
    m_form.Memo1->setMemoText(QString::fromStdString(words::fromCp1250(bytes)));
    m_form.Edit1->setText(name);
}

// Gives the font and colour chosen to both texts. The dialog offers the ones chosen last;
// what was picked and then cancelled is forgotten.
void TForm1::Panel2Click()
{
    QFontDialog* dialog = FontDialog1();
    auto* colours = dialog->findChild<QComboBox*>(QStringLiteral("colorCombo"));
    dialog->setCurrentFont(dialog->property("lastFont").value<QFont>());
    colours->setCurrentIndex(colours->findData(dialog->property("lastColour")));
    if (dialog->exec() != QDialog::Accepted)
        return;
    const QFont font = dialog->selectedFont();
    const QColor colour = colours->currentData().value<QColor>();
    dialog->setProperty("lastFont", font);
    for (QPlainTextEdit* memo : {static_cast<QPlainTextEdit*>(m_form.Memo1), m_form.Memo2}) {
        memo->setFont(font);
        if (colour.isValid()) {
            QPalette palette = memo->palette();
            palette.setColor(QPalette::Text, colour);
            memo->setPalette(palette);
        }
    }
    if (colour.isValid())
        dialog->setProperty("lastColour", colour);
}

// Saves the editor's text byte for byte with CR LF between lines. Text that
// Windows-1250 cannot hold is refused before anything is written.
void TForm1::Panel3Click()
{
    const QString name = chooseFile(SaveDialog1());
    if (name.isEmpty())
        return;
    QString text = memoText(m_form.Memo1);
    words::toCrLf(text);
    const std::string bytes = words::toCp1250(text.toStdString());
    words::saveEditorFile(localPath(name), bytes);
    m_form.Edit1->setText(name);
}
