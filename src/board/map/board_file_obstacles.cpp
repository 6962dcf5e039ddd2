/*
 * Turns the obstacle entries of a board file into definitions that are checked one by one. The
 * base board's entries come first, thinned by "keep", and the file's own follow. Each is read,
 * checked for direction and given its cells before it joins the result. That order matters: the
 * later steps index arrays by cell number, and it is the reading that bounds those numbers by the
 * goal.
 */
#include "board/map/board_file_obstacles.h"

#include <fmt/core.h>

namespace pellamora {
namespace {

using engine::DataNode;

// The word's place in the list becomes the enum value, so "lava" at index 2 must be the third
// enumerator. A new kind needs the same place in both.
ObstacleKind KindOf(const DataNode& entry) {
    // In the order of ObstacleKind.
    constexpr std::string_view kWords[] = {"snake",    "ladder",    "lava",      "spike",
                                           "spring",   "jet-pack",  "cable-car", "ride",
                                           "scorpion", "step-down", "extra-turn"};
    return static_cast<ObstacleKind>(OneOf(entry, kWords));
}

std::vector<DataNode> ObstacleEntries(const BoardEntries& file) {
    std::vector<ObstacleKind> kept;
    for (const DataNode& word : file.own["keep"].Items()) kept.push_back(KindOf(word));

    std::vector<DataNode> entries;
    if (file.base) entries = (*file.base)["obstacles"].Items();
    // Without "keep", the base board's obstacles all stay. If it lists only "snake", a base ladder
    // goes. The file's own entries are added afterwards, so this filter never touches them.
    if (file.own["keep"]) {
        std::erase_if(
            entries, [&](const DataNode& entry) { return !std::ranges::count(kept, KindOf(entry["kind"])); });
    }
    for (const DataNode& entry : file.own["obstacles"].Items()) entries.push_back(entry);
    return entries;
}

ObstacleDefinition ReadObstacle(const DataNode& entry, const BoardDefinition& board) {
    AllowOnly(entry, {"kind", "from", "to", "look", "bend"});
    ObstacleDefinition obstacle;
    obstacle.kind = KindOf(entry["kind"]);
    // The upper bound is one less than that of `to`: an obstacle may lead to the goal but not wait
    // on it.
    obstacle.from = IntBetween(entry["from"], 1, board.goal - 1);
    // An extra turn may leave out "to" and then ends where it starts: from 14 gives to 14.
    const bool staysPut = obstacle.kind == ObstacleKind::ExtraTurn && !entry["to"];
    obstacle.to = staysPut ? obstacle.from : IntBetween(entry["to"], 1, board.goal);
    obstacle.look = entry["look"] ? ThemeOf(entry["look"]) : board.look.theme;
    obstacle.bend = entry["bend"].FloatOr(0);
    return obstacle;
}

void CheckDirection(const DataNode& entry, const ObstacleDefinition& obstacle, const BoardDefinition& board) {
    // Both the number and the height must grow. A ladder from 5 to 12 is refused if the two cells
    // lie level.
    const bool rises =
        obstacle.to > obstacle.from && board.cells[obstacle.to].y > board.cells[obstacle.from].y;
    switch (obstacle.kind) {
        case ObstacleKind::Ladder:
            if (!rises) entry.Fail("a ladder must rise to a later cell");
            break;
        case ObstacleKind::Snake:
            if (obstacle.to >= obstacle.from) entry.Fail("a snake must lead back");
            break;
        case ObstacleKind::ExtraTurn:
            if (obstacle.to != obstacle.from) entry.Fail("an extra turn must end where it starts");
            break;
        default:
            if (obstacle.to == obstacle.from) entry.Fail("must lead to another cell");
    }
}

/// A cell holds one obstacle, and a cable car waits at either of its ends.
void ClaimCells(const DataNode& entry, const ObstacleDefinition& obstacle, std::vector<bool>& claimed) {
    // Where other kinds end is not claimed, so two snakes may lead to the same cell.
    const auto claim = [&](int cell) {
        if (claimed[cell])
            entry.Fail(fmt::format("cell {} already has an obstacle or a cable car's end", cell));
        claimed[cell] = true;
    };
    claim(obstacle.from);
    if (obstacle.kind == ObstacleKind::CableCar) claim(obstacle.to);
}

}  // namespace

std::vector<ObstacleDefinition> ReadObstacles(const BoardEntries& file, const BoardDefinition& board) {
    std::vector<ObstacleDefinition> obstacles;
    std::vector<bool> claimed(board.cells.size());
    for (const DataNode& entry : ObstacleEntries(file)) {
        ObstacleDefinition obstacle = ReadObstacle(entry, board);
        CheckDirection(entry, obstacle, board);
        ClaimCells(entry, obstacle, claimed);
        // Counted before this obstacle joins the list, so skins start at 0 for each kind: the
        // third snake gets 2, whatever other kinds lie between.
        obstacle.skin =
            static_cast<int>(std::ranges::count(obstacles, obstacle.kind, &ObstacleDefinition::kind));
        obstacles.push_back(std::move(obstacle));
    }
    return obstacles;
}

}  // namespace pellamora
