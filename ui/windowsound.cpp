// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windowsound.h"

#include <QCoreApplication>

#include <filesystem>
#include <system_error>

namespace ui {

namespace {

// The folder of the sound files: the current folder when it holds the first starting
// file, else the installed data folder ../share/trapelka beside the program's folder when
// that one does; else the current folder, so that the start-up reports the missing file.
// Never the program's own folder: a build tree started elsewhere reports as well.
std::filesystem::path soundFolder()
{
    std::error_code error;
    const std::filesystem::path here = std::filesystem::current_path();
    if (std::filesystem::is_regular_file(here / game::StartingSoundFileName, error))
        return here;
    const std::filesystem::path installed =
        std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / ".." / "share" / "trapelka";
    if (std::filesystem::is_regular_file(installed / game::StartingSoundFileName, error))
        return std::filesystem::absolute(installed, error).lexically_normal();
    return here;
}

} // namespace

void WindowSound::openStartingFiles()
{
    // Bare names in the current folder, so that a report names the file as given.
    const std::filesystem::path folder = soundFolder();
    const bool here = folder == std::filesystem::current_path();
    const auto path = [&](std::string_view name) { return here ? std::string(name) : (folder / name).string(); };
    m_cues.setFileName(path(game::StartingSoundFileName));
    m_cues.open();
    m_music.setFileName(path(game::MusicFileName));
    m_music.open();
}

void WindowSound::setUp()
{
    const std::filesystem::path here = soundFolder();
    for (std::size_t i = 0; i < m_soundPaths.size(); ++i)
        m_soundPaths[i] = (here / std::string(game::SoundFileNames[i])).string();
    m_musicPath = (here / std::string(game::MusicFileName)).string();
    m_music.setFileName(m_musicPath);
    m_music.open();
}

void WindowSound::playCue(std::size_t file)
{
    m_cues.setFileName(m_soundPaths.at(file));
    m_cues.open();
    m_cues.play();
}

void WindowSound::playMusic() { m_music.play(); }

void WindowSound::stopMusic() { m_music.stop(); }

} // namespace ui
