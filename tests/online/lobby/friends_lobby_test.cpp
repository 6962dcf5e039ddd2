/*
 * Drives the app through creating, joining, losing and leaving a private room, while scripted
 * clients of an in-process room service play the other people. A test gets the app into a room
 * with Host or Join, puts rival rooms in place with OtherHost and fills the app's room with
 * Invite. The room service runs on the app's frames, so a request and its answer need stepped time
 * between them, which is what the calls to Settle give. Results are read from what the screen
 * draws, the popup, the log and the scripted clients' own view of the room.
 */
#include "core/utility.h"
#include "engine/base/random.h"
#include "lobby_test.h"
#include "online/lobby/play_with_friends_ui.h"
#include "online/service/network_event.h"
#include "publisher/version/version_checker.h"
#include "rooms/client/player_numbering.h"

namespace pellamora {
namespace {

using namespace testing_support;

class FriendsLobby : public LobbyTest {
protected:
    void Host() {
        TapPastAds(app, "Friends");
        app.TapWhenReady("CreateRoom");
        ChooseBoard(app, "SnowTheme");
        Settle();
    }

    // The default argument is evaluated at the call, so it names the room the app is in at that
    // moment, whether the app created it or joined it by code. Without an explicit code, call this
    // once the app has a room.
    rooms::Client& Invite(const std::string& name,
                          const std::string& code = Locator::GameSettings->CustomRoomName) {
        rooms::Client& guest = world.AddPlayer(name);
        guest.JoinRoom(code);
        Settle();
        return guest;
    }

    // Does not step the clock itself. The room seats four and holds a dropped player's seat for 20
    // seconds, which the reconnection tests depend on.
    rooms::Client& OtherHost(const std::string& code, const std::string& board = "EgyptTheme") {
        rooms::Client& host = world.AddPlayer("Hal");
        rooms::RoomOptions options = OptionsForBoard(board, 4);
        options.playerTtlMs = 20'000;
        host.CreateRoom(code, options);
        return host;
    }

