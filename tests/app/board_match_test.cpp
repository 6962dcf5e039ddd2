// Whole matches of Snakes and Ladders, played by taps.

#include "support/app/board_match.h"

#include <filesystem>
#include <fstream>

#include "board/states/gameplay_singleplayer.h"
#include "core/locator.h"
#include "support/app/road.h"
#include "support/engine/engine_test.h"
#include "support/engine/temp_folder.h"
#include "ui/audio/audio_manager.h"
#include "ui/framework/ui_service.h"

namespace pellamora {
namespace {

using namespace testing_support;

// Plays matches through the app's controls and checks three things: that they reach a result, that
// the same seed gives the same log, and that leaving or restarting at an awkward moment leaves
// nothing running. Leftovers takes the counts that must return to their old values, and the
// LeavingAMatch fixture compares them with a baseline after each exit. AssetsWithBoard swaps a
// single board file, for the tests of boards that must be refused. Time passes by Step and the
// waits, so a test can stop a turn at a chosen frame.
constexpr double kFrame = 1.0 / 60;

/// What a match may leave behind.
Json Leftovers(const SteeredApp& app) {
    // Subscriptions are counted apart from objects, since a handler can outlive the scene that
    // added it and would then run twice in the next match.
    return {{"objects", app.State()["objects"]},
            {"routines", app.State()["routines"]},
            {"subscriptions",
             {GameplaySingleplayer::OnGameComponentsLoaded.SubscriberCount(),
              CustomScreen::OnClose.SubscriberCount(), Scenes().sceneLoaded.SubscriberCount()}}};
}

/// Without the line that names its data folder.
std::vector<std::string> LogOf(const SteeredApp& app) {
    std::vector<std::string> log = app.Log();
    // Each process has a data folder of its own, so this line would differ between two otherwise
    // equal runs.
    std::erase(log, app.DataFolder());
    return log;
}

class WholeMatch : public testing::TestWithParam<std::tuple<std::string, std::string, int>> {};

TEST_P(WholeMatch, RunsToItsResultAndTheSameSeedGivesTheSameLog) {
    const auto [mode, board, players] = GetParam();
    // Both processes get one seed, which differs between the cases by their number of players: 4
    // players give 28, 3 give 21.
    AppProcess first({.seed = players * 7});
    AppProcess second({.seed = players * 7});
    for (AppProcess* app : {&first, &second}) {
        LaunchIntoMatch(*app, {mode, board, players});
        PlayToWinner(*app);
        app->WaitFor("popup", "GameOver");
        // Lets what follows the popup reach the log too, before the logs are compared.
        app->Step(6);
    }
    EXPECT_EQ(Match(first)["board"], board);
    EXPECT_EQ(Match(first)["pieces"].size(), players);
    EXPECT_EQ(CellOf(first, Match(first)["winner"]), Match(first)["goal"]);
    EXPECT_EQ(LogOf(first), LogOf(second));

    TapPastAds(first, "Ok");
    first.WaitFor("screen", "LevelSelection");
    // Once the result is closed, the state must hold no match at all.
    EXPECT_EQ(Match(first), nullptr);
}

INSTANTIATE_TEST_SUITE_P(, WholeMatch,
                         testing::Values(std::tuple{"VsComputer", "JungleTheme", 4},
                                         std::tuple{"PassAndPlay", "SnowTheme_RandomSnakes", 3},
                                         std::tuple{"VsComputer", "MegaTheme", 2},
                                         std::tuple{"BotMatch", "EgyptTheme", 3}),
                         [](const auto& test) { return std::get<0>(test.param) + std::get<1>(test.param); });

TEST(BoardMatch, TheBotMatchRunsToItsResult) {
    App app;
    LoadMatch(app, {.mode = GameMode::ONLINE1, .board = "EgyptTheme", .players = 3});
    PlayToWinner(app);
    app.WaitFor("popup", "GameOver");
    // A skipped turn would still let the match end, so the result alone would not show it.
    EXPECT_EQ(app.Logged("Turn Skipped"), 0);
}

TEST(BoardMatch, TheTutorialShowsALadderAndASnakeAndThePlayerWins) {
    App app;
    LaunchIntoTutorial(app);
    TapPastAds(app, "CloseTutorial");
    int climbs = 0;
    int bites = 0;
    // `cell` is where the player stood before this round's tap, because it is updated only after
    // the body.
    for (int cell = 0; Match(app)["winner"].is_null(); cell = CellOf(app, 1)) {
        // Stops the loop if the player never wins; without a limit it would run for ever.
        ASSERT_LT(app.Logged("Do Dice Roll"), 35) << "the script has run out";
        app.Try("tap Dice:1");
        app.Step(0.1);
        // Compares two samples 0.1 s apart. A gain of one cell is a plain step, so from 4 a move
        // to 5 does not count but one to 9 is a climb; any loss is a bite.
        climbs += CellOf(app, 1) > cell + 1;
        bites += CellOf(app, 1) < cell;
    }
    EXPECT_EQ(Match(app)["winner"], 1);
    EXPECT_EQ(Match(app)["goal"], 50);
    EXPECT_GT(climbs, 0);
    EXPECT_GT(bites, 0);
}

/// The app's assets, with one board file of our own.
class AssetsWithBoard {
public:
    // Links to the real assets rather than copying them. "boards" alone becomes a real folder,
    // filled with links, so that one file in it can be replaced without touching the rest.
    AssetsWithBoard(const std::string& name, const std::string& text) {
        namespace fs = std::filesystem;
        const fs::path source = SourceAssetsFolder();
        for (const auto& entry : fs::directory_iterator(source)) {
            if (entry.path().filename() != "boards")
                fs::create_directory_symlink(entry, folder_ / entry.path().filename());
        }
        fs::create_directory(folder_ / "boards");
        for (const auto& entry : fs::directory_iterator(source / "boards"))
            fs::create_symlink(entry, folder_ / ("boards/" + entry.path().filename().string()));
        // The link has to go first: opening it for writing would follow it and overwrite the board
        // in the source folder.
        fs::remove(folder_ / ("boards/" + name + ".toml"));
        std::ofstream(folder_ / ("boards/" + name + ".toml")) << text;
    }
    const std::string& Path() const { return folder_.Path(); }

private:
    TempFolder folder_;
};

/// A board to load, and the error that refuses it.
class RefusedBoard : public testing::TestWithParam<std::pair<std::string, std::string>> {};

TEST_P(RefusedBoard, IsNamedInTheLogAndLeadsBackToTheMenu) {
    const auto& [board, error] = GetParam();
    // The ladder leads from 30 down to 5, which the loader must refuse. The file is also there in
    // the "Nowhere" case, which does not load it.
    const AssetsWithBoard assets("JungleTheme_Ladders",
                                 "base = 'JungleTheme'\nkeep = ['ladder']\n"
                                 "obstacles = [{ kind = 'ladder', from = 30, to = 5 }]\n");
    App app({.moreFlags = {"--assets", assets.Path()}});
    app.ExpectError(error);
    app.ExpectError("Failed To Cache Map");
    BeginLoadingMatch(app, {.board = board});
    app.WaitFor("screen", "MainMenu", 1);
    // The error must be logged once, not once for each attempt or frame.
    EXPECT_EQ(app.Logged(error), 1);
}

INSTANTIATE_TEST_SUITE_P(
    , RefusedBoard,
    testing::Values(std::pair{"Nowhere", "There is no board named Nowhere"},
                    std::pair{"JungleTheme_Ladders",
                              "boards/JungleTheme_Ladders.toml: obstacles[1]: a ladder must rise"}),
    [](const auto& test) { return test.param.first; });

TEST(BoardMatch, TheDeveloperStartSkipsTheMenus) {
    App app;
    ReachHome(app);
    // Set after the home screen is reached and before "Play" is tapped, as it is that tap which
    // must lead straight to the game.
    Locator::DebugSettings->IsDebug = true;
    TapPastAds(app, "Play");
    app.WaitFor("scene", "Gameplay", 1);
    app.Step(1);
    EXPECT_EQ(Match(app)["turn"], 1);
}

/// The cell that a roll of 1 is made from, to meet a lift, a hop or an obstacle of the test board.
class LeavingAMatch : public testing::TestWithParam<int> {
protected:
    // Takes the baseline after one match has been played and left, not from a fresh app, so that
    // whatever is created once and then kept does not count as a leftover.
    void SetUp() override {
        ReachMainMenu(app);
        LoadMatch(app, kSetup);
        LeaveAndSettle();
        baseline = Leftovers(app);
    }

