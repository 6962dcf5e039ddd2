#include "online/match/new_search.h"

#include "core/game_state.h"
#include "core/locator.h"
#include "engine/input/input.h"
#include "online/match/match_steps.h"
#include "online/service/network_service.h"
#include "online/service/room_client.h"

namespace pellamora {

void NewSearch::OnStart() {
    INetworkService& network = *Locator::NetworkService;
    network.OnConnected.Subscribe(*this, &NewSearch::Join);
    network.OnJoinRoomSuccess.Subscribe(*this, &NewSearch::OnJoined);
    network.OnJoinRoomFail.Subscribe(*this, LeaveDisconnected);
    network.OnDisconnected.Subscribe(*this, LeaveDisconnected);
    // The last match may have begun one short.
    Locator::GameSettings->MaxPlayerCount = std::max(Locator::GameSettings->MaxPlayerCount, 2);
    network.IsConnected() ? Join() : network.Connect();
}

void NewSearch::OnUpdate() {
    if (!Input().TakeBackPress()) return;
    // A join cannot be called off, and would seat us in a room that we never play in.
    if (RoomClient().State() == rooms::ClientState::Joining) RoomClient().Disconnect();
    LeaveForMenu();
    Object().Destroy();
}

void NewSearch::Join() {
    if (!Scenes().IsLeaving()) Locator::NetworkService->JoinRandomRoom();
}

void NewSearch::OnJoined() {
    Locator::GameStateMananger->SwitchGameState(*Locator::GameStateProvider->GameState_LoadMultiplayer);
    // The search screen answers for everything from here on.
    Object().SetActive(false);
    Object().Destroy();
}

}  // namespace pellamora
