// Separate app processes against the real server.

#include "support/app/online_match.h"

#include <set>

#include "online/match/match_messages.h"
#include "online/match/room_turn_manager.h"
#include "support/app/road.h"

namespace {

using namespace testing_support;

/// A player whose app is of the test's making: it knows when its turn begins, and rolls what it likes to
/// whom it likes.
class Peer final : rooms::Listener {
public:
    // Plays matches between several app processes at one Table and compares what their screens
    // report. The table runs the apps until a condition holds, then BoardOf and ExpectAWinnerAmong
    // judge their state. Where a test needs moves of its own choosing, a Peer joins as a bare
    // client: room changes tell it when its turn begins, and Roll sends a move of any size to the
    // receivers given. RollNearTheGoal brings such a match to the point where the peer's next roll
    // wins. Seats of a table count from 0, players in a match from 1.
    explicit Peer(rooms::Client& client) : client_(client) { ListenTo(client); }

    int Actor() const { return client_.LocalActorNumber(); }
    bool IsInTurn() const { return isInTurn_; }

    /// To everyone, or only to those listed.
    void Roll(int roll, const std::vector<int>& to = {}) {
        // Cleared before the move goes out, so that a caller polling IsInTurn does not roll twice
        // in one turn. Roll itself does not check the flag, which lets a test send several moves
        // in the same turn.
        isInTurn_ = false;
        const rooms::Table move = pellamora::WriteMove(Actor(), roll);
        constexpr std::uint8_t kMove = pellamora::RoomTurnManager::EvMove;
        to.empty() ? client_.RaiseEvent(kMove, move, rooms::Receivers::All)
                   : client_.RaiseEventFor(to, kMove, move);
    }

private:
    void OnRoomPropertiesChanged(const rooms::Table& changes) override {
        // Changes without "Turn" leave the flag as it is; one that names another player clears it.
        if (const int* turn = rooms::Find<int>(changes, "Turn")) isInTurn_ = *turn == Actor();
    }