    /// Loads the menu as every way out does, in this very frame.
    void LeaveAndSettle() {
        Locator::UiService->Reset();
        Scenes().Load("Menu");
        app.Step(kFrame);
        // Lines up to the first frame after the load are allowed. Any that come in the 4 seconds
        // after it mean that a routine of the old match is still running.
        const int turnLines = app.Logged("[Gameplay]");
        app.Step(4);
        app.Try("tap No");  // The review prompt is the device's, and stays across scenes.
        app.Step(kFrame);
        EXPECT_EQ(app.Logged("[Gameplay]"), turnLines);
    }

    static inline const MatchSetup kSetup{.mode = GameMode::VS_COMPUTER};
    App app;
    Json baseline;
};

TEST_P(LeavingAMatch, AtAnyStageOfATurnLeavesNothingBehind) {
    // Eleven moments, from 0 to 5.5 s after the tap, all in one app, so that leftovers of an
    // earlier round would show in the later ones as well.
    for (double seconds = 0; seconds < 6; seconds += 0.55) {
        LoadMatch(app, kSetup);
        PutOnCell(1, GetParam());
        FixRolls(1);
        app.Tap("Dice:1");
        app.Step(seconds);
        LeaveAndSettle();
        ASSERT_EQ(Leftovers(app), baseline) << seconds << " s after the tap";
        // The counts do not cover sounds, and a looping one would go on in the menu without an
        // object too many.
        for (const auto& [type, loop] : {std::pair{SoundType::PlayerSounds, "PlayerWalk"},
                                         {SoundType::ObstacleSounds, "Ladder"},
                                         {SoundType::ObstacleSounds, "Snake"}}) {
            ASSERT_FALSE(AudioManager::instance->SourceOf(type, loop)->IsPlaying()) << loop << " " << seconds;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, LeavingAMatch, testing::Values(1, 23, 32, 58, 62, 99));

TEST_F(LeavingAMatch, InAnyFrameOfItsLoadingLeavesNothingBehind) {
    for (const GameMode mode : {GameMode::VS_COMPUTER, GameMode::ONLINE1}) {
        // From no frame at all to 8 frames into the loading, for both ways of setting up a match.
        for (int frames = 0; frames < 9; ++frames) {
            BeginLoadingMatch(app, {.mode = mode, .players = 4});
            app.Step(frames * kFrame);
            LeaveAndSettle();
            ASSERT_EQ(Leftovers(app), baseline) << frames;
        }
    }
}

TEST(BoardMatch, ReplayingAgainAndAgainLeavesNothingBehind) {
    App app;
    LoadMatch(app, {.board = "JungleTheme"});
    std::vector<Json> starts;
    for (int round = 0; round < 5; ++round) {
        // From 99 a roll of 1 reaches the goal, so each round takes a single turn.
        PutOnCell(1, 99);
        TakeTurn(app, 1);
        app.Step(6);
        app.Try("tap No");  // The review prompt, from the second result on.
        TapPastAds(app, "Replay");
        app.Step(8);
        starts.push_back(Leftovers(app));
        EXPECT_EQ(Match(app)["winner"], nullptr);
        EXPECT_EQ(CellOf(app, 1), 0);
    }
    // Compares the replays with each other: one object too many per replay would make the second
    // count differ from the first.
    EXPECT_THAT(starts, testing::Each(starts.front()));
}

TEST(BoardMatch, ARestartInAnyFrameOfATurnBeginsAfresh) {
    App app;
    // Twenty moments, 13 frames apart, up to frame 247, which is about 4.1 s into the turn.
    for (int frames = 0; frames < 260; frames += 13) {
        LoadMatch(app);
        PutOnCell(1, 23);
        FixRolls(1);
        app.Tap("Dice:1");
        app.Step(frames * kFrame);
        // Counted just before the reload, so that a roll of the old turn that goes on during it is
        // noticed.
        const int rolls = app.Logged("Do Dice Roll");
        LoadMatch(app);
        ASSERT_EQ(app.Logged("Do Dice Roll"), rolls) << frames;
        // A six lets the same player roll again, so the turn must stay with 1. State kept from the
        // old match, whose roll from 23 meets a snake, would pass it on.
        TakeTurn(app, 6);
        ASSERT_EQ(Match(app)["turn"], 1) << "the last match's bite cancelled the six, " << frames;
    }
}

}  // namespace
}  // namespace pellamora
