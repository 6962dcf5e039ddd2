#pragma once

#include "core/game_state.h"

namespace pellamora {

class TurnManager;
enum class ScreenType;

/// A friends' or a public match: sets its scene up, gives the start signal, and sees to those who leave.
class GameplayMultiplayerV2 final : public GameState {
public:
    using GameState::GameState;

    /// On the master, once the board is uncovered; again on whoever becomes the master after that.
    static inline Event<> OnGameStart;

    std::string_view Name() const override { return "GameplayMultiplayerV2"; }
    void Enter() override;
    void Exit() override;

private:
    void OnSceneLoad(Scene& scene, LoadMode mode);
    Routine Load(TurnManager& turnManager);
    void OnScreenClose(ScreenType type);
    void SignalStart() const;
    void OnAnyPlayerLeft(int playerId);
    void RemoveLocaInstance(int playerId);

    Handle<TurnManager> turnManager_;
    bool isUncovered_ = false;
};

}  // namespace pellamora
