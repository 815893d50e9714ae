// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's answers to the rules (game::Host): the messages, the cues and the sound's
// set-up, and what the menu's check marks and the spin edit hold for the rules.
#include <QAction>

#include "game/cues.h"
#include "ui/formbinding.h"
#include "ui/gallows.h"
#include "ui/messages.h"
#include "ui/soundinterface.h"
#include "ui/widgets/spinedit.h"
#include "words/cp1250.h"

namespace {

// The most characters of a message that its box is given: a loss message names the word,
// and a word of a line of megabytes would otherwise stall the window in the box's layout.
// A longer text ends with an ellipsis.
constexpr std::size_t ShownMessageLength = 4096;

std::string shownMessage(std::string_view text, std::string_view word)
{
    std::string shown(text.substr(0, ShownMessageLength));
    shown.append(word.substr(0, ShownMessageLength - shown.size()));
    if (text.size() + word.size() > ShownMessageLength)
        shown += '\x85'; // "…" in Windows-1250
    return shown;
}

} // namespace

void TForm1::message(game::MessageKind kind, std::string_view text, std::string_view word)
{
    showModel(); // the player sees exactly what the rules have set so far
    const ui::BoxKind box = kind == game::MessageKind::Warning       ? ui::BoxKind::Warning
                            : kind == game::MessageKind::Information ? ui::BoxKind::Information
                                                                     : ui::BoxKind::Custom;
    m_boxes->show(ui::messageDialog(box, QString::fromStdString(words::fromCp1250(shownMessage(text, word)))));
}

void TForm1::setUpSound() { m_sound->setUp(); }

// The cue's file is drawn here, from the clock of the request; a cue without a file plays nothing.
void TForm1::cue(game::Cue cue)
{
    const int file = game::cueFileIndex(cue, m_random);
    if (file >= 0)
        m_sound->playCue(static_cast<std::size_t>(file));
}

bool TForm1::isChecked(game::Category category) const { return ui::categoryItem(m_form, category)->isChecked(); }

// The commands keep exactly one difficulty checked.
game::Difficulty TForm1::difficulty() const
{
    for (const game::DifficultyInfo& info : game::Difficulties)
        if (ui::difficultyItem(m_form, info.difficulty)->isChecked())
            return info.difficulty;
    return game::UsualDifficulty;
}

bool TForm1::soundsOn() const { return m_form.Zvuky1->isChecked(); }

// The whole number in the spin edit's text, also while the player is still typing it (a
// run of digits too long for an int reads as its limit); 1, the minimum, for any other text.
int TForm1::wordCount() const { return m_form.SpinEdit1->typedValue(); }
