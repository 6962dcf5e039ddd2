// Puts a board's obstacles and gate into its scene. `parent` lies at the world's origin.
#pragma once

#include "board/map/board_definition.h"
#include "core/prelude.h"

namespace pellamora {

void BuildObstacle(GameObject& parent, const ObstacleDefinition& obstacle, const BoardDefinition& board);
/// Builds nothing for a board without a gate.
void BuildGate(GameObject& parent, const BoardDefinition& board);

}  // namespace pellamora
