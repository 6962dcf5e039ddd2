#pragma once

namespace testing_support {

/// A board that stays as it is when the game's own are redrawn: 100 cells in rows of ten, the final stage
/// from 80.
///   ladder 2 to 18, snake 24 to 11, ride 33 to 43, extra turn on 10
///   a detour over 101 to 103 before 40, a lift from 58 to 59, a hop from 62 to 63
inline constexpr char kTestBoard[] = "TestBoard";

/// Has the match that is about to load take that board.
void UseTestBoard();

}  // namespace testing_support
