/*
 * Checks the rules of a room through client objects that talk to an in-process server: who gets
 * in, who is master, who hears what, and when seats, rooms and objects end. An action of one
 * TestPlayer comes out as text lines at the others, and Heard() hands over those not yet heard.
 * The lines are compared as a whole, so one too many fails a test just as a missing one does.
 * Lines from the setup must therefore be cleared first, mostly with Settle(). Time is moved by
 * server.Advance(), so limits can be tested to the millisecond.
 */
#include "rooms/client/player_numbering.h"
#include "rooms/room_fixture.h"

namespace rooms::test {
namespace {

using RoomRules = RoomFixture;

TEST_F(RoomRules, PlayersMeetByNameAndActorNumbersAreNeverReused) {
    TestPlayer& ann = Connected("Ann");
    TestPlayer& bob = Connected("Bob");
    ann.CreateRoom("den", {.maxPlayers = 2, .properties = {{"mn", "SnowTheme"}}});
    EXPECT_EQ(ann.Heard(), (Lines{"created", "entered as 1", "event 255 from 1"}));

    bob.JoinRoom("den");
    EXPECT_EQ(bob.Heard(), (Lines{"entered as 2", "event 255 from 2"}));
    EXPECT_EQ(ann.Heard(), (Lines{"arrived 2", "event 255 from 2"}));
    EXPECT_EQ(bob.CurrentRoom()->properties, (Table{{"mn", "SnowTheme"}}));
    EXPECT_EQ(bob.CurrentRoom()->players[0].nickname, "Ann");
    EXPECT_TRUE(ann.IsMasterClient() && !bob.IsMasterClient());

    // Asks to keep the seat, but this room has no time-to-live for players, so the others hear
    // "gone" and not "inactive".
    bob.LeaveRoom(true);
    EXPECT_EQ(bob.Heard(), (Lines{"exited", "ready"}));
    EXPECT_EQ(ann.Heard(), Lines{"gone 2"}) << "no seat is kept without a time-to-live";
    bob.JoinRoom("den");
    Settle();
    // The room holds two, so Bob's old place must have been freed, and yet his old number 2 is not
    // given out again.
    EXPECT_EQ(bob.LocalActorNumber(), 3);

    NumberPlayers(ann);
    Settle();
    // The actor numbers are now 1 and 3. Player numbers have no such gap, so Bob, the second
    // player, has 1.
    EXPECT_EQ(PlayerNumber(bob.LocalPlayer()), 1);
}

TEST_F(RoomRules, EntryFailsWithItsReasonAndLeavesTheClientReady) {
    Connected().CreateRoom("full", {.maxPlayers = 1});
    Connected().CreateRoom("shut", {.isOpen = false});
    // A room made under another game version is invisible to the guest, which gets RoomNotFound
    // and no hint that the name exists.
    Connected("Old", "0.0").CreateRoom("elsewhere", {});
    TestPlayer& guest = Connected();

    const std::pair<std::string, Error> joins[] = {{"full", Error::RoomFull},
                                                   {"shut", Error::RoomClosed},
                                                   {"elsewhere", Error::RoomNotFound},
                                                   {"\xff", Error::InvalidArgument}};
    for (const auto& [name, error] : joins) {
        // True means only that the request went out; the failure arrives later as a line. The next
        // round can ask again only because the client is ready once more.
        ASSERT_TRUE(guest.JoinRoom(name));
        EXPECT_EQ(guest.Heard(), Lines{Because("join failed", error)});
    }
    guest.JoinRandomRoom();
    // One room is full, one closed and one of another version, so none is left to match.
    EXPECT_EQ(guest.Heard(), Lines{Because("matchmaking failed", Error::NoMatch)});
    guest.CreateRoom("full", {});
    EXPECT_EQ(guest.Heard(), Lines{Because("create failed", Error::RoomExists)});
    guest.CreateRoom("forever", {.emptyRoomTtlMs = kMaxTtlMs + 1});
    EXPECT_EQ(guest.Heard(), Lines{Because("create failed", Error::InvalidArgument)});
}

TEST_F(RoomRules, MatchmakingNeedsAVisibleOpenRoomOfTheSameListedPropertiesAndSize) {
    const Table snow{{"mn", "SnowTheme"}};
    const RoomOptions wanted{.maxPlayers = 2, .properties = snow, .listedKeys = {"mn"}};
    // Each decoy differs from the wanted room in a single point, so a match with any of them shows
    // which condition was not applied.
    const auto decoy = [&](auto change) {
        RoomOptions options = wanted;
        change(options);
        Connected().CreateRoom("", options);
    };
    decoy([](RoomOptions& o) { o.maxPlayers = 4; });
    decoy([](RoomOptions& o) { o.properties["mn"] = "JungleTheme"; });
    decoy([](RoomOptions& o) { o.isVisible = false; });
    // Has the right property value but does not list the key, so matchmaking must not see it.
    decoy([](RoomOptions& o) { o.listedKeys.clear(); });
    // The return type is spelled out because a plain lambda would return a copy of the player.
    const auto search = [&]() -> TestPlayer& {
        TestPlayer& searcher = Connected();
        searcher.JoinRandomRoom({snow, 2}, wanted);
        Settle();
        return searcher;
    };

    // Finds no match and so creates the wanted room itself, which is then closed and becomes one
    // more decoy.
    search().SetRoomOpen(false);
    TestPlayer& first = search();
    TestPlayer& second = search();
    // The first two fill a room of two, so the third search has to open a new one and is actor 1
    // there.
    TestPlayer& third = search();
    EXPECT_EQ(first.LocalActorNumber(), 1);
    EXPECT_EQ(second.CurrentRoom()->name, first.CurrentRoom()->name);
    EXPECT_EQ(third.LocalActorNumber(), 1);
}

TEST_F(RoomRules, EventsReachTheirReceiversInTheRoomOnly) {
    auto [ann, bob, cy] = RoomOfThree();
    TestPlayer& stranger = Connected();
    stranger.CreateRoom("next door", {});
    Settle();

    bob.RaiseEvent(1, {}, Receivers::Others);
    bob.RaiseEvent(2, {}, Receivers::All);
    bob.RaiseEvent(3, {}, Receivers::Master);
    // Actor 3 is named twice but gets the event once, the sender gets it because it is named, and
    // 9, who is not in the room, is passed over.
    bob.RaiseEventFor({3, 2, 3, 9}, 4, List{"six", 6});
    // This code is the server's own to send, so a client that raises it is refused.
    bob.RaiseEvent(kJoinEvent, {});

    EXPECT_EQ(ann.Heard(), (Lines{"event 1 from 2", "event 2 from 2", "event 3 from 2"}));
    EXPECT_EQ(bob.Heard(),
              (Lines{"event 2 from 2", "event 4 from 2", Because("refused", Error::InvalidArgument)}));
    EXPECT_EQ(cy.Heard(), (Lines{"event 1 from 2", "event 2 from 2", "event 4 from 2"}));
    EXPECT_EQ(cy.events.back().content, Value(List{"six", 6}));
    EXPECT_EQ(stranger.Heard(), Lines{});
}

TEST_F(RoomRules, AnEventSaysWhetherEveryActivePlayerWasSentIt) {
    auto [ann, bob, cy] = RoomOfThree({.playerTtlMs = 20'000});
    // Reads the flag from Ann's latest event, so each event raised here must be one that she
    // receives.
    const auto isToAll = [&](const std::function<void()>& raise) {
        raise();
        Settle();
        return ann.events.back().toAll;
    };
    EXPECT_FALSE(isToAll([&] { bob.RaiseEvent(1, {}, Receivers::Others); }));
    EXPECT_TRUE(isToAll([&] { bob.RaiseEvent(1, {}, Receivers::All); }));
    EXPECT_FALSE(isToAll([&] { bob.RaiseEvent(1, {}, Receivers::Master); }));
    // Bob, the sender, is active too. Without him in the list it is not everyone.
    EXPECT_FALSE(isToAll([&] { bob.RaiseEventFor({1, 3}, 1, {}); }));
    EXPECT_TRUE(isToAll([&] { bob.RaiseEventFor({3, 1, 2}, 1, {}); }));
    Drop(cy);
    Settle();
    EXPECT_TRUE(isToAll([&] { bob.RaiseEventFor({1, 2}, 1, {}); })) << "one who is away is sent nothing";
}

TEST_F(RoomRules, PropertyWritesAreReportedToAllEvenWhenNothingChanges) {
    auto [ann, bob, cy] = RoomOfThree({.properties = {{"Turn", 1}, {"old", true}}});
    // Turn is written with the value it already has and is still reported. An empty Value removes
    // its key, as the tables below show.
    ann.SetRoomProperties({{"Turn", 1}, {"old", Value()}});
    bob.SetPlayerProperties(2, {{"Paused", true}});
    bob.SetNickname("Robert");
    // Brings the others no line, and the colour they see stays empty.
    bob.SetPlayerColor("Blue");

    for (TestPlayer& player : players) {
        EXPECT_EQ(player.Heard(), (Lines{"room Turn", "room old", "player Paused 2", "player 255 2"}));
    }
    TestPlayer& late = Connected();
    late.JoinRoom("den");
    Settle();
    // Cy followed the changes one by one while the late player got the state on entry. Both must
    // end up with the same picture.
    for (TestPlayer* player : {&cy, &late}) {
        const auto room = player->CurrentRoom();
        EXPECT_EQ(room->properties, (Table{{"Turn", 1}}));
        EXPECT_EQ(room->players[1].properties, (Table{{"Paused", true}}));
        EXPECT_EQ(room->players[1].nickname, "Robert");
        EXPECT_EQ(room->players[1].PlayerColor, "");
    }
}

TEST_F(RoomRules, TheMasterRolePassesByHandOverOrToTheLowestActivePlayer) {
    auto [ann, bob, cy] = RoomOfThree({.playerTtlMs = 20'000});
    ann.HandOverMaster(3);
    EXPECT_EQ(bob.Heard(), Lines{"master 3"});

    Drop(ann);
    cy.Heard();
    // Ann still has her seat but is away, and an inactive player cannot be given the role.
    cy.HandOverMaster(1);
    EXPECT_EQ(cy.Heard(), Lines{Because("refused", Error::PlayerNotFound)});

    cy.LeaveRoom(false);
    // Ann has the lowest number but is inactive, so the role goes to 2.
    EXPECT_EQ(bob.Heard(), (Lines{"inactive 1", "master 2", "gone 3"}));
    ann.ReconnectAndRejoin();
    ann.Heard();
    // Coming back does not return the role, although 1 is again the lowest active number.
    EXPECT_EQ(ann.CurrentRoom()->masterActor, 2);
}

TEST_F(RoomRules, AnInactivePlayerKeepsTheSeatForItsTimeToLive) {
    // The room is full with three and is closed below, so Bob can return only because his seat is
    // kept.
    auto [ann, bob, cy] = RoomOfThree({.maxPlayers = 3, .playerTtlMs = 20'000});
    bob.SetPlayerProperties(2, {{"Paused", false}});
    ann.SetRoomOpen(false);
    Settle();
    Drop(bob);
    EXPECT_EQ(ann.Heard(), Lines{"inactive 2"});
    EXPECT_EQ(ann.CurrentRoom()->PlayerCount(), 3);
    EXPECT_EQ(ann.CurrentRoom()->ActivePlayerCount(), 2);

    // One millisecond before the seat would expire.
    server.Advance(19'999ms);
    EXPECT_TRUE(bob.ReconnectAndRejoin());
    EXPECT_FALSE(bob.ReconnectAndRejoin()) << "one is under way";
    EXPECT_EQ(bob.Heard(), (Lines{"entered as 2", "event 255 from 2"}));
    EXPECT_EQ(bob.LocalPlayer().properties, (Table{{"Paused", false}}));
    EXPECT_EQ(ann.Heard(), (Lines{"arrived 2", "event 255 from 2"}));

    bob.LeaveRoom(true);
    bob.Disconnect();
    EXPECT_EQ(bob.Heard(), (Lines{"exited", "closed ByClient"}));
    // The time starts anew with the second absence: the seat holds for another 19'999 ms and ends
    // with the next one.
    server.Advance(19'999ms);
    EXPECT_EQ(ann.Heard(), Lines{"inactive 2"});
    server.Advance(1ms);
    EXPECT_THAT(ann.Heard(), testing::SizeIs(1));
    EXPECT_EQ(ann.CurrentRoom()->PlayerCount(), 2);
    bob.ReconnectAndRejoin();
    EXPECT_EQ(bob.Heard(), (Lines{Because("join failed", Error::SeatNotFound), "ready"}));

    Drop(cy);
    // A new time-to-live also applies to a seat that is already inactive, so it ends at once.
    ann.SetPlayerTtl(0);
    EXPECT_EQ(ann.Heard(), (Lines{"inactive 3", "gone 3"}));
}

TEST_F(RoomRules, AnEmptyRoomLastsForItsTimeToLiveAndItsNextPlayerIsMaster) {
    TestPlayer& host = Connected();
    TestPlayer& guest = Connected();
    host.CreateRoom("den", {.emptyRoomTtlMs = 30'000});
    host.Disconnect();
    server.Advance(29'999ms);
    guest.JoinRoom("den");
    guest.Heard();
    EXPECT_TRUE(guest.IsMasterClient());

    // This carries the clock past the end of the first empty spell. The room stays because
    // somebody is in it, and the full 30'000 ms start again when the guest leaves.
    server.Advance(1s);
    guest.LeaveRoom(false);
    server.Advance(29'999ms);
    EXPECT_EQ(server.Service().RoomCount(), 1u);
    server.Advance(1ms);
    EXPECT_EQ(server.Service().RoomCount(), 0u);
}

TEST_F(RoomRules, ALateJoinerGetsTheSceneAndTheObjectsWhichGoWithTheirOwner) {
    auto [ann, bob, cy] = RoomOfThree();
    ann.AnnounceScene("Arena");
    // Object numbers carry their owner: actor 2 gets 2001 and then 2002.
    const int piece = bob.CreateObject("Player", {2})->id;
    const int spare = bob.CreateObject("Spare", {})->id;
    bob.UpdateObject(piece, 1);
    bob.UpdateObject(piece, 2);
    bob.DestroyObject(spare);
    // Bob's own creations, updates and removals are not reported back to him.
    EXPECT_EQ(bob.Heard(), Lines{"scene Arena"});
    EXPECT_EQ(ann.Heard(), (Lines{"object Player 2001", "object Spare 2002", "updated 2001", "updated 2001",
                                  "destroyed 2002"}));

    TestPlayer& late = Connected();
    late.JoinRoom("den");
    // Two updates were sent but a late player gets one, and the destroyed object is not mentioned
    // at all.
    EXPECT_EQ(late.Heard(), (Lines{"entered as 4", "event 255 from 4", "scene Arena", "object Player 2001",
                                   "updated 2001"}));
    bob.Disconnect();
    // The room keeps no seats, so Bob is gone as soon as he disconnects, and his remaining object
    // goes with him.
    EXPECT_EQ(late.Heard(), (Lines{"gone 2", "destroyed 2001"}));
}

}  // namespace
}  // namespace rooms::test
