/*
 * Plays out matches in a room and checks whose turn it is, where the pieces stand and who is in
 * charge. When the app is the master, it runs the turns and the test just sends rolls; when it is
 * a guest, BeginTurn acts as the master and the test watches how the app follows. Both ways use
 * the same messages: a move, a snapshot of the board at the end of a turn, and the room properties
 * that open the next turn. The later tests take the master away at different moments and check
 * that the match goes on.
 */
#include "online/match/turn_manager.h"

#include "board/map/map.h"
#include "board/match.h"
#include "board/obstacles/move_to_obstacle.h"
#include "board/piece/player.h"
#include "online/match/room_board.h"
#include "scripted_room.h"
#include "ui/match/player_hud.h"

namespace pellamora {
namespace {

using namespace testing_support;
using Numbers = std::vector<int>;
using enum NetworkEvent;

// The length of a turn that the tests expect. Limits built on it allow a second or so to spare.
constexpr double kTurnSeconds = 20;

class RoomMatch : public ScriptedRoom {
protected:
    /// Until the board is uncovered.
    void Start(int ourActor, int players, const std::string& board = "JungleTheme") {
        Gather(ourActor, players, board);
        PressStart();
        Uncover();
    }

    // Kept apart from Start, so that a test can make something happen between the start signal and
    // the first sight of the board.
    void Uncover() {
        app.WaitFor("screen", "Transition");
        app.WaitFor("screen", nullptr);
        Settle();
    }

    /// What a scripted master sends between two turns. `cells` are those of actors 1, 2 and so on.
    void BeginTurn(int turn, const Numbers& cells, Snapshot snapshot = {}, int master = 1) {
        // Numbers the cells from 1, so {3, 0} puts actor 1 on cell 3 and actor 2 on cell 0. They
        // are added to the pieces already in the snapshot, so pass no cells when it brings its
        // own.
        for (int id = 1; const int cell : cells) snapshot.pieces.push_back({id++, cell});
        Actor(master).Raise(ON_TURN_END, WriteSnapshot(snapshot));
        rooms::Client& client = Actor(master).client;
        // Set after the snapshot, so that the cells are known before the turn opens. The start
        // time comes from the server's clock, against which the turn's time is measured.
        client.SetRoomProperties({{"Turn", turn}, {"TStart", client.ServerTimestamp()}});
    }

    void Roll(int actor, int roll) { Send(actor, WriteMove(actor, roll)); }
    // The sender and the actor named in the move are separate, which lets a test send a move in
    // another player's name.
    void Send(int actor, rooms::Value move) {
        Actor(actor).client.RaiseEvent(RoomTurnManager::EvMove, std::move(move), rooms::Receivers::All);
    }

    /// Time in which the app, being paused, runs no frames.
    void WhilePaused(const std::function<void()>& happens) {
        app.Do("pause on");
        happens();
        app.Do("pause off");
    }

    int Goal() const { return Match()["goal"]; }
    int Master() const { return RoomClient().CurrentRoom()->masterActor; }

    // Gives the first obstacle of this kind, or a null value if the board has none.
    Json ObstacleOf(const std::string& kind) const {
        for (const Json& obstacle : Match()["obstacles"]) {
            if (obstacle["kind"] == kind) return obstacle;
        }
        return {};
    }

