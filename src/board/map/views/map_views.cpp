/*
 * Registers the scenes and templates of the boards and builds a board's objects from its
 * definition. Registering reads no board's definition: a scene's callback loads it when the scene
 * is built, so an error in it surfaces then. While building, the cells come before the Map, which
 * takes its size from their count, and the developer aids come after the Map, from which they
 * draw.
 */
#include "board/map/views/map_views.h"

#include "board/camera/level_background.h"
#include "board/effects/ambient_motion.h"
#include "board/effects/change_block_sprites.h"
#include "board/effects/meteor.h"
#include "board/effects/rotate.h"
#include "board/effects/test_spawner.h"
#include "board/map/board_file.h"
#include "board/map/extra_blocks.h"
#include "board/map/map.h"
#include "board/map/map_gizmos.h"
#include "board/obstacles/views/obstacle_views.h"
#include "core/app_settings.h"
#include "core/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_block.h"
#include "engine/ui/image.h"
#include "online/service/network_view.h"

namespace pellamora {
namespace {

// Far below the order of the tiles, which sinks by 10 for each unit of height.
constexpr Sorting kGroundSorting{layer::Board, -100000};
constexpr Sorting kPropSorting{layer::Board, 1};
/// Over the obstacles, so that none hides a number, and under the pieces.
constexpr Sorting kNumberSorting{layer::Character, -100};

constexpr Vec2 kSlotDistances{0.36f, 0.52f};
constexpr Vec2 kBackgroundSize{1440, 2520};
constexpr char kTestTemplate[] = "Effects/TestStar";

Sprite Painted(const std::string& picture, const BoardLook& look) {
    // The theme follows the picture's name: "tile" in the theme "snow" becomes "tile@snow".
    return Sprite(picture + "@" + look.theme);
}

void AddGround(GameObject& root, const BoardLook& look) {
    GameObject& ground = root.AddChild("Ground");
    ground.transform.position.y = look.groundBottom;
    // With the pivot at the bottom middle, `groundBottom` is the picture's lower edge, however
    // tall it is.
    ground.Add<SpriteRenderer>(Painted(look.ground, look), kGroundSorting).pivot = {0.5f, 0};
}

void AddProp(GameObject& props, const PropDefinition& definition, const BoardLook& look) {
    GameObject& prop = props.AddChild("Prop");
    prop.transform.position = {definition.at, 0};
    prop.transform.scale = Vec2(definition.scale);
    auto& renderer = prop.Add<SpriteRenderer>(Painted(definition.picture, look), kPropSorting);
    renderer.smooth = definition.motion == PropMotion::Bob || definition.motion == PropMotion::Drift;
    prop.Add<AmbientMotion>(definition.motion);

    // A swaying prop turns about its foot, so the pivot moves there. Lowering it by half its
    // scaled height keeps the picture where `at` put its middle: a height of 2 at scale 1.5 moves
    // it down by 1.5.
    if (definition.motion == PropMotion::Sway) {
        renderer.pivot.y = 0;
        prop.transform.position.y -= renderer.Size().y * definition.scale / 2;
    } else if (definition.motion == PropMotion::Spin) {
        prop.Add<Rotate>();
    } else if (definition.motion == PropMotion::Meteor) {
        prop.Add<Rigidbody>();
        prop.Add<FairyMeteorAddForceDemo>(250, Vec3(0.9f, -0.43f, 0));
    }
}

/// An obstacle takes up the middle of the cell where it waits.
bool IsTaken(const BoardDefinition& board, int cell) {
    // Where a snake or ladder ends doesn't count, so the number there keeps its full size and its
    // place in the middle.
    return std::ranges::any_of(board.obstacles, [cell](const ObstacleDefinition& obstacle) {
        return obstacle.from == cell || (obstacle.kind == ObstacleKind::CableCar && obstacle.to == cell);
    });
}

/// On the cell's own object: it rises with a lift, and a child would count as a piece.
void AddNumber(GameObject& cell, int number, const BoardDefinition& board) {
    const bool taken = IsTaken(board, number);
    // A free cell 7 gets 56 and a free cell 100 gets 48, to fit the third digit. A taken cell gets
    // 40, however many digits it has.
    const float size = taken ? 40 : number < 100 ? 56 : 48;
    const TextStyle style{.size = size, .outline = board.look.numberOutline, .outlineWidth = 6, .shadow = 2};
    const TextBlock text(std::to_string(number), style, {}, {});

    auto& renderer = cell.Add<SpriteRenderer>(text.AsSprite(), kNumberSorting);
    const Rect bounds = renderer.sprite.Bounds();
    // Places the text's middle, not the sprite's, on the cell, as the sprite's bounds may reach
    // beyond the text. Text measures y downwards and a pivot upwards, hence the 1 - y. For a text
    // of 40 by 60 with bounds from -6, -6 and a size of 54 by 74, the pivot is about 0.48, 0.51.
    // On a taken cell its y becomes about 1.16, above the sprite, so the number hangs below the
    // cell's centre.
    const Vec2 middle = (text.Size() / 2.0f - Vec2(0, taken ? 48 : 0) - bounds.min) / bounds.Size();
    renderer.pivot = {middle.x, 1 - middle.y};
}

GameObject& AddCells(GameObject& root, const BoardDefinition& board) {
    GameObject& cells = root.AddChild("Blocks");
    // Child i must be cell i, as the detours below and MapData::BlockContainer count on it.
    // Nothing but cells may be added under this object.
    for (int number = 0; const Vec2& place : board.cells) {
        GameObject& cell = cells.AddChild(fmt::format("Block_{}", number));
        cell.transform.position = {place, 0};
        // A lower tile covers the one behind it: y = 2.5 gives -25, which is drawn over the -30 of
        // y = 3.
        const Sorting lowerInFront{layer::Board, -static_cast<int>(place.y * 10)};
        cell.Add<SpriteRenderer>(Painted(board.look.tiles[number], board.look), lowerInFront);
        // The start place and the cells of detours, which come after the goal, stay without a
        // number.
        if (number >= 1 && number <= board.goal) AddNumber(cell, number, board);
        ++number;
    }
    for (const DetourDefinition& detour : board.detours) {
        // The marker sits on the cell that follows the detour in the walk and names the detour's
        // first and last cells.
        cells.Child(detour.before).Add<ExtraBlocks>(detour.first, detour.last);
    }
    if (!board.look.numberedTiles.empty()) {
        cells.Add<ChangeBlockSprites>(cells, board.look.numberedTiles, board.look.theme);
    }
    return cells;
}

MapData DataOf(const BoardDefinition& board, GameObject& cells) {
    // Numbers start at 0, so 121 children give a MapSize of 120. The board stands on y = 0 and is
    // centred on x = 0: a height of 30 puts its centre at 0, 15.
    return {.MapName = board.mapName,
            .MapSize = cells.ChildCount() - 1,
            .WinningBlockNumber = board.goal,
            .FinalStageBlockId = board.finalStage,
            .BlockSpeed = board.liftSeconds,
            .BlockDiff = Vec2(board.stepHeight),
            .MapCenter = {0, board.size.y / 2},
            .WorldSize = board.size,
            .PosOffset = kSlotDistances,
            .BlockContainer = cells};
}

void AddDeveloperAids(GameObject& root) {
    root.Add<BlockDebug>().sorting = {layer::Effects};
    root.Add<MapBoundsDebug>().sorting = {layer::Effects};
    root.Add<Test>(kTestTemplate);
}

void RegisterBackground(const std::string& name, const std::string& theme) {
    // The theme is copied into the callback, which runs long after this call's arguments are gone.
    Templates().Register("Backgrounds/Background" + name, [theme](GameObject& background) {
        background.Add<Canvas>(Sorting{layer::Background});
        background.Add<LevelBackground>();
        // Large enough for every shape of screen, each of which sees its middle.
        GameObject& picture = background.AddChild("Picture");
        picture.transform.size = kBackgroundSize;
        picture.Add<Image>(Sprite(fmt::format("backgrounds/{0}@{0}", theme)));
    });
}

}  // namespace

void BuildBoard(GameObject& root, const BoardDefinition& board) {
    AddGround(root, board.look);
    // The Map goes on the root because it gathers obstacles from the children of its own object,
    // and those are built under the root too.
    root.Add<Map>(DataOf(board, AddCells(root, board)));
    root.Add<NetworkView>();  // Local: every player builds a board of their own.

    GameObject& props = root.AddChild("Props");
    for (const PropDefinition& prop : board.look.props) AddProp(props, prop, board.look);

    GameObject& obstacles = root.AddChild("Obstacles");
    for (const ObstacleDefinition& obstacle : board.obstacles) BuildObstacle(obstacles, obstacle, board);
    BuildGate(root, board);

    if (Launch().developer) AddDeveloperAids(root);
}

void RegisterMapViews() {
    for (const std::string& name : BoardNames()) {
        // The name is copied, since the list it comes from ends with this loop.
        Scenes().Register(name,
                          [name](Scene& scene) { BuildBoard(scene.AddObject("Map"), LoadBoard(name)); });
    }
    RegisterBackground("Jungle", "jungle");
    RegisterBackground("Snow", "snow");
    RegisterBackground("Egypt", "egypt");
    RegisterBackground("Valley", "valley");
    RegisterBackground("Christmas", "christmas");
    // The name of a background need not be that of its theme.
    RegisterBackground("Dummy", "mega");

    Templates().Register(kTestTemplate, [](GameObject& star) {
        star.Add<SpriteRenderer>(Sprite("boards/basic/props/star"), Sorting{layer::Effects});
        star.Add<Rotate>();
    });
}

}  // namespace pellamora
