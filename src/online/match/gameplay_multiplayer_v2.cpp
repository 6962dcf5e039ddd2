/*
 * Runs a room's match as a game state, from the loading of its scene on. Two chains start in Enter
 * and run side by side: the loaded scene starts Load, which brings in board and pieces and then
 * tells the TurnManager, while the closing transition screen sets isUncovered_ and lets the master
 * raise OnGameStart. Departures are queued behind the play still to be shown. Exit must take off
 * each subscription that Enter made.
 */
#include "online/match/gameplay_multiplayer_v2.h"

#include "board/map/map_service.h"
#include "board/match.h"
#include "board/players/player_service.h"
#include "board/turn/check_player_status.h"
#include "core/locator.h"
#include "online/match/match_steps.h"
#include "online/match/room_board.h"
#include "online/match/turn_manager.h"
#include "online/service/network_event.h"
#include "online/service/network_service.h"
#include "online/service/room_client.h"
#include "ui/match/transition_ui.h"

namespace pellamora {

void GameplayMultiplayerV2::Enter() {
    CheckPlayerStatus::ClearMatchFlags();
    // The same state object may serve several matches, so the flag of the last one must not let
    // the signal out early.
    isUncovered_ = false;
    INetworkService& network = *Locator::NetworkService;
    Scenes().sceneLoaded.Subscribe(*this, &GameplayMultiplayerV2::OnSceneLoad);
    CustomScreen::OnClose.Subscribe(*this, &GameplayMultiplayerV2::OnScreenClose);
    network.OnDisconnected.Subscribe(*this, LeaveDisconnected);
    network.OnOtherPlayerLeft.Subscribe(*this, &GameplayMultiplayerV2::OnAnyPlayerLeft);
    // The old master may have left before it gave the signal. If our board is still covered, this
    // does nothing and OnScreenClose gives the signal later.
    network.OnMasterClientSwitched.Subscribe(*this, [this](const rooms::Player&) { SignalStart(); });
}

void GameplayMultiplayerV2::Exit() {
    INetworkService& network = *Locator::NetworkService;
    Scenes().sceneLoaded.Unsubscribe(*this);
    CustomScreen::OnClose.Unsubscribe(*this);
    network.OnDisconnected.Unsubscribe(*this);
    network.OnOtherPlayerLeft.Unsubscribe(*this);
    network.OnMasterClientSwitched.Unsubscribe(*this);
}

void GameplayMultiplayerV2::OnSceneLoad(Scene& scene, LoadMode) {
    if (scene.Name() != kGameplayScene) return;
    OpenMatchScene(scene);
    turnManager_ = Scenes().FindComponent<TurnManager>();
    Locator::CoroutineInvoker->StartRoutine(Load(*turnManager_));
}

Routine GameplayMultiplayerV2::Load(TurnManager& turnManager) {
    co_await LoadBoardThenListen();
    // LoadBoardThenListen has already started the way back to the menu, so there is nothing to
    // place pieces on.
    if (!Locator::MapService->GetMap()) co_return;
    co_await Locator::PlayerService->LoadPlayer();
    Log(LogFilter::Info, "Loaded map and players locally");
    RoomClient().SetPlayerProperties(RoomClient().LocalActorNumber(),
                                     {{PlayerProperties::PLAYER_READY, true}});
    turnManager.OnPiecesLoaded();
}

void GameplayMultiplayerV2::OnScreenClose(ScreenType type) {
    if (type != ScreenType::Transition) return;
    TransitionUi::snakeTransitionstarted = false;
    isUncovered_ = true;
    SignalStart();
}

void GameplayMultiplayerV2::SignalStart() const {
    if (!isUncovered_ || !RoomClient().IsMasterClient()) return;
    Log(LogFilter::Gameplay, "Start Turns");
    OnGameStart.Raise();
}

void GameplayMultiplayerV2::OnAnyPlayerLeft(int playerId) {
    if (!IsInRoom()) return;
    Log(LogFilter::Gameplay, "Player Left. Player Id - {}", playerId);
    // Not before their last move has been shown: it may be the winning one.
    if (turnManager_) turnManager_->AfterPlay([this, playerId] { RemoveLocaInstance(playerId); });
}

void GameplayMultiplayerV2::RemoveLocaInstance(int playerId) {
    // There is no piece for a player who was already inactive when LoadPlayer ran.
    if (Player* piece = PieceOf(playerId)) RemovePiece(*piece);
    // Compared when the queued step runs, not when the player left, because the turn may have
    // passed on in between.
    if (Locator::PlayerService->CurrentPlayerId == playerId) turnManager_->StartTurn(false);
}

}  // namespace pellamora
