/*
 * Runs the match by queueing what the room reports and playing it in order. A turn leads to
 * ShowTurn, a move to PlayTurnCO, a time-out to CountSkip and a snapshot to ShowSnapshot. Once a
 * turn is done, owedRepeat_ holds whether its player goes again. When the queue is idle, the
 * master sends a snapshot and writes the next turn, and showing that turn clears the debt. Slow
 * clients can therefore lag behind the room without playing steps out of order.
 */
#include "online/match/turn_manager.h"

#include "board/dice/dice.h"
#include "board/map/map_service.h"
#include "board/match.h"
#include "board/piece/player.h"
#include "board/players/player_service.h"
#include "core/game_state.h"
#include "core/locator.h"
#include "online/match/gameplay_multiplayer_v2.h"
#include "online/match/match_steps.h"
#include "online/match/room_board.h"
#include "online/service/multiplayer.h"
#include "online/service/network_event.h"
#include "ui/match/game_hud.h"
#include "ui/match/player_hud.h"

namespace pellamora {
namespace {

/// The server gives the role to the lowest actor, who may be asleep; and the master may have paused when
/// nobody else was awake. The first claim wins.
void RelievePausedMaster() {
    const auto room = RoomClient().CurrentRoom();
    const rooms::Player* master = room ? room->FindPlayer(room->masterActor) : nullptr;
    if (master && master->IsPaused() && !RoomClient().LocalPlayer().IsPaused()) RoomClient().ClaimMaster();
}

}  // namespace

void TurnManager::OnCreate() {
    if (Locator::GameStateMananger->CurrentGameState() !=
        Locator::GameStateProvider->GameState_GameplayMultiplayer.get()) {
        // RoomTurnManager calls its listener without a null test, and the listener is set only
        // further down, so it must not keep running here.
        roomTurnManager_->SetEnabled(false);
        return SetEnabled(false);
    }
    ListenTo(RoomClient());
    roomTurnManager_->TurnManagerListener = this;
    GameplayMultiplayerV2::OnGameStart.Subscribe(*this, &TurnManager::OnGameStart);
    Dice::OnDiceButtonClicked.Subscribe(*this, &TurnManager::OnDiceButtonClicked);
    Multiplayer().SetPlayerPausedState(false);
}

void TurnManager::OnUpdate() {
    CheckForGameStart();
    if (!arePiecesLoaded_ || IsMatchOver() || !IsInRoom()) return;
    playback_.Advance();
    // Asked again because a step played by Advance may have ended the match or left the room. What
    // follows waits for an idle queue, so that no snapshot is taken in the middle of a move.
    if (!playback_.IsIdle() || IsMatchOver() || !IsInRoom()) return;
    CheckForDisconnects();
    BeginOwedTurn();
}

void TurnManager::OnLateUpdate() {
    if (!arePiecesLoaded_) return;
    // The share of the turn that is left: 5 of 20 seconds give 0.25.
    const float timeLeft = roomTurnManager_->RemainingSecondsInTurn() / roomTurnManager_->TurnDuration;
    for (const Handle<Player>& piece : Locator::PlayerService->PlayerList) {
        if (!piece || !piece->PlayerHud) continue;
        const bool inTurn = piece->PlayerData.PlayerId == CurrentPlayerId;
        Dice& dice = *piece->PlayerHud->Dice;
        // Every client marks the piece in turn and runs its timer, but only the piece's own client
        // lets the dice await a click.
        const bool awaitsRoll = inTurn && !dice.IsDiceButtonClicked() && !owedRepeat_ && !IsMatchOver();
        dice.ShowRoomTurn(inTurn, awaitsRoll && IsLocal(*piece));
        awaitsRoll ? piece->IndicateTurn() : piece->StopIndicateTurn();
        piece->PlayerHud->UpdateTimer(awaitsRoll ? std::optional(timeLeft) : std::nullopt);
    }
}

void TurnManager::CheckForGameStart() {
    // Outside a room the first test ends the condition, so the flag stays false and the next frame
    // tries again.
    if (!IsInRoom() || std::exchange(isGameStarted_, true)) return;
    RoomClient().SetPlayerTtl(0);
    OnGameComponentsLoaded.Raise();
}

void TurnManager::CheckForDisconnects() {
    if (Locator::PlayerService->PlayerList.size() < 2) EndForLackOfOpponents();
}

// Beginning a turn

void TurnManager::OnGameStart() {
    // A turn other than 0 is already running, and a client that starts late must not owe another
    // one on top of it.
    if (roomTurnManager_->Turn() == 0) StartTurn(false);
}

void TurnManager::BeginOwedTurn() {
    if (!owedRepeat_ || isTurnRequested_ || !RoomClient().IsMasterClient() || IsMatchOver()) return;
    // The debt lasts until ShowTurn, so without this flag the master would send a snapshot and
    // write a turn on each idle frame until the room answers.
    isTurnRequested_ = true;
    // The snapshot must go out before the new turn. Receivers close the current turn when it
    // arrives, and in the other order they would close the new one.
    EndTurn();
    roomTurnManager_->BeginTurn(*owedRepeat_);
}

void TurnManager::EndTurn(bool redrawSnakes) {
    RoomClient().RaiseEvent(CodeOf(NetworkEvent::ON_TURN_END), WriteSnapshot(TakeSnapshot(redrawSnakes)),
                            rooms::Receivers::All);
}

void TurnManager::OnTurnBegins(int turn) {
    isTurnRequested_ = false;
    // Forgets the previous turn's ticket, so a later snapshot is not compared with an old move.
    lastMove_ = {};
    playback_.Add([this, turn] { ShowTurn(turn); });
}

void TurnManager::ShowTurn(int turn) {
    CurrentPlayerId = Locator::PlayerService->CurrentPlayerId = turn;
    Player* piece = PieceOf(turn);
    if (!piece) {
        // Without this, BeginTurn could name the same actor again for as long as that player stays
        // in the room.
        roomTurnManager_->PassOver(turn);
        return StartTurn(false);
    }
    // Cleared when the turn is shown and not when it is requested, so a client that becomes master
    // in between still knows what is owed.
    owedRepeat_.reset();
    piece->PlayerHud->Dice->ResetDice();
    OnPlayTurn.Raise(*piece);
}

// The move, or the lack of one

void TurnManager::OnDiceButtonClicked() {
    const Player* piece = PieceOf(CurrentPlayerId);
    if (!piece || !IsLocal(*piece)) return;
    Dice& dice = *piece->PlayerHud->Dice;
    IDiceRoll& strategy =
        GameHud::RewardedSix ? *dice.PredecidedSix : dice.StageStrategy(piece->PlayerData.CurrentBlockNumber);
    // Nothing moves yet. SendMove counts the local player among its targets, so the roller plays
    // the move from OnPlayerMove like everyone else.
    roomTurnManager_->SendMove(dice.GetDiceRollOutput(strategy));
}

void TurnManager::OnPlayerMove(const rooms::Player& player, int turn, int move) {
    Log("On player move - Id = {}, turn = {}", player.actorNumber, turn);
    const auto play = [this, turn, move] {
        // The piece is looked up when the step runs, since a step played before it may have
        // removed the piece.
        if (Player* piece = PieceOf(turn)) playback_.WaitFor(StartRoutine(PlayTurnCO(*piece, move)));
    };
    lastMove_ = {turn, playback_.Add(play)};
}

Routine TurnManager::PlayTurnCO(Player& piece, int move) {
    co_await ShowRoll(piece, move, [this](bool repeat) { StartTurn(repeat); });
    if (piece.PlayerData.HasPlayerWon()) OnGameComplete(piece);
}

void TurnManager::OnTurnTimeEnds(int turn) {
    playback_.Add([this, turn] { CountSkip(turn); });
}

void TurnManager::CountSkip(int turn) {
    // Each client counts by its own clock; the count in the next snapshot replaces this one.
    if (Player* piece = PieceOf(turn)) ++piece->PlayerData.SkippedTurns;
    StartTurn(false);
}

// Reached after a played move or from a snapshot that shows a winner, so a client that never
// played the last move ends the match too.
void TurnManager::OnGameComplete(Player& winner) {
    playback_.Clear();
    // For those who are too far behind to play the winning move, with the snakes that the others end on.
    if (RoomClient().IsMasterClient()) EndTurn(/*redrawSnakes=*/false);
    EndWithWinner(winner);
}

// The snapshot

void TurnManager::OnEvent(const rooms::Event& event) {
    // The map is tested before LimitsOfBoard, which reads it.
    if (event.code != CodeOf(NetworkEvent::ON_TURN_END) || IsMatchOver() || !Locator::MapService->GetMap())
        return;
    const auto room = RoomClient().CurrentRoom();
    const Checked<Snapshot> read =
        ReadSnapshot(event.content, room && event.sender == room->masterActor, event.toAll, LimitsOfBoard());
    if (!read.value) return LogIgnored("a snapshot", event.sender, read.refusal);

    // Done on arrival and not in the queued step, so no time-out is counted while earlier steps
    // are still playing.
    roomTurnManager_->CloseTurn();
    // A client that is a whole move behind catches up, since its own time to roll may be running.
    if (read.value->Includes(lastMove_.turn)) playback_.Drop(lastMove_.ticket);
    playback_.Add([this, snapshot = *read.value] { ShowSnapshot(snapshot); });
}

void TurnManager::ShowSnapshot(const Snapshot& snapshot) {
    ApplySnapshot(snapshot);
    for (const Handle<Player>& piece : Locator::PlayerService->PlayerList) {
        if (piece->PlayerData.HasPlayerWon()) return OnGameComplete(*piece);
    }
    // A client that played the move keeps its own answer, so true stays true. One whose move was
    // dropped or never came has no value and takes it that the turn passes on.
    StartTurn(owedRepeat_.value_or(false));
    RemoveIdlePlayers();
}

void TurnManager::RemoveIdlePlayers() {
    // Walks a copy, because RemovePiece erases from the list itself.
    for (const Handle<Player>& piece : std::vector(Locator::PlayerService->PlayerList)) {
        // With a maximum of 3, a piece stays at 2 skipped turns and goes at 3.
        if (piece->PlayerData.SkippedTurns < piece->PlayerData.MaxSkippableTurns) continue;
        if (IsLocal(*piece)) {
            PlayerInput::playerKicked = true;
            playback_.Clear();
            return LeaveForMenu();
        }
        // A paused player does not leave until the app is back.
        roomTurnManager_->PassOver(piece->PlayerData.PlayerId);
        RemovePiece(*piece);
    }
}

// Keeping a master who is awake

void TurnManager::OnPause(bool paused) {
    if (IsEnabled()) paused ? HandOverMaster() : CheckForGameOver();
}

void TurnManager::CheckForGameOver() {
    if (!IsInRoom()) LeaveForMenu();
}

void TurnManager::HandOverMaster() const {
    if (!RoomClient().IsMasterClient()) return;
    const auto room = RoomClient().CurrentRoom();
    std::vector<int> heirs = roomTurnManager_->Players();
    // Puts the actors after the master first. With 1, 2 and 4 and master 2 the order becomes 4, 1,
    // 2, so 4 inherits if awake, else 1. If nobody else is awake, the role stays where it is.
    std::ranges::rotate(heirs, std::ranges::upper_bound(heirs, room->masterActor));
    const auto heir = std::ranges::find_if(
        heirs, [&](int actor) { return actor != room->masterActor && !room->FindPlayer(actor)->IsPaused(); });
    if (heir != heirs.end()) RoomClient().HandOverMaster(*heir);
}

// owedRepeat_ survives the change, so a new master can begin the owed turn on its next idle frame.
void TurnManager::OnMasterChanged(const rooms::Player&) {
    // Whatever we wrote after losing the role was refused.
    isTurnRequested_ = false;
    RelievePausedMaster();
}

void TurnManager::OnPlayerPropertiesChanged(const rooms::Player&, const rooms::Table& changes) {
    // Any player's change counts: the master may have paused, or this client may have just woken
    // and can now claim the role.
    if (changes.contains(rooms::kPausedKey)) RelievePausedMaster();
}

}  // namespace pellamora