    static int PlaceOf(int cell) {
        const auto all = MatchMap().Object().GetAllInChildren<IMoveToObstacle>();
        // The position among all obstacles of the board, which is how a snapshot refers to them.
        // If no obstacle starts on the cell, the result is their number, which is no valid
        // position.
        return static_cast<int>(std::ranges::find(all, cell, &IMoveToObstacle::StartBlockIndex) -
                                all.begin());
    }
};

TEST_F(RoomMatch, SeatsUsFirstAndLetsOnlyOurOwnDiceBeTappedOnce) {
    Start(2, 3);
    EXPECT_EQ(Match()["pieces"][1], (Json{{"id", 2}, {"name", "Ann"}, {"colour", "Green"}, {"cell", 0}}));
    std::vector<Vec2> corners;
    // The corners run from our own seat onwards: we are at the bottom left, actor 3 at the bottom
    // right and actor 1 at the top right.
    for (const int id : {2, 3, 1}) corners.push_back(PieceOf(id)->PlayerHud->container->transform.anchorMin);
    EXPECT_EQ(corners, (std::vector<Vec2>{{0, 0}, {1, 0}, {1, 1}}));
    // Gather had set 20 seconds, so this shows that a running match no longer holds seats for
    // dropped players.
    EXPECT_EQ(RoomClient().CurrentRoom()->playerTtlMs, 0);

    BeginTurn(1, {0, 0, 0});
    app.Step(5);
    EXPECT_FALSE(app.CanTap("Dice:1") || app.CanTap("Dice:2"));
    // Five of 20 seconds are gone, which leaves 15/20 = 0.75 of the bar.
    EXPECT_NEAR(PieceOf(1)->PlayerHud->timerBar->fillAmount, 0.75, 0.02);

    Actor(3).SetPaused(true);
    BeginTurn(2, {0, 0, 0});
    app.TapWhenReady("Dice:2");
    app.Step(5);
    EXPECT_FALSE(app.CanTap("Dice:2") || PieceOf(2)->PlayerHud->timerBar->IsEnabled());
    EXPECT_EQ(Actor(1).Heard(ON_MAP_LOAD), 1) << "the move shares this code";
    // Actor 3 is marked as paused, and the app's move was not sent to it.
    EXPECT_EQ(Actor(3).Heard(ON_MAP_LOAD), 0);
}

TEST_F(RoomMatch, TheMasterPassesTurnsByTheRulesAndTheClock) {
    Start(1, 3);
    WaitForTurn(1);
    app.Step(kTurnSeconds - 1);
    EXPECT_EQ(Match()["turn"], 1);
    WaitForTurn(2, 2);
    EXPECT_EQ(PieceOf(1)->PlayerData.SkippedTurns, 1);

    // A six takes the piece from cell 0 to cell 1, not to 6, and the same player has another turn.
    Roll(2, 6);
    app.Step(6);
    EXPECT_EQ(OfPieces("cell"), (Numbers{0, 1, 0}));
    EXPECT_EQ(Match()["turn"], 2);

    // Two cells from the goal, a six would overshoot. The piece stays where it is and the turn
    // passes on, six or not.
    PieceOf(2)->PutOn(Goal() - 2);
    Roll(2, 6);
    WaitForTurn(3);
    // A five does not bring a piece off cell 0, so actor 3 stays there and the turn moves on.
    Roll(3, 5);
    WaitForTurn(1);
    EXPECT_EQ(OfPieces("cell"), (Numbers{0, Goal() - 2, 0}));
    app.TapWhenReady("Dice:1");
    Settle();
    // The time-out at the start had made this 1; rolling in time sets it back to 0.
    EXPECT_EQ(PieceOf(1)->PlayerData.SkippedTurns, 0);
}

TEST_F(RoomMatch, ThreeTimeOutsInARowRemoveAPlayerWhoThenGetsNoTurn) {
    Start(1, 3);
    // Player 1 starts with one skipped turn and player 2 with two. Two time-outs later they have 2
    // and 3, so player 2 is removed and player 1 is one short of it.
    for (const int id : {1, 2}) PieceOf(id)->PlayerData.SkippedTurns = id;
    WaitForTurn(3, 2 * kTurnSeconds + 1);
    EXPECT_EQ(OfPieces("id"), (Numbers{1, 3}));
    Roll(3, 1);
    WaitForTurn(1);

    // Ours is the third as well.
    app.WaitFor("popup", "InActive", kTurnSeconds + 1);
    EXPECT_FALSE(IsInRoom());
    // The peers run no match of their own, so it is the app that passed the turn to 3 before it
    // left, stepping over 2.
    EXPECT_EQ(Actor(3).client.CurrentRoom()->properties.at("Turn"), rooms::Value(3))
        << "2 is still in the room";
}

TEST_F(RoomMatch, IgnoresALyingPeer) {
    Start(3, 3, "SnowTheme_RandomSnakes");
    BeginTurn(2, {5, 5, 5}, {.hiddenSnakes = Numbers{}});
    Settle();
    const Json before = Match();

    // Starts from a complete snapshot and overwrites one entry, so each bad case differs from a
    // good one in a single point.
    const auto snapshot = [](const rooms::Table& changes) {
        rooms::Table table = WriteSnapshot({.pieces = {{1, 7}}, .hiddenSnakes = Numbers{0}});
        rooms::Merge(table, changes);
        return table;
    };
    // It is player 2's turn. The list holds moves by the wrong player or in another's name, rolls
    // of 0 and 7, and contents of the wrong shape or number type.
    const std::vector<std::pair<int, rooms::Value>> moves{
        {1, WriteMove(1, 3)}, {1, WriteMove(2, 3)},
        {2, WriteMove(1, 3)}, {2, WriteMove(2, 0)},
        {2, WriteMove(2, 7)}, {2, rooms::List{2, 3}},
        {2, rooms::Value()},  {2, rooms::Table{{"turn", 2}, {"move", 3.0f}}}};
    // The first snapshot is intact but comes from player 2, who is not the master. The rest come
    // from the master and are wrong in themselves, for instance a count of 2 with one piece, or a
    // cell below 0 or past the goal.
    const std::vector<std::pair<int, rooms::Value>> snapshots{{2, snapshot({})},
                                                              {1, "text"},
                                                              {1, snapshot({{"Count", 2}})},
                                                              {1, snapshot({{"Count", INT_MAX}})},
                                                              {1, snapshot({{"Player_Pos_0", -1}})},
                                                              {1, snapshot({{"Player_Pos_0", Goal() + 1}})},
                                                              {1, snapshot({{"Player_Skip_0", "0"}})},
                                                              {1, snapshot({{"RndSnkArr", {}}})},
                                                              {1, snapshot({{"RndSnkArr", Numbers{999}}})},
                                                              {1, snapshot({{"UsedArr", Numbers{-1}}})}};
    for (const auto& [sender, content] : moves) Send(sender, content);
    for (const auto& [sender, content] : snapshots) Actor(sender).Raise(ON_TURN_END, content);
    app.Step(3);
    EXPECT_EQ(Match(), before);
    EXPECT_EQ(app.Logged("Ignored a move"), std::ssize(moves));
    EXPECT_EQ(app.Logged("Ignored a snapshot"), std::ssize(snapshots));

    // The turn is still open, for one move; and the landing redraws no snakes.
    Roll(2, 1);
    // The second of two equal moves in one turn must be dropped, so the log shows a single move.
    Roll(2, 1);
    app.Step(12);
    EXPECT_EQ(app.Logged("On player move"), 1);
    EXPECT_NE(OfPieces("cell")[1], 5);
    EXPECT_EQ(Match()["obstacles"], before["obstacles"]);
}

TEST_F(RoomMatch, FinishesAWalkBeforeItTakesWhatCameMeanwhile) {
    Start(2, 2);
    BeginTurn(1, {0, 0});
    Roll(1, 6);
    // Waits until the piece is on its way, so that the next snapshot and turn arrive in the middle
    // of the walk.
    app.StepUntil("the walk", [] { return !PieceOf(1)->IsTurnComplete(); });
    BeginTurn(2, {1, 0});
    Settle();
    // The new turn is already ours, but the dice stay locked until the walk is over.
    EXPECT_FALSE(app.CanTap("Dice:2"));
    WaitForTurn(2);
    EXPECT_EQ(OfPieces("cell"), (Numbers{1, 0}));
    EXPECT_TRUE(PieceOf(1)->IsTurnComplete() && app.CanTap("Dice:2"));
}

TEST_F(RoomMatch, CatchesUpWithCellsAndObstaclesAfterAPause) {
    Start(2, 2, "MegaTheme");
    const Json car = ObstacleOf("CableCar");
    const Json pack = ObstacleOf("JetPack");
    WhilePaused([&] {
        BeginTurn(1, {3, 0});
        Roll(1, 6);
        // This snapshot is the last word on the pause: piece 1 goes straight to the far end of the
        // cable car, whatever the roll before it would have done.
        BeginTurn(2, {car["to"], 0}, {.usedObstacles = {PlaceOf(car["from"]), PlaceOf(pack["from"])}});
    });
    Settle();
    EXPECT_EQ(OfPieces("cell"), (Numbers{car["to"], 0}));
    // A used cable car changes direction, so its two ends are swapped, while a used jet pack is
    // gone from the board.
    EXPECT_THAT(Match()["obstacles"],
                testing::Contains(Json{{"kind", "CableCar"}, {"from", car["to"]}, {"to", car["from"]}}));
    EXPECT_THAT(Match()["obstacles"], testing::Not(testing::Contains(testing::AnyOf(car, pack))));
    EXPECT_TRUE(app.CanTap("Dice:2"));
}

TEST_F(RoomMatch, SeesAWinThatItSleptThroughThoughTheWinnerHasGone) {
    Start(2, 2);
    BeginTurn(1, {Goal() - 1, 0});
    WhilePaused([&] {
        // The last move is also kept as a property of the player, where the app can find it after
        // waking although the winner has left. One step from Goal() - 1 reaches the goal.
        Actor(1).client.SetPlayerProperties(1, {{RoomTurnManager::kMissedMoveKey, WriteMove(1, 1)}});
        Actor(1).client.LeaveRoom(true);
    });
    app.WaitFor("popup", "GameOver");
    EXPECT_EQ(Match()["winner"], 1);
    TapPastAds(app, "Home");
    app.WaitFor("screen", "MainMenu");
}

TEST_F(RoomMatch, AWinningMoveThatCrossesTheTimeOutStillWinsEverywhere) {
    Start(2, 2);
    BeginTurn(1, {Goal() - 1, 0});
    Roll(1, 1);
    // The snapshot leaves player 1 a cell short of the goal, as if the time had run out, but the
    // winning move was sent before it and must count.
    BeginTurn(2, {}, {.pieces = {{1, Goal() - 1, 1}, {2, 0, 0}}});
    app.WaitFor("popup", "GameOver");
    EXPECT_EQ(Match()["winner"], 1);
}

TEST_F(RoomMatch, HandsTheRoleToSomeoneAwakeAndTakesItFromSomeoneAsleep) {
    Start(1, 3);
    Actor(2).SetPaused(true);
    Settle();
    // Nothing happens meanwhile: going to sleep is itself what makes the app give the role away.
    // Actor 2 is asleep as well, so actor 3 gets it.
    WhilePaused([] {});
    Settle();
    EXPECT_EQ(Master(), 3);

    Actor(3).client.LeaveRoom(true);
    Settle();
    Actor(1).client.HandOverMaster(2);
    Settle();
    // The role went from 1 to 3, back to 1 when 3 left, to 2 by hand, and back to 1 because 2 is
    // asleep.
    EXPECT_EQ(app.Logged("Master Client Switched"), 4);
    EXPECT_EQ(Master(), 1);

    Actor(2).client.ClaimMaster();
    Settle();
    EXPECT_EQ(Master(), 1) << "one who is awake keeps it";
}

TEST_F(RoomMatch, GoesOnWithoutThoseWhoLeave) {
    Gather(1, 4);
    PressStart();
    // Leaves after the start signal but before the board is uncovered, so player 2 must not get a
    // piece.
    Actor(2).client.LeaveRoom(true);
    Uncover();
    EXPECT_EQ(OfPieces("id"), (Numbers{1, 3, 4}));
    WaitForTurn(3, kTurnSeconds + 1);

    Roll(3, 6);
    // The six would have given player 3 another turn; since they drop out, the turn goes to 4.
    Actor(3).client.Disconnect();
    WaitForTurn(4);
    EXPECT_EQ(OfPieces("id"), (Numbers{1, 4}));

    Actor(4).client.LeaveRoom(true);
    app.WaitFor("popup", "OpponentLeft", 1);
    app.TapWhenReady("Ok");
    app.WaitFor("popup", "GameOver", 1);
    // The match ends because nobody else is left, not because a piece reached the goal, so there
    // is no winner.
    EXPECT_EQ(Match()["winner"], nullptr);
    TapPastAds(app, "Home");
}

TEST_F(RoomMatch, AHostWhoSwapsTheBoardForAnotherSceneStartsNoMatch) {
    Gather(2, 2);
    // The swap comes after the app has joined with a proper board, so the name has to be checked
    // again when the match starts.
    Actor(1).client.SetRoomProperties({{"mn", "Brastow_HomeScreen"}});
    PressStart();
    app.WaitFor("popup", "NetworkDisconnect", 1);
    EXPECT_FALSE(IsInRoom());
}

TEST_F(RoomMatch, APublicMatchBeginsThoughItsMasterFellAsleepInTheSearch) {
    rooms::Client& master = world.AddPlayer("Bob");
    master.CreateRoom("den", OptionsForBoard("JungleTheme", 2));
    ReachMainMenu(app);
    master.SetPlayerProperties(1, {{rooms::kPausedKey, true}});
    // So that our actor number is no corner's.
    for (int visit = 0; visit < 3; ++visit) {
        // The three visitors use up actor numbers 2 to 4, which makes the app actor 5 in a room
        // for two.
        rooms::Client& visitor = world.AddPlayer("Visitor");
        visitor.JoinRoom("den");
        Settle();
        visitor.LeaveRoom(false);
    }
    TapPastAds(app, "Online");
    ChooseBoard(app, "JungleTheme");
    app.TapWhenReady("Start");
    WaitForTurn(1);
    EXPECT_EQ(OfPieces("id"), (Numbers{1, 5}));
    // Colours go by place among the players, not by actor number: as the second player, actor 5 is
    // green.
    EXPECT_EQ(Match()["pieces"][1]["colour"], "Green");
    EXPECT_NE(PieceOf(1)->PlayerHud->container->transform.anchorMin,
              PieceOf(5)->PlayerHud->container->transform.anchorMin);
}

// The order matters, since the test compares stages with >= and each one includes the steps of
// those before it.
enum class Stage { BeforeTheFirstTurn, AwaitingTheRoll, InMidWalk, AfterTheWalk, AfterTheSnapshot };

// The flag chooses how the master is lost: true leaves them in the room but asleep, false
// disconnects them.
class LostMaster : public RoomMatch, public testing::WithParamInterface<std::tuple<Stage, bool>> {};

TEST_P(LostMaster, TheNextOneBeginsTheTurnThatIsOwed) {
    const auto [stage, pauses] = GetParam();
    Start(2, 3);
    if (stage >= Stage::AwaitingTheRoll) BeginTurn(3, {0, 0, 0});
    if (stage >= Stage::InMidWalk) Roll(3, 6);
    // After 1.5 seconds the piece is still walking; after 8 the walk is over, but the next turn
    // has not been opened.
    app.Step(stage >= Stage::AfterTheWalk ? 8 : 1.5);
    // The master gets as far as the snapshot but not to the next turn, so the successor has to
    // open it.
    if (stage == Stage::AfterTheSnapshot) Actor(1).Raise(ON_TURN_END, WriteSnapshot(TakeSnapshot()));

    pauses ? Actor(1).SetPaused(true) : Actor(1).client.Disconnect();
    Settle();
    // The roll reaches the app when the old master is already gone, so the new one has to handle
    // it.
    if (stage == Stage::AwaitingTheRoll) Roll(3, 6);
    app.Step(8);
    if (stage == Stage::BeforeTheFirstTurn) {
        // A sleeping master is still a player and has the first turn; a disconnected one is not,
        // so it falls to 2.
        EXPECT_EQ(Match()["turn"], pauses ? 1 : 2);
        return;
    }
    // The six gives player 3 one more turn, and only one.
    EXPECT_EQ(OfPieces("cell").back(), 1);
    // A two from here overshoots the goal, so this extra roll ends player 3's turn without a move.
    PieceOf(3)->PutOn(Goal() - 1);
    Roll(3, 2);
    // After 3 comes player 1 again if merely asleep, otherwise player 2.
    WaitForTurn(pauses ? 1 : 2);
    EXPECT_EQ(app.Logged("On player move"), 2);
}

// Five stages, each with a pause and with a disconnect, make ten cases.
INSTANTIATE_TEST_SUITE_P(AtEachStage, LostMaster,
                         testing::Combine(testing::Values(Stage::BeforeTheFirstTurn, Stage::AwaitingTheRoll,
                                                          Stage::InMidWalk, Stage::AfterTheWalk,
                                                          Stage::AfterTheSnapshot),
                                          testing::Bool()));

}  // namespace
}  // namespace pellamora
