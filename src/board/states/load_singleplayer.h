#pragma once

#include "core/game_state.h"

namespace pellamora {

/// Installs fresh services for a local match, which ends all that the last one had running, and loads its
/// scene.
class LoadSingleplayer final : public GameState {
public:
    using GameState::GameState;

    std::string_view Name() const override { return "LoadSingleplayer"; }
    void Enter() override;
    void Exit() override {}
};

}  // namespace pellamora
