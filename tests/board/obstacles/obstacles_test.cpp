// The obstacles in a real pass-and-play match, on a board that is cleared and given only those under test.
#include "board/map/board_file.h"
#include "board/map/map.h"
#include "board/match.h"
#include "board/obstacles/gate.h"
#include "board/obstacles/player_obstacle_check.h"
#include "board/obstacles/rides.h"
#include "board/obstacles/snake.h"
#include "board/obstacles/views/obstacle_views.h"
#include "board/piece/player.h"
#include "board/piece/player_data_updater.h"
#include "board/piece/player_movement.h"
#include "board/players/player_service.h"
#include "core/locator.h"
#include "core/sorting_layers.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "support/app/road.h"

namespace pellamora {
namespace {

using Kind = ObstacleKind;

// Each test plants its obstacles, sends the piece on turn onto them with a fixed roll and steps
// frame by frame to look at single moments.
class Obstacles : public testing::Test {
protected:
    void SetUp() override {
        testing_support::LaunchIntoMatch(app, {.board = "JungleTheme"});
        // A second copy of the definition, used for the positions that cells should have and for
        // building obstacles.
        board = LoadBoard("JungleTheme");
        app.WaitFor("screen", nullptr);
        testing_support::TapPastAds(app, "CloseTutorial");
        // Clears the board's own obstacles, so that walks in the tests meet only planted ones.
        for (const auto& block : MatchMap().Blocks()) block->RemoveObstacle();
    }

    // Building creates the object but does not tie it to a cell; only AddObstacle makes a landing
    // on that cell trigger it. The object belongs to the map, so the returned reference lasts as
    // long as the match does.
    Obstacle& Plant(ObstacleKind kind, int from, int to) {
        GameObject& holder = MatchMap().Object().AddChild("Planted");
        BuildObstacle(holder, {kind, from, to, board.look.theme}, board);
        Obstacle& obstacle = *holder.GetInChildren<Obstacle>();
        MatchMap().GetBlock(from).AddObstacle(obstacle);
        return obstacle;
    }

    /// The piece on turn rolls `roll` from that far before `cell`, and has just arrived there.
    Player& LandOn(int cell, int roll = 1) {
        Player& player = CurrentPlayer();
        // The piece must leave its old cell while its data still hold that number. Data, parent
        // and occupancy then move together, so that the walk starts from a consistent state.
        MatchMap().RemoveOccupant(player.PlayerData.CurrentBlockNumber, player);
        player.PlayerDataUpdater->UpdateData(cell - roll);
        player.PlayerMovement->UpdateParent(cell - roll);
        MatchMap().AddOccupant(cell - roll, player);
        Roll(roll);
        // The number changes on arrival, and one more frame lets the obstacle begin, so tests see
        // its first moment.
        FramesUntil([&] { return player.PlayerData.CurrentBlockNumber == cell; });
        Frame();
        return player;
    }

    void Roll(int roll) {
        // The value is fixed before the tap, which makes the roll certain. The dice's name carries
        // the number of the player on turn, so the right one is tapped.
        Locator::DebugSettings->DiceValue = roll;
        testing_support::TapPastAds(app, fmt::format("Dice:{}", Turn()));
    }

    void Finish(Player& player) {
        app.StepUntil("the walk ends", [&] { return player.IsTurnComplete(); });
        // The extra second lets the turn pass on before a test asks whose it is.
        app.Step(1);
    }

    void Frame() { app.Step(1.0 / 60); }

    /// The seconds that it took.
    float FramesUntil(const std::function<bool()>& isSo) {
        // The condition is tested before the first frame, so something already true takes 0
        // seconds. After 1200 frames, 20 seconds of play, the exception ends the test instead of
        // letting it hang.
        int frames = 0;
        for (; !isSo(); Frame()) {
            if (++frames > 1200) throw std::runtime_error("it never came about");
        }
        return static_cast<float>(frames) / 60;
    }

    float SecondsUntilDone(Player& player) {
        return FramesUntil([&] { return player.PlayerObstacleCheck->IsObstacleCheckDone; });
    }

    static int Turn() { return Locator::PlayerService->CurrentPlayerId; }
    // Null when the cell has no obstacle.
    static IMoveToObstacle* On(int cell) { return MatchMap().GetBlock(cell).MoveToObstacle(); }
    static ClipPlayer& ClipOf(const Obstacle& obstacle) { return *obstacle.Object().Get<ClipPlayer>(); }
    bool IsAt(const GameObject& object, int cell) const {
        // Compares only x and y, since depth differs between objects on one cell.
        return Length(Vec2(object.Position()) - board.cells[cell]) < 0.01f;
    }

