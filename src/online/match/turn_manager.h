#pragma once

#include <optional>

#include "online/match/playback.h"
#include "online/match/room_turn_manager.h"

namespace pellamora {

class Player;
struct Snapshot;

/// Drives the turns of a friends' or a public match. The player in turn sends a roll, every client plays it,
/// and the master begins the next turn. Every client knows which turn is owed, so any can take over.
class TurnManager final : public Component, IRoomTurnManagerCallbacks, rooms::Listener {
public:
    /// Once a match, on its first frame in the room.
    static inline Event<> OnGameComponentsLoaded;
    static inline Event<Player&> OnPlayTurn;

    explicit TurnManager(RoomTurnManager& turns) : roomTurnManager_(turns) {}

    /// The turn that is on screen, which on a slow client may be behind the room's. 0 before the first.
    int CurrentPlayerId = 0;

    /// Until this is called, whatever the room reports waits.
    void OnPiecesLoaded() { arePiecesLoaded_ = true; }
    /// Runs `step` once all that came before it has been played, unless the match ends first.
    void AfterPlay(Playback::Step step) { playback_.Add(std::move(step)); }
    /// The next turn is owed from now on. Whoever is the master begins it.
    void StartTurn(bool repeatTurn) { owedRepeat_ = repeatTurn; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnPause(bool paused) override;

private:
    // As the room reports.
    void OnTurnBegins(int turn) override;
    void OnPlayerMove(const rooms::Player& player, int turn, int move) override;
    void OnTurnTimeEnds(int turn) override;
    void OnEvent(const rooms::Event& event) override;
    void OnMasterChanged(const rooms::Player& master) override;
    void OnPlayerPropertiesChanged(const rooms::Player& player, const rooms::Table& changes) override;

    // As it is played.
    void ShowTurn(int turn);
    Routine PlayTurnCO(Player& piece, int move);
    void CountSkip(int turn);
    void ShowSnapshot(const Snapshot& snapshot);
    void RemoveIdlePlayers();
    void OnGameComplete(Player& winner);

    void OnGameStart();
    void OnDiceButtonClicked();
    void BeginOwedTurn();
    /// Sends the snapshot; `redrawSnakes` is false for the last, which is the board that everyone ends on.
    void EndTurn(bool redrawSnakes = true);
    void CheckForGameStart();
    void CheckForDisconnects();
    void CheckForGameOver();
    void HandOverMaster() const;

    /// The latest move that has arrived.
    struct QueuedMove {
        int turn = 0;
        int ticket = 0;
    };

    Handle<RoomTurnManager> roomTurnManager_;
    Playback playback_;
    QueuedMove lastMove_;
    /// Set between two turns: whether the same player goes again.
    std::optional<bool> owedRepeat_;
    /// We have written the next turn, and the room has not yet reported it.
    bool isTurnRequested_ = false;
    bool isGameStarted_ = false;
    bool arePiecesLoaded_ = false;
};

}  // namespace pellamora
