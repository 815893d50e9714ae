// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's commands: the letter keys, the menus, the buttons and the editor panel's
// icons, each handler named after its control.
#include <QAction>
#include <QGroupBox>
#include <QPlainTextEdit>

#include "ui/formbinding.h"
#include "ui/gallows.h"
#include "ui/messages.h"
#include "ui/soundinterface.h"
#include "ui/version.h"
#include "words/cp1250.h"
#include "words/wordfile.h"

void TForm1::letterClick(int index)
{
    guarded([this, index] { m_game.guess(index); });
}

#define TRAPELKA_KEY_HANDLER(type, name) \
    void TForm1::name##Click() { letterClick(ui::KeyIndex::name); }
TRAPELKA_LETTER_KEYS(TRAPELKA_KEY_HANDLER)
#undef TRAPELKA_KEY_HANDLER

void TForm1::checkCategory(game::Category category)
{
    for (const game::CategoryInfo& other : game::Categories)
        ui::categoryItem(m_form, other.category)->setChecked(other.category == category);
}

// The window's title names the category chosen.
void TForm1::chooseCategory(game::Category category)
{
    const std::string_view caption = game::categoryInfo(category).caption;
    setWindowTitle(QStringLiteral("Trapelka - ") + QString::fromStdString(words::fromCp1250(std::string(caption))));
    checkCategory(category);
}

// Accepted only before the first miss of the running puzzle.
void TForm1::chooseDifficulty(game::Difficulty difficulty)
{
    if (m_game.difficultyLocked())
        return;
    for (const game::DifficultyInfo& other : game::Difficulties)
        ui::difficultyItem(m_form, other.difficulty)->setChecked(other.difficulty == difficulty);
}

void TForm1::Slova1Click() { chooseCategory(game::Category::Words); }
void TForm1::Msta1Click() { chooseCategory(game::Category::Cities); }
void TForm1::Jmna1Click() { chooseCategory(game::Category::Names); }
void TForm1::Pota1Click() { chooseCategory(game::Category::Computers); }
void TForm1::Pslov1Click() { chooseCategory(game::Category::Proverbs); }
void TForm1::Faunaaflra1Click() { chooseCategory(game::Category::Nature); }

// Loads a word file for the game. The category switches and the caption names the file
// before the file is read, so a failed read leaves "Vlastní" chosen with no entries.
void TForm1::Vlastn1Click()
{
    const QString name = m_openDialog1.choose();
    if (name.isEmpty())
        return;
    checkCategory(game::Category::Custom);
    setWindowTitle(QStringLiteral("Trapelka - ") + name);
    words::loadWordFile(ui::localPath(name), m_custom);
}

void TForm1::Obtnost1Click() { chooseDifficulty(game::Difficulty::FifteenMisses); }
void TForm1::Prodti1Click() { chooseDifficulty(game::Difficulty::ElevenMisses); }
void TForm1::Prognie1Click() { chooseDifficulty(game::Difficulty::SevenMisses); }
void TForm1::Prolidskslovnk1Click() { chooseDifficulty(game::Difficulty::TwoMisses); }

void TForm1::Zvuky1Click() { m_form.Zvuky1->setChecked(!m_form.Zvuky1->isChecked()); }

// The check mark changes only once the request has returned.
void TForm1::Hudba1Click()
{
    const bool playing = m_form.Hudba1->isChecked();
    if (playing)
        m_sound->stopMusic();
    else
        m_sound->playMusic();
    m_form.Hudba1->setChecked(!playing);
}

void TForm1::Kolikslovbudehdat1Click() { m_form.GroupBox1->show(); }

void TForm1::Button1Click()
{
    m_form.GroupBox1->hide();
    m_game.applyWordCount();
}

void TForm1::Odzatku1Click() { m_game.restart(); }

void TForm1::Konec1Click()
{
    m_game.forgetSoundSetUp();
    close();
}

void TForm1::Vytvoitvlastn1Click() { m_editor->show(); }

void TForm1::Nvod1Click()
{
    // Laid out at the first opening: nobody sees the text before, and start-up is spared it.
    if (m_form.Memo2->document()->isEmpty())
        loadHelpText();
    m_form.GroupBox3->move(m_form.GroupBox3->x(), 0);
    m_form.GroupBox3->show();
}

void TForm1::Button3Click() { m_form.GroupBox3->hide(); }

void TForm1::About1Click()
{
    m_boxes->show(
        ui::messageDialog(ui::BoxKind::Information, QStringLiteral("Trapelka, verze ") + QLatin1String(ui::Version)));
}

void TForm1::Panel1Click() { m_editor->open(); }
void TForm1::Panel2Click() { m_editor->chooseFont(); }
void TForm1::Panel3Click() { m_editor->save(); }
void TForm1::Button2Click() { m_editor->hide(); }
