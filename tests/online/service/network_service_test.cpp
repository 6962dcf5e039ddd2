/*
 * Drives the network service inside a whole app against an in-process room server and compares the
 * events it raises with an expected list. The fixture turns the service's events into words in one
 * shared list; Heard steps the app, hands that list over and leaves it empty, so a check sees what
 * came since the last call. The second player is a plain room client in the same world, which lets
 * a test act from the far side and look at what the app sent. The later tests put scenes and
 * networked objects on top of the same connection.
 */
#include "online/service/network_service.h"

#include "core/locator.h"
#include "engine/platform/platform.h"
#include "online/service/multiplayer.h"
#include "support/app/app.h"
#include "support/app/room_servers.h"

namespace pellamora {
namespace {

using namespace testing_support;
using Lines = std::vector<std::string>;

constexpr double kFrame = 1.0 / 60;

/// The app, connected, with its network service's events written down.
class NetworkService : public testing::Test, public Tracked {
protected:
    // Subscribes before it connects, so that the first event is not missed. The closing Heard
    // takes the "connected" that it checks, and a test therefore begins with an empty list.
    NetworkService() {
        app.StepUntil("the services", [] { return Locator::NetworkService != nullptr; });
        // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer): there only once the app has stepped.
        service = Locator::NetworkService.get();
        // The handler outlives this call, so it copies the pointer; that is enough because the
        // words passed in are string literals.
        const auto note = [this](const char* line) { return [=, this] { heard_.emplace_back(line); }; };
        service->OnConnected.Subscribe(*this, note("connected"));
        service->OnDisconnected.Subscribe(*this, note("disconnected"));
        service->OnJoinRoomSuccess.Subscribe(*this, note("joined"));
        service->OnJoinRoomFail.Subscribe(*this, note("failed"));
        service->OnPlayerLeft.Subscribe(*this, note("left"));
        service->OnOtherPlayerEntered.Subscribe(*this,
                                                [this](auto& name) { heard_.push_back(name + " entered"); });
        service->OnOtherPlayerLeft.Subscribe(
            *this, [this](int actor) { heard_.push_back(fmt::format("{} left", actor)); });
        service->OnOtherPlayerLeftName.Subscribe(*this,
                                                 [this](auto& name) { heard_.push_back(name + " left"); });
        service->SetPlayerName("Ann");
        service->Connect();
        EXPECT_EQ(Heard(), Lines{"connected"});
    }

    // Steps first, because events reach the handlers while the app runs. Events from a test's own
    // steps stay in the list until the next call, so such a test must expect them or clear the
    // list.
    Lines Heard() {
        app.Step(2 * kFrame);
        return std::exchange(heard_, {});
    }

