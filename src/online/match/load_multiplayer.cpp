/*
 * Takes a room to the start of its match. A friends' room goes straight from Enter to
 * LoadGameplay. A public one opens the search screen, whose opening starts a routine that waits
 * first for a full room and then for the screen to go. CloseRoomIfFull is called both by the join
 * event and once a frame, and acts only the first time. LoadGameplay copies the room's facts into
 * the settings, installs the services and hands over to the state that plays the match.
 */
#include "online/match/load_multiplayer.h"

#include "board/map/map_service.h"
#include "board/match.h"
#include "board/turn/game_service_snl.h"
#include "core/locator.h"
#include "online/eventmatch/map_service_relay.h"
#include "online/eventmatch/player_service_relay.h"
#include "online/match/match_steps.h"
#include "online/match/player_service_relay_v2.h"
#include "online/service/board_rooms.h"
#include "online/service/network_service.h"
#include "online/service/room_client.h"
#include "rooms/client/player_numbering.h"
#include "ui/framework/ui_service.h"

namespace pellamora {

void LoadMultiplayer::Enter() {
    CustomScreen::OnOpen.Subscribe(*this, &LoadMultiplayer::OnOpenScreen);
    CustomScreen::OnClose.Subscribe(*this, &LoadMultiplayer::OnCloseScreen);
    if (Locator::GameSettings->GameMode == GameMode::PLAY_WITH_FRIENDS) return LoadGameplay();

    // NewSearch enters this state again for the next public match, so the flag has to start
    // afresh.
    isRoomFull_ = false;
    // In the very callback: after a pause, the first turns may be right behind it.
    Locator::NetworkService->OnOtherPlayerEntered.Subscribe(*this,
                                                            [this](const auto&) { CloseRoomIfFull(); });
    // Comes after the subscription to OnOpen, since the opening of this screen is what starts the
    // search.
    Locator::UiService->SwitchToScreen(ScreenType::SearchingTransition);
}

void LoadMultiplayer::Exit() {
    CustomScreen::OnOpen.Unsubscribe(*this);
    CustomScreen::OnClose.Unsubscribe(*this);
    Locator::NetworkService->OnOtherPlayerEntered.Unsubscribe(*this);
    search_.Stop();
}

void LoadMultiplayer::OnOpenScreen(ScreenType type) {
    if (type != ScreenType::SearchingTransition) return;
    search_ = Locator::CoroutineInvoker->StartRoutine(LoadPublicMultiplayerGameplay(Scenes().Active()));
}

void LoadMultiplayer::OnCloseScreen(ScreenType type) {
    if (type == ScreenType::SearchingTransition) Locator::UiService->Reset();
}

// Takes the scene so as to end with it.
Routine LoadMultiplayer::LoadPublicMultiplayerGameplay(Scene&) {
    co_await WaitForAllPlayersToJoin();
    co_await WaitUntil([] { return !Locator::UiService->CurrentScreen(); });
    // The room may have been lost during either wait.
    if (IsInRoom()) LoadGameplay();
}

Routine LoadMultiplayer::WaitForAllPlayersToJoin() {
    // Checks before it waits, so a room that is full from the start costs no frame.
    for (CloseRoomIfFull(); !isRoomFull_; CloseRoomIfFull()) co_await NextFrame();
}

void LoadMultiplayer::CloseRoomIfFull() {
    const auto room = RoomClient().CurrentRoom();
    if (isRoomFull_ || !room) return;
    // A closed room counts as full whatever its number, as another client may have closed it
    // first. With a maximum of 4, three players in an open room wait, but three in a closed one go
    // on.
    if (room->isOpen && room->PlayerCount() < Locator::GameSettings->MaxPlayerCount) return;

    isRoomFull_ = true;
    RoomClient().SetRoomOpen(false);
    rooms::NumberPlayers(RoomClient());
    // From here on a faster client may begin the match, and nothing of it must be lost on the search screen.
    Locator::NetworkService->StopNetworkMessages();
    Log(LogFilter::Gameplay, "All players have joined");
}

void LoadMultiplayer::LoadGameplay() {
    // Read anew: a friend may have joined while the host was still choosing.
    const auto room = RoomClient().CurrentRoom();
    const std::optional<std::string> board = room ? BoardOfRoom(*room) : std::nullopt;
    if (!board) return LeaveDisconnected();
    Locator::GameSettings->MapToLoad = *board;
    Locator::GameSettings->MaxPlayerCount = room->ActivePlayerCount();

    Locator::UiService->Reset();
    // A friends' room has not held its messages back until now. LoadBoardThenListen lets them in
    // again once there is a board.
    Locator::NetworkService->StopNetworkMessages();
    // The new state must be entered before the scene is loaded, because its Enter subscribes to
    // the event that reports the loaded scene.
    gameStateMananger.SwitchGameState(InstallServices());
    Scenes().Load(std::string(kGameplayScene));
}

GameState& LoadMultiplayer::InstallServices() {
    const bool isSnl = Locator::GameSettings->GameType == GameType::SNL;
    Locator::GameService = isSnl ? std::make_shared<GameServiceSNL>() : nullptr;
    // First, since it lets go of the room's objects as it ends.
    Locator::PlayerService.reset();
    if (isSnl && UsesEventDrivenMatch()) {
        Locator::MapService = std::make_shared<MapServiceRelay>();
        Locator::PlayerService = std::make_shared<PlayerServiceRelay>();
        return eventDrivenMatch_;
    }
    Locator::MapService = std::make_shared<MapServiceSinglePlayer>();
    Locator::PlayerService = std::make_shared<PlayerServiceRelayV2>();
    return *gameStateProvider.GameState_GameplayMultiplayer;
}

}  // namespace pellamora
