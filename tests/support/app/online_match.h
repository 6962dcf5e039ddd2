#pragma once

// Online matches of Snakes and Ladders between app processes, by taps alone.

#include "support/app/app.h"
#include "support/app/room_servers.h"

namespace testing_support {

/// The app's assets, but with the setting that chooses the event-driven match.
class EventDrivenAssets {
public:
    EventDrivenAssets();
    std::vector<std::string> Flags() const { return {"--assets", folder_.Path()}; }

private:
    TempFolder folder_;
};

/// The real server and some apps that use it, each on its main menu.
class Table {
public:
    explicit Table(int players, const std::vector<std::string>& moreFlags = {});

    AppProcess& operator[](int seat) { return *seats_.at(seat).app; }

    /// Seat 0 creates the room, the others join by its code in order, and the match starts.
    void StartFriendsMatch(const std::string& board);
    void StartPublicMatch(const std::string& board);
    /// The two halves of StartFriendsMatch, for a peer to join between them.
    void GatherFriends(const std::string& board);
    void StartGathered(int players);

    /// A bare client of the test's own that joins seat 0's room under `nickname`, and is serviced at every
    /// step. It speaks for a player whose app could send anything.
    rooms::Client& AddPeer(const std::string& nickname);

    /// The app runs this many seconds for each one of the others. At 0 it is left alone.
    void SetSpeed(int seat, double speed) { seats_.at(seat).speed = speed; }
    void Kill(int seat);

    /// Steps all apps in turn. The limit is in real time, as are the server's answers and its turn clock.
    void StepUntil(const std::string& what, const std::function<bool()>& isSo);
    /// The same, while everyone rolls as soon as they may.
    void PlayUntil(const std::string& what, const std::function<bool()>& isSo);
    /// Of every app that is running.
    bool AllHave(const std::string& key, const Json& value) const;
    /// Expects the same board on all screens between turns and at the end. Returns the last.
    Json PlayToTheEnd();

    ServerProcess server;

private:
    struct Seat {
        std::unique_ptr<AppProcess> app;
        double speed = 1;
    };

    void StepAll();
    void TapWhenReady(int seat, const std::string& id);
    void WaitForTheBoard();
    /// The id of the dice that can be tapped there; empty when there is none.
    std::string DiceToTap(Seat& seat);
    std::vector<Json> Boards() const;

    std::vector<Seat> seats_;
    std::vector<std::unique_ptr<rooms::Client>> peers_;
};

}  // namespace testing_support
