/*
 * Waits for one roll by asking once a frame for an answer, while in a room or a bot match a timer
 * routine runs beside the wait. The two share shouldCheckForPlayerInput_: a time-out clears it, an
 * answer leaves it set, and GetInput tells from that which came first. For a computer the timer
 * does not end the turn but supplies the answer itself.
 */
#include "board/piece/player_input.h"

#include "board/dice/dice.h"
#include "board/match.h"
#include "board/piece/player.h"
#include "board/players/player_service.h"
#include "board/turn/check_player_status.h"
#include "core/locator.h"
#include "ui/framework/ui_service.h"
#include "ui/match/player_hud.h"

namespace pellamora {
namespace {

/// A computer that passes for a person thinks for a whole number of seconds, up to this.
constexpr int kLongestThinkSeconds = 3;

}  // namespace

Routine PlayerInput::GetInput() {
    shouldCheckForPlayerInput_ = true;
    Player& player = CurrentPlayer();
    Dice& dice = *player.PlayerHud->Dice;
    const bool timed = IsInRoom() || IsBotMatch();
    RoutineHandle timer = timed ? Locator::CoroutineInvoker->StartRoutine(InputTimer()) : RoutineHandle();

    co_await WaitForAnswer(dice, timed);
    // Cleared here means that the time-out has already ended the turn display, so the count of
    // skipped turns must be left as it is.
    if (!std::exchange(shouldCheckForPlayerInput_, false)) co_return;

    timer.Stop();
    player.EndTurnDisplay();
    dice.ResetDice();
    // A turn that was not timed out starts the count afresh, so only time-outs in a row add up.
    playerData_.SkippedTurns = 0;
}

Routine PlayerInput::WaitForAnswer(const Dice& dice, bool timed) {
    while (shouldCheckForPlayerInput_ && !GetInput(dice)) {
        if (!IsInGameplay() || (timed && CheckPlayerStatus::gameOver)) break;
        co_await NextFrame();
    }
}

// Without this a computer in a bot match would answer its next wait at once, on the flag left from
// the last one.
void PlayerInput::ResetPlayerInput() {
    hasAiGivenInput_ = false;
    HasSkippedTurn = false;
}

bool PlayerInput::GetInput(const Dice& dice) const {
    return playerData_.UseAi ? GetAiInput() : GetPlayerInput(dice);
}

bool PlayerInput::GetPlayerInput(const Dice& dice) const {
    return Locator::PlayerService->CurrentPlayerId == playerData_.PlayerId && dice.IsDiceButtonClicked();
}

// Outside a bot match a computer answers on the first check; in one it waits until InputTimer has
// set the flag.
bool PlayerInput::GetAiInput() const {
    return !IsBotMatch() || hasAiGivenInput_;
}

Routine PlayerInput::InputTimer() {
    if (playerData_.UseAi) {
        // The upper bound is left out of the draw, so the + 1 makes it 0, 1, 2 or 3 seconds.
        co_await WaitSeconds(Rng().Range(0, kLongestThinkSeconds + 1));
        hasAiGivenInput_ = true;
    } else {
        co_await WaitSeconds(playerData_.InputWaitTime);
        SkipThisTurnDueToTimeout();
    }
}

void PlayerInput::SkipThisTurnDueToTimeout() {
    if (!IsInGameplay() || CheckPlayerStatus::gameOver) return;
    Player& player = CurrentPlayer();
    // The timer runs ahead of the wait in a frame, and a tap in the very last one still counts.
    if (GetInput(*player.PlayerHud->Dice)) return;

    // With a maximum of 3, the first two time-outs in a row only lose the turn, and the third
    // sends the player to the menu.
    if (++playerData_.SkippedTurns >= playerData_.MaxSkippableTurns) {
        playerKicked = true;
        Locator::UiService->Reset();
        Scenes().Load("Menu");
    }
    HasSkippedTurn = true;
    shouldCheckForPlayerInput_ = false;
    player.EndTurnDisplay();
    player.PlayerHud->Dice->DisableDiceAlpha();
}

}  // namespace pellamora