    /// The other player is the master.
    rooms::Client& JoinAHost() {
        rooms::Client& host = world.AddPlayer("Bob");
        // The place of a player who drops is kept for 20 seconds, which DropAndRejoin needs in
        // order to come back.
        host.CreateRoom("den", {.playerTtlMs = 20'000, .properties = {{"mn", "JungleTheme"}}});
        Locator::GameSettings->CustomRoomName = "den";
        service->JoinCustomRoom();
        // Takes the events of joining out of the list, so that the caller starts with an empty
        // one.
        Heard();
        return host;
    }

    // Needs a joined room. A loss is heard as leaving and then disconnecting, while the return is
    // heard as "joined" alone, with no "connected" before it.
    void DropAndRejoin() {
        app.Do("network off");
        EXPECT_EQ(Heard(), (Lines{"left", "disconnected"}));
        app.Do("network on");
        RoomClient().ReconnectAndRejoin();
        EXPECT_EQ(Heard(), Lines{"joined"});
    }

    // Stands before the app and so is destroyed after it: a handler that runs while the app shuts
    // down still finds the list.
    Lines heard_;
    // Stands before the app, so that the room server is there when the app starts and goes after
    // it.
    InProcessRooms world;
    App app;
    // Not owned; the locator holds the service.
    INetworkService* service = nullptr;
};

TEST_F(NetworkService, HostsAPrivateRoomUnderAFreshCode) {
    Locator::GameSettings->MapToLoad = "SnowTheme";
    service->CreateCustomRoom();
    EXPECT_EQ(Heard(), Lines{"joined"});
    const std::string code = Locator::GameSettings->CustomRoomName;
    // Eight digits from 0 to 8: "01234567" would match, "01234569" would not.
    EXPECT_THAT(code, testing::MatchesRegex("[0-8]{8}"));
    EXPECT_EQ(app.State()["room"], code);
    EXPECT_EQ(app.State()["actor"], 1);

    rooms::Client& bob = world.AddPlayer("Bob");
    // A random search must not find the private room. If it were listed, Bob would enter here and
    // the next check would hear him.
    bob.JoinRandomRoom();
    EXPECT_EQ(Heard(), Lines{});
    bob.JoinRoom(code);
    EXPECT_EQ(Heard(), Lines{"Bob entered"});
    // Read from Bob's side, so it proves that the board, the load count and the nickname really
    // reached the server.
    EXPECT_EQ(bob.CurrentRoom()->properties, (rooms::Table{{"mn", "SnowTheme"}, {"PLAYER_LOAD_COUNT", 0}}));
    EXPECT_EQ(bob.CurrentRoom()->players[0].nickname, "Ann");

    // The result is part copy, part live view. MapName keeps the value of this moment, while
    // RoomProps points to a table that the change on the next line still reaches, as the two
    // checks below show.
    const RoomData before = service->GetActiveRoomData().value();
    service->SetCustomRoomProps({{"mn", "EgyptTheme"}});
    // With true Bob goes but his place is kept for a while, so he is heard leaving although the
    // player count stays at 2.
    bob.LeaveRoom(true);
    EXPECT_EQ(Heard(), (Lines{"2 left", "Bob left"}));
    EXPECT_EQ(before.MapName, "SnowTheme");
    EXPECT_EQ(before.RoomProps->at("mn"), rooms::Value("EgyptTheme"));
    // Heard has already spent about 0.03 s, so this check falls 19.53 s after Bob left and the
    // next one 20.53 s after: his place runs out in between.
    app.Step(19.5);
    EXPECT_EQ(service->GetActiveRoomData()->PlayerCount, 2);
    app.Step(1);
    EXPECT_EQ(service->GetActiveRoomData()->PlayerCount, 1);

    // Drops whatever the long steps noted, so that the last check hears the effect of LeaveRoom
    // alone.
    heard_.clear();
    service->LeaveRoom(true);
    // No step lies between, so the room data must be gone as soon as LeaveRoom returns. The
    // service then reports "connected" again without a new Connect.
    EXPECT_FALSE(service->GetActiveRoomData());
    EXPECT_EQ(Heard(), (Lines{"left", "connected"}));
    EXPECT_EQ(app.State()["room"], nullptr);
}

TEST_F(NetworkService, APublicSearchMeetsOnlyTheSameBoardAndSize) {
    const auto open = [&](const char* name, const char* board, std::uint8_t size) {
        world.AddPlayer(name).CreateRoom(
            name, {.maxPlayers = size, .properties = {{"mn", board}}, .listedKeys = {"mn"}});
    };
    // Each of these rooms differs from the search in one respect: the first has the right size but
    // another board, the second the right board but two places. A search that compared just one of
    // them would enter a wrong room.
    open("other board", "JungleTheme", 4);
    open("other size", "SnowTheme", 2);
    Locator::GameSettings->MapToLoad = "SnowTheme";
    Locator::GameSettings->MaxPlayerCount = 4;

    service->JoinRandomRoom();
    EXPECT_EQ(Heard(), Lines{"joined"});
    // Being actor 1 shows that the service opened a room of its own. Bob then finds it by board
    // and size, so both were offered for matching.
    EXPECT_EQ(app.State()["actor"], 1);
    world.AddPlayer("Bob").JoinRandomRoom({{{"mn", "SnowTheme"}}, 4});
    EXPECT_EQ(Heard(), Lines{"Bob entered"});
}

TEST_F(NetworkService, LeavesARoomThatItCannotPlayInAsAFailedJoin) {
    // In turn: no board, a board that is not text, a scene that is not accepted as a board, a
    // path, and a good board beside a further key that rules the room out.
    const std::vector<rooms::Table> tables{{},
                                           {{"mn", 3}},
                                           {{"mn", "FirstScene"}},
                                           {{"mn", "../x"}},
                                           {{"mn", "SnowTheme"}, {"evmn", "SnowTheme"}}};
    for (int number = 0; const rooms::Table& properties : tables) {
        // The earlier hosts stay in their rooms, so each table needs a room name of its own.
        Locator::GameSettings->CustomRoomName = std::to_string(number++);
        world.AddPlayer("Bob").CreateRoom(Locator::GameSettings->CustomRoomName, {.properties = properties});
        service->JoinCustomRoom();
        // The service is already inside when it refuses the room, hence the leave after the
        // failure; "joined" must not be heard. The number printed is one ahead: the first table
        // reports 1.
        EXPECT_EQ(Heard(), (Lines{"failed", "left", "connected"})) << number;
    }
}

TEST_F(NetworkService, AGuestWritesNothingAndHoldsMessagesWhileAskedTo) {
    Locator::GameSettings->CustomRoomName = "nowhere";
    service->JoinCustomRoom();
    EXPECT_EQ(Heard(), Lines{"failed"});
    EXPECT_EQ(app.Logged("Relay Network - Join Room Failed - The room does not exist"), 1);

    rooms::Client& host = JoinAHost();
    // The host's own table and nothing more. A guest that wrote a load count, as the creator of a
    // room does, would show up here.
    EXPECT_EQ(host.CurrentRoom()->properties, (rooms::Table{{"mn", "JungleTheme"}}));
    EXPECT_EQ(service->GetActiveRoomData()->MapName, "JungleTheme");
    EXPECT_EQ(app.Logged("The room server says"), 0);

    // Messages are held back, not dropped: the host's leaving passes unheard through two frames
    // and arrives after the restart.
    service->StopNetworkMessages();
    host.LeaveRoom(false);
    EXPECT_EQ(Heard(), Lines{});
    service->StartNetworkMessages();
    EXPECT_EQ(Heard(), (Lines{"1 left", "Bob left"}));
}

TEST_F(NetworkService, OutlastsALongPauseFollowsTheNetworkAndQuitsQuietly) {
    JoinAHost();
    app.Do("pause on");
    // The hour passes on the server without a step of the app, and the connection must still be
    // there afterwards.
    world.server.Advance(std::chrono::hours(1));
    app.Do("pause off");
    EXPECT_EQ(Heard(), Lines{});
    DropAndRejoin();

    // Must come before the disconnect: once quitting is raised, "left" is still heard but
    // "disconnected" no longer follows it, unlike in DropAndRejoin.
    Platform().quitting.Raise();
    RoomClient().Disconnect();
    EXPECT_EQ(Heard(), Lines{"left"});
}

/// Counts the room's events from the moment that its scene exists.
struct EventCounter final : Component, rooms::Listener {
    int events = 0;
    // Listening starts when the scene is built, so an event delivered earlier would not be
    // counted.
    void OnCreate() override { ListenTo(RoomClient()); }
    void OnEvent(const rooms::Event& event) override { events += event.code == 1; }
};

TEST_F(NetworkService, FollowsTheMasterIntoAnAgreedSceneOnlyOnceAndLosesNoEvent) {
    Scenes().Register("Arena", [](Scene& scene) { scene.AddObject("Counter").Add<EventCounter>(); });
    Scenes().Register("Elsewhere", [](Scene&) {});
    Multiplayer().scenes.Follow("Arena");
    rooms::Client& host = JoinAHost();

    host.AnnounceScene("Elsewhere");
    Heard();
    // The scene is registered and could be loaded, but Follow was given "Arena" alone.
    EXPECT_NE(app.State()["scene"], "Elsewhere");

    host.AnnounceScene("Arena");
    // Raised right behind the announcement, before the app has taken a step. The event must wait
    // until the scene and its counter exist.
    host.RaiseEvent(1, {});
    Heard();
    ASSERT_EQ(app.State()["scene"], "Arena");
    DropAndRejoin();
    // A lost event would leave 0 here, and so would a second load of the scene on the rejoin,
    // since it would build a new counter; an event delivered twice would give 2.
    EXPECT_EQ(Scenes().FindComponent<EventCounter>()->events, 1);
}

struct Marker final : Component, INetworkInstantiated, INetworkState {
    int cell = 0;
    void OnNetworkInstantiate(NetworkView& view) override { cell = *view.InstantiationData().At<int>(0); }
    // Gives the bare number. In transit the state is a list, which is why the watcher reads entry
    // 0 and the test sends a list holding 9.
    rooms::Value WriteState() const override { return cell; }
    void ReadState(const rooms::Value& state) override { cell = *state.As<int>(); }
};

// Attached to the host's client, so it records what the app's objects look like to another player.
struct ObjectWatcher final : rooms::Listener {
    Lines seen;
    void OnObjectCreated(const rooms::NetworkObject& object) override { seen.push_back(object.templateName); }
    void OnObjectUpdated(int, const rooms::Value& state) override {
        seen.push_back(std::to_string(*state.At<int>(0)));
    }
    void OnObjectDestroyed(int) override { seen.emplace_back("destroyed"); }
};

TEST_F(NetworkService, NetworkedObjectsAreCopiedFollowTheirOwnerAndGoWithIt) {
    Templates().Register("Marker", [](GameObject& object) { object.Add<Marker>(); });
    // Turns "Main" away by name. "NoSuchTemplate" passes this test but has no template, and the
    // two refusals together make the two log lines counted below.
    Multiplayer().objects.accepts = [](const auto& object) { return object.templateName != "Main"; };
    rooms::Client& host = JoinAHost();
    ObjectWatcher watcher;
    watcher.ListenTo(host);

    GameObject& mine = *Multiplayer().objects.Instantiate("Marker", {3});
    const int theirId = host.CreateObject("Marker", {5})->id;
    host.CreateObject("Main", {});
    host.CreateObject("NoSuchTemplate", {});
    app.Step(1);
    const Handle<NetworkView> theirs = Multiplayer().objects.Find(theirId);
    ASSERT_TRUE(theirs);
    EXPECT_TRUE(mine.Get<NetworkView>()->IsMine() && !theirs->IsMine());
    EXPECT_EQ(theirs->Object().Get<Marker>()->cell, 5);
    EXPECT_EQ(app.Logged("Ignored the networked object"), 2);

    mine.Get<Marker>()->cell = 4;
    host.UpdateObject(theirId, rooms::List{9});
    // Not a list, so it must be passed over and leave the 9 in place.
    host.UpdateObject(theirId, "not a state");
    DropAndRejoin();
    // Still one object of each player: the rejoin must not create copies of those that are already
    // there.
    EXPECT_EQ(Scenes().FindComponents<Marker>().size(), 2u);
    EXPECT_EQ(theirs->Object().Get<Marker>()->cell, 9);

    mine.Destroy();
    Heard();
    // A single "3" in spite of the full second that was stepped: the state is sent when it
    // changes, not in every frame. The rejoin adds no second "Marker" either.
    EXPECT_EQ(watcher.seen, (Lines{"Marker", "3", "4", "destroyed"}));
    host.LeaveRoom(false);
    Heard();
    // The handle turns false once its object is gone, so it can be asked after the owner has left.
    EXPECT_FALSE(theirs);
}

}  // namespace
}  // namespace pellamora
