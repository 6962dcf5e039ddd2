#include "online/service/scene_sync.h"

#include "rooms/client/client.h"

namespace pellamora {

SceneSync::SceneSync(rooms::Client& client) : client_(client) {
    ListenTo(client);
    // Any scene will do: another load of the same frame may have overridden ours.
    Scenes().sceneLoaded.Subscribe(*this, [this](Scene&, LoadMode) {
        if (std::exchange(isLoading_, false)) client_.ResumeQueue();
    });
}

void SceneSync::LoadForAll(const std::string& scene) {
    client_.AnnounceScene(scene);
    Load(scene);
}

// A player who rejoins is told the scene again, and must not lose the game in it.
void SceneSync::OnSceneAnnounced(const std::string& scene) {
    if (!followed_.contains(scene)) return LogWarning("Ignored the master's load of the scene \"{}\"", scene);
    if (!Scenes().Loaded(scene)) Load(scene);
}

void SceneSync::Load(const std::string& scene) {
    if (Scenes().Load(scene)->isDone) return;
    isLoading_ = true;
    client_.PauseQueue();
}

}  // namespace pellamora
