/*
 * Turns a board's text into a checked BoardDefinition. ParseBoard parses the text, WithBase lays
 * it over the board it varies, and BoardReader then takes each entry from the pair. The reading
 * order matters: pictures need the theme, detour cells are numbered after the goal, and the final
 * stage and the obstacles need the finished path. The first bad entry is reported through its own
 * node.
 */
#include "board/map/board_file.h"

#include <fmt/core.h>

#include "board/map/board_entries.h"
#include "board/map/board_file_obstacles.h"
#include "board/map/board_path.h"
#include "engine/storage/assets.h"

namespace pellamora {
namespace {

using engine::DataNode;
using engine::Vec2;

constexpr int kMostCells = 1000;
constexpr int kMostDetourCells = 20;
constexpr float kDefaultRounding = 1.2f;
// Measured between centres; exactly this distance is still accepted.
constexpr float kLeastCellDistance = 0.9f;

std::string FileOf(std::string_view sceneName) {
    return fmt::format("boards/{}.toml", sceneName);
}

void CheckKeys(const DataNode& file) {
    AllowOnly(file, {"base", "keep", "map_name", "theme", "size", "final_stage", "step_height",
                     "lift_seconds", "start", "gate", "ground", "ground_bottom", "tiles", "numbered_tiles",
                     "number_outline", "obstacles", "props", "detours", "path"});
}

// Variants go one level deep: a base may not name a base of its own. Both files have their keys
// checked, because an entry may come from either.
BoardEntries WithBase(const DataNode& own) {
    CheckKeys(own);
    const DataNode name = own["base"];
    if (!name) return {own, std::nullopt};
    // Checked before loading, so that a wrong name is reported at the entry that contains it.
    if (!std::ranges::count(BoardNames(), name.Text())) name.Fail("there is no such board");
    const DataNode base = DataNode::Load(FileOf(name.Text()));
    if (base["base"]) name.Fail("that board is a variant itself");
    CheckKeys(base);
    return {own, base};
}

/// Fills in a board, entry by entry.
class BoardReader {
public:
    BoardReader(std::string sceneName, BoardEntries file) : file_(std::move(file)) {
        board_.sceneName = std::move(sceneName);
    }

    BoardDefinition Read() {
        ReadMeasures();
        ReadLook();
        ReadPath();
        for (const DataNode& detour : file_["detours"].Items()) ReadDetour(detour);
        // The goal is the upper limit, so this has to follow ReadPath.
        board_.finalStage = IntBetween(file_["final_stage"], 1, board_.goal);
        board_.obstacles = ReadObstacles(file_, board_);
        // Moves the board out, so a reader is good for one Read.
        return std::move(board_);
    }

private:
    void ReadMeasures() {
        board_.mapName = file_["map_name"].Text();
        board_.size = file_["size"].Point();
        if (board_.size.x <= 0 || board_.size.y <= 0) file_["size"].Fail("must be above 0");
        board_.stepHeight = PositiveFloat(file_["step_height"]);
        // The default already in the definition, 3 seconds, stays when the entry is absent.
        board_.liftSeconds = PositiveFloatOr(file_["lift_seconds"], board_.liftSeconds);
        if (file_["gate"]) board_.gate = file_["gate"].Point();
    }

    void ReadLook() {
        BoardLook& look = board_.look;
        // Must come first, since the theme is part of the path of every picture below.
        look.theme = ThemeOf(file_["theme"]);
        look.ground = Picture("", file_["ground"]);
        look.groundBottom = file_["ground_bottom"].FloatOr(0);
        if (file_["numbered_tiles"]) look.numberedTiles = Picture("", file_["numbered_tiles"]);
        look.numberOutline = file_["number_outline"].Colour();
        // A variant's own list replaces its base's list as a whole; the two are not joined.
        for (const DataNode& prop : file_["props"].Items()) look.props.push_back(ReadProp(prop));
    }

    PropDefinition ReadProp(const DataNode& entry) const {
        // In the order of PropMotion.
        constexpr std::string_view kMotions[] = {"still",   "sway", "bob",  "drift",
                                                 "twinkle", "turn", "spin", "meteor"};
        AllowOnly(entry, {"picture", "at", "scale", "motion"});
        return {.picture = Picture("props/", entry["picture"]),
                .at = entry["at"].Point(),
                .scale = PositiveFloatOr(entry["scale"], 1),
                .motion = entry["motion"] ? static_cast<PropMotion>(OneOf(entry["motion"], kMotions))
                                          : PropMotion::Still};
    }

    void ReadPath() {
        // The start is cell 0, which makes the first cell of the path number 1.
        AddCell(file_["start"], file_["start"].Point(), ThemePicture("tiles/start"));
        for (const DataNode& stretch : NonEmpty(file_["path"])) ReadStretch(stretch);
        // No detour cells exist yet, so the last cell so far is the goal: 101 cells with the start
        // give goal 100.
        board_.goal = NextCell() - 1;
        // Replaces the ordinary tile that the last stretch gave this cell.
        board_.look.tiles.back() = ThemePicture("tiles/goal");
    }

