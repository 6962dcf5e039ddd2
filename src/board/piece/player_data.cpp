/*
 * Records the cell on which a piece stands and compares it with the winning cell of the match's
 * map.
 */
#include "board/piece/player_data.h"

#include "board/map/map.h"
#include "board/match.h"

namespace pellamora {

void PlayerData::UpdateCurrentBlockData(int newBlockId, IBlock& newBlock) {
    CurrentBlock = newBlock;
    CurrentBlockNumber = newBlockId;
}

bool PlayerData::HasPlayerWon() const {
    return CurrentBlockNumber == MatchMap().MapData.WinningBlockNumber;
}

}  // namespace pellamora
