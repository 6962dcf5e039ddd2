/*
 * Builds a small board in a running app and checks the map that comes out of it: cell numbering,
 * places for several pieces, lifts, random snakes, the centre of the view and loading through the
 * service. Most tests take a map from NewMap, change it through its public methods and step the
 * app to let movements run. The banner flag is static and shared between tests, so the fixture
 * resets it.
 */
#include "board/map/map.h"

#include "board/map/board_file.h"
#include "board/map/extra_blocks.h"
#include "board/map/map_service.h"
#include "board/map/views/map_views.h"
#include "board/obstacles/move_to_obstacle.h"
#include "board/piece/player.h"
#include "board/piece/player_placement.h"
#include "board/states/gameplay_singleplayer.h"
#include "core/locator.h"
#include "publisher/ads/ad_loader.h"
#include "support/app/app.h"

namespace pellamora {
namespace {

using testing::AllOf;
using testing::ElementsAre;

/// Cell 3 lies exactly one step above cell 2, and cell 4 half a unit more than that above cell 3.
constexpr char kSmallBoard[] = R"(
    base = "JungleTheme"
    keep = []
    final_stage = 6
    step_height = 1.5
    lift_seconds = 1
    path = [{ last = 2, through = [[0, 6], [2, 6]] }, { last = 3, through = [[2, 7.5]] },
            { last = 7, through = [[2, 9.5], [-4, 9.5]] }]
    detours = [{ before = 5, cells = 2, tile = "plank", through = [[2, 12], [0, 12]] }]
    obstacles = [{ kind = "ladder", from = 1, to = 7 }, { kind = "snake", from = 4, to = 1 },
                 { kind = "snake", from = 5, to = 2 }, { kind = "snake", from = 6, to = 2 },
                 { kind = "extra-turn", from = 3 }])";

// The app is a member, so each test has a fresh one and the objects added to its scene need no
// clean-up.
class MapTest : public testing::Test {
protected:
    MapTest() {
        app.Step(0.1);
        AdMobAdLoader::bannerAdDisplayed = false;
    }

    // The board is built inside the callback that receives the new object, and the short step
    // afterwards gives its components a frame before a test uses them.
    Map& NewMap() {
        const auto build = [](GameObject& root) { BuildBoard(root, ParseBoard("Small", kSmallBoard)); };
        Map& map = *Scenes().Active().AddObject("Map", build).Get<Map>();
        app.Step(0.05);
        return map;
    }

    static Player& NewPiece() {
        GameObject& piece = Scenes().Active().AddObject("Piece");
        piece.Add<PlayerPlacement>();
        return piece.Add<Player>();
    }

    // Lists the cells in the order of the blocks, hence ascending, which lets the tests compare
    // with ElementsAre.
    static std::vector<int> CellsWithObstacles(const Map& map) {
        std::vector<int> cells;
        for (const auto& block : map.Blocks()) {
            if (block->MoveToObstacle()) cells.push_back(block->BlockNumber());
        }
        return cells;
    }

