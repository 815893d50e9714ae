// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's sound for tests: every request is written down in order, as the window
// made it, and a request the test names fails with the error the real sound would throw.
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

#include "game/cuefiles.h"
#include "sound/mediaplayer.h"
#include "ui/soundinterface.h"

namespace testsupport {

// What the window asked of its sound: "open starting files", "set up", "cue TRP3.WAV",
// "play music", "stop music".
struct SoundLog {
    QStringList requests;
    // A request named here is written down, then fails with this text.
    QHash<QString, QString> failing;
};

class RecordedSound : public ui::SoundInterface {
public:
    // `log` outlives the window that owns this sound.
    explicit RecordedSound(SoundLog& log) : m_log(log) {}

    void openStartingFiles() override { request(QStringLiteral("open starting files")); }
    void setUp() override { request(QStringLiteral("set up")); }
    void playCue(std::size_t file) override
    {
        const std::string_view name = game::SoundFileNames.at(file);
        request(QStringLiteral("cue ") + QString::fromLatin1(name.data(), qsizetype(name.size())));
    }
    void playMusic() override { request(QStringLiteral("play music")); }
    void stopMusic() override { request(QStringLiteral("stop music")); }

private:
    void request(const QString& what)
    {
        m_log.requests << what;
        const auto failure = m_log.failing.constFind(what);
        if (failure != m_log.failing.cend())
            throw sound::EMCIDeviceError(failure->toStdString());
    }

    SoundLog& m_log;
};

inline std::unique_ptr<ui::SoundInterface> soundTo(SoundLog& log) { return std::make_unique<RecordedSound>(log); }

} // namespace testsupport
