#include "online/match/player_service_relay_v2.h"

#include "board/camera/level_background.h"
#include "board/camera/player_camera.h"
#include "board/piece/player.h"
#include "board/players/spawning.h"
#include "core/locator.h"
#include "online/match/room_board.h"
#include "online/service/room_client.h"
#include "rooms/client/player_numbering.h"

namespace pellamora {
namespace {

/// The screen has four corners, whatever size of room another program may have made.
constexpr int kMostPlayers = kAvatarColors.size();

}  // namespace

Routine PlayerServiceRelayV2::LoadPlayer() {
    PlayerList.clear();
    EmojiPlaceHolderDictionary.clear();
    LevelBackground& background = SpawnBackground();
    PlayerCamera& camera = SpawnCamera();
    // The held messages come in first, so that those who have left meanwhile get no piece.
    co_await NextFrame();

    const auto room = RoomClient().CurrentRoom();
    for (int place = 0; room && place < room->PlayerCount() && std::ssize(PlayerList) < kMostPlayers;
         ++place) {
        if (room->players[place].isInactive) continue;
        Player& player = SpawnPlayer(room->players[place], place);
        player.PlayerCamera = camera;
        player.LevelBackground = background;
        background.Initialize(player);
        player.SwitchToInitialState();
    }
    co_await NextFrame();

    for (int seat = 0; const Handle<Player>& player : RotatePlayerHuds()) SpawnPlayerHud(*player, seat++);
    co_await NextFrame();
    Log(LogFilter::Gameplay, "Player Service Initialized");
}

Player& PlayerServiceRelayV2::SpawnPlayer(const rooms::Player& owner, int place) {
    Player& player = SpawnPiece(owner.actorNumber, /*isAi=*/false);
    PlayerList.emplace_back(player);
    player.PlayerData.PlayerName = owner.nickname;
    // Nobody waits for the master of a public room, whose app may be paused. These are the numbers it gives.
    const int number = rooms::PlayerNumber(owner);
    SpawnPlayerAvatar(player,
                      number < 0 && Locator::GameSettings->GameMode == GameMode::ONLINE ? place : number);
    return player;
}

void PlayerServiceRelayV2::SpawnPlayerAvatar(Player& player, int i) {
    player.PlayerData.AvatarColor = AvatarColorFrom(i);
    SpawnAvatar(player, player.PlayerData.AvatarColor);
}

std::vector<Handle<Player>> PlayerServiceRelayV2::RotatePlayerHuds() const {
    std::vector<Handle<Player>> rotated = PlayerList;
    std::ranges::rotate(rotated,
                        std::ranges::find_if(rotated, [](const auto& piece) { return IsLocal(*piece); }));
    return rotated;
}

Player* PlayerServiceRelayV2::GetPlayer() const {
    return PieceOf(CurrentPlayerId);
}

}  // namespace pellamora
