#pragma once

#include <SDL.h>

namespace engine {

// What the engine calls of SDL.
// clang-format off
#define ENGINE_SDL_FUNCTIONS(X) \
    X(InitSubSystem) X(QuitSubSystem) X(SetHint) X(GetError) X(GetCurrentVideoDriver) \
    X(GetDisplayUsableBounds) X(CreateWindow) X(DestroyWindow) X(SetWindowMinimumSize) X(SetWindowIcon) \
    X(GetWindowSize) X(GetWindowSurface) X(UpdateWindowSurfaceRects) X(SetClipboardText) X(GetClipboardText) \
    X(free) X(PollEvent) X(WaitEventTimeout) X(GetTouchDeviceType) X(EnableScreenSaver) X(DisableScreenSaver) \
    X(CreateRGBSurfaceWithFormat) X(CreateRGBSurfaceWithFormatFrom) X(FreeSurface) X(UpperBlit) X(FillRect) \
    X(ConvertSurfaceFormat) X(PremultiplyAlpha) X(RWFromFile) X(RWFromMem) X(RWFromConstMem) X(RWclose) \
    X(RWtell) X(TLSCleanup)
// clang-format on

/// SDL, loaded when first used rather than with the program: it brings some thirty libraries with it, which
/// the window can load on its own thread while the first frame is drawn.
struct SdlLibrary {
#define ENGINE_SDL_POINTER(name) decltype(&SDL_##name) name = nullptr;
    ENGINE_SDL_FUNCTIONS(ENGINE_SDL_POINTER)
#undef ENGINE_SDL_POINTER

    /// Null when it cannot be loaded; the reason is logged once.
    static const SdlLibrary* Get();
};

/// Only where SDL has been found already, or where its absence may end the program.
const SdlLibrary& Sdl();

/// For the end of a thread that SDL did not start: SDL keeps some things for each thread, such as its last
/// error, and lets them go by itself only on its own threads.
struct SdlThreadEnd {
    SdlThreadEnd() = default;
    SdlThreadEnd(const SdlThreadEnd&) = delete;
    SdlThreadEnd& operator=(const SdlThreadEnd&) = delete;
    ~SdlThreadEnd() {
        if (const SdlLibrary* library = SdlLibrary::Get()) library->TLSCleanup();
    }
};

/// For unique_ptr: `SdlReleaser<&SdlLibrary::FreeSurface>`.
template <auto Function>
struct SdlReleaser {
    void operator()(auto* resource) const { (Sdl().*Function)(resource); }
};

}  // namespace engine
