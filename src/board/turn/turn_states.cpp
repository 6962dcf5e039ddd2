/*
 * Plays a turn as a chain of stages, each of which changes to the next when its work is done. The
 * roll and the target cell travel between them in the shared GameServiceStateData. Stages that
 * must wait for input, dice or movement start a routine, and the others move on within Enter. A
 * turn leaves the chain early, through OnTurnComplete, when its input times out or the roll cannot
 * move the piece.
 */
#include "board/turn/turn_states.h"

#include "board/dice/dice.h"
#include "board/map/map.h"
#include "board/match.h"
#include "board/piece/player.h"
#include "board/turn/turn_rules.h"
#include "core/locator.h"
#include "engine/storage/preferences.h"
#include "ui/match/game_hud.h"
#include "ui/match/player_hud.h"

namespace pellamora {
namespace {

// Given to Dice::Roll when no face is forced; -1 cannot be mistaken for a face.
constexpr int kNoOverride = -1;

/// Logs the stage, and gives the piece whose turn it is.
Player& Begin(std::string_view stage) {
    Player& player = CurrentPlayer();
    Log(LogFilter::Gameplay, "{} {}", stage, player.PlayerData.PlayerId);
    return player;
}

bool IsFirstTutorialMatch() {
    return IsTutorialBoard() && Prefs().GetInt("FirstPlay_TutorialSceneLoad") <= 1;
}

}  // namespace

void StartPlayerTurn::Enter() {
    Player& player = Begin("Start Player Turn");
    player.IndicateTurn();
    player.PlayerHud->StartTimer();
    player.PlayerHud->IndicateTurn();
    player.PlayerHud->Dice->EnableDiceAlpha();
    gameService.OnTurnStart.Raise(player);
    // Comes last, because ChangeState enters the next stage before it returns.
    gameService.ChangeState(gameStateData.GetPlayerInputState);
}

void GetPlayerInput::Enter() {
    Locator::CoroutineInvoker->StartRoutine(WaitForInput(Begin("Get Player Input")));
}

Routine GetPlayerInput::WaitForInput(Player& player) {
    player.PlayerHud->Dice->ResetDice();
    player.PlayerInput.ResetPlayerInput();
    co_await player.PlayerInput.GetInput();

    // A timeout passes the turn on. Otherwise the wait may have outlasted the match, and then the
    // chain stops here without raising anything.
    if (player.PlayerInput.HasSkippedTurn) {
        Log(LogFilter::Gameplay, "Turn Skipped Due To Timeout - Player {}", player.PlayerData.PlayerId);
        gameService.OnTurnComplete.Raise(false);
    } else if (IsInGameplay() && !CheckPlayerStatus::gameOver) {
        gameService.OnTurnStart.Raise(player);
        gameService.ChangeState(gameStateData.DiceRollState);
    }
}

void DoDiceRoll::Enter() {
    Locator::CoroutineInvoker->StartRoutine(RollDice(Begin("Do Dice Roll")));
}

// The first rule that fits wins: a rewarded six, then the first tutorial match, then the choice
// between computer and human. The tutorial rule covers both kinds of player.
IDiceRoll& DoDiceRoll::StrategyFor(const Player& player) {
    const Dice& dice = *player.PlayerHud->Dice;
    const PlayerData& piece = player.PlayerData;
    // Only the human can have earned it, and the turn may have passed while the ad was playing.
    if (GameHud::RewardedSix && !piece.UseAi) return *dice.PredecidedSix;
    if (IsFirstTutorialMatch()) return *dice.PredecidedTutPlayer;
    return piece.UseAi ? *dice.AiPredecidedFinal : dice.StageStrategy(piece.CurrentBlockNumber);
}

Routine DoDiceRoll::RollDice(Player& player) {
    Dice& dice = *player.PlayerHud->Dice;
    const bool atGate = player.PlayerData.CurrentBlockNumber == 0 && !IsTutorialBoard();
    co_await dice.Roll(StrategyFor(player), Dice::TakeGateSix(player.PlayerData) ? kSix : kNoOverride);
    if (!atGate) Log("DoDiceRoll");

    // Must be stored before the change of state, since the next stage reads it in its Enter.
    gameStateData.DiceRollOutput = dice.DiceRollOutput;
    gameService.ChangeState(gameStateData.GetNewBlockNumberState);
}

void GetNewBlockNumber::Enter() {
    const int cell = Begin("Get New Block Number").PlayerData.CurrentBlockNumber;
    // Provisional for a piece on cell 0: a six gives 6 here, and CanPlayTurn later corrects it to
    // 1. With a goal of 100, a five on cell 98 leaves 98.
    gameStateData.NewBlockNumber =
        CellAfter(cell, gameStateData.DiceRollOutput, MatchMap().MapData.WinningBlockNumber);
    gameService.ChangeState(gameStateData.PlayerMovementState);
}

void DoPlayerMovement::Enter() {
    Locator::CoroutineInvoker->StartRoutine(MovePlayer(Begin("Do Player Movement")));
}

// Also stores the target when there is one. With a goal of 100, a three on cell 97 stores 100 and
// gives true, while a four gives false and stores nothing.
bool DoPlayerMovement::CanPlayTurn(const Player& player) {
    const auto target = WalkTarget(player.PlayerData.CurrentBlockNumber, gameStateData.DiceRollOutput,
                                   MatchMap().MapData.WinningBlockNumber);
    if (target) gameStateData.NewBlockNumber = *target;
    return target.has_value();
}

Routine DoPlayerMovement::MovePlayer(Player& player) {
    if (!CanPlayTurn(player)) co_return gameService.OnTurnComplete.Raise(false);

    // The walk has to finish first, as the next stage checks whether the player has won.
    co_await player.PlayTurn(gameStateData.NewBlockNumber, gameStateData.DiceRollOutput);
    gameService.ChangeState(gameStateData.CheckPlayerStatusState);
}

}  // namespace pellamora
