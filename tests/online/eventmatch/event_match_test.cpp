/*
 * Plays matches between the app and scripted players, who raise events and create networked
 * objects directly, including ones that the app must refuse. The first number given to Gather is
 * the app's own player number and the second the size of the room, so the app is the coordinator
 * when the first is 1. Refusals are counted by their log lines, so a test's expected count covers
 * everything it sent up to that point.
 */
#include "../match/scripted_room.h"
#include "board/piece/player.h"
#include "online/match/room_board.h"
#include "support/app/online_match.h"

namespace pellamora {
namespace {

using namespace testing_support;
using Numbers = std::vector<int>;
using rooms::List;
using enum NetworkEvent;

class EventMatch : private EventDrivenAssets, public ScriptedRoom {
protected:
    EventMatch() : ScriptedRoom({.moreFlags = Flags()}) {}

    void Load() {
        PressStart();
        app.WaitFor("screen", "Transition");
        Settle();
    }

    /// The four objects of a scripted player.
    void Spawn(int actor, int id, const std::string& avatar) {
        rooms::Client& client = Actor(actor).client;
        // Kept for Roll, which looks the piece up by actor and throws for an actor that has not
        // spawned.
        const int piece = pieces_[actor] = client.CreateObject("Player", {id, false})->id;
        client.CreateObject("PlayerCamera", {});
        client.CreateObject(avatar, {piece, 0.0f, 1.0f});
        client.CreateObject("PlayerHud", {piece});
        Actor(actor).Raise(ON_PLAYER_SPAWN, List{1});
    }

    /// The app is player 2, under a scripted coordinator.
    void StartAsGuest() {
        Gather(2, 2);
        Load();
        Actor(1).Raise(SPAWN_PLAYER);
        Spawn(1, 1, "JungleTheme/Red");
        Actor(1).Raise(GAME_START);
        app.WaitFor("screen", nullptr);
    }

