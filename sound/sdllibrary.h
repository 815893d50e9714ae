// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SDL2 and SDL2_mixer, loaded when the first sound is played rather than with the
// program: their dependencies (the MIDI synthesiser, sound servers, codecs) are dozens
// of libraries, and linking them would make every start of the game wait for them.
#include <SDL.h>
#include <SDL_mixer.h>
#include <string>

namespace sound::detail {

#define TRAPELKA_SDL_FUNCTIONS(X) \
    X(SDL_InitSubSystem)          \
    X(SDL_QuitSubSystem)          \
    X(SDL_SetHint)                \
    X(SDL_SetHintWithPriority)    \
    X(SDL_RWFromConstMem)         \
    X(SDL_LoadWAV_RW)             \
    X(SDL_FreeWAV)                \
    X(SDL_GetError)               \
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

// Why sdlLibrary() is null, in the dynamic loader's words (which name the library that is
// missing, the mixer's own or one it needs); empty while it is not.
const std::string& sdlLibraryProblem();

// Why the MIDI synthesiser that the mixer plays music with (FluidSynth, which SDL2_mixer 2.6
// links and 2.8 loads only when music is decoded) cannot be loaded, in the loader's words;
// empty when it can.
std::string synthesiserProblem();

// The loaded library for code that runs only once the audio output is open.
inline const SdlLibrary& sdl() { return *sdlLibrary(); }

} // namespace sound::detail
