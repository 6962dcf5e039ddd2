#pragma once

#include "board/turn/turn_states.h"

namespace pellamora {

/// The turn machine of Snakes and Ladders. Between turns it rests in the stage that ended the last one.
class GameServiceSNL final : public IGameService {
public:
    void Execute(Player&) override { ChangeState(gameStateData_.StartPlayerTurnState); }

    void ChangeState(GameServiceState& gameState) override {
        if (currentGameState_) currentGameState_->Exit();
        currentGameState_ = &gameState;
        gameState.Enter();
    }

private:
    GameServiceStateData gameStateData_{*this};
    GameServiceState* currentGameState_ = nullptr;
};

}  // namespace pellamora
