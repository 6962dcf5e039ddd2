/*
 * Looks up SDL's functions in the shared library on the first call and gives everyone the same
 * table of pointers, which is either complete or absent.
 */
#include "engine/base/sdl_library.h"

#include <optional>
#include <stdexcept>

#include "engine/base/late_library.h"
#include "engine/base/log.h"

namespace engine {

const SdlLibrary* SdlLibrary::Get() {
    static const std::optional<SdlLibrary> library = [] {
        static LateLibrary file("libSDL2-2.0.so.0");
        SdlLibrary found;
        bool complete = true;
// After the first name that is not found, && stops further lookups, and one missing function makes
// all of SDL count as absent.
#define ENGINE_SDL_FIND(name) complete = complete && file.Find(found.name, "SDL_" #name);
        ENGINE_SDL_FUNCTIONS(ENGINE_SDL_FIND)
#undef ENGINE_SDL_FIND
        if (complete) return std::optional(found);
        LogWarning("Cannot load SDL: {}", file.Error());
        return std::optional<SdlLibrary>();
    }();
    return library ? &*library : nullptr;
}

const SdlLibrary& Sdl() {
    const SdlLibrary* library = SdlLibrary::Get();
    if (!library) throw std::runtime_error("cannot load SDL");
    return *library;
}

}  // namespace engine