    testing_support::App app;
};

// Slots are offsets from the centre. Four pieces stand 0.3 up or down or 0.4 to a side; two stand
// at half of both, (-0.2, 0.15) and (0.2, -0.15). The second half of each list has a z of -1.
TEST(BlockMeta, PutsTheSlotsAroundTheCentre) {
    const BlockMeta meta = MeasureBlock({1, 2, 5}, {}, {1, 2}, {0.3f, 0.4f});
    EXPECT_THAT(SlotsFor(meta, 1), ElementsAre(Vec3(0, 0, 0)));
    EXPECT_THAT(SlotsFor(meta, 2), ElementsAre(Vec3(-0.2f, 0.15f, 0), Vec3(0.2f, -0.15f, -1)));
    EXPECT_THAT(SlotsFor(meta, 4),
                ElementsAre(Vec3(0, 0.3f, 0), Vec3(-0.4f, 0, 0), Vec3(0.4f, 0, -1), Vec3(0, -0.3f, -1)));
}

TEST_F(MapTest, HasACellForTheStartThePathAndEachStepOfADetour) {
    const Map& map = NewMap();
    EXPECT_EQ(map.MapData.WinningBlockNumber, 7);
    // The start, seven cells of the path and two of the detour. The detour's cells are 8 and 9,
    // and it is cell 5, the one behind it, that knows about them.
    EXPECT_EQ(map.Blocks().size(), 10u);
    const GameObject& afterDetour = map.GetBlock(5).BlockTransform();
    EXPECT_EQ(afterDetour.tag, "extrablock");
    EXPECT_EQ(afterDetour.Get<ExtraBlocks>()->NextExtraBlock, 8);
    EXPECT_EQ(afterDetour.Get<ExtraBlocks>()->LastExtraBlock, 9);
}

TEST_F(MapTest, ACellArrangesUpToFourPiecesAsTheyComeAndGo) {
    IBlock& cell = NewMap().GetBlock(2);
    Player& first = NewPiece();
    Player& second = NewPiece();
    // The first piece is added twice and must still take only one place, or the cell would arrange
    // three.
    for (Player* piece : {&first, &second, &first}) cell.AddOccupant(*piece);
    EXPECT_EQ(first.Object().Position(), cell.BlockMeta().Front);
    EXPECT_EQ(second.Object().Position(), cell.BlockMeta().Back);

    cell.RemoveOccupant(first);
    // Removing a piece that has already left changes nothing; the one that stays moves to the
    // centre.
    cell.RemoveOccupant(first);
    EXPECT_EQ(second.Object().Position(), cell.BlockMeta().Center);

    // One piece is still there, so the last of these four finds the cell full and is not counted.
    for (int i = 0; i < 4; ++i) cell.AddOccupant(NewPiece());
    EXPECT_EQ(cell.NumberOfOccupants(), 4);

    // A destroyed piece gives up its place without being removed by hand, which makes room for the
    // first one again.
    second.Object().Destroy();
    app.Step(0.05);
    cell.AddOccupant(first);
    EXPECT_EQ(first.Object().Position(), cell.BlockMeta().BackLeft);
}

TEST_F(MapTest, LiftsACellOnlyByWhatExceedsOneStep) {
    Map& map = NewMap();
    const auto height = [&] { return map.GetBlock(3).BlockTransform().Position().y; };
    // Neither step needs a lift: from 2 to 3 the rise is 1.5, exactly one step, and from 4 to 3
    // the way leads down.
    for (const auto& [from, to] : {std::pair{2, 3}, std::pair{4, 3}}) {
        map.UpdateMap(from, to);
        EXPECT_TRUE(map.IsMapUpdated());
    }

    // The second time, the reset that follows every step is still under way when the lift begins.
    for (int time = 0; time < 2; ++time) {
        map.ResetPreviousBlock();
        // Cell 4 lies 2 above cell 3 and a step covers 1.5, so cell 3 must rise by 0.5, from 7.5
        // to 8. After half of the one second it stands at 7.75.
        map.UpdateMap(3, 4);
        app.Step(0.5);
        EXPECT_FALSE(map.IsMapUpdated());
        EXPECT_NEAR(height(), 7.75, 0.02);
        app.Step(0.6);
        EXPECT_TRUE(map.IsMapUpdated());
        EXPECT_EQ(height(), 8);

        map.ResetPreviousBlock();
        // The way down takes as long as the lift, so a little over a second brings the cell back
        // to its resting height.
        app.Step(1.1);
        EXPECT_EQ(height(), 7.5);
    }
}

TEST_F(MapTest, RandomSnakesComeAndGoButNotUnderAPiece) {
    Map& map = NewMap();
    // Kept from before the change, because cell 4 no longer leads to its snake once that has gone.
    const GameObject& firstSnake = map.GetBlock(4).MoveToObstacle()->transform();
    EXPECT_THAT(map.RandomObstaclesArrayGenerator(),
                AllOf(testing::SizeIs(2), testing::Each(AllOf(testing::Ge(0), testing::Lt(5)))));

    // The map has to notice a piece by its parent here, as it was never added as an occupant.
    NewPiece().Object().SetParent(&map.GetBlock(5).BlockTransform());
    // The numbers are places in the list of obstacles. 1 removes the snake on 4, while 2 is spared
    // because of the piece on 5. 0 and 4 are no snakes, and -1 and 99 lie outside the list.
    map.RandomObstacles({0, 1, 2, 4, -1, 99});
    EXPECT_THAT(CellsWithObstacles(map), ElementsAre(1, 3, 5, 6));
    EXPECT_FALSE(firstSnake.IsActive());

    // A new choice first brings back the snake on 4, then removes the one on 6. Naming it twice
    // does no harm.
    map.RandomObstacles({3, 3});
    EXPECT_THAT(CellsWithObstacles(map), ElementsAre(1, 3, 4, 5));
    EXPECT_TRUE(firstSnake.IsActive());
}

// Loading without a banner moves the centre up by 2.5, and the first banner takes that back, so
// "LB" ends at 0. A further banner changes nothing.
TEST_F(MapTest, TheCentreMakesRoomForTheBannerOnce) {
    // b: a banner is up already, B: one loads, L: the pieces are loaded.
    const std::pair<std::string, float> cases[] = {
        {"L", 2.5f}, {"LB", 0}, {"LBB", 0}, {"bLB", 0}, {"BL", -2.5f}};
    for (const auto& [events, shift] : cases) {
        const Map& map = NewMap();
        AdMobAdLoader::bannerAdDisplayed = false;
        const float centre = map.MapData.MapCenter.y;
        for (const char event : events) {
            // The flag is set before the event is raised, so listeners find it up to date. For "b"
            // the flag changes without any event.
            AdMobAdLoader::bannerAdDisplayed |= event != 'L';
            if (event == 'B') AdMobAdLoader::OnBannerAdLoaded.Raise();
            if (event == 'L') GameplaySingleplayer::OnGameComponentsLoaded.Raise();
        }
        EXPECT_FLOAT_EQ(map.MapData.MapCenter.y, centre + shift) << events;
    }
}

TEST_F(MapTest, TheServiceLoadsNoSceneButABoard) {
    // Both errors belong to the first name and must be announced before loading logs them.
    app.ExpectError("There is no board named FirstScene");
    app.ExpectError("Failed To Cache Map");
    for (const std::string name : {"FirstScene", "EgyptTheme"}) {
        MapServiceSinglePlayer service;
        Locator::GameSettings->MapToLoad = name;
        const RoutineHandle loading = Locator::CoroutineInvoker->StartRoutine(service.LoadMap());
        // The routine runs on the service, which is local to the loop, so it must end before the
        // service goes away.
        app.StepUntil("loaded", [&] { return !loading.IsRunning(); });
        EXPECT_EQ(service.GetMap() != nullptr, name == "EgyptTheme");
    }
}

}  // namespace
}  // namespace pellamora
