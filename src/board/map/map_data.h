#pragma once

#include <string>

#include "core/prelude.h"

namespace pellamora {

/// What a map scene tells the match about its board. Only the centre changes while it is played.
struct MapData {
    /// Picks the background, the music and the characters.
    std::string MapName;
    /// The last cell, those of detours included. Cell 0 is the start place.
    int MapSize = 0;
    int WinningBlockNumber = 0;
    int FinalStageBlockId = 0;
    /// The seconds that a cell takes to lift, and to come back.
    float BlockSpeed = 3;
    /// A step that rises by more than its y is lifted; one that falls by more is hopped.
    Vec2 BlockDiff;
    Vec2 MapCenter;
    Vec2 WorldSize;
    /// Subtracted from the position of cell 0, and of the other cells, to give the centre.
    Vec2 StartCenterOffset;
    Vec2 CenterOffset;
    /// From a cell's centre to its slots: x is the vertical distance and y the horizontal one.
    Vec2 PosOffset;
    /// Its child i is cell i.
    Handle<GameObject> BlockContainer;
};

}  // namespace pellamora
