// Every file in assets/boards, in the real app.

#include <map>

#include "board/map/board_file.h"
#include "board/map/map.h"
#include "board/match.h"
#include "board/obstacles/move_to_obstacle.h"
#include "core/game_types.h"
#include "engine/animation/rig.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/assets.h"
#include "support/app/board_match.h"
#include "support/app/road.h"
#include "support/engine/engine_test.h"

namespace pellamora {
namespace {

using namespace testing_support;

// Runs one test for each board file: it checks that the loaded board has its sprites, obstacles,
// clips, sounds and characters, then plays it to a winner. The list of boards comes from the
// assets folder, so a new file is tested without a change here. ExpectClipsAndSound compares the
// rigs of an obstacle with the table in ClipsOf. The drawing and the match come last, on the board
// that has just been checked.
std::vector<std::string> AllBoards() {
    // googletest asks for the list while it registers the tests, before an App could set the
    // folder.
    assets::SetFolder(SourceAssetsFolder());
    return BoardNames();
}

/// The clips that each kind of obstacle plays.
std::vector<std::string> ClipsOf(std::string_view kind) {
    const std::map<std::string_view, std::vector<std::string>> clips = {
        {"Ladder", {}},
        {"Snake", {"Eat", "Idle"}},
        {"Lava", {"Strike"}},
        {"Spike", {"Strike"}},
        {"Spring", {"red", "green", "blue", "yellow", "spring trap throw up"}},
        {"JetPack", {"red", "green", "blue", "yellow", "idle"}},
        {"OtherObstacles", {"red", "green", "blue", "yellow"}},
        {"CableCar",
         {"redup", "greenup", "blueup", "yellowup", "reddown", "greendown", "bluedown", "yellowdown",
          "upidle", "downidle"}},
        {"Scorpion", {"idle", "moveForward", "moveBackward"}},
        {"PowerStepDown", {"idle", "inaction"}},
        {"ExtraTurn", {"idle", "inaction"}},
    };
    // at() throws for a kind that is not in the table, so a new kind of obstacle needs an entry,
    // even an empty one like that of the ladder.
    return clips.at(kind);
}

void ExpectClipsAndSound(const IMoveToObstacle& obstacle) {
    SCOPED_TRACE(fmt::format("{} on cell {}", obstacle.Kind(), obstacle.StartBlockIndex()));
    // The rigs are sought under the whole group, not just the obstacle, as its clips may be spread
    // over several.
    const GameObject& group =
        *MatchMap().Object().Find(fmt::format("Obstacle {}", obstacle.StartBlockIndex()));
    std::vector<std::string> clips;
    for (const Rig* rig : group.GetAllInChildren<Rig>())
        std::ranges::copy(rig->ClipNames(), back_inserter(clips));
    // Further clips are allowed; a missing one fails.
    EXPECT_THAT(clips, testing::IsSupersetOf(ClipsOf(obstacle.Kind())));

    if (obstacle.Kind() == "Snake" || obstacle.Kind() == "Ladder") return;  // Theirs are in the sound tables.
    const AudioSource* sound = obstacle.transform().Get<AudioSource>();
    ASSERT_TRUE(sound);
    EXPECT_GT(sound->clip.Length(), 0);
}

class EveryBoard : public testing::TestWithParam<std::string> {};

TEST_P(EveryBoard, HasAllThatItShowsAndPlaysAndIsPlayedToAWinner) {
    App app;
    // This board is reached through the tutorial rather than the menus' choice of boards.
    if (GetParam() == "JungleTheme_TutorialScene") {
        LaunchIntoTutorial(app);
    } else {
        LaunchIntoMatch(app, {.mode = "VsComputer", .board = GetParam()});
    }
    app.WaitFor("screen", nullptr);
    const GameObject& board = MatchMap().Object();

    for (const SpriteRenderer* renderer : board.GetAllInChildren<SpriteRenderer>()) {
        EXPECT_FALSE(renderer->sprite.Bounds().IsEmpty()) << renderer->Object().name;
    }
    const std::vector<IMoveToObstacle*> obstacles = board.GetAllInChildren<IMoveToObstacle>();
    // The loop below checks just the obstacles that exist, so one that was lost in loading would
    // go unnoticed without this count.
    EXPECT_EQ(obstacles.size(), LoadBoard(GetParam()).obstacles.size());
    for (const IMoveToObstacle* obstacle : obstacles) ExpectClipsAndSound(*obstacle);
    for (const AvatarColor color : kAvatarColors) {
        EXPECT_TRUE(Templates().Contains(fmt::format("{}/{}", MatchMap().MapData.MapName, NameOf(color))));
    }
    // Drawing finds the parts of the rigs, the characters and the background.
    app.Do("shot " + app.DataFolder() + "/board.png");

    PlayToWinner(app);
    EXPECT_EQ(CellOf(app, Match(app)["winner"]), Match(app)["goal"]);
    // A missing part may be no more than a warning, with the match still running to its end.
    EXPECT_EQ(app.Logged("Warning"), 0);
}

INSTANTIATE_TEST_SUITE_P(, EveryBoard, testing::ValuesIn(AllBoards()),
                         [](const auto& each) { return each.param; });

}  // namespace
}  // namespace pellamora
