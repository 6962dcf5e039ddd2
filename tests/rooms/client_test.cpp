/*
 * Tests the room client against a server whose clock moves only when a test advances it. Players
 * act, time is advanced, and Heard then returns the callbacks since the last call as lines of
 * text, so both their content and their order are compared. The later tests stand apart from that
 * server: one feeds the clock estimate by hand, and one replays fixed bytes. The last one puts
 * chat on top of the room clients and shows that it follows who is present in the room.
 */
#include "rooms/client/chat_client.h"
#include "rooms/protocol/codec.h"
#include "rooms/room_fixture.h"

namespace rooms::test {
namespace {

using RoomClient = RoomFixture;

// Runs the action from within the client's dispatch, which lets a test act between two messages
// that have already arrived.
struct OnAnyEvent : Listener {
    OnAnyEvent(Client& client, std::function<void()> action) : act(std::move(action)) { ListenTo(client); }
    void OnEvent(const Event&) override { std::invoke(std::function(act)); }  // a copy: it may destroy us
    std::function<void()> act;
};

TEST_F(RoomClient, APauseHoldsTheVeryNextMessageAndTheLossOfTheConnection) {
    auto [ann, bob, cy] = RoomOfThree();
    std::optional<OnAnyEvent> pauser;
    pauser.emplace(bob, [&, &bob = bob] {
        // After pausing, the listener removes itself, so that event 6 does not pause the queue a
        // second time once it is resumed.
        bob.PauseQueue();
        pauser.reset();
    });
    ann.RaiseEvent(8, {});
    ann.RaiseEvent(6, {});
    server.Stop();

    // Event 6 and the end of the connection have been sent too, but the pause made during event 8
    // holds them back.
    EXPECT_EQ(bob.Heard(), Lines{"event 8 from 1"});
    EXPECT_EQ(bob.Heard(), Lines{});
    bob.ResumeQueue();
    EXPECT_EQ(bob.Heard(), (Lines{"event 6 from 1", Because("refused", Error::ServerStopping), "exited",
                                  "closed ByServer"}));
}

TEST_F(RoomClient, NothingOfARoomIsDispatchedOnceACallbackHasLeftIt) {
    auto [ann, bob, cy] = RoomOfThree();
    const OnAnyEvent leaver(bob, [&bob = bob] { bob.LeaveRoom(true); });
    const OnAnyEvent quitter(cy, [&cy = cy] { cy.Disconnect(); });
    ann.RaiseEvent(1, {});
    ann.RaiseEvent(2, {});

    // Bob leaves the room but keeps his connection, so he is ready again. Event 2 is dropped,
    // though it was sent before he left.
    EXPECT_EQ(bob.Heard(), (Lines{"event 1 from 1", "exited", "ready"}));
    EXPECT_EQ(cy.Heard(), Lines{"event 1 from 1"});
    // The end that Cy asked for himself is reported on the next call and not inside the callback
    // that asked.
    EXPECT_EQ(cy.Heard(), (Lines{"exited", "closed ByClient"}));
}

TEST_F(RoomClient, RejoiningEveryFrameNeitherHammersADeadServerNorTriesOffline) {
    // The 20 seconds keep Bob's place in the room, so there is something to rejoin.
    auto [ann, bob, cy] = RoomOfThree({.playerTtlMs = 20'000});
    bob.SetNetworkReachable(false);
    EXPECT_EQ(bob.Heard(), (Lines{"exited", "closed NoNetwork"}));
    EXPECT_FALSE(bob.ReconnectAndRejoin());
    bob.Connect();
    EXPECT_EQ(bob.Heard(), Lines{"closed NoNetwork"});

    server.Stop();
    bob.SetNetworkReachable(true);
    int attempts = 0;
    for (int frame = 0; frame < 200; ++frame) {
        attempts += bob.ReconnectAndRejoin();
        bob.Service();
        server.Advance(10ms);
    }
    // 200 frames of 10 ms make two seconds. The call is made in every frame, but only four of them
    // start an attempt.
    EXPECT_EQ(attempts, 4);
}

TEST_F(RoomClient, AGameThatRunsFastIsPacedRatherThanThrownOut) {
    auto [ann, bob, cy] = RoomOfThree();
    // With a change of the room beside each event, this makes four times the burst in requests.
    constexpr int kEvents = 2 * kRequestBurst;
    for (int i = 0; i < kEvents; ++i) {
        ann.RaiseEvent(1, i);
        ann.SetRoomOpen(false);
    }
    // The text alone fills the largest request, so with its header it is too long and is refused
    // at the call.
    EXPECT_FALSE(ann.RaiseEvent(1, std::string(kMaxRequestBytes, 'x')));
    for (int second = 0; second < 12; ++second) {
        server.Advance(1s);
        Settle();
    }
    // An ASSERT, because the loop below indexes by this count. It then checks that pacing lost
    // nothing and kept the order.
    ASSERT_EQ(bob.events.size(), std::size_t{kEvents});
    for (int i = 0; i < kEvents; ++i) ASSERT_EQ(bob.events[i].content, Value(i));
}

TEST_F(RoomClient, AnUnservicedConnectionLastsForTheKeepAliveTime) {
    auto [ann, bob, cy] = RoomOfThree();
    // Bob keeps the default, so after 61 seconds without service he alone is dropped.
    ann.keepAliveSeconds = cy.keepAliveSeconds = 60'000;
    Settle();
    server.Advance(61s);
    EXPECT_EQ(ann.Heard(), Lines{"gone 2"});
    EXPECT_EQ(bob.Heard(), (Lines{"exited", "closed KeepAliveExpired"}));
}

TEST_F(RoomClient, ClientsShareTheServersClockAcrossItsWrap) {
    const int start = Connected().ServerTimestamp();
    server.Advance(1500ms);
    const int end = Connected().ServerTimestamp();
    // The clock passes the top of its range during these 1.5 seconds, so the later time is the
    // smaller number. Times must be compared through MillisBetween.
    EXPECT_LT(end, start);
    EXPECT_EQ(MillisBetween(start, end), 1500);
    EXPECT_EQ(players[0].ServerTimestamp(), end);
}

TEST(ServerClock, AllowsForTravelTimeAndDistrustsASlowAnswer) {
    ServerClock clock;
    clock.Restart(5000, 40ms);
    ASSERT_TRUE(clock.TakeTurnToAsk(100ms));
    // Asked at 100 ms and answered at 180, so half of the 80 ms is added: 5140 + 40 = 5180 at 180
    // ms, which makes 5200 at 200 ms.
    clock.OnAnswer(5140, 180ms);
    EXPECT_EQ(clock.Read(200ms), 5200);

    ASSERT_TRUE(clock.TakeTurnToAsk(40s));
    // This answer took two seconds. Taking it would give 45040 + 1000 at 42 s and so 54040 at 50
    // s; the expected 55000 shows that the old estimate stays.
    clock.OnAnswer(45'040, 42s);
    EXPECT_EQ(clock.Read(50s), 55'000);
}

// Says its lines and then nothing more.
class ScriptedServer : public Transport {
public:
    explicit ScriptedServer(Lines script, const Millis& now) : script_(std::move(script)), now_(now) {}
    Millis Now() const override { return now_; }

private:
    struct Playback : Link {
        explicit Playback(const Lines& script) {
            // The whole script is delivered before Dial returns, so the client finds it waiting at
            // its first service.
            for (const std::string& bytes : script) Deliver({bytes});
        }
        void Send(std::string) override {}
        void Close() override {}
        void Cut(DisconnectCause) override {}
    };
    std::shared_ptr<Link> Dial(const std::string&) override { return std::make_shared<Playback>(script_); }

    Lines script_;
    // A reference, so the test moves the time by changing its own variable, which has to outlive
    // this object.
    const Millis& now_;
};

TEST(RoomClientAlone, GivesUpOnAServerThatIsMuteOrTalksNonsense) {
    // The third script holds well-formed notices that come before any welcome or room. They are
    // passed over and do not count as a connection.
    const std::pair<Lines, std::string> cases[] = {
        {{}, "closed TimedOut"},
        {{"\xff"}, "closed ProtocolError"},
        {{Encode(notice::Event{}), Encode(notice::Left{}), Encode(notice::Joined{})}, "closed TimedOut"},
    };
    for (const auto& [script, ending] : cases) {
        Millis now{};
        TestPlayer player(std::make_unique<ScriptedServer>(script, now), "", "Ann");
        player.Connect();
        now += 11s;
        EXPECT_EQ(player.Heard(), Lines{ending});
    }
}

// The listener comes first among the bases, so it is already built when the chat client is handed
// a reference to it.
struct Chatter final : ChatListener, ChatClient {
    explicit Chatter(Client& client) : ChatClient(client, *this) {
        Connect(client.LocalPlayer().nickname);
        Service();
    }
    // Empties the list as it returns it, so each call gives only what is new.
    Lines Heard() {
        Service();
        return std::exchange(lines, {});
    }
    void OnChannelMessages(const std::string& channel, const std::vector<ChatLine>& said) override {
        for (const ChatLine& line : said) lines.push_back(channel + " " + line.sender + ": " + line.text);
    }
    void OnPrivateMessage(const std::string&, const std::string& text, const std::string& channel) override {
        lines.push_back(channel + " " + text);
    }
    void OnChatDisconnected() override { lines.emplace_back("disconnected"); }
    Lines lines;
};

TEST_F(RoomClient, ChatStaysAmongTheRoomsPresentPlayers) {
    auto [ann, bob, cy] = RoomOfThree({.playerTtlMs = 20'000});
    // A second Bob in another room, to show that a private message goes by room and not by name
    // alone.
    TestPlayer& namesake = Connected("Bob");
    namesake.CreateRoom("next door", {});
    Settle();
    Chatter annChat(ann);
    Chatter bobChat(bob);
    Chatter cyChat(cy);
    Chatter namesakeChat(namesake);
    namesakeChat.Subscribe("next door");
    annChat.Subscribe("den");
    annChat.Heard();
    annChat.Publish("den", "one");
    annChat.Publish("den", "two");

    // The last argument sets how much of the past is sent along: -1 brings both lines, and 1 only
    // the latest, "two".
    bobChat.Subscribe("den", 0, -1);
    cyChat.Subscribe("den", 0, 1);
    annChat.SendPrivateMessage("Bob", "psst");
    EXPECT_EQ(annChat.Heard(), (Lines{"den Ann: one", "den Ann: two", "Ann:Bob psst"}));
    EXPECT_EQ(bobChat.Heard(), (Lines{"den Ann: one", "den Ann: two", "Ann:Bob psst"}));
    EXPECT_EQ(cyChat.Heard(), Lines{"den Ann: two"});
    EXPECT_EQ(namesakeChat.Heard(), Lines{});

    cy.LeaveRoom(true);
    // Ann publishes after this, and Bob hears of the disconnection but not of "three".
    bob.SetNetworkReachable(false);
    annChat.Publish("den", "three");
    EXPECT_EQ(cyChat.Heard(), Lines{});
    EXPECT_FALSE(cyChat.CanChatInChannel("den"));
    EXPECT_EQ(bobChat.Heard(), Lines{"disconnected"});
}

}  // namespace
}  // namespace rooms::test
