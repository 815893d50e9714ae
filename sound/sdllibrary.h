#pragma once
// SDL2 and SDL2_mixer, loaded when the first sound is played rather than with the
// program: their dependencies (the MIDI synthesiser, sound servers, codecs) are dozens
// of libraries, and linking them would make every start of the game wait for them.
#include <SDL.h>
#include <SDL_mixer.h>

namespace sound::detail {

#define TRAPELKA_SDL_FUNCTIONS(X) \
    X(SDL_InitSubSystem)          \
    X(SDL_QuitSubSystem)          \
    X(SDL_SetHint)                \
    X(SDL_SetHintWithPriority)    \
    X(SDL_RWFromConstMem)         \
    X(SDL_LoadWAV_RW)             \
    X(SDL_FreeWAV)                \
    X(Mix_OpenAudio)              \
    X(Mix_CloseAudio)             \
    X(Mix_QuerySpec)              \
    X(Mix_AllocateChannels)       \
    X(Mix_SetPostMix)             \
    X(Mix_RegisterEffect)         \
    X(Mix_UnregisterAllEffects)   \
    X(Mix_SetSoundFonts)          \
    X(Mix_LoadWAV_RW)             \
    X(Mix_FreeChunk)              \
    X(Mix_PlayChannel)            \
    X(Mix_Playing)                \
    X(Mix_Pause)                  \
    X(Mix_Resume)                 \
    X(Mix_HaltChannel)            \
    X(Mix_LoadMUS_RW)             \
    X(Mix_FreeMusic)              \
    X(Mix_PlayMusic)              \
    X(Mix_PlayingMusic)           \
    X(Mix_PausedMusic)            \
    X(Mix_PauseMusic)             \
    X(Mix_ResumeMusic)            \
    X(Mix_HaltMusic)

// The entry points the players use, each named as in the library.
struct SdlLibrary {
#define TRAPELKA_SDL_POINTER(name) decltype(&::name) name = nullptr;
    TRAPELKA_SDL_FUNCTIONS(TRAPELKA_SDL_POINTER)
#undef TRAPELKA_SDL_POINTER
};

// Loads the libraries by their run-time names at the first call and keeps them for the
// life of the process. Null when they are not installed or lack an entry point; the
// game then runs silently, as on a machine without sound output.
const SdlLibrary* sdlLibrary();

// The loaded library for code that runs only once the audio output is open.
inline const SdlLibrary& sdl() { return *sdlLibrary(); }

} // namespace sound::detail