    testing_support::App app;
    BoardDefinition board;
};

// The cases share one match and alternate between the players, so each also shows that the
// obstacle before it left the match in order. The extra turn is absent because it moves nobody.
TEST_F(Obstacles, EachKindLeavesThePieceInSightOnItsEndCell) {
    const std::vector<std::tuple<ObstacleKind, int, int>> cases{
        {Kind::Snake, 30, 3},     {Kind::Ladder, 5, 28},   {Kind::Lava, 20, 4},     {Kind::Spike, 21, 6},
        {Kind::Spring, 7, 26},    {Kind::JetPack, 8, 37},  {Kind::CableCar, 9, 34}, {Kind::Ride, 36, 11},
        {Kind::Scorpion, 17, 15}, {Kind::StepDown, 23, 14}};
    for (const auto& [kind, from, to] : cases) {
        SCOPED_TRACE(Plant(kind, from, to).Kind());
        const int turn = Turn();
        Player& player = LandOn(from);
        Finish(player);

        EXPECT_EQ(player.PlayerData.CurrentBlockNumber, to);
        EXPECT_TRUE(IsAt(player.Object(), to));
        EXPECT_EQ(player.Object().Parent(), &MatchMap().GetBlock(to).BlockTransform());
        // Both are needed: a jet pack hides the whole figure, while a snake hides its parts.
        EXPECT_TRUE(player.Animator->visible && player.Animator->IsPartShown("torso"));
        EXPECT_NE(Turn(), turn);
    }
}

TEST_F(Obstacles, ASnakeKeepsThePieceOutOfSightUntilItsBulgeReachesTheTailAndCancelsASix) {
    const Animator& head = *Plant(Kind::Snake, 30, 3).Object().GetInChildren<Animator>();
    // A six would normally earn another roll, which lets the end of this test show that the bite
    // cancels it.
    Player& player = LandOn(30, 6);
    EXPECT_TRUE(Snake::SnakeBit);
    EXPECT_EQ(head.ClipName(), "Eat");

    // The piece is already moved to the tail while the snake still swallows, so its place alone
    // does not show that it has come out.
    FramesUntil([&] { return IsAt(player.Object(), 3); });
    EXPECT_EQ(head.ClipName(), "Swallow");
    EXPECT_FALSE(player.Animator->IsPartShown("torso"));
    FramesUntil([&] { return player.Animator->ClipName() == "Snake_Out"; });
    // The piece may emerge only once the bulge is far along the body, which its x measures.
    EXPECT_GT(head.PartTransform("meal").origin.x, 95);

    Finish(player);
    EXPECT_EQ(head.ClipName(), "Idle");
    // The flag is static and shared by all snakes, so it must be cleared before the next turn.
    EXPECT_FALSE(Snake::SnakeBit);
    EXPECT_EQ(Turn(), 2);
}

TEST_F(Obstacles, AClimbTakesItsHeightOverTheSpeedWithTheLadderBehindThePiece) {
    // A reference to the live sorting, which shows both the change for the climb and its return.
    const Sorting& sorting = Plant(Kind::Ladder, 5, 28).Object().Get<Renderer>()->sorting;
    Player& player = LandOn(5);
    EXPECT_EQ(player.Animator->ClipName(), "Climb");
    EXPECT_EQ(sorting.layer, layer::BeforeCharacter);

    // Only the height counts, at 2.2 units a second; the sideways distance adds no time.
    EXPECT_NEAR(SecondsUntilDone(player), (board.cells[28].y - board.cells[5].y) / 2.2f, 0.1f);
    EXPECT_EQ(sorting.layer, layer::Character);
}

TEST_F(Obstacles, AnExtraTurnGivesOneRepeatEvenWithASixAndIsThenGone) {
    // The second case joins a six to the power-up: together they still give one repeat, not two.
    for (const auto& [cell, roll] : {std::pair{10, 1}, {20, 6}}) {
        const Obstacle& powerUp = Plant(Kind::ExtraTurn, cell, cell);
        const int turn = Turn();
        Finish(LandOn(cell, roll));
        EXPECT_EQ(Turn(), turn);
        EXPECT_FALSE(On(cell) || powerUp.Object().IsActive());

        // The same player lands there again with a 1, and with the power-up gone the turn passes
        // on.
        Finish(LandOn(cell));
        EXPECT_NE(Turn(), turn);
    }
}

TEST_F(Obstacles, AJetPackShowsItsRiderInPlaceOfThePieceAndFliesOnce) {
    const Obstacle& jetPack = Plant(Kind::JetPack, 8, 37);
    Player& first = LandOn(8);
    EXPECT_FALSE(first.Animator->visible);
    // The rider's sequence is chosen by the colour of the piece, red for the first player.
    EXPECT_EQ(ClipOf(jetPack).ClipName(), "red");
    EXPECT_TRUE(jetPack.Object().Find("Rider")->IsActiveInHierarchy());

    // The flight lasts as long as the clip, whose rate sets the time: a rate of 0.5 would mean 2
    // seconds.
    EXPECT_NEAR(SecondsUntilDone(first), 1 / ClipOf(jetPack).rateScale, 0.1f);
    EXPECT_NEAR(Camera::Main()->Object().Position().y, board.cells[37].y, 0.2f);
    Finish(first);
    EXPECT_FALSE(jetPack.Object().Parent()->Find("Trail")->IsActive());

    Player& second = LandOn(8);
    Finish(second);
    // The second piece stays on 8, as the jet pack has been used up.
    EXPECT_EQ(second.PlayerData.CurrentBlockNumber, 8);
}

TEST_F(Obstacles, ACableCarWaitsWhereItArrivedAndTakesTheNextPieceBack) {
    const Obstacle& car = Plant(Kind::CableCar, 9, 34);
    // Sequences are named by colour and direction. At rest the car shows the direction it will
    // take next, so after going up it plays "downidle".
    const auto ride = [&](int from, int to, std::string_view sequence, std::string_view idle) {
        Player& player = LandOn(from);
        EXPECT_EQ(ClipOf(car).ClipName(), sequence);
        Finish(player);
        EXPECT_EQ(player.PlayerData.CurrentBlockNumber, to);
        EXPECT_EQ(ClipOf(car).ClipName(), idle);
        EXPECT_TRUE(IsAt(car.Object(), to));
        EXPECT_EQ(On(to), &car);
        // The car must be registered at one end only, or a piece landing on the empty end would be
        // carried as well.
        EXPECT_EQ(On(from), nullptr);
    };
    ride(9, 34, "redup", "downidle");
    ride(34, 9, "greendown", "upidle");
}

TEST_F(Obstacles, ARideWithoutAnIdleSequenceIsSeenOnlyWhileItCarries) {
    GameObject& ride = MatchMap().Object().AddChild("Ride", [](GameObject& object) {
        // An uneven scale, so that the ride must restore what it had and not simply 1.
        object.transform.scale = {2, 3};
        object.Add<ClipPlayer>("obstacles/spring");
        object.Add<AudioSource>(AudioClip("obstacles/ride"));
        MatchMap().GetBlock(7).AddObstacle(object.Add<OtherObstacles>(7, 26));
    });
    // The second round shows that the ride hides again, by a scale of zero, after it has carried a
    // piece.
    for (int turn = 0; turn < 2; ++turn) {
        EXPECT_EQ(ride.transform.scale, Vec2());
        Player& player = LandOn(7);
        EXPECT_EQ(ride.transform.scale, Vec2(2, 3));
        Finish(player);
    }
}

TEST_F(Obstacles, APieceOfNoKnownColourStillArrives) {
    Plant(Kind::CableCar, 9, 34);
    // The colour is read from the avatar's name, and no sequence exists for this one. The ride
    // must still move the piece and the car and show the piece again.
    CurrentPlayer().AvatarObj->name = "Purple(Clone)";
    Player& player = LandOn(9);
    Finish(player);
    EXPECT_TRUE(IsAt(player.Object(), 34) && player.Animator->visible);
    EXPECT_TRUE(IsAt(On(34)->transform(), 34));
}

TEST_F(Obstacles, AScorpionMirrorsThePieceAndLeavesTheCameraAlone) {
    const Obstacle& scorpion = Plant(Kind::Scorpion, 37, 15);
    Player& player = LandOn(37);
    // Taken on landing, so that any following of the piece during the ride would show at the end.
    const Vec3 camera = Camera::Main()->Object().Position();
    EXPECT_EQ(player.Animator->ClipName(), "Idle_Back");

    FramesUntil([&] { return ClipOf(scorpion).ClipName() == "moveBackward"; });
    EXPECT_TRUE(IsAt(player.Object(), 15));
    // A negative x scale mirrors the figure.
    EXPECT_LT(player.Object().transform.scale.x, 0);
    SecondsUntilDone(player);
    EXPECT_EQ(Camera::Main()->Object().Position(), camera);
}

TEST_F(Obstacles, OwnSoundsFollowTheSettingOfTheMomentTheyAreCreated) {
    // A missing setting counts as sound off. The spike stays muted even after the setting changes,
    // since it was read when the spike was created.
    Prefs().DeleteKey("isSoundOn");
    const AudioSource& silent = *Plant(Kind::Spike, 21, 6).Object().Get<AudioSource>();
    Prefs().SetInt("isSoundOn", 1);
    const AudioSource& heard = *Plant(Kind::Lava, 20, 4).Object().Get<AudioSource>();
    EXPECT_TRUE(silent.mute);

    // The lava lets the piece go almost at once, while its sound is still playing.
    EXPECT_LT(SecondsUntilDone(LandOn(20)), 0.05f);
    EXPECT_TRUE(heard.IsPlaying() && !heard.mute);
}

TEST_F(Obstacles, TheGateOpensAndShutsOnlyForAPieceThatLeavesTheStart) {
    const ClipPlayer& gate = *Gate::instance->Object().GetInChildren<ClipPlayer>();
    Roll(6);
    // Waiting first for the clip to be well advanced proves that the gate opened; its time is 0
    // before the move as well as after it.
    FramesUntil([&] { return gate.ClipTime() > 0.8f * gate.ClipLength(); });
    FramesUntil([&] { return gate.ClipTime() == 0 && !gate.IsPlaying(); });

    // This walk goes from cell 1 to 2, so it does not pass the gate.
    LandOn(2);
    EXPECT_EQ(gate.ClipTime(), 0);
}

}  // namespace
}  // namespace pellamora
