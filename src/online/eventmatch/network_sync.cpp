/*
 * Finishes networked objects as they appear and carries dice rolls from a piece's owner to its
 * copies. The avatar and the panel name their piece by view id, so the piece has to exist before
 * them. The owner's OnUpdate writes each new roll into the state, and ReadState raises it on the
 * copies.
 */
#include "online/eventmatch/network_sync.h"

#include "board/dice/dice.h"
#include "board/obstacles/views/avatars.h"
#include "board/piece/player.h"
#include "board/players/spawning.h"
#include "online/service/multiplayer.h"
#include "ui/match/player_hud.h"

namespace pellamora {
namespace {

/// The piece that an avatar's or a panel's creation data names.
Player& OwnerOf(const rooms::Value& data) {
    return *Multiplayer().objects.Find(*data.At<int>(0))->Object().Get<Player>();
}

}  // namespace

void PlayerNetworkSync::OnNetworkInstantiate(NetworkView& view) {
    view_ = view;
    player_ = Object().Get<Player>();
    const rooms::Value data = view.InstantiationData();
    // The data is the list that SpawnLocalPiece passes: the id, then whether an AI plays, as in
    // {2, false}.
    player_->Initialize(*data.At<int>(0), *data.At<bool>(1));
    Object().name = fmt::format("Player - {}", player_->PlayerData.PlayerId);
    if (const rooms::Player* owner = RoomClient().CurrentRoom()->FindPlayer(view.OwnerActor()))
        player_->PlayerData.PlayerName = owner->nickname;
    RoomClient().SetTagObject(view.OwnerActor(), Handle<GameObject>(Object()));
}

void PlayerNetworkSync::OnUpdate() {
    if (!view_->IsMine() || !player_->PlayerHud) return;
    const std::optional<int> roll = player_->PlayerHud->Dice->ShownRoll();
    // Sends only on the frame in which a roll first shows. The sequence none, 4, 4, none, 4 gives
    // two states, {1, 4} and {2, 4}.
    if (std::exchange(isRolling_, roll.has_value()) || !roll) return;
    lastRoll_ = rooms::List{++rollCount_, *roll};
    view_->SendState();
}

void PlayerNetworkSync::ReadState(const rooms::Value& state) {
    if (!state.IsNull()) OnRoll.Raise(view_->OwnerActor(), state.At<int>(1));
}

void PlayerAvatarNetworkSync::OnNetworkInstantiate(NetworkView& view) {
    const rooms::Value data = view.InstantiationData();
    Player& owner = OwnerOf(data);
    owner.PlayerData.AvatarColor = ColorOfAvatar(Object().name).value_or(AvatarColor::Red);
    Object().SetParent(&owner.Object());
    FitAvatar(owner, Object(), *data.At<float>(1), *data.At<float>(2));
}

void PlayerHudNetworkSync::OnNetworkInstantiate(NetworkView& view) {
    Player& owner = OwnerOf(view.InstantiationData());
    // The piece needs its panel before OnPieceComplete, whose listeners use the piece as finished.
    owner.PlayerHud = Object().Get<PlayerHud>();
    owner.PlayerHud->Initialize(owner, seat_);
    owner.PlayerHud->Dice->DisableDice();
    OnPieceComplete.Raise(owner);
}

}  // namespace pellamora
