#pragma once

// Online tank games between app processes, by taps alone.

#include "support/app/app.h"
#include "support/app/room_servers.h"

namespace testing_support {

/// The real server and some apps that use it, each on the tank home.
class TankTable {
public:
    /// One seat may run in this process, so that the test can also speak for it.
    explicit TankTable(int players, int inProcessSeat = -1);

    SteeredApp& operator[](int seat) { return *seats_.at(seat).app; }
    int Size() const { return static_cast<int>(seats_.size()); }

    /// Each taps a quick match of the table's size, in turn.
    void StartQuickMatch();
    /// Seat 0 creates a private room; the others join by its code, having picked another size.
    void StartPrivateRoom();

    /// The app runs this many seconds for each one of the others. At 0 it is left alone.
    void SetSpeed(int seat, double speed) { seats_.at(seat).speed = speed; }
    /// An idle seat is stepped but never taps.
    void SetIdle(int seat, bool idle) { seats_.at(seat).idle = idle; }
    void Kill(int seat);

    void StepAll();
    /// Steps all apps in turn. The limit is in real time, as are the server's answers.
    void StepUntil(const std::string& what, const std::function<bool()>& isSo);
    /// The same, while everyone who may rolls or picks a tank.
    void PlayUntil(const std::string& what, const std::function<bool()>& isSo);
    /// Expects the same tanks on all screens at the start of every turn, and the same podium at the end.
    /// Returns the last board.
    Json PlayToPodium();
    /// The seats that run and are in the game.
    std::vector<int> Playing() const;

    ServerProcess server;

private:
    struct Seat {
        std::unique_ptr<SteeredApp> app;
        double speed = 1;
        bool idle = false;
    };

    void EnterOnline(int seat, int roomSize);
    void TapWhenReady(int seat, const std::string& id);
    void WaitForTheBoard();
    /// Taps the dice or the first tank on offer; false when neither is.
    bool TakeTurn(Seat& seat);
    bool BoardsAgree() const;

    std::vector<Seat> seats_;
};

/// What every screen must agree on: where the tanks stand, who is in turn and who has finished.
Json TankBoardOf(const SteeredApp& app);

}  // namespace testing_support
