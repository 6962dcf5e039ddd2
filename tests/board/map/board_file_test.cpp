/*
 * Feeds board descriptions in TOML to the parser and checks the result or the error. The tests
 * cover how cells are laid out and numbered, what a board takes over from its base, and which
 * entries are refused with what message. Texts are given inline, so that each shows just the
 * entries its test depends on, while the base named in them supplies the rest.
 */
#include "board/map/board_file.h"

#include "engine/storage/assets.h"
#include "support/engine/engine_test.h"

namespace pellamora {
namespace {

using BoardFile = testing_support::EngineTest;
using engine::Vec2;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(BoardFile, SpreadsCellsAlongStretchesAndPutsDetoursAfterTheGoal) {
    // Cells 1 to 3 share the stretch from x = -2 to x = 2, which puts them 2 apart at -2, 0 and 2.
    // The next stretch starts at the cell after the last one, so it holds 4 and 5.
    const BoardDefinition board = ParseBoard("Small", R"(
        base = "JungleTheme"
        keep = []
        final_stage = 4
        tiles = ["stump", "mango-stump"]
        path = [{ last = 3, through = [[-2, 6], [2, 6]] }, { last = 5, through = [[2, 10], [0, 10]] }]
        detours = [{ before = 4, cells = 2, tile = "plank", through = [[4, 7], [4, 9]] }])");

    EXPECT_EQ(board.goal, 5);
    // Index equals cell number. The first entry is the start, which the text does not place, and
    // the two detour cells follow the goal.
    EXPECT_THAT(board.cells, ElementsAre(Vec2(-4.3f, 6.5f), Vec2(-2, 6), Vec2(0, 6), Vec2(2, 6), Vec2(2, 10),
                                         Vec2(0, 10), Vec2(4, 7), Vec2(4, 9)));
    // The detour before cell 4 occupies cells 6 to 7, the first numbers free after goal 5.
    EXPECT_THAT(board.detours, ElementsAre(testing::FieldsAre(4, 6, 7)));
    // The two tiles alternate by cell number, so cell 1 takes the second one. The slash in
    // "/stump" matters, as "mango-stump" contains "stump" too.
    EXPECT_THAT(board.look.tiles,
                ElementsAre(HasSubstr("start"), HasSubstr("mango"), HasSubstr("/stump"), HasSubstr("mango"),
                            HasSubstr("/stump"), HasSubstr("goal"), HasSubstr("plank"), HasSubstr("plank")));
}

// With no path of its own the variant has the cells of its base. Of the base's obstacles only the
// kinds in keep survive, and the variant's own are appended after them.
TEST_F(BoardFile, AVariantKeepsSomeKindsOfItsBaseAndAddsItsOwn) {
    const BoardDefinition base = LoadBoard("SnowTheme");
    const BoardDefinition variant = ParseBoard("Variant", R"(
        base = "SnowTheme"
        keep = ["snake"]
        obstacles = [{ kind = "snake", from = 3, to = 1, look = "egypt" }])");

    EXPECT_EQ(variant.cells, base.cells);
    EXPECT_THAT(variant.obstacles, Each(Field(&ObstacleDefinition::kind, ObstacleKind::Snake)));
    EXPECT_EQ(variant.obstacles.size(),
              std::ranges::count(base.obstacles, ObstacleKind::Snake, &ObstacleDefinition::kind) + 1);
    // The front entry is one kept from the base, the back entry the one added here.
    EXPECT_EQ(variant.obstacles.front().look, "snow");
    EXPECT_EQ(variant.obstacles.back().look, "egypt");
}

TEST_F(BoardFile, RefusesABadBoardNamingFileAndEntry) {
    // Entries are counted from 1 in the messages. An obstacle may end on the goal but not start
    // there. The ladder from 2 to 8 is refused although its number grows, so numbers alone do not
    // make a rise. A cable car claims both of its ends, which is why its far end at 30 clashes
    // with the lava there.
    const std::pair<std::string, std::string> cases[] = {
        {R"(obstacles = [{ kind = "snake", from = 100, to = 3 }])",
         "obstacles[1].from: must be from 1 to 99"},
        {R"(obstacles = [{ kind = "spring", from = 5, to = 101 }])",
         "obstacles[1].to: must be from 1 to 100"},
        {R"(obstacles = [{ kind = "dragon", from = 5, to = 3 }])",
         "obstacles[1].kind: must be one of snake,"},
        {R"(obstacles = [{ kind = "ladder", from = 30, to = 5 }])", "obstacles[1]: a ladder must rise"},
        {R"(obstacles = [{ kind = "ladder", from = 2, to = 8 }])", "obstacles[1]: a ladder must rise"},
        {R"(obstacles = [{ kind = "snake", from = 5, to = 30 }])", "obstacles[1]: a snake must lead back"},
        {R"(obstacles = [{ kind = "extra-turn", from = 5, to = 6 }])",
         "obstacles[1]: an extra turn must end"},
        {R"(obstacles = [{ kind = "lava", from = 5, to = 2 }, { kind = "extra-turn", from = 5 }])",
         "obstacles[2]: cell 5 already has an obstacle"},
        {R"(obstacles = [{ kind = "lava", from = 30, to = 2 }, { kind = "cable-car", from = 5, to = 30 }])",
         "obstacles[2]: cell 30 already has an obstacle"},
        {R"(detours = [{ before = 101, cells = 1, tile = "blank", through = [[0, 3]] }])",
         "detours[1].before: must be from 1 to 100"},
        {"path = [{ last = 3, through = [[0, 3], [20, 3]] }]", "path[1]: cell 2 lies outside the board"},
        {"path = [{ last = 3, through = [[0, 3]] }]", "path[1]: cell 2 overlaps cell 1"},
        {"path = [{ last = 0, through = [[0, 3]] }]", "path[1].last: must be from 1 to"},
        {"path = []", "path: needs at least one entry"},
        {R"(tiles = ["marble"])", "tiles[1]: there is no art/boards/basic/tiles/marble.svg"},
        {"step_height = 0", "step_height: must be above 0"},
        {"obstacle = []", "obstacle: is not a known entry"},
    };
    for (const auto& [entry, problem] : cases) {
        // The empty keep drops the base's obstacles, so that numbering and clashes come from the
        // case alone.
        const std::string text = "base = 'BasicTheme'\nkeep = []\n" + entry;
        EXPECT_THAT([&] { ParseBoard("Bad", text); },
                    ThrowsMessage<engine::AssetError>(HasSubstr("boards/Bad.toml: " + problem)));
    }
    // The message is compared only up to "base: ", so these names may be refused for different
    // reasons.
    for (const std::string base : {"Nowhere", "../settings", "SnowTheme_Snakes"}) {
        EXPECT_THAT([&] { ParseBoard("Bad", "base = '" + base + "'"); },
                    ThrowsMessage<engine::AssetError>(HasSubstr("boards/Bad.toml: base: ")));
    }
}

}  // namespace
}  // namespace pellamora