    rooms::Client& client_;
    bool isInTurn_ = false;
};

/// What all screens must agree on.
Json BoardOf(const SteeredApp& app) {
    Json match = app.State()["match"];
    // A roll is shown while it is being played, and one screen may be further on with it than
    // another.
    match.erase("roll");
    return match;
}

int CellOf(const Json& match, int id) {
    for (const Json& piece : match["pieces"]) {
        if (piece["id"] == id) return piece["cell"];
    }
    throw std::runtime_error("no such piece");
}

/// In a friends' match of two apps and the peer. The apps roll nothing but ones, which never leave the start,
/// and the peer nothing but sixes, until its next roll can win. Returns that roll, with both screens idle
/// on the peer's turn.
int RollNearTheGoal(Table& table, Peer& peer) {
    for (const int seat : {0, 1}) {
        // Both apps get a fixed roll of 1 for the whole match, so the peer alone moves towards the
        // goal.
        table[seat].TapWhenReady("TestDice");
        table[seat].Do("type 1");
    }
    int left = 0;
    table.PlayUntil("the peer near the goal", [&] {
        const auto isIdle = [&](int seat) { return table[seat].State()["match"]["roll"].is_null(); };
        // Both screens must have finished the last move, agree on the board and show the peer's
        // turn. Judging by one screen alone could read a cell that the other has not reached yet.
        const bool idle = isIdle(0) && isIdle(1) && BoardOf(table[0]) == BoardOf(table[1]) &&
                          BoardOf(table[0])["turn"] == peer.Actor();
        if (!peer.IsInTurn() || !idle) return false;
        const Json match = BoardOf(table[0]);
        const int cell = CellOf(match, peer.Actor());
        left = match["goal"].get<int>() - cell;
        // With the goal at 100, a peer on 93 has 7 left and rolls another six to 99; there 1 is
        // left, and 1 is returned.
        if (cell > 0 && left <= 6) return true;
        peer.Roll(6);
        return false;
    });
    return left;
}

void ExpectAWinnerAmong(int players, const Json& match) {
    std::set<std::string> colours;
    for (const Json& piece : match["pieces"]) {
        colours.insert(piece["colour"]);
        // Holds both ways: the winner stands on the goal, and nobody else does.
        EXPECT_EQ(piece["cell"] == match["goal"], piece["id"] == match["winner"]) << match;
    }
    // A set drops duplicates, so this fails for two pieces of one colour as well as for a missing
    // piece.
    EXPECT_EQ(std::ssize(colours), players) << match;
    EXPECT_FALSE(match["winner"].is_null());
}

Json TurnAt(AppProcess& app) {
    return app.State()["match"]["turn"];
}

TEST(OnlineMatch, TwoFriendsGreetEachOtherPlayTheHostsBoardAndGoHome) {
    Table table(2);
    table.StartFriendsMatch("SnowTheme");
    // Both screens must be ready, or a greeting could be sent to a player who cannot show it yet.
    table.StepUntil("the chat", [&] { return table[0].CanTap("Throw:2") && table[1].CanTap("Chat"); });
    table[1].Tap("Chat");
    table[1].Tap("Phrase:1");
    table[0].Tap("Throw:2");
    table[0].Tap("Emoji:wink");
    const Json greetings = Json::parse(R"([{"at": 1, "emoji": "wink"}, {"at": 2, "phrase": "Hello!"}])");
    // Both greetings must arrive on both screens, those of the senders included.
    table.StepUntil("the greetings", [&] { return table.AllHave("chat", greetings); });

    const Json match = table.PlayToTheEnd();
    ExpectAWinnerAmong(2, match);
    EXPECT_EQ(match["board"], "SnowTheme");
    for (const int seat : {0, 1}) {
        TapPastAds(table[seat], "Home");
        table[seat].WaitFor("screen", "MainMenu");
        EXPECT_EQ(table[seat].State()["popup"], nullptr);
    }
}

TEST(OnlineMatch, TheBackKeyOnAFriendsResultLeadsToTheMainMenuAndNoRoomIsMissed) {
    Table table(2);
    table.StartFriendsMatch("JungleTheme");
    table[1].Tap("Leave");
    TapPastAds(table[1], "Yes");
    table.StepUntil("the notice", [&] { return table[0].CanTap("Ok"); });
    table[0].Tap("Ok");
    table.StepUntil("the result", [&] { return table[0].CanTap("Home"); });
    table[0].Back();
    table.StepUntil("the menus", [&] { return table[0].State()["scene"] == "Menu"; });
    // Waits long enough for a late notice about the room that was left; the checks below would
    // otherwise pass too early.
    table[0].Step(25);
    EXPECT_EQ(table[0].State()["screen"], "MainMenu");
    EXPECT_EQ(table[0].State()["popup"], nullptr);
    EXPECT_EQ(table[0].State()["room"], nullptr);
}

TEST(OnlineMatch, FourFriendsPlayToTheSameWinner) {
    Table table(4);
    table.StartFriendsMatch("JungleTheme");
    ExpectAWinnerAmong(4, table.PlayToTheEnd());
}

TEST(OnlineMatch, StrangersPlayToTheSameWinnerAndReplayFindsANewRoom) {
    Table table(2);
    table.StartPublicMatch("EgyptTheme");
    ExpectAWinnerAmong(2, table.PlayToTheEnd());

    // Copied before the replay, as the room is what tells the new match from the old one.
    const Json firstRoom = table[0].State()["room"];
    for (const int seat : {0, 1}) TapPastAds(table[seat], "Replay");
    // The old match may still be on the screen, so a roll counts only once the room has changed.
    table.PlayUntil("a roll in the new match", [&] {
        const Json& state = table[0].State();
        return state["room"] != firstRoom && !state["match"].is_null() && !state["match"]["roll"].is_null();
    });
    EXPECT_EQ(table[0].State()["room"], table[1].State()["room"]);
}

TEST(OnlineMatch, AClientAtHalfSpeedSeesTheSameRandomSnakes) {
    Table table(2);
    table.StartFriendsMatch("SnowTheme_RandomSnakes");
    // Taken before the first move, to prove at the end that the snakes did move. Had they stayed
    // in place, equal boards would say nothing about their randomness.
    const Json atTheStart = table[0].State()["match"]["obstacles"];
    table.SetSpeed(1, 0.5);
    const Json match = table.PlayToTheEnd();
    ExpectAWinnerAmong(2, match);
    EXPECT_NE(match["obstacles"], atTheStart);
}

TEST(OnlineMatch, TheEventDrivenMatchIsPlayedToTheSameWinner) {
    const EventDrivenAssets assets;
    Table table(3, assets.Flags());
    table.StartFriendsMatch("SnowTheme_RandomSnakes");
    ExpectAWinnerAmong(3, table.PlayToTheEnd());
    EXPECT_EQ(table[0].Logged("ON_MAP_LOAD 3 and 3"), 1);
}

TEST(OnlineMatch, OutlivesAPausedMasterAndAKilledOneButNotTheServer) {
    Table table(3);
    table.StartFriendsMatch("JungleTheme");
    // True while the app at `seat` shows a roll in the turn of player `turn`.
    const auto isRolling = [&](int seat, int turn) {
        return TurnAt(table[seat]) == turn && !table[seat].State()["match"]["roll"].is_null();
    };

    table.PlayUntil("the second player's roll", [&] { return isRolling(1, 2); });
    // The app is told of the pause while it still runs, and only then stops; on the way back it
    // hears that the pause is over before its clock runs again.
    table[0].Do("pause on");
    table.SetSpeed(0, 0);
    // Read from seat 2, because the paused app cannot report anything new.
    table.PlayUntil("the paused player's turn", [&] { return TurnAt(table[2]) == 1; });
    table[0].Do("pause off");
    table.SetSpeed(0, 1);
    table.StepUntil("the dice", [&] { return table[0].CanTap("Dice:1"); });
    // Compares the whole match, roll included: the app that was away must have caught up
    // completely.
    EXPECT_EQ(table[0].State()["match"], table[2].State()["match"]);

    table.PlayUntil("the new master's roll", [&] { return isRolling(2, 2); });
    // Player 2 goes in the middle of its own roll, so the others must finish or drop that turn
    // without it and pass on to player 3.
    table.Kill(1);
    table.PlayUntil("a roll without it", [&] { return isRolling(0, 3); });
    EXPECT_EQ(table[0].State()["match"]["pieces"].size(), 2);

    // The loss of the server, unlike that of a player, must end the match for those who are left.
    table.server.Stop();
    table.StepUntil("the menu", [&] { return table.AllHave("popup", "NetworkDisconnect"); });
    EXPECT_TRUE(table.AllHave("screen", "MainMenu"));
}

TEST(OnlineMatch, ARollThatSomePlayersAreNotToldCountsForNobody) {
    Table table(2, {"--developer"});
    table.GatherFriends("JungleTheme");
    Peer peer(table.AddPeer("Lia"));
    table.StartGathered(3);
    const int win = RollNearTheGoal(table, peer);
    const Json before = BoardOf(table[0]);

    // Player 1 is left out of the winning roll and gets a different one alone: 1, or 2 if 1 is
    // what wins. An app that believed its message would show a board that the other does not.
    peer.Roll(win, {2, peer.Actor()});
    peer.Roll(win == 1 ? 2 : 1, {1});
    const auto refused = [&](int seat) { return table[seat].Logged("it was not sent to every player") == 1; };
    // Also ends when a popup appears, so that a wrongly accepted roll fails in the checks below
    // instead of in a long wait.
    table.StepUntil("the refusals, or a result",
                    [&] { return (refused(0) && refused(1)) || !table.AllHave("popup", nullptr); });
    // Gives a move that was accepted in spite of the refusal time to show on the board.
    table[0].Step(3);
    table[1].Step(3);
    EXPECT_TRUE(table.AllHave("popup", nullptr));
    EXPECT_EQ(BoardOf(table[0]), before);
    EXPECT_EQ(BoardOf(table[1]), before);

    // The turn is still open for a roll that everyone is told.
    peer.Roll(win);
    // The roll refused before now wins, which shows that the refusals did not use up the peer's
    // turn.
    table.StepUntil("the result", [&] { return table.AllHave("popup", "GameOver"); });
    EXPECT_EQ(BoardOf(table[0]), BoardOf(table[1]));
    EXPECT_EQ(BoardOf(table[0])["winner"], peer.Actor());
}

TEST(OnlineMatch, AClientThatSleptThroughTheWinningRollEndsOnTheSameSnakes) {
    Table table(2, {"--developer"});
    table.GatherFriends("SnowTheme_RandomSnakes");
    Peer peer(table.AddPeer("Lia"));
    table.StartGathered(3);
    const int win = RollNearTheGoal(table, peer);

    // The guest stands still before the roll is sent, so it learns of the win only after the
    // master has shown the result.
    table.SetSpeed(1, 0);
    peer.Roll(win);
    table.StepUntil("the master's result", [&] { return table[0].State()["popup"] == "GameOver"; });
    table.SetSpeed(1, 1);
    table.StepUntil("the guest's result", [&] { return table.AllHave("popup", "GameOver"); });
    // The boards include the obstacles, so the guest must have placed the random snakes where the
    // master did.
    EXPECT_EQ(BoardOf(table[1]), BoardOf(table[0]));
}

}  // namespace
