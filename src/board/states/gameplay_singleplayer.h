#pragma once

#include "core/game_state.h"

namespace pellamora {

enum class ScreenType;

/// A local match: once its scene is there, it brings up the board, the pieces and the first turn.
class GameplaySingleplayer final : public GameState {
public:
    using GameState::GameState;

    /// The board and the pieces are ready.
    static inline Event<> OnGameComponentsLoaded;

    std::string_view Name() const override { return "GameplaySingleplayer"; }
    void Enter() override;
    void Exit() override;

private:
    void OnSceneLoad(Scene& scene, LoadMode mode);
    void OnScreenClose(ScreenType type);
    Routine Load(Scene& scene);

    RoutineHandle load_;
};

}  // namespace pellamora
