#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/subsystem.h"

namespace engine {

enum class Reachability { NotReachable, CarrierData, LocalNetwork };

/// What the game knows of the device. Whoever runs the engine (a window, the driver) keeps it true.
class PlatformState : public Subsystem<PlatformState> {
public:
    static constexpr Vec2 kDesignSize{1080, 1920};

    PlatformState(std::string dataFolder, Vec2 screenSize)
        : dataFolder_(std::move(dataFolder)), screenSize_(screenSize) {}

    /// Where the app may keep files.
    const std::string& DataFolder() const { return dataFolder_; }

    /// The pixels the game covers: the window without its side bars.
    Vec2 ScreenSize() const { return screenSize_; }
    void SetScreenSize(Vec2 pixels) { screenSize_ = pixels; }
    /// Screen pixels to a design pixel.
    float ScreenScale() const {
        return std::min(screenSize_.x / kDesignSize.x, screenSize_.y / kDesignSize.y);
    }
    /// The screen in design pixels: at least 1080 x 1920, and larger along one side.
    Vec2 CanvasSize() const { return screenSize_ / ScreenScale(); }
    /// From the canvas (centred, y up) to screen pixels (from the top left, y down).
    Affine CanvasToScreen() const {
        return Affine::Placement(screenSize_ / 2.0f, 0, {ScreenScale(), -ScreenScale()});
    }

    Reachability InternetReachability() const { return reachability_; }
    bool IsReachable() const { return reachability_ != Reachability::NotReachable; }
    void SetReachability(Reachability reachability) {
        if (std::exchange(reachability_, reachability) != reachability) reachabilityChanged.Raise();
    }

    /// Ends the app after this frame.
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    bool isTouchScreen = false;
    bool isPaused = false;
    /// The screen's sleep time-out is off.
    bool neverSleep = false;
    std::function<std::string()> readClipboard = [this] { return clipboard_; };
    std::function<void(const std::string&)> writeClipboard = [this](const std::string& text) {
        clipboard_ = text;
    };

    Event<> reachabilityChanged;
    /// For services that are not components: the start of every frame, pause and resume, and the end.
    Event<> frameBegan;
    Event<bool> pauseChanged;
    Event<> quitting;

private:
    std::string dataFolder_;
    Vec2 screenSize_;
    std::string clipboard_;
    Reachability reachability_ = Reachability::LocalNetwork;
    bool quitRequested_ = false;
};

inline PlatformState& Platform() {
    return PlatformState::Current();
}

/// Stops in the debugger if one is attached, and otherwise goes on.
void DebugBreak();
/// Whether the machine has a network other than loopback.
Reachability ProbeReachability();

}  // namespace engine
