/*
 * Turns the room's events into a match on this client. Events are checked as they arrive, against
 * the stage, their sender and the latest announced turn. Turns, rolls and wins then wait in the
 * playback, which Play advances frame by frame. So announced_ and owesTurnEnd_ can run ahead of
 * the screen, while CurrentPlayerId follows what is shown. Our own turns go to the game service,
 * whose completion events come back here to be reported to the room.
 */
#include "online/eventmatch/player_service_relay.h"

#include "board/camera/player_camera.h"
#include "board/dice/dice.h"
#include "board/map/map_service.h"
#include "board/match.h"
#include "board/piece/player.h"
#include "board/turn/check_player_status.h"
#include "core/locator.h"
#include "engine/ui/button.h"
#include "online/eventmatch/piece_spawner.h"
#include "online/match/match_steps.h"
#include "online/match/room_board.h"
#include "online/service/network_service.h"
#include "online/service/room_client.h"
#include "ui/match/player_hud.h"

namespace pellamora {
namespace {

/// Each client keeps its own turn clock, which stops with the app. This is about three of its time-outs.
constexpr float kLongestPauseSeconds = 45;

}  // namespace

PlayerServiceRelay::PlayerServiceRelay() {
    ListenTo(RoomClient());
    Locator::GameService->OnTurnComplete.Subscribe(*this, &PlayerServiceRelay::EndTurn);
    Locator::GameService->OnGameComplete.Subscribe(*this, &PlayerServiceRelay::OnGameComplete);
    Locator::NetworkService->OnPlayerLeft.Subscribe(*this, &PlayerServiceRelay::Unsubscribe);
    CurrentPlayerId = 1;
    // Has to come before the spawner, which takes its ids from this list.
    SortPlayerList();
    // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer): counts the list just sorted.
    hasOpponentLeft_ = PlayerCount() < 2;

    spawner_ = std::make_unique<PieceSpawner>(joinedPlayerList_);
    spawner_->OnPieceComplete.Subscribe(*this, &PlayerServiceRelay::AddPiece);
    spawner_->OnRoll.Subscribe(*this, &PlayerServiceRelay::OnRoll);
}

PlayerServiceRelay::~PlayerServiceRelay() = default;

void PlayerServiceRelay::SortPlayerList() {
    for (const rooms::Player& player : RoomClient().CurrentRoom()->players) {
        // Inactive players get no id, so the ids have no gaps: actors 1, 2 (inactive) and 4 give
        // ids 1 and 2.
        if (!player.isInactive) joinedPlayerList_.push_back(player.actorNumber);
    }
}

// Drops whatever is still queued, so callers that want a move seen to its end must wait for it
// first.
void PlayerServiceRelay::Finish() {
    stage_ = Stage::Over;
    StopListening();
    playback_.Clear();
}

void PlayerServiceRelay::Unsubscribe() {
    Finish();
    // Takes the hooks off the room's objects as well, through the spawner's destructor.
    spawner_.reset();
    Locator::GameService->OnTurnComplete.Unsubscribe(*this);
    Locator::GameService->OnGameComplete.Unsubscribe(*this);
    Locator::NetworkService->OnPlayerLeft.Unsubscribe(*this);
}

Player* PlayerServiceRelay::GetPlayer() const {
    return localPlayer_.Get();
}

int PlayerServiceRelay::ActorOf(int playerId) const {
    // With actors {3, 7}, id 2 gives 7, while ids 0 and 3 give 0, which stands for nobody.
    return playerId >= 1 && playerId <= PlayerCount() ? joinedPlayerList_[playerId - 1] : 0;
}

Routine PlayerServiceRelay::LoadPlayer() {
    localPlayer_ = spawner_->SpawnLocalPiece();
    co_await NextFrame();
    Log(LogFilter::Gameplay, "Player Service Initialized");
    SendNetworkEvent(NetworkEvent::ON_PLAYER_SPAWN, rooms::Receivers::Master, rooms::List{CurrentPlayerId});
}

void PlayerServiceRelay::AddPiece(Player& piece) {
    const auto idOf = [](const Handle<Player>& each) { return each->PlayerData.PlayerId; };
    // Pieces complete in whatever order the network brings them. Inserting by id keeps the list
    // sorted: 2 lands between 1 and 3.
    PlayerList.emplace(std::ranges::upper_bound(PlayerList, piece.PlayerData.PlayerId, {}, idOf), piece);
    piece.SwitchToInitialState();
}

Routine PlayerServiceRelay::Play(Scene&) {
    for (; stage_ != Stage::Over; co_await NextFrame()) {
        // Out of the room the playback stands still, but the loop goes on, so the match can
        // resume.
        if (!IsInRoom()) continue;
        playback_.Advance();
        if (!IsMatchOver()) WatchOpponents();
    }
}

void PlayerServiceRelay::WatchOpponents() {
    const auto room = RoomClient().CurrentRoom();
    const auto isAway = [&](const rooms::Player& player) {
        return player.IsPaused() && !player.isLocal && Plays(player.actorNumber);
    };
    // One sum serves all opponents. It grows while at least one of them is paused and falls back
    // to 0 on a frame when none is.
    secondsOfPause_ = std::ranges::any_of(room->players, isAway) ? secondsOfPause_ + Time().Delta() : 0;
    if (!hasOpponentLeft_ && secondsOfPause_ < kLongestPauseSeconds) return;

    // We still owe the end of our turn and the dice button is off, so our own roll is taken to be
    // under way. The playback does not know of it, as the turn states play it.
    const bool playsOurRoll = owesTurnEnd_ && !localPlayer_->PlayerHud->Dice->diceButton->interactable;
    if (!playback_.IsIdle() || playsOurRoll) return;
    Finish();
    EndForLackOfOpponents();
}

// The coordinator's events

void PlayerServiceRelay::OnEvent(const rooms::Event& event) {
    // The handlers below read the board, so events that come before it is loaded are dropped and
    // not kept for later.
    if (!IsInRoom() || !Locator::MapService->GetMap()) return;
    switch (static_cast<NetworkEvent>(event.code)) {
        case NetworkEvent::SPAWN_PLAYER:
        case NetworkEvent::GAME_START:
        case NetworkEvent::PLAY_TURN: return OnMasterEvent(event);
        case NetworkEvent::GAME_END: return OnGameEnd(event);
        default: return;
    }
}

void PlayerServiceRelay::OnMasterEvent(const rooms::Event& event) {
    if (event.sender != RoomClient().CurrentRoom()->masterActor)
        return LogIgnored("an order", event.sender, "that is not the master");

    // The stages only move forward, and each accepts a single kind of order. A repeated
    // SPAWN_PLAYER therefore cannot create a second piece.
    if (stage_ == Stage::AwaitingSpawn && event.code == CodeOf(NetworkEvent::SPAWN_PLAYER)) {
        stage_ = Stage::AwaitingStart;
        playback_.WaitFor(Locator::CoroutineInvoker->StartRoutine(LoadPlayer()));
    } else if (stage_ == Stage::AwaitingStart && event.code == CodeOf(NetworkEvent::GAME_START) &&
               std::ssize(PlayerList) == PlayerCount()) {
        stage_ = Stage::Playing;
        OnGameComponentsLoaded.Raise();
    } else if (stage_ == Stage::Playing && event.code == CodeOf(NetworkEvent::PLAY_TURN) && !owesTurnEnd_) {
        OnPlayTurn(event);
    } else {
        LogIgnored("an order", event.sender, "it is not the time for it");
    }
}

void PlayerServiceRelay::OnPlayTurn(const rooms::Event& event) {
    const Checked<TurnOrder> read = ReadTurnOrder(event.content, PlayerCount(), LimitsOfBoard());
    if (!read.value) return LogIgnored("an order", event.sender, read.refusal);
    // Set on arrival and not on display, because the owner's roll may come in while an earlier
    // move is still being shown here.
    announced_ = {ActorOf(read.value->playerId)};
    owesTurnEnd_ = announced_.actor == RoomClient().LocalActorNumber();
    playback_.Add([this, order = *read.value] {
        // Placed inside the queued step, so the obstacles do not change under a piece that is
        // still moving.
        if (order.hiddenSnakes) MatchMap().RandomObstacles(*order.hiddenSnakes);
        PlayTurn(order.playerId);
    });
}

// A turn

void PlayerServiceRelay::PlayTurn(int playerId) {
    CurrentPlayerId = playerId;
    ShowWhoseTurn();
    // For another player's turn nothing more happens here, and the piece moves once its roll
    // arrives through OnRoll.
    if (playerId != localPlayer_->PlayerData.PlayerId) return;
    Locator::DebugSettings->DebugPause(localPlayer_->PlayerData.CurrentBlockNumber);
    Locator::GameService->Execute(*localPlayer_);
}

void PlayerServiceRelay::ShowWhoseTurn() const {
    for (const Handle<Player>& piece : PlayerList) {
        piece->PlayerHud->Dice->ShowRoomTurn(piece->PlayerData.PlayerId == CurrentPlayerId,
                                             /*takesTap=*/false);
        piece->EndTurnDisplay();
    }
    Player& piece = *PieceOf(CurrentPlayerId);
    if (IsLocal(piece)) return;  // The turn states show ours.
    piece.IndicateTurn();
    piece.PlayerHud->IndicateTurn();
    piece.PlayerHud->StartTimer();
    localPlayer_->PlayerCamera->PanToPlayerBlock(piece);
}

void PlayerServiceRelay::EndTurn(bool isRepeat) {
    // The exchange lets one report through per turn, and a second call sends nothing. Once the
    // game is over, the debt is cleared without a report.
    if (!std::exchange(owesTurnEnd_, false) || CheckPlayerStatus::gameOver) return;
    SendNetworkEvent(NetworkEvent::ON_TURN_END, rooms::Receivers::Master, rooms::List{isRepeat});
}

void PlayerServiceRelay::OnRoll(int actor, const int* roll) {
    const Checked<int> read = CheckRoll(roll, actor, announced_);
    if (!read.value) return LogIgnored("a move", actor, read.refusal);
    // Marked before the roll is shown, so the next roll is checked against a turn already played.
    announced_.isPlayed = true;
    playback_.Add([this, value = *read.value] { ShowRollOfCopy(value); });
}

void PlayerServiceRelay::ShowRollOfCopy(int roll) {
    Player& piece = *PieceOf(CurrentPlayerId);
    piece.EndTurnDisplay();
    // Who goes next is for the owner to report.
    playback_.WaitFor(piece.StartRoutine(ShowRoll(piece, roll, [](bool) {})));
}

// The end

void PlayerServiceRelay::OnGameComplete(Player& player) {
    // A winning move ends the match, so no turn end is owed for it any more.
    owesTurnEnd_ = false;
    const char* isCompleted = CheckPlayerStatus::gameCompleted ? "true" : "false";
    SendNetworkEvent(NetworkEvent::GAME_END, rooms::Receivers::All,
                     rooms::List{player.PlayerData.PlayerName, player.AvatarObj->name, isCompleted});
}

void PlayerServiceRelay::OnGameEnd(const rooms::Event& event) {
    // Only the player whose turn was announced last can claim a win.
    if (!IsGameEnd(event.content, event.sender, announced_.actor))
        return LogIgnored("a win", event.sender, "it is malformed or out of turn");
    // Queued behind the winning move, so the piece has reached its final block here when the claim
    // is tested.
    playback_.Add([this, sender = event.sender] { ShowGameEnd(sender); });
}

// By our own board, and not by the sender's words.
void PlayerServiceRelay::ShowGameEnd(int sender) {
    Player& piece = *PieceOf(CurrentPlayerId);
    if (!piece.PlayerData.HasPlayerWon()) return LogIgnored("a win", sender, "the piece is not on the goal");
    Finish();
    EndWithWinner(piece);
}

}  // namespace pellamora
