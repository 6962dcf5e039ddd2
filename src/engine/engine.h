#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/painter.h"

namespace engine {

struct EngineSettings {
    std::string assetsFolder;
    std::string dataFolder;
    Vec2 screenSize{540, 960};
    std::uint64_t seed = 0;
    double unixTimeAtStart = 0;
};

/// Owns the subsystems and runs their frames. It needs no window and no sound card: whoever runs it reports
/// the input, says how much time has passed, and asks for a picture when one is wanted.
class Engine {
public:
    explicit Engine(const EngineSettings& settings);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// One frame, always in this order:
    ///   1. input is taken in, and Platform().frameBegan lets services deliver what has arrived
    ///   2. taps go to their targets
    ///   3. OnStart of new components, then OnUpdate of all, in order of creation
    ///   4. routines, oldest first; then tweens; then OnLateUpdate
    ///   5. destruction, then scene loads, then OnStart of what is new by now
    /// While the app is paused only the wall clock moves.
    void Step(float seconds);

    /// `target` has the size of Platform().ScreenSize(). Given the buffer of the last Draw, holding what that
    /// drew, it draws only what has changed since, and returns where: nothing when nothing has.
    std::vector<Rect> Draw(const FrameBuffer& target);
    /// The same picture, with everything sharp at once.
    Screenshot TakeScreenshot();

    /// What the pictures kept as pixels between frames take.
    std::size_t CachedPictureBytes() const;

    void SetPaused(bool paused);
    /// Raises Platform().quitting and destroys every object; the services that they use can go after that.
    void Shutdown();

private:
    std::vector<Rect> Draw(const FrameBuffer& target, bool alwaysSharp);

    struct Subsystems;
    std::unique_ptr<Subsystems> parts_;
    bool shutDown_ = false;
};

}  // namespace engine
