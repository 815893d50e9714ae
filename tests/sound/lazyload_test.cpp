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
    EXPECT_GT(cue.lengthSeconds(), 0.1);
    EXPECT_GT(music.lengthSeconds(), 10.0);
    EXPECT_FALSE(audioLibraryLoaded());

    cue.play();
    EXPECT_TRUE(audioLibraryLoaded());
    EXPECT_TRUE(cue.isPlaying());
    EXPECT_FALSE(sound::audioDriverName().empty());
}

} // namespace
