/*
 * Takes the app through the search for a public opponent and the match against a bot, up to the
 * match itself or back to the menu. OpenSetUp stops at the chosen board, Search goes on until the
 * app is searching, and AddStranger brings in the opponent who fills the two-seat room. Many
 * checks sit just before or just after a time limit, so changing a step length can change what a
 * test proves.
 */
#include "lobby_test.h"
#include "online/lobby/searching_transition_ui.h"

namespace pellamora {
namespace {

using namespace testing_support;

class PublicLobby : public LobbyTest {
protected:
    void OpenSetUp(const std::string& mode) {
        TapPastAds(app, mode);
        ChooseBoard(app, "SnowTheme");
    }

    void Search() {
        OpenSetUp("Online");
        app.TapWhenReady("Start");
        app.WaitFor("screen", "SearchingTransition");
    }

    void AddStranger() {
        const rooms::RoomOptions options = OptionsForBoard("SnowTheme", 2);
        // The options match the app's own search, SnowTheme for two, so the filter finds the app's
        // room. The tag in the name shows whether names are drawn literally.
        world.AddPlayer("<b>Bob").JoinRandomRoom(FilterFor(options), options);
        Settle();
    }
};

TEST_F(PublicLobby, TheSearchListsThePlayersAndLeadsIntoTheMatchTwoSecondsAfterTheRoomIsFull) {
    Search();
    app.Step(20);
    EXPECT_TRUE(Shows("Ann is Ready!"));
    AddStranger();
    // Settle has already used half a second, so the match must start between 1.5 and 2.5 seconds
    // after Bob joined.
    app.Step(1);
    EXPECT_TRUE(Shows("<b>Bob is Ready!"));
    app.WaitFor("scene", "Gameplay", 1);
}

TEST_F(PublicLobby, TheSearchEndsInTheMenuOnTheBackKeyEvenWithAFullRoomOrOnALostConnection) {
    Search();
    AddStranger();
    app.Back();
    // Outlasts the two-second delay before a full room starts, so a start that was not called off
    // would show.
    app.Step(3);
    EXPECT_EQ(Screen(), "MainMenu");
    EXPECT_EQ(app.State()["room"], nullptr);
    EXPECT_EQ(Popup(), nullptr);

    Search();
    world.server.Stop();
    app.WaitFor("popup", "NetworkDisconnect");
    EXPECT_EQ(Screen(), "MainMenu");
}

TEST_F(PublicLobby, ASearchThatTimedOutCanBeBegunAgain) {
    Search();
    auto& screen = dynamic_cast<SearchingTransitionUi&>(*Locator::UiService->CurrentScreen());
    // Runs the screen's time-out routine directly, so the test does not depend on when the search
    // would get to it.
    screen.StartRoutine(screen.TimeOut());
    RoomClient().LeaveRoom(false);
    app.WaitFor("popup", "NoPlayers", 16);
    app.TapWhenReady("Yes");
    app.WaitFor("screen", "SearchingTransition");
    AddStranger();
    app.WaitFor("scene", "Gameplay");
}

TEST_F(PublicLobby, WithNoServerTheWaitGivesUpAfterTenSecondsUnlessThePlayerHasLeft) {
    world.server.Stop();
    OpenSetUp("Online");
    app.Back();
    // One second more than the wait allows: if leaving had not ended it, its notice would be up.
    app.Step(11);
    EXPECT_EQ(Popup(), nullptr);

    OpenSetUp("Online");
    app.Step(9.5);
    EXPECT_EQ(Popup(), "Waiting");
    app.WaitFor("popup", "NetworkDisconnect", 1);
    app.Back();
    Settle();
    EXPECT_EQ(Screen(), "MainMenu");
    EXPECT_EQ(Popup(), nullptr);
}

TEST_F(PublicLobby, TheBotMatchNeedsTheInternetButNeverConnects) {
    OpenSetUp("BotMatch");
    app.Do("network off");
    app.WaitFor("popup", "Reconnecting", 1);
    app.Do("network on");
    app.TapWhenReady("Start", 1);
    app.WaitFor("scene", "Gameplay");
    EXPECT_EQ(Locator::GameSettings->MaxAiPlayerCount, 1);
    EXPECT_EQ(app.Logged("Online Multiplayer Mode parameter> Match Started value> 2P_SnowTheme"), 1);
    EXPECT_EQ(app.Logged("Connected To"), 0);
}

}  // namespace
}  // namespace pellamora