    void ReadStretch(const DataNode& stretch) {
        AllowOnly(stretch, {"last", "rounding", "through", "tiles"});
        // "last" is a cell number, not a length. If the next cell is 11, a last of 20 gives 20 -
        // 11 + 1 = 10 cells. Anything below 11 is refused, so every stretch asks for at least one.
        const int count = IntBetween(stretch["last"], NextCell(), kMostCells) - NextCell() + 1;
        std::vector<std::string> tiles;
        // A stretch may bring its own tiles in place of the board's.
        for (const DataNode& tile : NonEmpty(stretch["tiles"] ? stretch["tiles"] : file_["tiles"])) {
            tiles.push_back(Picture("tiles/", tile));
        }
        // The tile follows from the cell number, so the pattern runs on across stretches that
        // share a list: of three tiles, cell 7 takes index 1, the second.
        for (const Vec2& place : Places(stretch, count))
            AddCell(stretch, place, tiles[NextCell() % tiles.size()]);
    }

    void ReadDetour(const DataNode& detour) {
        AllowOnly(detour, {"before", "cells", "rounding", "through", "tile"});
        const int before = IntBetween(detour["before"], 1, board_.goal);
        // Each cell can be entered through one detour at most.
        if (std::ranges::count(board_.detours, before, &DetourDefinition::before)) {
            detour.Fail(fmt::format("cell {} already has a detour", before));
        }
        const int count = IntBetween(detour["cells"], 1, kMostDetourCells);
        // Recorded before the cells are added, while NextCell is still the first of them. With
        // goal 100, a first detour of 3 cells covers 101 to 103, and the next one starts at 104.
        board_.detours.push_back({before, NextCell(), NextCell() + count - 1});
        for (const Vec2& place : Places(detour, count))
            AddCell(detour, place, Picture("tiles/", detour["tile"]));
    }

    // Adds a place and its tile together, once both checks have passed, so that the two lists
    // share their indices.
    void AddCell(const DataNode& entry, Vec2 place, std::string tile) {
        const engine::Rect bounds{{-board_.size.x / 2, 0}, {board_.size.x / 2, board_.size.y}};
        if (!bounds.Contains(place)) entry.Fail(fmt::format("cell {} lies outside the board", NextCell()));
        // Compares with the start, the path and earlier detours alike, so a detour cannot run over
        // the path either.
        for (int other = 0; other < NextCell(); ++other) {
            if (engine::Length(board_.cells[other] - place) < kLeastCellDistance) {
                entry.Fail(fmt::format("cell {} overlaps cell {}", NextCell(), other));
            }
        }
        board_.cells.push_back(place);
        board_.look.tiles.push_back(std::move(tile));
    }

    // Cells count from 0, so the number of cells so far is also the number of the next one.
    int NextCell() const { return static_cast<int>(board_.cells.size()); }

    static std::vector<Vec2> Places(const DataNode& line, int count) {
        std::vector<Vec2> through;
        for (const DataNode& point : NonEmpty(line["through"])) through.push_back(point.Point());
        // The caller has already settled how many cells the line gets; the points only shape it.
        return SpreadAlong(through, PositiveFloatOr(line["rounding"], kDefaultRounding), count);
    }

    static std::vector<DataNode> NonEmpty(const DataNode& list) {
        std::vector<DataNode> items = list.Items();
        if (items.empty()) list.Fail("needs at least one entry");
        return items;
    }

    std::string ThemePicture(std::string_view name) const {
        return fmt::format("boards/{}/{}", board_.look.theme, name);
    }

    // With the theme "snow", the folder "tiles/" and the text "ice", this checks for
    // art/boards/snow/tiles/ice.svg and returns boards/snow/tiles/ice, without the art folder and
    // the ending.
    std::string Picture(std::string_view folder, const DataNode& entry) const {
        std::string picture = ThemePicture(std::string(folder) + entry.Text());
        const std::string file = fmt::format("art/{}.svg", picture);
        if (!engine::assets::Exists(file)) entry.Fail(fmt::format("there is no {}", file));
        return picture;
    }

    BoardEntries file_;
    BoardDefinition board_;
};

}  // namespace

std::vector<std::string> BoardNames() {
    return engine::assets::List("boards", ".toml");
}

BoardDefinition LoadBoard(const std::string& sceneName) {
    return ParseBoard(sceneName, engine::assets::Read(FileOf(sceneName)));
}

// Only the board's own text comes from the caller; a base that it names is still loaded from the
// assets.
BoardDefinition ParseBoard(const std::string& sceneName, std::string_view text) {
    return BoardReader(sceneName, WithBase(DataNode::Parse(text, FileOf(sceneName)))).Read();
}

}  // namespace pellamora
