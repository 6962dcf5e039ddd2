#pragma once

#include "core/game_state.h"

namespace pellamora {

/// A developer's start: straight into the match that the settings describe, past the menus.
class InitDebug final : public GameState {
public:
    using GameState::GameState;

    std::string_view Name() const override { return "InitDebug"; }
    void Enter() override;
    void Exit() override { start_.Stop(); }

private:
    Routine StartMatch();

    RoutineHandle start_;
};

}  // namespace pellamora
