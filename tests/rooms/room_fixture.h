// Real clients against the room logic, in one process and on a manual clock.
#pragma once

#include <deque>

#include "rooms/client/in_process_transport.h"
#include "rooms/test_player.h"

namespace rooms::test {

using namespace std::chrono_literals;

class RoomFixture : public testing::Test {
protected:
    TestPlayer& Connected(const std::string& nickname = "Guest", const std::string& version = "0.1") {
        TestPlayer& player = players.emplace_back(std::make_unique<InProcessTransport>(server), "", nickname);
        player.gameVersion = version;
        player.Connect();
        player.Heard();
        return player;
    }

    // Ann, Bob and Cy as actors 1 to 3 of "den", with nothing left to hear.
    std::tuple<TestPlayer&, TestPlayer&, TestPlayer&> RoomOfThree(RoomOptions options = {}) {
        TestPlayer& ann = Connected("Ann");
        TestPlayer& bob = Connected("Bob");
        TestPlayer& cy = Connected("Cy");
        ann.CreateRoom("den", std::move(options));
        bob.JoinRoom("den");
        cy.JoinRoom("den");
        Settle();
        return {ann, bob, cy};
    }

    void Settle() {
        for (TestPlayer& player : players) player.Heard();
    }

    static void Drop(TestPlayer& player) {
        player.SetNetworkReachable(false);
        player.Heard();
        player.SetNetworkReachable(true);
    }

    // Just before the 32-bit timestamp changes sign.
    InProcessServer server{Millis{0x7fff'ff00}};
    std::deque<TestPlayer> players;
};

}  // namespace rooms::test
