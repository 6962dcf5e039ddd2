#include "board/states/init_debug.h"

#include "core/locator.h"

namespace pellamora {

void InitDebug::Enter() {
    start_ = Locator::CoroutineInvoker->StartRoutine(StartMatch());
}

Routine InitDebug::StartMatch() {
    const GameMode mode = Locator::GameSettings->GameMode;
    if (mode == GameMode::PASS_AND_PLAY || mode == GameMode::VS_COMPUTER) {
        gameStateMananger.SwitchGameState(*gameStateProvider.GameState_LoadSinglePlayer);
    }
    co_return;
}

}  // namespace pellamora
