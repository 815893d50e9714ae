// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The audio library loads at the first sound played, not when the game's files are
// opened at start-up. This program is linked without it on purpose.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <string>

#include "sound/mediaplayer.h"

namespace {

bool audioLibraryLoaded()
{
    void* handle = ::dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        ::dlclose(handle);
    return handle != nullptr;
}

// The driver of the audio output, asked of the library the game loaded; empty while closed.
std::string audioDriver()
{
    void* handle = ::dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (!handle)
        return "";
    const auto driver = reinterpret_cast<const char* (*)()>(::dlsym(handle, "SDL_GetCurrentAudioDriver"));
    const char* name = driver ? driver() : nullptr;
    ::dlclose(handle);
    return name ? name : "";
}

std::string gameFile(const char* name) { return std::string(TRAPELKA_SOUND_FOLDER) + "/" + name; }

TEST(AudioLibrary, LoadsAtTheFirstPlayNotAtTheStartingOpens)
{
    ASSERT_FALSE(audioLibraryLoaded()) << "this test program must not link the audio library";
    sound::MediaPlayer cue;
    sound::MediaPlayer music;
    cue.setFileName(gameFile("TRPTRP.WAV"));
    cue.open();
    music.setFileName(gameFile("TRAPELKA.MID"));
    music.open();
    cue.setFileName(gameFile("TRPJO3.WAV"));
    cue.open();
    EXPECT_FALSE(audioLibraryLoaded());

    cue.play();
    EXPECT_TRUE(audioLibraryLoaded());
    EXPECT_EQ(audioDriver(), "dummy");
}

} // namespace
