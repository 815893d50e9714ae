// Sound cues, the music and the one-time sound set-up: the window's side of its sound.
#include "ui/gallows.h"

#include TRAPELKA_FORM_HEADER

void TForm1::setUpSound() { m_sound.setUp(); }

void TForm1::cue(game::Cue cue) { m_sound.play(cue, m_random); }

void TForm1::Zvuky1Click() { ui->Zvuky1->setChecked(!ui->Zvuky1->isChecked()); }

// The check mark changes only once the request has returned.
void TForm1::Hudba1Click() { ui->Hudba1->setChecked(m_sound.toggleMusic(ui->Hudba1->isChecked())); }
