// The messages of a turn, and the checks that they pass before anything changes. docs/match-protocol.md
// gives their layout.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "rooms/protocol/value.h"

namespace pellamora {

/// What another player sent, or why it does not count.
template <class T>
struct Checked {
    std::optional<T> value;
    std::string_view refusal;
};

/// Writes the log line of a message that does not count.
void LogIgnored(std::string_view what, int sender, std::string_view refusal);

/// Who may roll, as of the moment that a move arrives.
struct OpenTurn {
    int actor = 0;
    bool isPlayed = false;
};

/// Only the player in turn rolls, once, from 1 to 6. A null `roll` was of another type.
Checked<int> CheckRoll(const int* roll, int sender, OpenTurn turn);

/// How a message reached us. What every screen must show alike counts only if the room gave it to everyone:
/// else a player could tell each of the others another roll.
struct Delivery {
    int sender = 0;
    bool toAll = false;
};

rooms::Table WriteMove(int turn, int roll);
Checked<int> ReadMove(const rooms::Value& content, Delivery delivery, OpenTurn turn);

/// The board between two turns, as the master sees it.
struct Snapshot {
    struct Piece {
        int id = 0;
        int cell = 0;
        int skippedTurns = 0;
        bool operator==(const Piece&) const = default;
    };

    std::vector<Piece> pieces;
    /// Both hold places in the board's list of obstacles. The first is for boards that redraw their snakes.
    std::optional<std::vector<int>> hiddenSnakes;
    std::vector<int> usedObstacles;

    /// Whether the player's latest move is in it. One that crossed the master's time-out on the way is not.
    bool Includes(int mover) const;
    bool operator==(const Snapshot&) const = default;
};

struct BoardLimits {
    int goal = 0;
    int obstacleCount = 0;
    bool redrawsSnakes = false;
};

bool AreObstaclePlaces(const std::vector<int>& places, const BoardLimits& board);

rooms::Table WriteSnapshot(const Snapshot& snapshot);
Checked<Snapshot> ReadSnapshot(const rooms::Value& content, bool isFromMaster, bool toAll,
                               const BoardLimits& board);

}  // namespace pellamora