    void Roll(int actor, rooms::Value roll) {
        // The update is a list with one entry, itself a list of a running number and the roll. The
        // number grows with each call, so two equal rolls in a row are still different updates.
        Actor(actor).client.UpdateObject(pieces_.at(actor), List(1, List{++rolls_, std::move(roll)}));
    }

private:
    std::map<int, int> pieces_;
    int rolls_ = 0;
};

TEST_F(EventMatch, TheCoordinatorCountsEachPlayerOnceAndHearsOnlyThePlayerInTurn) {
    Gather(1, 4);
    Actor(2).client.LeaveRoom(false);
    Settle();
    Load();
    // Player 3 reports twice. Counted twice, it would stand in for player 4 and the spawn order
    // would go out too early.
    for (const int actor : {3, 3}) Actor(actor).Raise(ON_MAP_LOAD);
    Settle();
    EXPECT_EQ(Actor(3).Heard(SPAWN_PLAYER), 0);
    Actor(4).Raise(ON_MAP_LOAD);
    Settle();
    // With player 2 gone, the ids close the gap: actor 3 gets id 2 and actor 4 gets id 3. They
    // spawn in reverse here, yet the pieces are still listed by id.
    Spawn(4, 3, "JungleTheme/Blue");
    Spawn(3, 2, "JungleTheme/Green");
    app.WaitFor("screen", nullptr);
    EXPECT_EQ(OfPieces("id"), (Numbers{1, 2, 3}));
    EXPECT_EQ(Actor(3).Heard(SPAWN_PLAYER), 1);
    EXPECT_EQ(Actor(3).Heard(GAME_START), 1);

    // Our own turn runs out.
    WaitForTurn(2, 16);
    // Id 2 is in turn, which is actor 3. Actor 4 is out of turn and the 0 is not a boolean, so
    // these two are ignored. The true is accepted but leaves the turn with the same player.
    Actor(4).Raise(ON_TURN_END, List{false});
    Actor(3).Raise(ON_TURN_END, List{0});
    Actor(3).Raise(ON_TURN_END, List{true});
    Settle();
    EXPECT_EQ(Match()["turn"], 2);
    EXPECT_EQ(app.Logged("Ignored the end of a turn"), 2);
    // Each false passes the turn on, from actor 3 to actor 4 and then to us.
    for (const int actor : {3, 4}) Actor(actor).Raise(ON_TURN_END, List{false});
    app.TapWhenReady("Dice:1");
}

TEST_F(EventMatch, AdmitsOnlyAPlayersFourObjectsAndOnlyTheMastersOrders) {
    Gather(3, 3);
    Load();
    Actor(2).Raise(SPAWN_PLAYER);
    // Coming from the master is not enough: these two orders arrive before any spawn and are
    // refused as well.
    Actor(1).Raise(GAME_START);
    Actor(1).Raise(PLAY_TURN, List{3});
    rooms::Client& liar = Actor(2).client;
    liar.CreateObject("Main", {});
    liar.CreateObject("Player", {1, false});
    liar.CreateObject("PlayerHud", {3001});
    // This piece and the camera after it are the only objects accepted. Refused are Main, a player
    // with another's id, two objects that name 3001 instead of this piece, one with 1e9 as its
    // last value and one from another theme.
    const int piece = liar.CreateObject("Player", {2, false})->id;
    liar.CreateObject("PlayerCamera", {});
    liar.CreateObject("JungleTheme/Green", {3001, 0.0f, 1.0f});
    liar.CreateObject("JungleTheme/Green", {piece, 0.0f, 1e9f});
    liar.CreateObject("SnowTheme/Green", {piece, 0.0f, 1.0f});
    liar.DestroyObject(piece);
    Settle();
    EXPECT_EQ(app.Logged("Ignored an order"), 3);
    EXPECT_EQ(app.Logged("Ignored the networked object"), 6);
    EXPECT_EQ(OfPieces("id"), Numbers{});
}

TEST_F(EventMatch, ACopyWalksItsOwnersOneRollAndWinsOnlyOnTheGoal) {
    StartAsGuest();
    Roll(1, 6);
    for (const rooms::Value& order : {rooms::Value(List{0}), {List{3}}, {List{"1"}}, {List{1}}})
        Actor(1).Raise(PLAY_TURN, order);
    for (const rooms::Value& roll : {rooms::Value(7), {"6"}, {6}, {6}}) Roll(1, roll);
    const List win{"P1", "Red(Clone)", "true"};
    Actor(1).Raise(GAME_END, win);
    app.Step(8);
    EXPECT_EQ(OfPieces("cell"), (Numbers{1, 0}));
    // One roll before the turn, three bad orders, the rolls 7, "6" and the second 6, and a win
    // claimed away from the goal make eight. The one roll accepted, a 6, takes the piece from cell
    // 0 to cell 1 only.
    EXPECT_EQ(app.Logged("Ignored"), 8);
    EXPECT_EQ(app.State()["popup"], nullptr);

    // The winner is gone before its last move has been shown.
    PieceOf(1)->PutOn(Match()["goal"].get<int>() - 2);
    Actor(1).Raise(PLAY_TURN, List{1});
    Roll(1, 2);
    Actor(1).Raise(GAME_END, win);
    Actor(1).client.LeaveRoom(false);
    app.WaitFor("popup", "GameOver");
    EXPECT_EQ(Match()["winner"], 1);
}

TEST_F(EventMatch, EndsWhenAnOpponentStaysPaused) {
    StartAsGuest();
    Actor(1).Raise(PLAY_TURN, List{1});
    Actor(1).SetPaused(true);
    // The limit lies between 40 and 50 seconds: nothing may show yet, and the popup must come
    // within the next 10.
    app.Step(40);
    EXPECT_EQ(app.State()["popup"], nullptr);
    app.WaitFor("popup", "OpponentLeft", 10);
}

TEST_F(EventMatch, EndsWithoutARollWhenAnOpponentLeavesInOurTurn) {
    StartAsGuest();
    Actor(1).Raise(PLAY_TURN, List{2});
    Settle();
    Actor(1).client.Disconnect();
    app.WaitFor("popup", "OpponentLeft", 1);
    app.TapWhenReady("Ok");
    TapPastAds(app, "Home");
    // The turn was ours when the opponent left, so a roll made on our behalf would show up here.
    EXPECT_EQ(app.Logged("Do Dice Roll"), 0);
}

TEST_F(EventMatch, EndsWhenAnOpponentLeavesWhileItLoads) {
    Gather(1, 3);
    Load();
    Actor(3).client.Disconnect();
    app.TapWhenReady("Ok");
    TapPastAds(app, "Home");
}

TEST_F(EventMatch, NeverSharesAPublicRoomWithTheOtherFlow) {
    ReachMainMenu(app);
    const rooms::RoomOptions usual{
        .maxPlayers = 2, .properties = {{"mn", "JungleTheme"}}, .listedKeys = {"mn"}};
    const auto search = [&] { world.AddPlayer("Bob").JoinRandomRoom({usual.properties, 2}, usual); };
    search();
    Locator::NetworkService->Connect();
    Settle();
    Locator::NetworkService->JoinRandomRoom();
    search();
    // The first of these two searches can fill the room left open by the one at the start. The
    // second then finds that room full, and would end up in the app's room if the two flows were
    // not kept apart.
    search();
    Settle();
    ASSERT_TRUE(RoomClient().InRoom());
    EXPECT_EQ(RoomClient().CurrentRoom()->PlayerCount(), 1);
}

}  // namespace
}  // namespace pellamora
