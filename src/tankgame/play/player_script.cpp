/*
 * Drives one tank from the tap or rule that starts it to its arrival. InitMove resets the state of
 * the move, works out the last step and calls MovePlayer. From there the move is a loop through
 * callbacks: TakeStep starts a slide, the end of the slide calls MovePlayer again, and Arrive runs
 * once the tank's own square has reached the last step. A shot breaks the loop before the first
 * step, and MovePlayerNormally takes it up again. The yards, the sound and the flag for the next
 * waiting tank are shared through GameVariables.
 */
#include "tankgame/play/player_script.h"

#include "tankgame/play/dice_controller.h"
#include "tankgame/play/game_controller.h"
#include "tankgame/play/game_link.h"
#include "tankgame/play/game_variables.h"
#include "tankgame/play/player_kill_controller.h"
#include "tankgame/play/player_scale_controller.h"
#include "tankgame/play/yards.h"
#include "tankgame/rules/placing.h"
#include "tankgame/sound/sfx_controller.h"

namespace pellamora::Brastow {
namespace {

constexpr float kSecondsPerSquare = 0.4f;
constexpr int kDrivingOrder = 100;

}  // namespace

void PlayerScript::OnCreate() {
    OnTap(*this, [this] { OnClick(); });
}

// Finds the record by the address of its object, among the tanks of `currentTeamList` only. A tank
// outside that list gets null, which both callers take as a reason to do nothing.
Player* PlayerScript::OwnRecord() const {
    for (Player* tank : GameController::currentTeamList) {
        if (&tank->Object() == &Object()) return tank;
    }
    return nullptr;
}

void PlayerScript::OnClick() {
    const Player* tank = OwnRecord();
    if (!tank || !GameLink::Current().IsLocalTurn()) return;
    // The choice is reported here because MoveThisTank goes on to InitMove with null, which skips
    // its own report. A tap is so reported once.
    GameLink::Current().OnMoveChosen(*tank, true);
    MoveThisTank();
}

void PlayerScript::MoveThisTank() {
    currentPlayerObj = OwnRecord();
    if (!currentPlayerObj) return;
    GameController::RemoveListeners();
    PlayerScaleController::DestroyIndicators();
    InitMove(nullptr);
}

// With a tank, the move is dropped unless the turn is local or the bot's, and nothing has changed
// by then. With null there is no such check, and `currentPlayerObj` must already be set.
void PlayerScript::InitMove(Player* currentPlayerOb) {
    GameLink& link = GameLink::Current();
    if (currentPlayerOb) {
        if (!link.IsLocalTurn() && !link.IsBotTurn()) return;
        currentPlayerObj = currentPlayerOb;
        link.OnMoveChosen(*currentPlayerObj, false);
    }
    link.OnMoveBegun();

    isScondChancePlayer = isPlayerMoved_ = false;
    checkScale_ = 0;
    // Kept before the first step, since SetBlock overwrites `playerBlock`. It is null for a tank
    // that starts from the yard, which is what sends the move through LeaveYard.
    previousBlock_ = currentPlayerObj->playerBlock;
    // Cleared for all teams, so that in Arrive the flag can only stand for a tank that left the
    // yard in this move.
    for (Team team : kAllTeams) GameVariables::Instance->IsAtHome(team) = false;
    currentPosition_ = currentPlayerObj->GetPlayerBlockNumber();
    finalPosition_ = TargetStep(currentPlayerObj->AsTank(), DiceController::diceNo);
    if (!previousBlock_) LeaveYard();
    PlaceGlow();
    MovePlayer(*currentPlayerObj);
}

void PlayerScript::LeaveYard() {
    GameVariables& game = *GameVariables::Instance;
    currentPlayerObj->Object().SetActive(true);
    // `std::erase` returns how many entries it removed, so the flag is set only if the tank really
    // stood in the yard list. Arrive reads it to bring out the next tank.
    game.IsAtHome(currentPlayerObj->team) =
        std::erase(game.YardOf(currentPlayerObj->team), currentPlayerObj) > 0;
}

// Marks the squares of the home column that this move will touch. The finish itself gets no glow,
// because IsHomeColumn leaves it out.
void PlayerScript::PlaceGlow() {
    for (int step = currentPosition_ + 1; step <= finalPosition_; ++step) {
        if (!IsHomeColumn(step)) continue;
        GameObject& glow = Templates().Instantiate(currentPlayerObj->TeamName() + "_Glow");
        PlaceAt(glow, PointOf(*GameVariables::BlockAt(currentPlayerObj->team, step)));
        glowArr_.emplace_back(glow);
    }
}

void PlayerScript::MovePlayer(Player& gb) {
    currentPlayerObj = &gb;
    // `std::exchange` gives the old value and sets the flag, so the check for a shot and the
    // "Walk" trigger belong to the first call alone. Later calls come from the end of a slide.
    const bool firstStep = !std::exchange(isPlayerMoved_, true);
    if (firstStep && PlayerKillController::CheckForEnemies(gb, finalPosition_)) {
        // The move pauses here without a slide, so no callback will continue it. It needs a later
        // call of MovePlayerNormally.
        return PlayerScaleController::ManagePlayers(*gb.playerBlock, gb.playerBlock->name);
    }
    if (firstStep) Trigger(gb.Body(), "Walk");
    MovePlayerNormally(gb, finalPosition_);
}

void PlayerScript::MovePlayerNormally(Player& curr, int destPoint) {
    currentPlayerObj = &curr;
    finalPosition_ = destPoint;
    // The position is read anew from the tank's square on each round. From step 10 with a roll of
    // 3, the rounds find 10, 11 and 12 and slide, and the fourth finds 13 and arrives.
    currentPosition_ = curr.GetPlayerBlockNumber();
    if (currentPosition_ >= finalPosition_) {
        Arrive();
    } else {
        TakeStep();
    }
}

void PlayerScript::TakeStep() {
    GameVariables& game = *GameVariables::Instance;
    Player& tank = *currentPlayerObj;
    const Vec2 start = PointOf(tank.Object());
    // The increment comes first, so `currentPosition_` already names the square ahead for SetBlock
    // below.
    const GameObject& next = *GameVariables::BlockAt(tank.team, ++currentPosition_);
    ShowAt(*game.Smoke, start);
    Trigger(*game.Smoke, "Puff");

    if (++checkScale_ == 1) TidySquaresLeftBehind(next);
    // The record moves before the picture does: `playerBlock` is the next square while the tank
    // still slides towards it. The square left behind is laid out again only after this, when the
    // tank no longer belongs to it.
    SetBlock();
    if (checkScale_ == 1 && previousBlock_) PlayerScaleController::ManagePlayers(*previousBlock_, next.name);

    tank.StandOut(kDrivingOrder);
    PlayerDirection(tank.Object(), start, PointOf(next));
    // The flag keeps the loop from being started again on each square. EndDriveEffects clears it
    // for the next move.
    if (!std::exchange(isTankRunMusicPlayed_, true)) game.LoopSound();
    TweenMove(tank, start, PointOf(next), kSecondsPerSquare);
}

// The tanks that were on offer and were not picked shrink back into their stacks.
void PlayerScript::TidySquaresLeftBehind(const GameObject& next) {
    // The list is emptied as it is taken, so these squares are tidied once for each offer.
    for (const ObjectRef& block : std::exchange(GameController::eligiblePlayersBlocksList, {})) {
        PlayerScaleController::ManagePlayers(*block, next.name);
    }
}

void PlayerScript::SetBlock() {
    if (GameObject* block = GameVariables::BlockAt(currentPlayerObj->team, currentPosition_)) {
        currentPlayerObj->playerBlock = block;
    }
}

void PlayerScript::TweenMove(Player& walkPlayer, Vec2 start, Vec2 end, float time) {
    // The callback holds a reference to the tank, which must outlive the slide.
    Slide(walkPlayer.Object(), "MovePlayer", start, end, time,
          [this, &walkPlayer] { MovePlayer(walkPlayer); });
}

void PlayerScript::Arrive() {
    GameVariables& game = *GameVariables::Instance;
    Player& tank = *currentPlayerObj;
    EndDriveEffects();
    // The next tank comes out only if this move emptied a place in the yard and another tank still
    // waits there.
    if (game.IsAtHome(tank.team) && !game.YardOf(tank.team).empty()) {
        TankSpawnAnimation::Of(tank.team).BringOutNextTank();
    }
    Trigger(tank.Body(), "Idle");
    tank.SetSortingOrder(tank.defaultSortingOrder);

    // This must return before the code below, which needs a square after the current one to turn
    // the tank towards.
    if (currentPosition_ == GameController::TOTAL_MOVES) {
        SFXController::PlaySound("TankHomeReach");
        return GameController::CheckWin(tank);
    }
    const GameObject& next = *GameVariables::BlockAt(tank.team, currentPosition_ + 1);
    PlayerDirection(tank.Object(), PointOf(tank.Object()), PointOf(next));
    PlayerScaleController::ManagePlayers(*tank.playerBlock, next.name);
    // InitMove clears this flag, so it has to be set after the move has begun in order to count
    // here.
    if (isScondChancePlayer) return GameController::GrantAnotherRoll();
    GameController::SwitchPlayer(false);
}

void PlayerScript::EndDriveEffects() {
    isTankRunMusicPlayed_ = false;
    GameVariables::Instance->StopSound();
    GameVariables::Instance->Smoke->SetActive(false);
    for (const ObjectRef& glow : std::exchange(glowArr_, {})) glow->Destroy();
    SFXController::StopSound();
}

void PlayerScript::AfterKill() {
    PlayerKillController::AfterKill();
}

std::string_view PlayerScript::PlayerDirection(GameObject& gb, Vec2 startPoint, Vec2 endPoint) {
    const Facing facing = FacingBetween(startPoint.x, startPoint.y, endPoint.x, endPoint.y);
    // When both points round to the same square there is no direction, and the tank keeps its
    // rotation. From (0, 0) to (0, 1) it turns to 90 degrees and the name is "Up".
    if (facing.degrees) gb.transform.rotation = *facing.degrees;
    return facing.name;
}

float PlayerScript::angle(const GameObject& shootingObj, const GameObject& Target) {
    // The order of the difference matters: it runs from the shooter to the target. A target
    // straight above gives 90, one straight below gives -90.
    const Vec2 way = PointOf(Target) - PointOf(shootingObj);
    return Degrees(std::atan2(way.y, way.x));
}

}  // namespace pellamora::Brastow
