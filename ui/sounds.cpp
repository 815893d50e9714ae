// Sound cues, the music and the one-time sound set-up.
#include "ui/gallows.h"

#include TRAPELKA_FORM_HEADER

#include <filesystem>

#include "game/cues.h"

void TForm1::openStartingSounds()
{
    MediaPlayer1.setFileName("TRPTRP.WAV");
    MediaPlayer1.open();
    MediaPlayer2.setFileName(std::string(game::MusicFileName));
    MediaPlayer2.open();
}

// Fixes every sound path against the current directory and reopens the music by its
// full path. An error leaves it to be done again at the next puzzle start.
void TForm1::setUpSound()
{
    const std::filesystem::path here = std::filesystem::current_path();
    for (std::size_t i = 0; i < SoundPaths.size(); ++i)
        SoundPaths[i] = (here / std::string(game::SoundFileNames[i])).string();
    MusicPath = (here / std::string(game::MusicFileName)).string();
    MediaPlayer2.setFileName(MusicPath);
    MediaPlayer2.open();
}

void TForm1::cue(game::Cue cue)
{
    const int file = game::cueFileIndex(cue, m_random);
    if (file < 0)
        return;
    MediaPlayer1.setFileName(SoundPaths[file]);
    MediaPlayer1.open();
    MediaPlayer1.play();
}

void TForm1::Zvuky1Click() { ui->Zvuky1->setChecked(!ui->Zvuky1->isChecked()); }

// The check mark changes only once the request has returned.
void TForm1::Hudba1Click()
{
    if (ui->Hudba1->isChecked()) {
        MediaPlayer2.stop();
        ui->Hudba1->setChecked(false);
    } else {
        MediaPlayer2.play();
        ui->Hudba1->setChecked(true);
    }
}
