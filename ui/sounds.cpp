// Sound cues, the music and the one-time sound set-up.
#include "ui/gallows.h"

#include TRAPELKA_FORM_HEADER

#include <QCoreApplication>
#include <filesystem>
#include <system_error>

#include "game/cues.h"

namespace {

constexpr const char* FirstStartingFile = "TRPTRP.WAV";

// The folder of the sound files: the current folder when it holds the first starting
// file, else the installed data folder ../share/trapelka beside the program's folder when
// that one does; else the current folder, so that the start-up reports the missing file.
// Never the program's own folder: a build tree started elsewhere reports as well.
std::filesystem::path soundFolder()
{
    std::error_code error;
    const std::filesystem::path here = std::filesystem::current_path();
    if (std::filesystem::is_regular_file(here / FirstStartingFile, error))
        return here;
    const std::filesystem::path installed =
        std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / ".." / "share" / "trapelka";
    if (std::filesystem::is_regular_file(installed / FirstStartingFile, error))
        return std::filesystem::absolute(installed, error).lexically_normal();
    return here;
}

} // namespace

void TForm1::openStartingSounds()
{
    // Bare names in the current folder, so that a report names the file as given.
    const std::filesystem::path folder = soundFolder();
    const bool here = folder == std::filesystem::current_path();
    const auto path = [&](std::string_view name) { return here ? std::string(name) : (folder / name).string(); };
    MediaPlayer1.setFileName(path(FirstStartingFile));
    MediaPlayer1.open();
    MediaPlayer2.setFileName(path(game::MusicFileName));
    MediaPlayer2.open();
}

// Fixes every sound path against the sound folder and reopens the music by its full
// path. An error leaves it to be done again at the next puzzle start.
void TForm1::setUpSound()
{
    const std::filesystem::path here = soundFolder();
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
