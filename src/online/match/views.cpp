/*
 * Registers the builders of the turn manager's template and of a waiting scene, which shows a
 * loading veil while NewSearch runs.
 */
#include "online/match/views.h"

#include "engine/render/camera.h"
#include "online/match/new_search.h"
#include "online/match/turn_manager.h"
#include "ui/menus/views/scenery.h"

namespace pellamora {
namespace {

void BuildTurnManager(GameObject& object) {
    // RoomTurnManager has to exist first, since TurnManager's constructor takes a reference to it.
    object.Add<TurnManager>(object.Add<RoomTurnManager>());
}

void BuildBlankScene(Scene& scene) {
    scene.AddObject("Camera").Add<Camera>().background = kit::kNight.dark;
    GameObject& wait = scene.AddObject("Wait");
    menus::SkyPage(wait);
    menus::LoadingVeil(wait).SetActive(true);
    wait.Add<NewSearch>();
}

}  // namespace

void RegisterOnlineMatchViews() {
    Templates().Register("TurnManager", BuildTurnManager);
    Scenes().Register("BlankScene", BuildBlankScene);
}

}  // namespace pellamora
