/*
 * Reads and changes the board of a match through the shared player list and the map. A snapshot
 * combines the cell and skipped turns of each piece with the map's obstacle state. Applying one
 * looks the pieces up by player id, so entries for pieces already taken out are passed by.
 */
#include "online/match/room_board.h"

#include "board/map/map.h"
#include "board/match.h"
#include "board/piece/player.h"
#include "board/players/player_service.h"
#include "core/locator.h"
#include "online/service/room_client.h"
#include "ui/match/player_hud.h"

namespace pellamora {

Player* PieceOf(int playerId) {
    for (const Handle<Player>& piece : Locator::PlayerService->PlayerList) {
        if (piece && piece->PlayerData.PlayerId == playerId) return piece.Get();
    }
    return nullptr;
}

bool IsLocal(const Player& piece) {
    return Locator::PlayerService->ActorOf(piece.PlayerData.PlayerId) == RoomClient().LocalActorNumber();
}

void RemovePiece(Player& piece) {
    MatchMap().RemoveOccupant(piece.PlayerData.CurrentBlockNumber, piece);
    // Off the cell at once, or it would pin the snake there for a snapshot of this very frame.
    piece.Object().SetParent(nullptr);
    if (piece.PlayerHud) piece.PlayerHud->Object().Destroy();
    piece.Object().Destroy();
    // TurnManager ends the match once this list has fewer than two entries, so the erase is what
    // lets it notice a departure.
    std::erase(Locator::PlayerService->PlayerList, Handle<Player>(piece));
}

BoardLimits LimitsOfBoard() {
    return {MatchMap().MapData.WinningBlockNumber, MatchMap().ObstacleCount(), RedrawsSnakes()};
}

Snapshot TakeSnapshot(bool redrawSnakes) {
    Snapshot snapshot{.usedObstacles = MatchMap().UsedObstacles()};
    // Unlike PieceOf, this reads each handle without a null test, so the list may hold only live
    // pieces here.
    for (const Handle<Player>& piece : Locator::PlayerService->PlayerList) {
        const PlayerData& data = piece->PlayerData;
        snapshot.pieces.push_back({data.PlayerId, data.CurrentBlockNumber, data.SkippedTurns});
    }
    // Left unset on a board that keeps its snakes, and ApplySnapshot then leaves them alone.
    if (RedrawsSnakes())
        snapshot.hiddenSnakes =
            redrawSnakes ? MatchMap().RandomObstaclesArrayGenerator() : MatchMap().HiddenSnakes();
    return snapshot;
}

void ApplySnapshot(const Snapshot& snapshot) {
    for (const Snapshot::Piece& entry : snapshot.pieces) {
        Player* piece = PieceOf(entry.id);
        if (!piece) continue;
        piece->PlayerData.SkippedTurns = entry.skippedTurns;
        // A piece that already stands on the reported cell is not placed again.
        if (piece->PlayerData.CurrentBlockNumber != entry.cell) piece->PutOn(entry.cell);
    }
    MatchMap().SetUsedObstacles(snapshot.usedObstacles);
    if (snapshot.hiddenSnakes) MatchMap().RandomObstacles(*snapshot.hiddenSnakes);
}

}  // namespace pellamora
