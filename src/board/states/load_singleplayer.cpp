/*
 * Replaces the match services in the locator, resets the interface, switches to the single-player
 * gameplay state and only then loads the scene.
 */
#include "board/states/load_singleplayer.h"

#include "board/map/map_service.h"
#include "board/match.h"
#include "board/players/player_service_single_player.h"
#include "board/turn/game_service_snl.h"
#include "core/locator.h"
#include "ui/framework/ui_service.h"

namespace pellamora {

void LoadSingleplayer::Enter() {
    const bool isSnl = Locator::GameSettings->GameType == GameType::SNL;
    // For a type other than SNL the slot is emptied, so the last match's turn machine does not
    // linger in it.
    Locator::GameService = isSnl ? std::make_shared<GameServiceSNL>() : nullptr;
    Locator::MapService = std::make_shared<MapServiceSinglePlayer>();
    Locator::PlayerService = std::make_shared<PlayerServiceSinglePlayer>();
    Locator::UiService->Reset();
    // First, so that it is listening when the scene arrives.
    gameStateMananger.SwitchGameState(*gameStateProvider.GameState_GameplaySingleplayer);
    Scenes().Load(std::string(kGameplayScene));
}

}  // namespace pellamora
