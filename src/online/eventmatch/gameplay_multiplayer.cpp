/*
 * Runs the event match as a game state and, on the master, decides when it starts and whose turn
 * it is. A full set of load reports brings SPAWN_PLAYER, and a full set of spawn reports
 * GAME_START. The first turn follows when the master's transition screen closes, and each accepted
 * turn end brings the next.
 */
#include "online/eventmatch/gameplay_multiplayer.h"

#include "board/map/map_service.h"
#include "board/match.h"
#include "core/locator.h"
#include "online/eventmatch/event_messages.h"
#include "online/eventmatch/player_service_relay.h"
#include "online/match/match_steps.h"
#include "online/service/network_service.h"
#include "online/service/room_client.h"
#include "ui/match/transition_ui.h"

namespace pellamora {

void GameplayMultiplayer::Enter() {
    // With another player service installed the cast throws, before anything is subscribed.
    players_ = &dynamic_cast<PlayerServiceRelay&>(*Locator::PlayerService);
    // No player has id 0, so this means that no turn has been announced yet.
    currentPlayerId_ = 0;
    ListenTo(RoomClient());
    Scenes().sceneLoaded.Subscribe(*this, &GameplayMultiplayer::OnSceneLoad);
    CustomScreen::OnClose.Subscribe(*this, &GameplayMultiplayer::OnScreenClose);
    Locator::NetworkService->OnDisconnected.Subscribe(*this, LeaveDisconnected);
    Locator::NetworkService->OnOtherPlayerLeft.Subscribe(*this, &GameplayMultiplayer::OnAnyPlayerLeft);
}

void GameplayMultiplayer::Exit() {
    isMapLoaded_ = false;
    // An actor left in these sets would have its report refused as a repeat in the next match, and
    // the count could stay incomplete.
    mapLoads_.clear();
    playerSpawns_.clear();
    StopListening();
    Scenes().sceneLoaded.Unsubscribe(*this);
    CustomScreen::OnClose.Unsubscribe(*this);
    Locator::NetworkService->OnDisconnected.Unsubscribe(*this);
    Locator::NetworkService->OnOtherPlayerLeft.Unsubscribe(*this);
}

void GameplayMultiplayer::OnSceneLoad(Scene& scene, LoadMode) {
    // The flag is set only when the name matches, so other scenes leave it alone and a second load
    // of the gameplay scene is ignored.
    if (scene.Name() != kGameplayScene || std::exchange(isMapLoaded_, true)) return;
    OpenMatchScene(scene);
    Locator::CoroutineInvoker->StartRoutine(Load(scene));
}

Routine GameplayMultiplayer::Load(Scene& scene) {
    co_await LoadBoardThenListen();
    if (Locator::MapService->GetMap()) co_await players_->Play(scene);
}

void GameplayMultiplayer::OnAnyPlayerLeft(int playerId) {
    // Not for a seat that was already empty in the waiting room, and runs out only now.
    if (players_->Plays(playerId)) players_->OnOpponentLeft();
}

void GameplayMultiplayer::OnEvent(const rooms::Event& event) {
    if (!RoomClient().IsMasterClient() || IsMatchOver()) return;
    if (event.code == CodeOf(NetworkEvent::ON_MAP_LOAD)) {
        const bool isLast = Completes(mapLoads_, event.sender);
        Log("ON_MAP_LOAD {} and {}", mapLoads_.size(), players_->PlayerCount());
        if (isLast) SendNetworkEvent(NetworkEvent::SPAWN_PLAYER, rooms::Receivers::All);
    } else if (event.code == CodeOf(NetworkEvent::ON_PLAYER_SPAWN)) {
        if (Completes(playerSpawns_, event.sender))
            SendNetworkEvent(NetworkEvent::GAME_START, rooms::Receivers::All);
    } else if (event.code == CodeOf(NetworkEvent::ON_TURN_END)) {
        OnTurnEnd(event);
    }
}

bool GameplayMultiplayer::Completes(std::set<int>& reports, int sender) const {
    // A repeated report fails the insert, so the full size is met only once and the next step is
    // sent once. With two players the first report gives false and the second true.
    if (players_->Plays(sender) && reports.insert(sender).second)
        return std::ssize(reports) == players_->PlayerCount();
    LogIgnored("a report", sender, "it is counted already, or from no player");
    return false;
}

void GameplayMultiplayer::OnScreenClose(ScreenType type) {
    if (type != ScreenType::Transition) return;
    TransitionUi::snakeTransitionstarted = false;
    // Every client clears the transition flag, but only the master opens the play, with player 1.
    if (RoomClient().IsMasterClient() && !IsMatchOver()) AnnounceTurn(1);
}

void GameplayMultiplayer::OnTurnEnd(const rooms::Event& event) {
    // The sender is an actor while currentPlayerId_ is a player id, so it is translated before the
    // two are compared.
    const Checked<bool> isRepeat =
        ReadTurnEnd(event.content, event.sender, players_->ActorOf(currentPlayerId_));
    // Tests whether there is an answer, not what it says: an accepted false goes on and passes the
    // turn to the next player.
    if (!isRepeat.value) return LogIgnored("the end of a turn", event.sender, isRepeat.refusal);
    AnnounceTurn(GetPlayerId(*isRepeat.value));
}

int GameplayMultiplayer::GetNextPlayerId() const {
    // Wraps around from the last player to the first: with four players 1 gives 2, and 4 gives 4 %
    // 4 + 1 = 1.
    return currentPlayerId_ % players_->PlayerCount() + 1;
}

void GameplayMultiplayer::AnnounceTurn(int playerId) {
    currentPlayerId_ = playerId;
    TurnOrder order{playerId};
    // The master draws the snakes once and sends them with the turn, as separate random draws
    // could leave the players with different boards.
    if (RedrawsSnakes()) order.hiddenSnakes = MatchMap().RandomObstaclesArrayGenerator();
    SendNetworkEvent(NetworkEvent::PLAY_TURN, rooms::Receivers::All, WriteTurnOrder(order));
}

}  // namespace pellamora
