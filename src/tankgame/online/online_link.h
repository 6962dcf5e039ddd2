// The online game's link to the other devices: every decision goes out as an event, and what comes in
// is checked and then applied in order, each once the game has finished with the one before.
#pragma once

#include <deque>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rooms/client/listener.h"
#include "tankgame/online/messages.h"
#include "tankgame/online/standing.h"
#include "tankgame/play/game_link.h"
#include "tankgame/play/player.h"

namespace pellamora::Brastow {

class OnlineLink final : public GameLink, rooms::Listener {
public:
    static constexpr float kTurnSeconds = 60;
    static constexpr float kOutageBudgetSeconds = 120;

    // Shown at the dice while a turn's time runs.
    ObjectRef timerGameObject;
    Handle<Image> timerImage;
    ObjectRef timeOut, opponentLeft, waitingForConnection, inactivePopUp;
    Handle<Text> waitingForConnectionText;

    bool IsOnline() const override { return true; }
    bool IsLocalTurn() const override;
    bool IsBotTurn() const override { return isBotTurn_; }
    void OnRollOffered() override;
    void OnRolled(int value) override;
    void OnMoveChosen(const Player& tank, bool tapped) override;
    void OnMoveBegun() override;
    void OnTeamFinished(Team team) override;
    bool MayEndTurn() override;
    bool IsDropped(Team team) const override;
    bool EndsTheGame() override;
    void Leave() override;

    // The inactive popup's button.
    void GoHome();

    float TimerSeconds() const { return timerValue_; }
    float OutageSecondsLeft() const { return netTimerValue_; }

private:
    enum class Phase { Starting, Roll, Rolling, Moving };

    struct Received {
        online::EventCode code{};
        int sender = 0;
        rooms::Value content;
    };

    // What a sync shows of the game, as the one who comes back works it out.
    struct SyncedStanding {
        online::Rejoined rejoined;
        std::vector<Team> dropped;  // all, those this client saw included
        PerTeam<int> missedTurnsLeft{};
        bool isOver = false;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void OnEvent(const rooms::Event& event) override;
    void OnPlayerDeparted(const rooms::Player& player) override;
    void OnJoinFailed(rooms::Error error) override;

    int OwnerOfTurn() const;
    std::optional<Team> LocalTeam() const;
    std::optional<Team> TeamOf(int actor) const;
    // This client lost the network and waits for the state sync.
    bool IsAway() const;
    // Nothing runs that a sync would cut short: no dice rolls and no tank drives.
    bool IsAtRest() const;
    // The client that plays a turn whose owner let it run out.
    int TakerOfTimedOutTurn() const;
    online::TurnAuthority Authority() const;

    void ApplyReceived();
    bool IsReadyFor(online::EventCode code) const;
    bool IsOutOfOrder(online::EventCode code) const;
    void Apply(const Received& received);
    void ApplyRoll(const Received& received);
    void ApplyMove(const Received& received);
    void ApplyTimeOut(const Received& received);

    void StartTimer();
    void StopTimer();
    void RunTimer();
    void TimeOut();
    void WatchNetwork();

    void Drop(Team team);
    // Out of the game for good: leaves the room and offers the way home.
    void LeaveAsOut();
    void ShowBriefly(GameObject& notice);

    void OnPlayerJoined(int actor);
    // Every client picks the sender alike, from the room and the counters that the sync carries.
    int SyncSenderFor(int joiner, const PerTeam<int>& missedTurnsLeft,
                      const std::vector<Team>& finishers) const;
    void SendOwedSyncs();
    void SendStateSync();
    void ApplyHeldSync();
    void ApplyStateSync(const Received& received);
    std::optional<SyncedStanding> StandingOf(const online::StateSync& sync) const;
    // The longest finishing order that another client of the room has seen.
    std::vector<Team> ReportedFinishers() const;
    void PlaceSyncedTank(Player& tank, const PlayerData& record);
    void AdoptStanding(const SyncedStanding& standing);

    int localActor_ = rooms::kNoActor;
    PerTeam<int> owners_{};
    PerTeam<int> missedTurnsLeft_{};
    PerTeam<bool> isInActive_{};
    std::vector<Team> dropped_;
    std::deque<Received> received_;
    std::vector<int> owedSyncs_;      // players who came back, until this client is at rest
    std::deque<Received> heldSyncs_;  // until this client is at rest
    Phase phase_ = Phase::Starting;
    bool isBotTurn_ = false;
    int takenOverBy_ = 0;
    bool timerRunning_ = false;
    float timerValue_ = 0;
    float netTimerValue_ = kOutageBudgetSeconds;
    bool isInternetConnected_ = true;
    bool hasEnded_ = false;
    bool isOut_ = false;  // dropped for missed turns
};

}  // namespace pellamora::Brastow
