// The menu commands that change settings, restart or end the game, and the panels.
#include "ui/gallows.h"

#include TRAPELKA_FORM_HEADER

#include <QFile>

#include "ui/messages.h"

void TForm1::chooseCategory(QAction* item, const QString& caption)
{
    setWindowTitle(caption);
    for (QAction* category : {ui->Slova1, ui->Msta1, ui->Jmna1, ui->Pota1, ui->Pslov1, ui->Faunaaflra1, ui->Vlastn1})
        category->setChecked(category == item);
}

// Accepted only before the first miss of the running puzzle.
void TForm1::chooseDifficulty(QAction* item)
{
    if (m_game.difficultyLocked())
        return;
    for (QAction* difficulty : {ui->Obtnost1, ui->Prodti1, ui->Prognie1, ui->Prolidskslovnk1})
        difficulty->setChecked(difficulty == item);
}

void TForm1::Slova1Click() { chooseCategory(ui->Slova1, QStringLiteral("Trapelka - Slova")); }
void TForm1::Msta1Click() { chooseCategory(ui->Msta1, QStringLiteral("Trapelka - Města")); }
void TForm1::Jmna1Click() { chooseCategory(ui->Jmna1, QStringLiteral("Trapelka - Jména")); }
void TForm1::Pota1Click() { chooseCategory(ui->Pota1, QStringLiteral("Trapelka - Počítač")); }
void TForm1::Pslov1Click() { chooseCategory(ui->Pslov1, QStringLiteral("Trapelka - Přísloví")); }
void TForm1::Faunaaflra1Click() { chooseCategory(ui->Faunaaflra1, QStringLiteral("Trapelka - Fauna a flóra")); }

void TForm1::Obtnost1Click() { chooseDifficulty(ui->Obtnost1); }
void TForm1::Prodti1Click() { chooseDifficulty(ui->Prodti1); }
void TForm1::Prognie1Click() { chooseDifficulty(ui->Prognie1); }
void TForm1::Prolidskslovnk1Click() { chooseDifficulty(ui->Prolidskslovnk1); }

void TForm1::Kolikslovbudehdat1Click() { ui->GroupBox1->show(); }

void TForm1::Button1Click()
{
    ui->GroupBox1->hide();
    m_game.applyWordCount();
}

void TForm1::Odzatku1Click() { m_game.restart(); }

void TForm1::Konec1Click()
{
    m_game.clearInitMarker();
    close();
}

void TForm1::Vytvoitvlastn1Click()
{
    ui->GroupBox2->move(ui->GroupBox2->x(), 0);
    ui->GroupBox2->show();
}

void TForm1::Button2Click() { ui->GroupBox2->hide(); }

void TForm1::Nvod1Click()
{
    ui->GroupBox3->move(ui->GroupBox3->x(), 0);
    ui->GroupBox3->show();
}

void TForm1::Button3Click() { ui->GroupBox3->hide(); }

void TForm1::About1Click()
{
    ui::showMessageDialog(ui::BoxKind::Information, QStringLiteral("Trapelka, verze 0.3"));
}

// Each program carries its own line breaks of the help text under the same name.
void TForm1::loadHelpText()
{
    QFile file(QStringLiteral(":/help/navod.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    // The file ends its last line with a line end; the memo shows no empty line after it.
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    ui->Memo2->setPlainText(text);
}
