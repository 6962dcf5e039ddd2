/*
 * Loads a board's scene beside those already open and keeps a handle to its Map. The name is
 * checked against the known boards before anything loads, and the search for the Map waits until
 * the load is done.
 */
#include "board/map/map_service.h"

#include "board/map/board_file.h"
#include "core/locator.h"

namespace pellamora {

Routine MapSceneService::LoadMapScene(std::string sceneName) {
    if (!std::ranges::count(BoardNames(), sceneName)) {
        Log(LogFilter::Error, "There is no board named {}", sceneName);
        CacheMap(nullptr);
        co_return;
    }
    const SceneManager::Operation load = Scenes().Load(sceneName, LoadMode::Additive);
    co_await WaitUntil([load] { return load->isDone; });
    CacheMap(Scenes().Loaded(sceneName));
}

void MapSceneService::CacheMap(const Scene* scene) {
    for (GameObject* root : scene ? scene->Roots() : std::vector<GameObject*>{}) {
        // Only the roots themselves are searched, not their children, and the first Map found
        // wins.
        if (Map* map = root->Get<Map>()) {
            root->SetActive(true);
            map_ = map;
            return Log(LogFilter::Gameplay, "Map Service Initialized");
        }
    }
    Log(LogFilter::Error, "Failed To Cache Map");
}

Routine MapServiceSinglePlayer::LoadMap() {
    return LoadMapScene(Locator::GameSettings->MapToLoad);
}

}  // namespace pellamora
