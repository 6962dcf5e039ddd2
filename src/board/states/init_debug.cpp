/*
 * Starts a match directly from the stored game settings. A local mode goes to the single-player
 * loading state at once, while an online one first connects and joins a room. All this runs as a
 * routine, whose handle lets Exit stop it.
 */
#include "board/states/init_debug.h"

#include "core/locator.h"
#include "online/service/network_service.h"

namespace pellamora {
namespace {

Routine JoinRoom() {
    INetworkService& network = *Locator::NetworkService;
    // The online screens, which would connect, are skipped.
    if (!network.IsConnected()) network.Connect();
    co_await WaitUntil([&network] { return network.IsConnected(); });
    Locator::GameSettings->CustomRoomName.empty() ? network.JoinRandomRoom() : network.JoinCustomRoom();
    // Joining takes time, and StartMatch moves on to the multiplayer loading state as soon as this
    // routine ends, so it must not end earlier.
    co_await WaitUntil([&network] { return network.IsJoinedToRoom(); });
}

}  // namespace

void InitDebug::Enter() {
    start_ = Locator::CoroutineInvoker->StartRoutine(StartMatch());
}

Routine InitDebug::StartMatch() {
    const GameMode mode = Locator::GameSettings->GameMode;
    if (mode == GameMode::PASS_AND_PLAY || mode == GameMode::VS_COMPUTER) {
        gameStateMananger.SwitchGameState(*gameStateProvider.GameState_LoadSinglePlayer);
    } else if (mode == GameMode::ONLINE || mode == GameMode::PLAY_WITH_FRIENDS) {
        co_await JoinRoom();
        gameStateMananger.SwitchGameState(*gameStateProvider.GameState_LoadMultiplayer);
    }
}

}  // namespace pellamora
