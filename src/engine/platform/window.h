#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"

namespace engine {

struct WindowSettings {
    std::string title;
    Sprite icon;
    Vec2 size;
    /// Shrinks the window, in proportion, when the desktop is too low for it.
    bool fitsDesktop = true;
};

/// Opens a resizable window and the sound card, and runs `engine` in real time until it quits or the window
/// is closed. Minimising the window pauses the app. Throws std::runtime_error when there is no display.
void RunInWindow(Engine& engine, const WindowSettings& settings);

/// The part of a window that the game covers: between 9:21 and 3:4, centred.
Rect GameArea(Vec2 windowSize);

}  // namespace engine
