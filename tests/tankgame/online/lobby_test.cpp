// The tank lobby against the room logic in this process.

#include "online/service/board_rooms.h"
#include "online/service/room_client.h"
#include "support/app/road.h"
#include "support/app/room_servers.h"
#include "tankgame/online/join_or_create_room.h"
#include "tankgame/screens/game_selection.h"

namespace pellamora::Brastow {
namespace {

using namespace testing_support;

// Drives the lobby's own buttons as the joining player, while a second client of the same
// in-process service plays the host. A test opens the host's room first, joins by code and then
// reads the status text.
class TankLobby : public testing::Test {
protected:
    void SetUp() override {
        LaunchIntoBrastow(app);
        app.TapWhenReady("Play");
        app.Step(0.5);
        app.TapWhenReady("Mode:Online3");
        app.TapWhenReady("RoomCode");
    }

    void OpenRoom(rooms::Client& host, const std::string& code, rooms::RoomOptions options) {
        host.CreateRoom(code, std::move(options));
        // Waits until the host is inside, so that a join by code cannot arrive before the room
        // exists.
        app.StepUntil("the host's room", [&] { return host.InRoom(); });
    }

    // Does not check that the join worked. It gives the answer a second to arrive and leaves the
    // verdict to the caller, through Status().
    void JoinByCode(const std::string& code) {
        app.Tap("RoomCode");
        app.Do("type " + code);
        app.Tap("JoinRoom");
        app.Step(1);
    }

    const std::string& Status() const { return JoinOrCreateRoom::Instance->waitingStatusText->text; }

    // Declared before app, so the service is built first and outlives the app that uses it.
    InProcessRooms server;
    App app{{.server = "ws://127.0.0.1:1"}};
};

TEST_F(TankLobby, ABlankCodeOrAnotherGamesRoomIsAFailedJoinAndLeavingEndsOnlinePlay) {
    JoinByCode("   ");
    EXPECT_EQ(Status(), "Room Code cannot be blank");
    EXPECT_FALSE(JoinOrCreateRoom::isOnlineMultiplayer);
    app.Tap("Leave");

    // A room with this code does exist, but its options are those of a board game, so the tank
    // lobby must report it as absent.
    OpenRoom(server.AddPlayer("Host"), "12345", OptionsForBoard("JungleTheme", 3));
    JoinByCode("12345");
    EXPECT_EQ(Status(), "Room does not exits");
    EXPECT_FALSE(RoomClient().InRoom());

    app.Tap("Leave");
    EXPECT_FALSE(JoinOrCreateRoom::isOnlineMultiplayer);
    EXPECT_TRUE(app.CanTap("QuickMatch"));
}

TEST_F(TankLobby, TheOneWhoJoinsByCodeTakesTheRoomsSize) {
    // SetUp chose the mode Online3, so the 2 expected below can only come from the room that was
    // joined.
    OpenRoom(server.AddPlayer("Host"), "54321", TankRoomOptions(2, false));
    JoinByCode("54321");
    EXPECT_EQ(Status(), "Opponent Found");
    EXPECT_EQ(JoinOrCreateRoom::MaxPlayersPerRoom, 2);
    EXPECT_EQ(GameSelection::game, "Quick2");
    EXPECT_EQ(JoinOrCreateRoom::relayPlayerTag.size(), 2u);
}

TEST(TankLobbyTexts, SayWhoIsThereAndWhoIsAwaited) {
    // The number awaited is the size less those present: 3 - 1 = 2.
    EXPECT_EQ(WaitingText(1, 3), "Connected Players: 1/3\nWaiting for 2 players");
    EXPECT_EQ(PrivateRoomText("04321", 2, 4, false),
              "\nAsk other player to enter this code \"04321\" to join your room.\nConnected Players: 2 /4\n"
              "Waiting for 2 players");
    EXPECT_NE(PrivateRoomText("04321", 2, 4, true).find("Players: 2/4"), std::string::npos);
}

}  // namespace
}  // namespace pellamora::Brastow
