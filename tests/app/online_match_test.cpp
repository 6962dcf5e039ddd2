// Separate app processes against the real server.

#include "support/app/online_match.h"

#include <set>

#include "support/app/road.h"

namespace {

using namespace testing_support;

void ExpectAWinnerAmong(int players, const Json& match) {
    std::set<std::string> colours;
    for (const Json& piece : match["pieces"]) {
        colours.insert(piece["colour"]);
        EXPECT_EQ(piece["cell"] == match["goal"], piece["id"] == match["winner"]) << match;
    }
    EXPECT_EQ(std::ssize(colours), players) << match;
    EXPECT_FALSE(match["winner"].is_null());
}

Json TurnAt(AppProcess& app) {
    return app.State()["match"]["turn"];
}

TEST(OnlineMatch, TwoFriendsGreetEachOtherPlayTheHostsBoardAndGoHome) {
    Table table(2);
    table.StartFriendsMatch("SnowTheme");
    table.StepUntil("the chat", [&] { return table[0].CanTap("Throw:2") && table[1].CanTap("Chat"); });
    table[1].Tap("Chat");
    table[1].Tap("Phrase:1");
    table[0].Tap("Throw:2");
    table[0].Tap("Emoji:wink");
    const Json greetings = Json::parse(R"([{"at": 1, "emoji": "wink"}, {"at": 2, "phrase": "Hello!"}])");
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

    const Json firstRoom = table[0].State()["room"];
    for (const int seat : {0, 1}) TapPastAds(table[seat], "Replay");
    table.PlayUntil("a roll in the new match", [&] {
        const Json& state = table[0].State();
        return state["room"] != firstRoom && !state["match"].is_null() && !state["match"]["roll"].is_null();
    });
    EXPECT_EQ(table[0].State()["room"], table[1].State()["room"]);
}

TEST(OnlineMatch, AClientAtHalfSpeedSeesTheSameRandomSnakes) {
    Table table(2);
    table.StartFriendsMatch("SnowTheme_RandomSnakes");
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
    const auto isRolling = [&](int seat, int turn) {
        return TurnAt(table[seat]) == turn && !table[seat].State()["match"]["roll"].is_null();
    };

    table.PlayUntil("the second player's roll", [&] { return isRolling(1, 2); });
    table[0].Do("pause on");
    table.SetSpeed(0, 0);
    table.PlayUntil("the paused player's turn", [&] { return TurnAt(table[2]) == 1; });
    table[0].Do("pause off");
    table.SetSpeed(0, 1);
    table.StepUntil("the dice", [&] { return table[0].CanTap("Dice:1"); });
    EXPECT_EQ(table[0].State()["match"], table[2].State()["match"]);

    table.PlayUntil("the new master's roll", [&] { return isRolling(2, 2); });
    table.Kill(1);
    table.PlayUntil("a roll without it", [&] { return isRolling(0, 3); });
    EXPECT_EQ(table[0].State()["match"]["pieces"].size(), 2);

    table.server.Stop();
    table.StepUntil("the menu", [&] { return table.AllHave("popup", "NetworkDisconnect"); });
    EXPECT_TRUE(table.AllHave("screen", "MainMenu"));
}

}  // namespace
