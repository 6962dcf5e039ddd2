/*
 * Answers questions about the current match by asking the Locator's services and the scenes anew
 * at each call, so nothing here can go stale.
 */
#include "board/match.h"

#include "board/map/map_service.h"
#include "board/piece/player.h"
#include "board/players/player_service.h"
#include "core/locator.h"
#include "online/service/network_service.h"

namespace pellamora {

Map& MatchMap() {
    // Call it once the board has loaded; until then GetMap gives null.
    return *Handle<Map>(Locator::MapService->GetMap());
}

Player& CurrentPlayer() {
    return *Handle<Player>(Locator::PlayerService->GetPlayer());
}

bool IsInGameplay() {
    // The gameplay scene can still be the active one while it is being left.
    return Scenes().Active().Name() == kGameplayScene && !Scenes().IsLeaving();
}

bool IsInRoom() {
    return Locator::NetworkService->IsJoinedToRoom();
}

bool IsBotMatch() {
    return Locator::GameSettings->GameMode == GameMode::ONLINE1;
}

bool RedrawsSnakes() {
    // The mark may stand anywhere in the board's name.
    return Locator::GameSettings->MapToLoad.find("_RandomSnakes") != std::string::npos;
}

bool IsTutorialBoard() {
    return Locator::GameSettings->MapToLoad == kTutorialBoard;
}

}  // namespace pellamora
