/*
 * Writes moves and board snapshots as tables for the room, and reads them back with a check on
 * every field used. A reader first asks who sent the message and whether it went to all, then
 * looks at the content, and stops at the first failure with a refusal and no value. Fields arrive
 * as pointers, null if missing or of another type, and IsWithin refuses null along with numbers
 * out of range. Nothing here touches the match itself, so a refused message leaves no trace on the
 * board.
 */
#include "online/match/match_messages.h"

#include <algorithm>

#include "board/turn/turn_rules.h"
#include "engine/base/log.h"
#include "rooms/protocol/limits.h"

namespace pellamora {
namespace {

// These names travel in the messages and serve both writer and reader, so changing one cuts off
// clients that still use the old name.
constexpr const char* kTurnKey = "turn";
constexpr const char* kMoveKey = "move";
constexpr const char* kCountKey = "Count";
constexpr const char* kSnakesKey = "RndSnkArr";
constexpr const char* kUsedKey = "UsedArr";
constexpr const char* kNotToAll = "it was not sent to every player";
/// Far above any limit, and far from overflowing when it is counted on.
constexpr int kMostSkippedTurns = 255;

// For example, "Pos" and 2 give "Player_Pos_2".
std::string PieceKey(std::string_view field, int index) {
    return fmt::format("Player_{}_{}", field, index);
}

bool IsWithin(const int* number, int min, int max) {
    return number && *number >= min && *number <= max;
}

// The id need only be present; whether such a player exists is not asked here. The cell may be
// anything from 0 up to and including the goal.
std::optional<Snapshot::Piece> ReadPiece(const rooms::Value& content, int index, int goal) {
    const int* id = content.Get<int>(PieceKey("Id", index));
    const int* cell = content.Get<int>(PieceKey("Pos", index));
    const int* skipped = content.Get<int>(PieceKey("Skip", index));
    if (!id || !IsWithin(cell, 0, goal) || !IsWithin(skipped, 0, kMostSkippedTurns)) return std::nullopt;
    return Snapshot::Piece{*id, *cell, *skipped};
}

std::optional<std::vector<int>> ReadPlaces(const rooms::Value& content, const char* key,
                                           const BoardLimits& board) {
    const auto* places = content.Get<rooms::IntArray>(key);
    return places && AreObstaclePlaces(*places, board) ? std::optional(*places) : std::nullopt;
}

}  // namespace

void LogIgnored(std::string_view what, int sender, std::string_view refusal) {
    engine::LogWarning("Ignored {} from player {}: {}", what, sender, refusal);
}

Checked<int> CheckRoll(const int* roll, int sender, OpenTurn turn) {
    if (sender != turn.actor) return {.refusal = "it is not that player's turn"};
    if (turn.isPlayed) return {.refusal = "the turn has been played"};
    if (!IsWithin(roll, 1, kSix)) return {.refusal = "that is no roll of a dice"};
    return {*roll};
}

rooms::Table WriteMove(int turn, int roll) {
    return {{kTurnKey, turn}, {kMoveKey, roll}};
}

Checked<int> ReadMove(const rooms::Value& content, Delivery delivery, OpenTurn turn) {
    if (!delivery.toAll) return {.refusal = kNotToAll};
    // With the sender as both bounds, only that very number passes: player 3 must name turn 3, and
    // a missing turn is refused too.
    if (!IsWithin(content.Get<int>(kTurnKey), delivery.sender, delivery.sender))
        return {.refusal = "it names another turn"};
    return CheckRoll(content.Get<int>(kMoveKey), delivery.sender, turn);
}

bool Snapshot::Includes(int mover) const {
    const auto piece = std::ranges::find(pieces, mover, &Piece::id);
    // ShowRoll sets the count to 0 for whoever rolls, so a higher one shows that the snapshot was
    // taken without that roll.
    return piece != pieces.end() && piece->skippedTurns == 0;
}

bool AreObstaclePlaces(const std::vector<int>& places, const BoardLimits& board) {
    // Places are indices from 0: with 5 obstacles, 4 passes and 5 does not. An empty list passes.
    return std::ssize(places) <= board.obstacleCount &&
           std::ranges::all_of(places, [&](int place) { return place >= 0 && place < board.obstacleCount; });
}

rooms::Table WriteSnapshot(const Snapshot& snapshot) {
    rooms::Table table{{kCountKey, static_cast<int>(snapshot.pieces.size())}};
    for (int index = 0; const Snapshot::Piece& piece : snapshot.pieces) {
        table[PieceKey("Id", index)] = piece.id;
        table[PieceKey("Pos", index)] = piece.cell;
        // The index moves on only in the last of the three lines, so that all of them write to the
        // same piece.
        table[PieceKey("Skip", index++)] = piece.skippedTurns;
    }
    if (snapshot.hiddenSnakes) table[kSnakesKey] = *snapshot.hiddenSnakes;
    // Left out when empty, which ReadSnapshot takes to mean that none is used. Hidden snakes
    // differ: an empty list is still written, because a board that redraws its snakes refuses a
    // snapshot without one.
    if (!snapshot.usedObstacles.empty()) table[kUsedKey] = snapshot.usedObstacles;
    return table;
}

Checked<Snapshot> ReadSnapshot(const rooms::Value& content, bool isFromMaster, bool toAll,
                               const BoardLimits& board) {
    if (!isFromMaster) return {.refusal = "that is not the master"};
    if (!toAll) return {.refusal = kNotToAll};
    const int* count = content.Get<int>(kCountKey);
    if (!IsWithin(count, 0, rooms::kMaxPlayers)) return {.refusal = "it has no count of pieces"};

    Snapshot snapshot;
    for (int index = 0; index < *count; ++index) {
        const auto piece = ReadPiece(content, index, board.goal);
        if (!piece) return {.refusal = "a piece is missing or off the board"};
        snapshot.pieces.push_back(*piece);
    }
    if (board.redrawsSnakes) {
        snapshot.hiddenSnakes = ReadPlaces(content, kSnakesKey, board);
        if (!snapshot.hiddenSnakes) return {.refusal = "its snakes are not this board's"};
    }
    // The count was found above, so the content is known to be a table here. A list that is
    // present but wrong refuses the whole snapshot.
    if (content.As<rooms::Table>()->contains(kUsedKey)) {
        const auto used = ReadPlaces(content, kUsedKey, board);
        if (!used) return {.refusal = "its obstacles are not this board's"};
        snapshot.usedObstacles = *used;
    }
    return {snapshot};
}

}  // namespace pellamora
