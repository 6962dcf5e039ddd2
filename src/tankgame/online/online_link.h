// The online game's link to the other devices: every decision goes out as an event, and what comes in
// is checked and then applied in order, each once the game has finished with the one before.
#pragma once

#include <deque>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rooms/client/listener.h"
#include "tankgame/online/messages.h"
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

    void OnCreate() override;
    void OnUpdate() override;
    void OnEvent(const rooms::Event& event) override;
    void OnPlayerDeparted(const rooms::Player& player) override;

    int OwnerOfTurn() const;
    std::optional<Team> LocalTeam() const;
    std::optional<Team> TeamOf(int actor) const;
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
    std::optional<std::vector<Team>> FinalPodium() const;
    void LeaveAfterMissedTurns();
    void ShowBriefly(GameObject& notice);

    void OnPlayerJoined(int actor);
    void SendStateSync();
    void ApplyStateSync(const rooms::Value& content);
    void PlaceSyncedTank(Player& tank, const PlayerData& record);
    void RebuildStanding();

    int localActor_ = rooms::kNoActor;
    PerTeam<int> owners_{};
    PerTeam<int> missedTurnsLeft_{};
    PerTeam<bool> isInActive_{};
    std::vector<Team> dropped_;
    std::deque<Received> received_;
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
