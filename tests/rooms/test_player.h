// A room client that writes down what it is told.
#pragma once

#include <utility>

#include <gmock/gmock.h>

#include "rooms/client/client.h"

namespace rooms::test {

using Lines = std::vector<std::string>;

// Turns a client's callbacks into short lines of text, so that a test can compare what happened
// with a list of strings. The object is both the client and its own listener: the constructor
// registers it, and the callbacks then append to lines_ through Note. Heard services the client
// and empties lines_, while HasHeard and Unread only look at what is waiting there. Raised events
// are also kept whole in events, which Heard leaves alone.
class TestPlayer : public Client, Listener {
public:
    TestPlayer(std::unique_ptr<Transport> transport, const std::string& server, const std::string& nickname)
        : Client(std::move(transport), server, "0.1") {
        SetNickname(nickname);
        ListenTo(*this);
    }

    std::vector<Event> events;  // those that players raised

    // Runs a frame and hands over what was heard since the last call.
    Lines Heard() {
        Service();
        // Leaves an empty list behind, so a line is handed over once and HasHeard no longer finds
        // it.
        return std::exchange(lines_, {});
    }

    // Does not service the client, and matches whole lines only.
    bool HasHeard(const std::string& line) const { return std::ranges::count(lines_, line) > 0; }
    const Lines& Unread() const { return lines_; }

private:
    // The space comes only with a detail: "scene" and "Cave" give "scene Cave", while "ready"
    // alone stays "ready".
    void Note(std::string_view what, std::string_view detail = {}) {
        lines_.push_back(std::string(what) + (detail.empty() ? "" : " ") + std::string(detail));
    }
    void Note(std::string_view what, int number) { Note(what, std::to_string(number)); }

    void OnReadyForRooms() override { Note("ready"); }
    void OnConnectionClosed(DisconnectCause cause) override { Note("closed", ToString(cause)); }
    void OnRefused(Error error) override { Note("refused:", Describe(error)); }
    void OnRoomCreated() override { Note("created"); }
    void OnRoomEntered() override { Note("entered as", LocalActorNumber()); }
    void OnRoomExited() override { Note("exited"); }
    void OnCreateFailed(Error error) override { Note("create failed:", Describe(error)); }
    void OnJoinFailed(Error error) override { Note("join failed:", Describe(error)); }
    void OnMatchmakingFailed(Error error) override { Note("matchmaking failed:", Describe(error)); }
    void OnPlayerArrived(const Player& player) override { Note("arrived", player.actorNumber); }
    void OnPlayerDeparted(const Player& player) override {
        Note(player.isInactive ? "inactive" : "gone", player.actorNumber);
    }
    void OnMasterChanged(const Player& player) override { Note("master", player.actorNumber); }
    void OnPlayerPropertiesChanged(const Player& player, const Table& changes) override {
        // One line for each changed key, without its value: "score" on actor 2 gives "player score
        // 2".
        for (const auto& [key, value] : changes) Note("player " + key, player.actorNumber);
    }
    void OnRoomPropertiesChanged(const Table& changes) override {
        for (const auto& [key, value] : changes) Note("room", key);
    }
    void OnEvent(const Event& event) override {
        Note("event " + std::to_string(event.code) + " from", event.sender);
        // A join leaves its line like any other event, but is kept out of the list.
        if (event.code != kJoinEvent) events.push_back(event);
    }
    void OnSceneAnnounced(const std::string& scene) override { Note("scene", scene); }
    void OnObjectCreated(const NetworkObject& object) override {
        Note("object " + object.templateName, object.id);
    }
    void OnObjectUpdated(int id, const Value&) override { Note("updated", id); }
    void OnObjectDestroyed(int id) override { Note("destroyed", id); }

    Lines lines_;
};

inline std::string Because(const std::string& what, Error error) {
    // Builds the line that a failure callback notes: "join failed" gives "join failed: " and the
    // description.
    return what + ": " + std::string(Describe(error));
}

}  // namespace rooms::test
