// Online tank games between separate app processes and the real server, steered by taps.

#include "support/app/tank_table.h"

namespace {

using namespace testing_support;

const Json kHome = Json::array({57, 57, 57, 57});

// Of the teams still in the game at its end, all but the last brought every tank home, and the first
// of them stands on top.
void ExpectAPodiumOf(std::size_t teams, const Json& board) {
    ASSERT_EQ(board["finished"].size(), teams - 1) << board;
    EXPECT_EQ(board["winner"], board["finished"][0]);
    for (const Json& team : board["finished"])
        EXPECT_EQ(board["steps"][team.get<std::string>()], kHome) << board;
}

TEST(TankOnline, AQuickMatchOfTwoWithAClientAtHalfSpeedReachesTheSamePodium) {
    TankTable table(2);
    table.StartQuickMatch();
    EXPECT_EQ(table[0].State()["room"], table[1].State()["room"]);
    table.SetSpeed(1, 0.5);
    ExpectAPodiumOf(2, table.PlayToPodium());
}

TEST(TankOnline, APrivateRoomOfFourTakesTheHostsSizeAndReachesTheSamePodium) {
    TankTable table(4);
    table.StartPrivateRoom();
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(table[seat].State()["tanks"]["steps"].size(), 4u);
    table.SetSpeed(2, 0.5);
    ExpectAPodiumOf(4, table.PlayToPodium());
}

}  // namespace

namespace {

using namespace testing_support;

constexpr char kFirstTeam[] = "Red";

bool IsOut(AppProcess& app) {
    return app.CanTap("Home") && app.State()["tanks"]["winner"].is_null();
}

// The idle player's own client plays three missed turns for them, then takes them out of the game.
TEST(TankOnlineTrouble, ThreeTimeOutsDropAnIdlePlayerAndTheOtherWins) {
    TankTable table(2);
    table.StartPrivateRoom();
    table.SetIdle(1, true);
    table.PlayUntil("the drop", [&] { return !table[0].State()["tanks"]["winner"].is_null(); });
    EXPECT_EQ(table[0].State()["tanks"]["winner"], kFirstTeam);
    EXPECT_TRUE(IsOut(table[1]));
    EXPECT_EQ(table[1].Logged("************BotCount is zero************"), 1);
    EXPECT_EQ(table[0].Logged("************One player left Win************"), 1);
}

// One leaves while it is their turn, one while it is not; the two who stay finish the game alike.
TEST(TankOnlineTrouble, TwoLeaversOfFourLeaveTwoToTheSamePodium) {
    TankTable table(4);
    table.StartPrivateRoom();
    const auto leave = [&](int seat) {
        table[seat].Tap("Leave");
        table[seat].Tap("Yes");
        table.StepUntil("the way home", [&] { return table[seat].State()["scene"] == "Brastow_HomeScreen"; });
    };
    table.SetIdle(3, true);
    table.PlayUntil("the turn of seat 3", [&] { return table[3].CanTap("Dice"); });
    leave(3);
    table.SetIdle(2, true);
    table.PlayUntil("the turn of seat 0", [&] { return table[0].CanTap("Dice"); });
    leave(2);
    EXPECT_EQ(table.Playing(), (std::vector<int>{0, 1}));

    ExpectAPodiumOf(2, table.PlayToPodium());
    EXPECT_EQ(table[0].Logged("************One player left Win************"), 2);
}

void PlayAFewTurns(TankTable& table) {
    table.PlayUntil("a few turns", [&] { return table[0].Logged("diceNo") >= 12; });
}

TEST(TankOnlineTrouble, AnOutageInMidGameEndsInARejoinAndTheSameBoard) {
    TankTable table(2);
    table.StartPrivateRoom();
    PlayAFewTurns(table);
    table[1].Do("network off");
    for (int i = 0; i < 50; ++i) table.StepAll();
    table[1].Do("network on");
    table.StepUntil("the sync", [&] { return table[1].Logged("Applied the state sync") == 1; });
    EXPECT_EQ(table[0].Logged("Sent the state sync"), 1);
    ExpectAPodiumOf(2, table.PlayToPodium());
}

// The one away runs out of its 120 s; the other plays its turns out as missed ones and wins.
TEST(TankOnlineTrouble, AnOutageThatSpendsTheBudgetEndsTheGameAtBothEnds) {
    TankTable table(2);
    table.StartPrivateRoom();
    PlayAFewTurns(table);
    table[1].Do("network off");
    table.SetIdle(1, true);
    table.PlayUntil("both ends",
                    [&] { return IsOut(table[1]) && !table[0].State()["tanks"]["winner"].is_null(); });
    EXPECT_EQ(table[0].State()["tanks"]["winner"], kFirstTeam);
    EXPECT_EQ(table[0].Logged("************One player left Win************"), 1);
}

}  // namespace
