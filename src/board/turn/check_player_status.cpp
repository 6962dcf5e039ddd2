/*
 * Closes a turn in which the piece has moved, by reporting either the winner or whether the same
 * player goes again. Its flags are static and outlive a match, which is why ClearMatchFlags
 * exists.
 */
#include "board/turn/check_player_status.h"

#include "board/match.h"
#include "board/obstacles/extra_turn.h"
#include "board/obstacles/snake.h"
#include "board/piece/player.h"
#include "board/piece/player_movement.h"
#include "board/turn/turn_rules.h"
#include "board/turn/turn_states.h"
#include "core/locator.h"
#include "ui/match/game_hud.h"

namespace pellamora {

void CheckPlayerStatus::ClearMatchFlags() {
    gameCompleted = gameOver = false;
    Snake::SnakeBit = ExtraTurn::PowerUpPicked = false;
    GameHud::RewardedSix = false;
    // Every match's speed button begins locked and at the normal speed.
    PlayerMovement::speedChange = 0;
}

bool CheckPlayerStatus::TakeRepeat(int roll) {
    // Both flags are read and cleared before the rule is applied, whatever its result. A six with
    // a snake bite gives false, a three with a power-up true.
    return RepeatsTurn(roll, std::exchange(ExtraTurn::PowerUpPicked, false),
                       std::exchange(Snake::SnakeBit, false));
}

void CheckPlayerStatus::Enter() {
    gameCompleted = gameOver = false;
    Player& player = CurrentPlayer();
    Log(LogFilter::Gameplay, "Check player status {}", player.PlayerData.PlayerId);
    if (!player.PlayerData.HasPlayerWon()) {
        return gameService.OnTurnComplete.Raise(TakeRepeat(gameStateData.DiceRollOutput));
    }
    // Set before the event is raised, so its listeners already see the match as won.
    gameCompleted = true;
    player.WinningCheer();
    gameService.OnGameComplete.Raise(player);
}

}  // namespace pellamora
