#include "sound/sdllibrary.h"

#include <dlfcn.h>

namespace sound::detail {
namespace {

// The shared object names of Debian's libsdl2-mixer-2.0-0; it brings SDL2 with it.
constexpr const char* MixerLibrary = "libSDL2_mixer-2.0.so.0";

const SdlLibrary* load()
{
    // Kept open for good: the audio thread runs code from it until the process ends.
    void* const handle = ::dlopen(MixerLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return nullptr;
    static SdlLibrary library;
    bool complete = true;
#define TRAPELKA_SDL_RESOLVE(name)                                                   \
    library.name = reinterpret_cast<decltype(library.name)>(::dlsym(handle, #name)); \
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

} // namespace sound::detail
