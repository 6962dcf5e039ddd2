/*
 * Puts the app in a room with bare clients that do nothing by themselves, so a test decides what
 * the other players send and when. Gather connects the app and seats the actors, PressStart then
 * begins the match, and from there a test speaks through Actor and reads the outcome from Match.
 * Events and state changes arrive as the app steps, so steps are needed between an action and its
 * check.
 */
#pragma once

#include "core/locator.h"
#include "online/service/board_rooms.h"
#include "online/service/network_event.h"
#include "online/service/network_service.h"
#include "online/service/room_client.h"
#include "rooms/client/player_numbering.h"
#include "support/app/road.h"
#include "support/app/room_servers.h"

namespace testing_support {

/// A friends' room in which the app is one player and the test speaks for the others, on a clock that moves
/// with the app's frames.
class ScriptedRoom : public testing::Test {
protected:
    /// A bare client that keeps the events it gets.
    struct Peer : rooms::Listener {
        // Registers this object as a listener, so it has to stay at one address; a map node does.
        explicit Peer(rooms::Client& own) : client(own) { ListenTo(own); }
        void OnEvent(const rooms::Event& event) override { events.push_back(event); }

        void Raise(pellamora::NetworkEvent code, rooms::Value content = {}) {
            client.RaiseEvent(pellamora::CodeOf(code), std::move(content), rooms::Receivers::All);
        }
        void SetPaused(bool paused) {
            // Just sets the property that tells the others; the client itself goes on sending and
            // receiving.
            client.SetPlayerProperties(client.LocalActorNumber(), {{rooms::kPausedKey, paused}});
        }
        int Heard(pellamora::NetworkEvent code) const {
            return static_cast<int>(std::ranges::count(events, pellamora::CodeOf(code), &rooms::Event::code));
        }

        rooms::Client& client;
        std::vector<rooms::Event> events;
    };

    explicit ScriptedRoom(AppOptions options = {}) : app(std::move(options)) {}

    /// Seats actors 1 to `players`, the app as `ourActor`. Actor 1 is the master.
    void Gather(int ourActor, int players, const std::string& board = "JungleTheme") {
        using namespace pellamora;
        ReachMainMenu(app);
        Locator::GameSettings->GameMode = GameMode::PLAY_WITH_FRIENDS;
        Locator::GameSettings->MaxAiPlayerCount = 0;
        RoomClient().SetNickname("Ann");
        Locator::NetworkService->Connect();
        Settle();
        // Actor numbers follow the order of joining, so the players enter one at a time, with a
        // step after each.
        for (int actor = 1; actor <= players; ++actor) {
            rooms::Client& client =
                actor == ourActor ? RoomClient() : world.AddPlayer(fmt::format("P{}", actor));
            rooms::RoomOptions options = OptionsForBoard(board, 4);
            options.playerTtlMs = 20'000;
            actor == 1 ? client.CreateRoom("den", options) : client.JoinRoom("den");
            // The app's own client gets a peer too, so Actor(ourActor) records what the app is
            // sent and can send in its name.
            peers_.try_emplace(actor, client);
            Settle();
        }
    }

    /// As the waiting room's Start does.
    void PressStart() {
        // The numbers must be in the room before the event that starts the match, since clients
        // act on that event.
        rooms::NumberPlayers(Actor(1).client);
        Actor(1).Raise(pellamora::NetworkEvent::ON_HOST_READY);
    }

    Peer& Actor(int number) { return peers_.at(number); }
    void Settle() { app.Step(0.1); }
    const Json& Match() const { return app.State()["match"]; }
    std::vector<int> OfPieces(const char* key) const {
        std::vector<int> values;
        for (const Json& piece : Match()["pieces"]) values.push_back(piece[key]);
        return values;
    }
    void WaitForTurn(int id, double limitSeconds = 15) {
        // There is no match state until the board is loaded, hence the null check.
        const auto isTurn = [&] { return !Match().is_null() && Match()["turn"] == id; };
        app.StepUntil(fmt::format("the turn of {}", id), isTurn, limitSeconds);
    }

    InProcessRooms world;
    App app;

private:
    // Declared last and so destroyed first, while the clients that the peers refer to still exist.
    std::map<int, Peer> peers_;
};

}  // namespace testing_support
