#pragma once

#include "board/map/board_definition.h"
#include "core/prelude.h"

namespace pellamora {

/// A map scene for every board file, and the "Backgrounds/" templates.
void RegisterMapViews();

/// Fills `root`, which lies on the world's origin, with the board and its Map.
void BuildBoard(GameObject& root, const BoardDefinition& board);

}  // namespace pellamora
