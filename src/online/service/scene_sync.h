#pragma once

#include <set>

#include "core/prelude.h"
#include "rooms/client/listener.h"

namespace pellamora {

/// Takes every client of a room into the scene that its master loads. Messages wait while it loads, so none
/// reaches a component that does not exist yet.
class SceneSync final : public Tracked, rooms::Listener {
public:
    explicit SceneSync(rooms::Client& client);

    /// Switches the synchronisation on for this scene. A master that names any other is ignored.
    void Follow(std::string scene) { followed_.insert(std::move(scene)); }
    void StopFollowing(const std::string& scene) { followed_.erase(scene); }
    /// Loads the scene here and, from the master, on every client that follows it.
    void LoadForAll(const std::string& scene);

private:
    void OnSceneAnnounced(const std::string& scene) override;
    void Load(const std::string& scene);

    rooms::Client& client_;
    std::set<std::string> followed_;
    bool isLoading_ = false;
};

}  // namespace pellamora
