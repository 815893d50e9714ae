// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/sdllibrary.h"

#include <dlfcn.h>

namespace sound::detail {
namespace {

// The shared object names of Debian's libsdl2-mixer-2.0-0, which brings SDL2 with it, and
// of the synthesiser it plays MIDI with (libfluidsynth3).
constexpr const char* MixerLibrary = "libSDL2_mixer-2.0.so.0";
constexpr const char* SynthesiserLibrary = "libfluidsynth.so.3";

std::string& problem()
{
    static std::string text;
    return text;
}

const SdlLibrary* load()
{
    // Kept open for good: the audio thread runs code from it until the process ends.
    void* const handle = ::dlopen(MixerLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = ::dlerror();
        problem() = error ? error : std::string(MixerLibrary) + " cannot be loaded";
        return nullptr;
    }
    static SdlLibrary library;
    bool complete = true;
#define TRAPELKA_SDL_RESOLVE(name)                                                   \
    library.name = reinterpret_cast<decltype(library.name)>(::dlsym(handle, #name)); \
    if (!library.name && complete)                                                   \
        problem() = std::string(MixerLibrary) + " lacks " #name;                     \
    complete = complete && library.name != nullptr;
    TRAPELKA_SDL_FUNCTIONS(TRAPELKA_SDL_RESOLVE)
#undef TRAPELKA_SDL_RESOLVE
    return complete ? &library : nullptr;
}

} // namespace

const SdlLibrary* sdlLibrary()
{
    static const SdlLibrary* const library = load();
    return library;
}

const std::string& sdlLibraryProblem()
{
    sdlLibrary();
    return problem();
}

std::string synthesiserProblem()
{
    void* const handle = ::dlopen(SynthesiserLibrary, RTLD_LAZY | RTLD_LOCAL);
    if (handle) {
        ::dlclose(handle);
        return "";
    }
    const char* error = ::dlerror();
    return error ? error : std::string(SynthesiserLibrary) + " cannot be loaded";
}

} // namespace sound::detail