    // Makes no check that the join worked, so a caller that needs the room has to look at the
    // screen afterwards.
    void Join(const std::string& code) {
        TapPastAds(app, "Friends");
        app.TapWhenReady("JoinTab");
        app.Tap("RoomCode");
        app.Do("type " + code);
        app.Tap("JoinRoom");
        Settle();
    }
};

TEST_F(FriendsLobby, TheHostSeesWhoIsThereSharesTheCodeAndStarts) {
    Host();
    const std::string code = app.State()["room"];
    EXPECT_TRUE(Shows(code) && Shows("Ann") && Shows("Waiting for friends…"));
    EXPECT_FALSE(app.CanTap("Start"));

    app.Tap("ShareMessage");
    app.TapWhenReady("Share:Copy");
    Settle();
    EXPECT_EQ(app.Logged("Enter the code \"" + code + "\" to play with me."), 1);
    EXPECT_EQ(app.Logged("Private Lobby Code Share parameter> Started value> Others"), 1);
    EXPECT_EQ(app.Logged("Private Lobby Code Share parameter> Shared"), 1);

    Invite("Bob").LeaveRoom(true);
    Settle();
    EXPECT_FALSE(Shows("Bob") || app.CanTap("Start"));
    const rooms::Client& cleo = Invite("Cleo");
    EXPECT_TRUE(Shows("Cleo"));
    app.Tap("Start");
    app.WaitFor("scene", "Gameplay");
    EXPECT_FALSE(cleo.CurrentRoom()->isOpen);
    // Bob came and went before Cleo, yet she is number 2: his leaving opens no gap in the
    // numbering.
    EXPECT_EQ(rooms::PlayerNumber(cleo.LocalPlayer()), 2);
    EXPECT_EQ(app.Logged("Private Multiplayer Mode parameter> Match Started value> 3P_SnowTheme"), 1);
}

TEST_F(FriendsLobby, AFullRoomStartsByItself) {
    Host();
    // With Ann as host, the third guest makes four and fills the room, so the match begins without
    // a tap on Start.
    for (const char* name : {"Bob", "Cleo", "Dan"}) Invite(name);
    app.WaitFor("scene", "Gameplay");
    EXPECT_EQ(app.Logged("Match Started value> 4P_SnowTheme"), 1);
}

TEST_F(FriendsLobby, AGuestJoinsByCodeInAnyCaseAndGivesTheSeatUpOnLeaving) {
    const rooms::Client& host = OtherHost("AB12");
    Join("ab12");
    ASSERT_EQ(Screen(), "PlayWithFriends");
    EXPECT_EQ(Locator::GameSettings->MapToLoad, "EgyptTheme");
    EXPECT_EQ(host.CurrentRoom()->players.back().nickname, "Ann");
    EXPECT_FALSE(app.CanTap("Start") || Shows("Waiting for friends…"));
    EXPECT_EQ(app.Logged("Private Lobby parameter> Action value> Joined"), 1);

    struct : Tracked {
        int count = 0;
    } closes;
    // The comparison adds 1 for this screen and 0 for others, so the count of 1 below shows that
    // leaving closes the waiting room exactly once.
    CustomScreen::OnClose.Subscribe(
        closes, [&](ScreenType type) { closes.count += type == ScreenType::PlayWithFriends; });
    app.Back();
    Settle();
    EXPECT_EQ(Screen(), "MainMenu");
    EXPECT_EQ(closes.count, 1);
    // The seat is free half a second after leaving, although the room would hold a dropped
    // player's seat for 20 seconds.
    EXPECT_EQ(host.CurrentRoom()->PlayerCount(), 1);
}

TEST_F(FriendsLobby, ACodeThatLeadsNowhereIsRefusedForTwoSecondsAndThenAnotherCanBeTried) {
    // Room 1 exists, so its refusal comes from what it holds: it differs from room 11 in the name
    // of its board.
    OtherHost("1", "FirstScene");
    OtherHost("11");
    TapPastAds(app, "Friends");
    app.TapWhenReady("JoinTab");
    // The empty code is turned down on the spot, and the log shows no failed join for it.
    app.Tap("JoinRoom");
    EXPECT_TRUE(Shows("Invalid Code"));
    EXPECT_EQ(app.Logged("Join Room Failed"), 0);

    app.Tap("RoomCode");
    app.Do("type 1");
    app.Tap("JoinRoom");
    // At 1.5 seconds the message still stands and blocks the button; one more second makes 2.5,
    // past the two-second limit.
    app.Step(1.5);
    EXPECT_TRUE(Shows("Invalid Code"));
    EXPECT_FALSE(app.CanTap("JoinRoom"));
    app.Step(1);
    EXPECT_FALSE(Shows("Invalid Code"));

    // The field keeps the refused text, so typing another 1 makes the code 11, which is the room
    // that can be joined.
    app.Tap("RoomCode");
    app.Do("type 1");
    app.Tap("JoinRoom");
    app.WaitFor("screen", "PlayWithFriends");
}

TEST_F(FriendsLobby, ANewRoomWhoseCodeIsTakenDrawsAnotherCode) {
    TapPastAds(app, "Friends");
    Settle();
    // The code the app is about to draw, from a copy of its generator.
    const engine::Random saved = engine::Rng();
    const std::string taken = Utility::GetRandomString();
    // Putting the saved state back makes the app's next draw give the same string as `taken`.
    // Anything that draws a random number between here and the tap on CreateRoom would spoil the
    // collision, which is why the way to the Friends screen is walked first.
    engine::Rng() = saved;
    OtherHost(taken);
    app.Tap("CreateRoom");
    Settle();
    EXPECT_FALSE(Shows("Invalid Code"));
    ChooseBoard(app, "SnowTheme");
    Settle();
    const std::string code = app.State()["room"];
    EXPECT_NE(code, taken);
    EXPECT_TRUE(Shows(code));
}

TEST_F(FriendsLobby, ThePlainJoinScreenHasMessagesOfItsOwn) {
    OtherHost("77");
    // The test switches to this screen directly instead of tapping its way there, so it has to
    // connect by hand.
    RoomClient().Connect();
    Locator::UiService->SwitchToScreen(ScreenType::JoinRoom);
    app.TapWhenReady("JoinRoom");
    EXPECT_TRUE(Shows("Please enter room code."));
    // Used twice on the same field: the first run tries the code 7, which no room has, and the
    // second appends to it and tries 77, which is Hal's room. The half-second step leaves time for
    // the answer.
    const auto typeSevenAndJoin = [this] {
        for (const char* command : {"tap RoomCode", "type 7", "tap JoinRoom", "step 0.5"}) app.Do(command);
    };
    typeSevenAndJoin();
    EXPECT_TRUE(Shows("Room code is not valid!"));
    typeSevenAndJoin();
    EXPECT_EQ(Screen(), "PlayWithFriends");
}

TEST_F(FriendsLobby, AGuestWhoseHostLeftAFullRoomCanStartIt) {
    rooms::Client& host = OtherHost("5");
    Join("5");
    // Hal, Ann, Cleo and Dan fill the room, but Hal is a scripted client that starts nothing, so
    // the app is still waiting when he leaves.
    for (const char* name : {"Cleo", "Dan"}) Invite(name);
    ASSERT_EQ(Screen(), "PlayWithFriends");
    host.LeaveRoom(false);
    app.TapWhenReady("Start");
    app.WaitFor("scene", "Gameplay");
}

TEST_F(FriendsLobby, ADroppedPlayerTakesTheSameSeatAgainAndPlays) {
    rooms::Client& host = OtherHost("5");
    Join("5");
    app.Do("network off");
    // Five seconds offline is well inside the 20 seconds for which the seat is held, so the app
    // gets its old actor number 2 back.
    app.Step(5);
    EXPECT_EQ(Popup(), "Reconnecting");
    app.Do("network on");
    app.WaitFor("popup", nullptr, 10);
    EXPECT_EQ(app.State()["actor"], 2);
    EXPECT_FALSE(PlayWithFriendsUi::wasRoomJoined);

    // Goes past the 20 seconds counted from the drop, so a seat whose time limit was still running
    // would be lost before the match starts.
    app.Step(20);
    host.RaiseEvent(CodeOf(NetworkEvent::ON_HOST_READY), {}, rooms::Receivers::All);
    app.WaitFor("scene", "Gameplay");
}

TEST_F(FriendsLobby, AHostWhoDroppedWhileChoosingRejoinsWithTheChosenBoard) {
    TapPastAds(app, "Friends");
    app.TapWhenReady("CreateRoom");
    app.WaitFor("screen", "LevelSelection");
    app.Do("network off");
    // The board is picked while offline, so the choice has to be kept and reach the room after the
    // rejoin. Bob's copy of the room shows whether it did.
    ChooseBoard(app, "EgyptTheme");
    EXPECT_EQ(Popup(), "Reconnecting");
    app.Do("network on");
    app.WaitFor("popup", nullptr, 10);
    Settle();
    EXPECT_EQ(BoardOfRoom(*Invite("Bob").CurrentRoom()), "EgyptTheme");
}

TEST_F(FriendsLobby, ADropThatLastsOrMissesTheStartEndsInTheMenuWithANotice) {
    // Expects the notice within the limit, dismisses it, and checks that neither a popup nor a
    // room is left over.
    const auto expectNotice = [this](double limitSeconds) {
        app.WaitFor("popup", "NetworkDisconnect", limitSeconds);
        app.TapWhenReady("Ok");
        Settle();
        EXPECT_EQ(Screen(), "MainMenu");
        EXPECT_EQ(Popup(), nullptr);
        EXPECT_EQ(app.State()["room"], nullptr);
    };
    rooms::Client& host = OtherHost("5");
    Join("5");
    app.Do("network off");
    // A started match closes its room, so closing it while the app is offline stands for a start
    // that the app missed.
    host.SetRoomOpen(false);
    Settle();
    app.Do("network on");
    expectNotice(10);

    Host();
    world.server.Stop();
    // The app is still trying at 19 seconds, and the notice must come within the next 3, which
    // brackets the 20-second limit from both sides.
    app.Step(19);
    EXPECT_EQ(Popup(), "Reconnecting");
    expectNotice(3);
}

TEST_F(FriendsLobby, LeavingWhileReconnectingCallsTheRejoinOff) {
    Host();
    app.Do("network off");
    Settle();
    app.Back();
    app.Do("network on");
    // Steps past the 20-second limit, so a rejoin or a disconnect notice still pending would have
    // shown up by now.
    app.Step(21);
    EXPECT_EQ(Screen(), "MainMenu");
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(app.State()["room"], nullptr);
}

TEST_F(FriendsLobby, TheFirstScreenWaitsOutALostNetworkAndAnOutdatedBuildGetsNoRoom) {
    TapPastAds(app, "Friends");
    Settle();
    app.Do("network off");
    Settle();
    app.Do("network on");
    Settle();
    EXPECT_EQ(Popup(), "Reconnecting");

    VersionChecker::Instance->latestVersionUpdated = true;
    // The popup outlasts the network's return by at least half a second, so the tap is given up to
    // 2 seconds to find the button free.
    app.TapWhenReady("CreateRoom", 2);
    Settle();
    EXPECT_TRUE(Shows("New version!"));
    EXPECT_EQ(app.State()["room"], nullptr);
    std::vector<std::string> reachable = app.ControlIds();
    // The ad may or may not be listed. Erasing it leaves the two answers of the panel as the sole
    // controls within reach.
    std::erase(reachable, "NativeAd");
    EXPECT_THAT(reachable, testing::UnorderedElementsAre("Yes", "No")) << "the screen behind the panel";
    app.Tap("Yes");
    EXPECT_EQ(app.Logged("store/android/pellamora"), 1);
    EXPECT_EQ(Screen(), "MainMenu");
}

}  // namespace
}  // namespace pellamora
