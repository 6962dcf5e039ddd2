/*
 * Keeps the turn in two room properties and carries its roll as a room event. Writing a turn
 * changes nothing locally: the room's report of the change clears both flags and tells the
 * listener. After that, a valid move closes the turn, while an expired clock is reported once and
 * leaves room for a late move. Players who were paused get the roll from a player property, which
 * goes through the same check as the event.
 */
#include "online/match/room_turn_manager.h"

#include "online/match/match_messages.h"
#include "online/service/room_client.h"

namespace pellamora {
namespace {

int NumberIn(const rooms::Room* room, std::string_view key) {
    const int* number = room ? rooms::Find<int>(room->properties, key) : nullptr;
    return number ? *number : 0;
}

}  // namespace

void TurnExtensions::SetTurn(const rooms::Room* room, int turn, bool setStartTime) {
    if (!room) return;
    rooms::Table changes{{TurnPropKey, turn}};
    if (setStartTime) changes[TurnStartPropKey] = RoomClient().ServerTimestamp();
    RoomClient().SetRoomProperties(std::move(changes));
}

int TurnExtensions::GetTurn(const rooms::Room* room) {
    return NumberIn(room, TurnPropKey);
}

int TurnExtensions::GetTurnStart(const rooms::Room* room) {
    return NumberIn(room, TurnStartPropKey);
}

void RoomTurnManager::OnEnable() {
    ListenTo(RoomClient());
}

int RoomTurnManager::Turn() const {
    return TurnExtensions::GetTurn(RoomClient().CurrentRoom().get());
}

void RoomTurnManager::SetTurn(int turn) {
    TurnExtensions::SetTurn(RoomClient().CurrentRoom().get(), turn, /*setStartTime=*/true);
}

float RoomTurnManager::ElapsedTimeInTurn() const {
    // If 7500 ms have passed since the start, this gives 7.5, and 12.5 of the default 20 seconds
    // remain.
    const int start = TurnExtensions::GetTurnStart(RoomClient().CurrentRoom().get());
    return static_cast<float>(rooms::MillisBetween(start, RoomClient().ServerTimestamp())) / 1000;
}

void RoomTurnManager::OnUpdate() {
    // Held messages may have ended the turn in good time.
    if (isTurnOverCalled_ || RoomClient().IsQueuePaused()) return;
    // Before the first turn the start time reads as 0, so the clock has no meaning yet.
    if (Turn() <= 0 || RemainingSecondsInTurn() > 0) return;
    // isPlayed_ stays false, so a move that arrives after the time-out can still be accepted.
    isTurnOverCalled_ = true;
    TurnManagerListener->OnTurnTimeEnds(Turn());
}

std::vector<int> RoomTurnManager::Players() const {
    std::vector<int> actors;
    if (const auto room = RoomClient().CurrentRoom()) {
        for (const rooms::Player& player : room->players) {
            if (!player.isInactive && !passedOver_.contains(player.actorNumber))
                actors.push_back(player.actorNumber);
        }
    }
    return actors;
}

bool RoomTurnManager::BeginTurn(bool repeatTurn) {
    const std::vector<int> actors = Players();
    if (actors.size() < 2) return false;
    // Both searches need ascending actor numbers. With actors 1, 3 and 4 and turn 3, a repeat
    // gives 3 and otherwise 4 follows; after 4 the end is reached and 1 is next. If 3 is gone,
    // both searches give 4.
    const auto next =
        repeatTurn ? std::ranges::lower_bound(actors, Turn()) : std::ranges::upper_bound(actors, Turn());
    SetTurn(next == actors.end() ? actors.front() : *next);
    return true;
}

void RoomTurnManager::SendMove(int move) {
    const auto room = RoomClient().CurrentRoom();
    if (!room) return;
    std::vector<int> targets;
    for (const rooms::Player& player : room->players) {
        // Our own property may still say "paused" from a moment ago.
        if (player.IsPaused() && !player.isLocal) continue;
        Log("Player {} is not paused", player.actorNumber);
        targets.push_back(player.actorNumber);
    }
    const rooms::Table content = WriteMove(Turn(), move);
    // Counted before the event is raised, because `targets` is moved from there. One player left
    // out is enough to store the move as a property.
    const bool reachesAll = std::ssize(targets) == room->PlayerCount();
    RoomClient().RaiseEventFor(std::move(targets), EvMove + TurnManagerEventOffset, content);
    // Whoever resumes may be the master by then, and must not take this turn for one that ran out.
    if (!reachesAll)
        RoomClient().SetPlayerProperties(RoomClient().LocalActorNumber(), {{kMissedMoveKey, content}});
}

void RoomTurnManager::ProcessOnEvent(std::uint8_t eventCode, const rooms::Value& content, int senderId,
                                     bool toAll) {
    const auto room = RoomClient().CurrentRoom();
    const rooms::Player* sender = room ? room->FindPlayer(senderId) : nullptr;
    if (!sender || eventCode != EvMove + TurnManagerEventOffset) return;

    const Checked<int> move = ReadMove(content, {senderId, toAll}, {Turn(), isPlayed_});
    if (!move.value) return LogIgnored("a move", senderId, move.refusal);
    // Closed before the listener hears of it: this stops the time-out, and the same roll arriving
    // again as a player property is then passed over.
    CloseTurn();
    TurnManagerListener->OnPlayerMove(*sender, senderId, *move.value);
}

void RoomTurnManager::OnRoomPropertiesChanged(const rooms::Table& changes) {
    // The presence of the key counts and not its value, since a repeated turn writes the same
    // number again.
    if (!changes.contains(TurnExtensions::TurnPropKey)) return;
    isPlayed_ = isTurnOverCalled_ = false;
    TurnManagerListener->OnTurnBegins(Turn());
}

void RoomTurnManager::OnPlayerPropertiesChanged(const rooms::Player& player, const rooms::Table& changes) {
    const auto missed = changes.find(kMissedMoveKey);
    if (missed != changes.end() && !isPlayed_)
        ProcessOnEvent(EvMove + TurnManagerEventOffset, missed->second, player.actorNumber, /*toAll=*/true);
}

}  // namespace pellamora
