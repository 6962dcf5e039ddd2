// A board as plain values: what a file in assets/boards says once it is read and checked.
// Lengths are world units; x is 0 in the middle of the board and y rises from its lower edge.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace pellamora {

enum class ObstacleKind {
    Snake,
    Ladder,
    Lava,
    Spike,
    Spring,
    JetPack,
    CableCar,
    Ride,
    Scorpion,
    StepDown,
    ExtraTurn,
};

struct ObstacleDefinition {
    ObstacleKind kind = ObstacleKind::Snake;
    int from = 0;
    int to = 0;
    std::string look;  // the board's theme unless the entry names another
    int skin = 0;      // counts up within a kind, so that neighbours differ in colour
    float bend = 0;    // how far a snake's middle bows out, to the left as it looks from tail to head
};

// Unnumbered cells `first` to `last`, which a piece crosses on its way into cell `before`.
struct DetourDefinition {
    int before = 0;
    int first = 0;
    int last = 0;
};

enum class PropMotion { Still, Sway, Bob, Drift, Twinkle, Turn, Spin, Meteor };

// A piece of scenery that is not painted into the ground, usually because it moves.
struct PropDefinition {
    std::string picture;
    engine::Vec2 at;
    float scale = 1;
    PropMotion motion = PropMotion::Still;
};

struct BoardLook {
    std::string theme;  // "jungle", "snow", "egypt", "valley", "christmas", "basic" or "mega"
    std::string ground;
    float groundBottom = 0;
    std::vector<std::string> tiles;  // a picture for each cell
    std::string numberedTiles;       // a sheet whose "Block_1", "Block_2"... replace them, if there is one
    engine::Color numberOutline;
    std::vector<PropDefinition> props;
};

struct BoardDefinition {
    std::string sceneName;
    std::string mapName;
    engine::Vec2 size;
    int goal = 0;
    int finalStage = 0;
    float stepHeight = 0;  // a steeper step up is lifted, a steeper step down is hopped
    float liftSeconds = 3;
    std::vector<engine::Vec2> cells;  // the start place, the path up to the goal, then the detours' cells
    std::vector<DetourDefinition> detours;
    std::vector<ObstacleDefinition> obstacles;
    std::optional<engine::Vec2> gate;  // the middle of its foot
    BoardLook look;
};

}  // namespace pellamora
