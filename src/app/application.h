#pragma once

#include "core/app_settings.h"
#include "engine/engine.h"

namespace device {
struct Services;
}

namespace pellamora {

class MultiplayerHost;

inline const Vec2 kDefaultWindowSize{540, 960};

/// The whole app on an engine of its own, ready for its first frame. The game keeps much in statics, so a
/// process holds one of these, once.
class Application {
public:
    /// Throws when the assets or the data folder are not usable.
    explicit Application(const LaunchOptions& options);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    Engine& GetEngine() { return engine_; }

private:
    Engine engine_;
    std::unique_ptr<device::Services> devices_;
    std::unique_ptr<MultiplayerHost> multiplayer_;
};

/// Registers every scene and template with the engine.
void RegisterContent();

}  // namespace pellamora
