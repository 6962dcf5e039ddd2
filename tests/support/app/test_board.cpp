/*
 * Registers a scene with a hand-built board and has the map service load it. UseTestBoard swaps
 * the service in the Locator, so it must run before the game asks for its map; LoadMap then loads
 * the scene, which is built from Definition. The look is borrowed from JungleTheme, while the
 * cells, obstacles and detour are set here.
 */
#include "support/app/test_board.h"

#include "board/map/board_file.h"
#include "board/map/map_service.h"
#include "board/map/views/map_views.h"
#include "core/locator.h"

namespace testing_support {
namespace {

using namespace pellamora;

Vec2 PlaceOf(int cell) {
    // Rows of ten run in alternate directions: cell 10 is at (4.5, 6) and cell 11 right above it
    // at (4.5, 8).
    const int row = (cell - 1) / 10;
    const int column = row % 2 == 0 ? (cell - 1) % 10 : 9 - (cell - 1) % 10;
    const float cliff = cell >= 59 && cell <= 62 ? 4 : 0;
    return {-4.5f + static_cast<float>(column), 6 + 2 * static_cast<float>(row) + cliff};
}

BoardDefinition Definition() {
    BoardDefinition board{.sceneName = kTestBoard,
                          .mapName = "JungleTheme",
                          .size = {12, 40},
                          .goal = 100,
                          .finalStage = 80,
                          .stepHeight = 2.5f,
                          .liftSeconds = 0.5f,
                          .cells = {{-5, 5}},
                          .detours = {{.before = 40, .first = 101, .last = 103}},
                          .obstacles = {{ObstacleKind::Ladder, 2, 18, "jungle"},
                                        {ObstacleKind::Snake, 24, 11, "jungle"},
                                        {ObstacleKind::Ride, 33, 43, "jungle"},
                                        {ObstacleKind::ExtraTurn, 10, 10, "jungle"}},
                          .gate = Vec2(-5, 6),
                          .look = LoadBoard("JungleTheme").look};
    // Index 0 already holds (-5, 5), so cell n lands at index n, and the three cells added next
    // become 101 to 103, as `detours` states.
    for (int cell = 1; cell <= board.goal; ++cell) board.cells.push_back(PlaceOf(cell));
    for (const float x : {-3.5f, -4.0f, -4.5f}) board.cells.emplace_back(x, 13);
    board.look.tiles.resize(board.cells.size(), board.look.tiles.back());
    board.look.props.clear();
    return board;
}

class TestBoardService final : public IMapService {
public:
    Map* GetMap() const override { return map_.Get(); }

    Routine LoadMap() override {
        const SceneManager::Operation load = Scenes().Load(kTestBoard, LoadMode::Additive);
        co_await WaitUntil([load] { return load->isDone; });
        // Looked up after the load is done, since the Map comes with the scene.
        map_ = Scenes().FindComponent<Map>();
    }

private:
    Handle<Map> map_;
};

}  // namespace

void UseTestBoard() {
    // The scene is registered once, but each call installs a fresh service with no map yet.
    if (!Scenes().IsRegistered(kTestBoard)) {
        Scenes().Register(kTestBoard, [](Scene& scene) { BuildBoard(scene.AddObject("Map"), Definition()); });
    }
    Locator::MapService = std::make_shared<TestBoardService>();
}

}  // namespace testing_support
