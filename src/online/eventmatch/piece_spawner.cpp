/*
 * Assigns player ids, creates this client's piece with its camera, avatar and panel, and vets what
 * other clients create. Admit decides whether an object may exist here, and Equip then adds the
 * component that finishes it. Both work through hooks on the shared NetworkObjects, which the
 * constructor sets and the destructor clears. The piece comes first and the panel last, since the
 * panel's arrival marks the piece as complete.
 */
#include "online/eventmatch/piece_spawner.h"

#include "board/camera/level_background.h"
#include "board/camera/player_camera.h"
#include "board/map/map_service.h"
#include "board/match.h"
#include "board/piece/player.h"
#include "board/players/spawning.h"
#include "core/locator.h"
#include "core/persistent_data.h"
#include "online/chat/views/chat_views.h"
#include "online/eventmatch/network_sync.h"
#include "online/service/multiplayer.h"
#include "ui/match/player_hud.h"

namespace pellamora {
namespace {

GameObject& Create(const std::string& templatePath, rooms::List data = {}) {
    return *Multiplayer().objects.Instantiate(templatePath, std::move(data));
}

int ViewIdOf(const Player& player) {
    return player.Object().Get<NetworkView>()->ViewId();
}

}  // namespace

PieceSpawner::PieceSpawner(const std::vector<int>& actors) {
    // Ids follow the position in the list and not the actor number: actors {3, 7} become ids 1 and
    // 2.
    for (int id = 1; const int actor : actors) owners_[actor].playerId = id++;
    // Throws if our own actor is not in the list.
    localId_ = owners_.at(RoomClient().LocalActorNumber()).playerId;

    NetworkObjects& objects = Multiplayer().objects;
    objects.accepts = [this](const rooms::NetworkObject& object) { return Admit(object); };
    objects.equip = [this](GameObject& object) { Equip(object); };
    // A fast winner takes its board down while a slow client still walks that piece to the goal.
    objects.keepsCopies = true;
}

PieceSpawner::~PieceSpawner() {
    NetworkObjects& objects = Multiplayer().objects;
    // The hooks capture this, so they must not outlive the spawner.
    objects.accepts = {};
    objects.equip = {};
    objects.keepsCopies = false;
}

bool PieceSpawner::Admit(const rooms::NetworkObject& object) {
    const auto found = owners_.find(object.owner);
    const Map* map = Locator::MapService->GetMap();
    // Without a board there is no map name to check the object against, so the object is refused.
    if (!map || found == owners_.end() || !IsNextObject(object, found->second, map->MapData.MapName))
        return false;
    // An owner's first admitted object is the piece. Its view id stays in the record that
    // IsNextObject gets for the objects after it.
    if (found->second.objectCount++ == 0) found->second.pieceViewId = object.id;
    return true;
}

// The components that the template brought along tell the kind of object. An avatar has none of
// those tested, so it is the last case.
void PieceSpawner::Equip(GameObject& object) {
    const NetworkView& view = *object.Get<NetworkView>();
    if (object.Get<Player>()) {
        object.Add<PlayerNetworkSync>().OnRoll.Subscribe(
            *this, [this](int actor, const int* roll) { OnRoll.Raise(actor, roll); });
    } else if (auto* camera = object.Get<PlayerCamera>()) {
        // A copy's camera stays off, so that this client looks through its own.
        camera->SetEnabled(view.IsMine());
        object.Get<Camera>()->SetEnabled(view.IsMine());
    } else if (object.Get<PlayerHud>()) {
        const int players = static_cast<int>(owners_.size());
        // Counts seats round from our own id. With four players and local id 3, players 3, 4, 1
        // and 2 get seats 0, 1, 2 and 3.
        const int seat = (owners_.at(view.OwnerActor()).playerId - localId_ + players) % players;
        object.Add<PlayerHudNetworkSync>(seat).OnPieceComplete.Subscribe(
            *this, [this](Player& piece) { OnPieceComplete.Raise(piece); });
        AddChatHud(*object.Get<PlayerHud>(), *object.Get<NetworkView>());
    } else {
        object.Add<PlayerAvatarNetworkSync>();
    }
}

Player& PieceSpawner::SpawnLocalPiece() {
    const GameSettings& settings = *Locator::GameSettings;
    // The highest ids go to the AI: with at most 4 players and 1 AI, only id 4 is one.
    const bool isAi = localId_ > settings.MaxPlayerCount - settings.MaxAiPlayerCount;
    Player& player = *Create("Player", {localId_, isAi}).Get<Player>();
    SpawnPlayerCamera(player);
    SpawnPlayerAvatar(player);
    SpawnPlayerHud(player);
    SpawnPlayerBackground(player);
    return player;
}

void PieceSpawner::SpawnPlayerCamera(Player& player) {
    player.PlayerCamera = Create("PlayerCamera").Get<PlayerCamera>();
    player.PlayerCamera->Setup();
}

void PieceSpawner::SpawnPlayerAvatar(Player& player) {
    const bool withFriends = Locator::GameSettings->GameMode == GameMode::PLAY_WITH_FRIENDS;
    const AvatarColor color = withFriends ? GetAvatarColorForPlayWithFriends(player) : GetAvatarColor(player);
    // PlayerAvatarNetworkSync reads this list by index: the piece's view id, the offset, the
    // scale.
    Create(fmt::format("{}/{}", MatchMap().MapData.MapName, NameOf(color)),
           {ViewIdOf(player), player.PlayerData.AvatarOffset, player.PlayerData.AvatarScale});
}

void PieceSpawner::SpawnPlayerHud(Player& player) {
    Create("PlayerHud", {ViewIdOf(player)});
}

void PieceSpawner::SpawnPlayerBackground(Player& player) {
    player.LevelBackground = SpawnBackground();
    player.LevelBackground->Initialize(player);
}

AvatarColor PieceSpawner::GetAvatarColorForPlayWithFriends(const Player& player) {
    // Ids count from 1 and colours from 0. The id is the same on every client, so friends need not
    // agree on colours.
    return AvatarColorFrom(player.PlayerData.PlayerId - 1);
}

AvatarColor PieceSpawner::GetAvatarColor(const Player& player) {
    const AvatarColor stored =
        AvatarColorFrom(Locator::PlayerPrefs->GetData(PersistentDataType::PLAYERCOLOR, 0));
    // An AI draws again until its colour differs from the stored one, and other players keep the
    // stored one.
    AvatarColor color = stored;
    while (player.PlayerData.UseAi && color == stored) color = AvatarColorFrom(Rng().Range(0, 3));
    return color;
}

}  // namespace pellamora
