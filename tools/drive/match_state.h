#pragma once

#include "drive/state.h"

namespace pellamora::drive {

/// `state.match`; null away from a Snakes and Ladders board.
Json DescribeMatch();
/// `state.chat`: the bubbles on the panels of a room's match.
Json DescribeChat();
/// For the end of every frame. The result screen takes the board away, so its last state has to be kept.
void WatchMatch();

}  // namespace pellamora::drive
