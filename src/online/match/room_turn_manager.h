#pragma once

#include <set>

#include "core/prelude.h"
#include "rooms/client/listener.h"

namespace pellamora {

/// The two properties in which a room keeps its turn. Without a room or a value, they read as 0.
struct TurnExtensions {
    static constexpr const char* TurnPropKey = "Turn";
    static constexpr const char* TurnStartPropKey = "TStart";

    static void SetTurn(const rooms::Room* room, int turn, bool setStartTime);
    static int GetTurn(const rooms::Room* room);
    static int GetTurnStart(const rooms::Room* room);
};

/// A turn is named by the actor number of its player.
class IRoomTurnManagerCallbacks {
public:
    virtual void OnTurnBegins(int turn) = 0;
    /// At most once a turn, with a roll from 1 to 6. It may come after the time has run out.
    virtual void OnPlayerMove(const rooms::Player& player, int turn, int move) = 0;
    virtual void OnTurnTimeEnds(int turn) = 0;

protected:
    ~IRoomTurnManagerCallbacks() = default;
};

/// Keeps whose turn it is in the room, times the turn by the server's clock and carries its move.
class RoomTurnManager final : public Component, rooms::Listener {
public:
    static constexpr std::uint8_t TurnManagerEventOffset = 0;
    static constexpr std::uint8_t EvMove = 1;
    /// The player property that holds a move for those who were paused when it was sent.
    static constexpr const char* kMissedMoveKey = "Move";

    float TurnDuration = 20;
    IRoomTurnManagerCallbacks* TurnManagerListener = nullptr;

    /// 0 before the first turn.
    int Turn() const;
    /// Restarts the clock. Only the master's write counts.
    void SetTurn(int turn);
    float ElapsedTimeInTurn() const;
    float RemainingSecondsInTurn() const { return std::max(TurnDuration - ElapsedTimeInTurn(), 0.0f); }

    /// False when there are no two players to take turns.
    bool BeginTurn(bool repeatTurn);
    /// No move or time-out is reported until the next turn begins.
    void CloseTurn() { isPlayed_ = isTurnOverCalled_ = true; }
    /// The player gets no more turns, even while still in the room.
    void PassOver(int actor) { passedOver_.insert(actor); }
    /// Those who take turns, by ascending actor number.
    std::vector<int> Players() const;

    void SendMove(int move);
    /// `toAll`: the room gave it to every player, as it does a player's properties.
    void ProcessOnEvent(std::uint8_t eventCode, const rooms::Value& content, int senderId, bool toAll);

protected:
    void OnEnable() override;
    void OnDisable() override { StopListening(); }
    void OnUpdate() override;

private:
    void OnEvent(const rooms::Event& event) override {
        ProcessOnEvent(event.code, event.content, event.sender, event.toAll);
    }
    void OnRoomPropertiesChanged(const rooms::Table& changes) override;
    void OnPlayerPropertiesChanged(const rooms::Player& player, const rooms::Table& changes) override;

    std::set<int> passedOver_;
    bool isPlayed_ = false;
    bool isTurnOverCalled_ = false;
};

}  // namespace pellamora
