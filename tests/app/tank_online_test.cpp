// Online tank games between separate app processes and the real server, steered by taps.

#include "online/service/room_client.h"
#include "support/app/tank_table.h"
#include "tankgame/online/messages.h"
#include "tankgame/play/game_controller.h"
#include "tankgame/play/game_variables.h"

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

bool IsOut(SteeredApp& app) {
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

namespace {

using namespace testing_support;
using namespace pellamora::Brastow;

// Team i of a game belongs to the i-th player to enter the room.
const std::vector<std::string> kTwo{"Red", "Yellow"};
const std::vector<std::string> kThree{"Green", "Red", "Blue"};
const std::vector<std::string> kFour{"Red", "Blue", "Yellow", "Green"};

int TanksHome(const Json& steps) {
    return static_cast<int>(std::ranges::count(steps, Json(kFinishStep)));
}

// For a team with three tanks home, the steps that the fourth has still to go.
int StepsToGo(const Json& steps) {
    int least = kFinishStep;
    for (const Json& step : steps) least = std::min(least, step.get<int>());
    return kFinishStep - least;
}

bool HasFinished(SteeredApp& app, const std::string& team) {
    return std::ranges::count(app.State()["tanks"]["finished"], Json(team)) == 1;
}

struct Cut {
    int finisher = 0;
    int away = 0;
};

// Plays on until a team with three tanks home rolls what brings the fourth home, then cuts the network of
// the next seat: before that roll has reached it, or once it has.
Cut CutAsTheLastTankRollsHome(TankTable& table, const std::vector<std::string>& teams, bool rollSeen) {
    for (;;) {
        int seat = 0;
        int toGo = 0;
        table.PlayUntil("a team with one tank to bring home", [&] {
            for (seat = 0; seat < table.Size(); ++seat) {
                const Json& steps = table[seat].State()["tanks"]["steps"][teams[seat]];
                toGo = StepsToGo(steps);
                if (TanksHome(steps) == 3 && toGo <= 6 && table[seat].CanTap("Dice")) return true;
            }
            return false;
        });
        const int away = (seat + 1) % table.Size();
        const int rollsSeen = table[away].Logged("diceNo RelayEvent");
        table[seat].Tap("Dice");
        if (table[seat].State()["tanks"]["roll"] != toGo) continue;
        if (rollSeen)
            table[away].StepUntil("the roll",
                                  [&] { return table[away].Logged("diceNo RelayEvent") > rollsSeen; });
        table[away].Do("network off");
        return {seat, away};
    }
}

void ExpectTheSameEnd(TankTable& table) {
    const Json last = TankBoardOf(table[0]);
    for (int seat = 1; seat < table.Size(); ++seat) {
        const Json board = TankBoardOf(table[seat]);
        for (const char* key : {"winner", "finished", "steps"})
            EXPECT_EQ(board[key], last[key]) << key << " of seat " << seat;
    }
}

// The returning client is sent counters only for the teams still in the turn order, which has shrunk.
void FinishWhileAClientIsAway(bool rollSeen) {
    TankTable table(3);
    table.StartQuickMatch();
    const auto [finisher, away] = CutAsTheLastTankRollsHome(table, kThree, rollSeen);
    table.PlayUntil("the finish", [&] { return HasFinished(table[finisher], kThree[finisher]); });
    table[away].Do("network on");
    table.StepUntil("the sync", [&] { return table[away].Logged("Applied the state sync") == 1; });
    EXPECT_EQ(table[away].Logged("Ignored a state sync"), 0);
    EXPECT_TRUE(HasFinished(table[away], kThree[finisher]));

    const Json board = table.PlayToPodium();
    ExpectAPodiumOf(3, board);
    EXPECT_EQ(board["finished"][0], kThree[finisher]);
}

TEST(TankOnlineAway, ATeamThatFinishesUnseenLeavesTheTurnOrderOnTheReturningClientToo) {
    FinishWhileAClientIsAway(false);
}

TEST(TankOnlineAway, ATeamThatFinishesWithItsRollSeenLeavesTheTurnOrderOnTheReturningClientToo) {
    FinishWhileAClientIsAway(true);
}

// The finisher's client has ended its game, and still tells the one who comes back how it ended.
TEST(TankOnlineAway, AClientAwayAtTheEndComesBackToTheSamePodium) {
    TankTable table(2);
    table.StartQuickMatch();
    const auto [finisher, away] = CutAsTheLastTankRollsHome(table, kTwo, true);
    table.PlayUntil("the end", [&] { return !table[finisher].State()["tanks"]["winner"].is_null(); });
    table[away].Do("network on");
    table.StepUntil("the podium", [&] { return !table[away].State()["tanks"]["winner"].is_null(); });
    EXPECT_EQ(table[finisher].Logged("Sent the state sync"), 1);
    ExpectTheSameEnd(table);
    EXPECT_EQ(table[away].State()["tanks"]["winner"], kTwo[finisher]);
    table[away].Step(2);
    EXPECT_TRUE(table[away].CanTap("Home"));
    EXPECT_FALSE(table[away].CanTap("Replay"));
}

// A finished team's client is away while the other two finishes end the game; they stand on its podium
// in the order they came home, which only the others saw.
TEST(TankOnlineAway, AClientAwayAcrossTwoFinishesPutsThemInTheirOrder) {
    TankTable table(4);
    table.StartQuickMatch();
    int away = 0;
    table.PlayUntil("a finish", [&] {
        for (away = 0; away < table.Size(); ++away) {
            if (HasFinished(table[away], kFour[away])) return true;
        }
        return false;
    });
    table[away].Do("network off");
    table[away].Step(1);
    table.SetSpeed(away, 0);  // its budget for being away stays unspent
    table.PlayUntil("the end", [&] {
        const Json winner = table[(away + 1) % table.Size()].State()["tanks"]["winner"];
        return !winner.is_null();
    });
    table.SetSpeed(away, 1);
    table[away].Do("network on");
    table.StepUntil("the podium", [&] { return !table[away].State()["tanks"]["winner"].is_null(); });
    ExpectTheSameEnd(table);
    EXPECT_EQ(table[away].State()["tanks"]["finished"].size(), 3u);
}

// Only the client that the sender rule picks may place the returning client's tanks.
TEST(TankOnlineAway, AStateSyncFromAnyOtherMemberIsIgnored) {
    constexpr int kForger = 1;
    constexpr int kAway = 2;
    TankTable table(3, kForger);
    table.StartQuickMatch();
    PlayAFewTurns(table);
    table[kAway].Do("network off");
    for (int i = 0; i < 10; ++i) table.StepAll();
    const int joins = table[kAway].Logged("Relay Network - Joined Room");
    table[kAway].Do("network on");
    // The others have not heard of the rejoin yet, so the forged sync comes first.
    table[kAway].StepUntil("the rejoin",
                           [&] { return table[kAway].Logged("Relay Network - Joined Room") > joins; });

    // The forger's own board, with one of its yard tanks put on the road.
    online::StateSync forged;
    for (const Player* tank : GameVariables::allPlayerObjects) {
        forged.tanks.push_back({tank->Object().name, tank->playerBlock ? tank->playerBlock->name : "",
                                tank->Object().IsActive()});
    }
    for (std::size_t i = 0; i < forged.tanks.size(); ++i) {
        if (!forged.tanks[i].playerBlock.empty()) continue;
        forged.tanks[i] = {forged.tanks[i].playerName,
                           SquareAt(GameVariables::allPlayerObjects[i]->team, 9)->name, true};
        break;
    }
    for (std::size_t i = 0; i < GameVariables::teams.size(); ++i)
        forged.missedTurnsLeft.push_back(online::kMissedTurnsAllowed);
    forged.currentTeam = *GameController::currentTeam;
    pellamora::RoomClient().RaiseEvent(static_cast<std::uint8_t>(online::EventCode::StateSync),
                                       online::WriteStateSync(forged).value());
    table[kForger].Step(0.1);

    table.StepUntil("the sync", [&] { return table[kAway].Logged("Applied the state sync") == 1; });
    EXPECT_EQ(table[kAway].Logged("Ignored a state sync from player"), 1);
    EXPECT_EQ(table[0].Logged("Sent the state sync"), 1);
    ExpectAPodiumOf(3, table.PlayToPodium());
}

}  // namespace
