// The menu commands that change settings, restart or end the game, and the panels; the
// window's side of its sound: the cues, the music and the one-time sound set-up.
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QPlainTextEdit>

#include "game/cues.h"
#include "ui/gallows.h"
#include "ui/messages.h"
#include "ui/version.h"
#include "words/cp1250.h"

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
    for (auto other : {game::Difficulty::FifteenMisses, game::Difficulty::ElevenMisses, game::Difficulty::SevenMisses,
                       game::Difficulty::TwoMisses})
        difficultyItem(other)->setChecked(other == difficulty);
}

void TForm1::Slova1Click() { chooseCategory(game::Category::Words); }
void TForm1::Msta1Click() { chooseCategory(game::Category::Cities); }
void TForm1::Jmna1Click() { chooseCategory(game::Category::Names); }
void TForm1::Pota1Click() { chooseCategory(game::Category::Computers); }
void TForm1::Pslov1Click() { chooseCategory(game::Category::Proverbs); }
void TForm1::Faunaaflra1Click() { chooseCategory(game::Category::Nature); }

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

void TForm1::setUpSound() { m_sound->setUp(); }

// The cue's file is drawn here, from the clock of the request; a cue without a file plays nothing.
void TForm1::cue(game::Cue cue)
{
    const int file = game::cueFileIndex(cue, m_random);
    if (file >= 0)
        m_sound->playCue(static_cast<std::size_t>(file));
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

void TForm1::Vytvoitvlastn1Click() { m_editor.show(); }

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
    m_form.Memo2->setPlainText(text);
}
