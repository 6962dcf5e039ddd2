// The part of a board file that lists its obstacles.
#pragma once

#include "board/map/board_definition.h"
#include "board/map/board_entries.h"

namespace pellamora {

/// Those kept from the base board, then the file's own. `board` has its cells and its theme already.
std::vector<ObstacleDefinition> ReadObstacles(const BoardEntries& file, const BoardDefinition& board);

}  // namespace pellamora
