/*
 * Decides a roll, plays it and hands the result to the turn rules. `RollDice` works out the value,
 * tells the game link and passes it to `PlayRoll`; a value decided elsewhere enters at `PlayRoll`
 * directly. The animation's `SetDice` event then ends the roll and calls
 * `GameController::SelectPlayers`. The static functions act on `Instance`, so the component must
 * have been created first.
 */
#include "tankgame/play/dice_controller.h"

#include "engine/input/pointer_target.h"
#include "engine/render/sprite_renderer.h"
#include "publisher/ads/ad_loader.h"
#include "tankgame/play/game_controller.h"
#include "tankgame/play/game_link.h"
#include "tankgame/play/game_variables.h"
#include "tankgame/rules/roll.h"
#include "tankgame/screens/game_selection.h"
#include "tankgame/screens/transition_manager.h"
#include "tankgame/sound/sfx_controller.h"
#include "tankgame/sound/ui_sound_controller.h"

namespace pellamora::Brastow {
namespace {

// Switches only the sprite, so the object itself stays active. Returns null when there is no such
// dice.
GameObject* ShowRestingDice(Team team, bool shown) {
    GameObject* resting = FindShown("Dice_" + NameOf(team));
    if (resting) resting->Get<SpriteRenderer>()->visible = shown;
    return resting;
}

void TradePlaces(GameObject& one, GameObject& other) {
    const Vec2 first = PointOf(one);
    PlaceAt(one, PointOf(other));
    PlaceAt(other, first);
}

}  // namespace

void DiceController::OnCreate() {
    Instance = this;
    OnTap(*this, [this] { OnClick(); });
    OnAnimationEvent(*this, "SetDice", [this] { SetDice(); });
}

void DiceController::InitAllVariables() {
    diceNo = 0;
    maximumSixCounter = 0;
}

void DiceController::OnClick() {
    if (!GameLink::Current().IsLocalTurn()) return;
    RollDice(false);
    if (GameLink::Current().IsOnline()) Log("{} : diceNo OnClick", diceNo);
}

// A team must be in turn, since `currentTeam` is dereferenced unchecked.
void DiceController::RollDice(bool isAi) {
    GameVariables::isGameStarted = true;
    SFXController::PlaySound("dice");

    const Team team = *GameController::currentTeam;
    const Position position = GameVariables::CurrentPosition();
    // A reference, so that the count written after the roll lands in this team's own entry. The
    // count of sixes in a row is a single one shared by all teams.
    int& missesInYard = GameVariables::sixCounter.at(GameController::GetCurrPlayerIndex());
    const RollRequest request{.team = team,
                              .table = isAi ? std::span<const int>(kAiArray) : kNormalArray,
                              .counters = {missesInYard, maximumSixCounter},
                              .homeRule = GameSelection::game.find("Quick") != std::string::npos};
    const RollOutcome roll = Roll(position, request, [](int count) { return Rng().Range(0, count); });
    missesInYard = roll.counters.missesInYard;
    maximumSixCounter = roll.counters.sixesInARow;
    playerAtHome = !HasTankOnBoard(position, team);
    if (playerAtHome) Log("playerAtHome 1");
    if (roll.sixWasForced) Log("playerAtHome 2");

    GameLink::Current().OnRolled(roll.value);
    PlayRoll(roll.value);
}

// Taps go off before the tumbling starts, so a second tap cannot begin another roll. `diceNo`
// holds the value at once, `DiceValue` only when the animation ends.
void DiceController::PlayRoll(int value) {
    diceNo = value;
    Instance->rolling_ = true;
    Trigger(Instance->Object(), "dice");
    SetEnabled(false);
}

bool DiceController::ChangeDiceNumber(int value) {
    const auto& team = GameController::currentTeam;
    return team && RollMeetsBlockade(GameVariables::CurrentPosition(), *team, value);
}

// The roll is closed and its value shown before the turn rules run, since they may start a move
// straight away.
void DiceController::SetDice() {
    rolling_ = false;
    DiceValue = diceNo;
    Trigger(Object(), "Shown" + std::to_string(DiceValue));
    GameController::SelectPlayers();
}

// Leaves `diceNo` alone: `GameController::SwitchPlayer` resets the dice first and still checks
// afterwards whether the last roll was a six.
void DiceController::ResetDice() {
    Instance->DiceValue = 0;
    Instance->rolling_ = false;
    Trigger(Instance->Object(), "dice_idle");
}

// Online the dice takes taps only on the device whose turn it is.
void DiceController::SetEnabled(bool state) {
    SetTappable(Instance->Object(), state && GameLink::Current().IsLocalTurn());
}

// With two players the dice and "Dice_idle" trade places whatever `team` is, so this must run
// exactly once for each change of turn; a second call would undo the first. Otherwise each team
// still in the order gets its resting dice back, and the one in turn is then covered by the real
// dice. A retired team is no longer in that list, so its bay stays empty.
void DiceController::SwapDice(Team team) {
    if (GameSelection::game == "2Player") {
        TradePlaces(Instance->Object(), *FindShown("Dice_idle"));
    } else {
        for (Team each : GameVariables::teams) ShowRestingDice(each, true);
        TakePlaceOf(team);
    }
    Trigger(Instance->Object(), "Idle");
}

// Without a resting dice for the team, the dice stays where it is.
void DiceController::TakePlaceOf(Team team) {
    if (const GameObject* resting = ShowRestingDice(team, false))
        PlaceAt(Instance->Object(), PointOf(*resting));
}

void DiceController::OnHomeBtnClick() {
    UISoundController::ButtonSound();
    AdMobAdLoader::ShowInterstitialAd();
    TransitionManager::instance->LoadNextScene(kHomeScene);
}

// Worked out anew each frame from the dice's collider, so no code that enables the dice or passes
// the turn has to update the arrow.
void RollHint::OnLateUpdate() {
    const bool diceWaits = DiceController::Instance->Object().Get<Collider>()->IsEnabled();
    Object().Get<Renderer>()->visible =
        diceWaits && GameController::currentTeam == team_ && GameLink::Current().IsLocalTurn();
}

}  // namespace pellamora::Brastow
