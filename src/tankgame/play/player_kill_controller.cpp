/*
 * Runs a shot as a chain of phases that share static fields, so one shot can be in progress at a
 * time. CheckForEnemies stores the shooter, the target and the final step, and each later phase
 * relies on them. The marker's steps end in LockAndFire, an event on the shooter's body leads to
 * KillEnemy, and an event on the blast leads to StartEnemyDieAnimation, which hands the stored
 * final step to the shooter's PlayerScript. AfterKill then settles the target in its yard and
 * restores the shooter's drawing order.
 */
#include "tankgame/play/player_kill_controller.h"

#include <algorithm>

#include "engine/render/particles.h"
#include "tankgame/play/add_delay.h"
#include "tankgame/play/dice_controller.h"
#include "tankgame/play/game_variables.h"
#include "tankgame/play/player_script.h"
#include "tankgame/play/yards.h"
#include "tankgame/sound/sfx_controller.h"

namespace pellamora::Brastow {
namespace {

// The hit is timed by the Enemy animation event, not by the end of this flight, so a longer flight
// would be cut short when KillEnemy hides the bullet.
constexpr float kFlightSeconds = 0.4f;

GameObject& BlastOf(Team team) {
    const auto& blasts = GameVariables::Instance->allBlastObjects;
    // The first star opens the iterator and the second the ObjectRef. The list must hold a blast
    // whose name maps to this team.
    return **std::find_if(blasts.begin(), blasts.end(),
                          [&](const ObjectRef& blast) { return TeamOfTank(blast->name) == team; });
}

}  // namespace

void PlayerKillController::InitAllVariables() {
    // These tanks are destroyed later in the same reset, when GameVariables clears its records.
    currentPlayerObj = killedPlayer = nullptr;
    shootedObj = killPlayerAnimator = nullptr;
    finalPosition1 = 0;
    instance.reset();
}

bool PlayerKillController::CheckForEnemies(Player& currentPlayerObject, int finalPos) {
    const Tank shooter = currentPlayerObject.AsTank();
    const auto target = ShotTarget(GameVariables::CurrentPosition(), shooter, finalPos);
    if (!target) return false;

    currentPlayerObj = &currentPlayerObject;
    killedPlayer = GameVariables::allPlayerObjects[*target];
    currentPosition1 = shooter.step;
    finalPosition1 = finalPos;
    StepMarker();
    return true;
}

// With the shooter on step 10 and a final step of 13, CheckForEnemies puts the marker on 11, two
// calls here move it to 12 and 13, and the third call fires.
void PlayerKillController::UpdateTweenCounter() {
    if (currentPosition1 >= finalPosition1) return LockAndFire();
    SFXController::PlaySound("TankMark");
    StepMarker();
}

void PlayerKillController::StepMarker() {
    GameObject& marker = *GameVariables::Instance->ShootCounter;
    // The step goes up before the lookup, so the marker starts one square ahead of the shooter.
    // The new step must lie on the board, since the square is used without a null check.
    ShowAt(marker, PointOf(*GameVariables::BlockAt(currentPlayerObj->team, ++currentPosition1)));
    Trigger(marker, "Seek");
    AddDelay::Delay("PlaceMarker");
}

void PlayerKillController::LockAndFire() {
    GameVariables& game = *GameVariables::Instance;
    GameObject& shooter = currentPlayerObj->Object();
    GameObject& turret = *PlayerScript::Of(*currentPlayerObj).CommonShoot;
    SFXController::PlaySound("TankLock");
    Trigger(*game.ShootCounter, "Lock");
    shootedObj = BlastOf(killedPlayer->team);
    shootedObj->SetActive(false);

    const float aim = PlayerScript::angle(turret, killedPlayer->Object());
    // The turret's rotation is relative to its tank, while the bullet's is not. With an aim of 90
    // and the tank at 30, the turret gets 60 and the bullet 90.
    turret.transform.rotation = aim - shooter.transform.rotation;
    game.Bullet->transform.rotation = aim;
    ShowAt(*game.Bullet, PointOf(shooter));
    TweenMove(*game.Bullet, PointOf(shooter), PointOf(killedPlayer->Object()), kFlightSeconds);
    Trigger(turret, "Fire");
    Trigger(currentPlayerObj->Body(), "Fire");
}

void PlayerKillController::TweenMove(GameObject& gameObj, Vec2 start, Vec2 end, float time) {
    Slide(gameObj, "MoveCircle", start, end, time, [&gameObj] { gameObj.SetActive(false); });
}

void PlayerKillController::KillEnemy() {
    GameVariables& game = *GameVariables::Instance;
    const Vec2 point = PointOf(killedPlayer->Object());
    SFXController::StopSound();
    // Only hides the target. It keeps its square and its place until StartEnemyDieAnimation sends
    // it to the yard.
    killedPlayer->Object().SetActive(false);
    game.Bullet->SetActive(false);
    ShowAt(*shootedObj, point);
    Trigger(*shootedObj, "Blast");
    SFXController::PlaySound("TankBlast");
    ShowAt(*game.Explosion_Tank, point);
    game.Explosion_Tank->Get<ParticleSystem>()->Play();
    AddDelay::Delay("CameraShake");
    game.BlackScreen->SetActive(true);
}

void PlayerKillController::StartEnemyDieAnimation() {
    GameVariables& game = *GameVariables::Instance;
    game.Explosion_Tank->Get<ParticleSystem>()->Stop();
    for (const ObjectRef& effect : {game.BlackScreen, game.ShootCounter, shootedObj, game.Explosion_Tank}) {
        effect->SetActive(false);
    }
    // Done before the shooter drives on, so that by then CurrentPosition reports the target in its
    // yard and no longer on the square.
    SendBackToYard(*killedPlayer);

    PlayerScript& mover = PlayerScript::Of(*currentPlayerObj);
    // Undoes the aim from LockAndFire, so the turret points along the tank again.
    mover.CommonShoot->transform.rotation = 0;
    Trigger(currentPlayerObj->Body(), "Walk");
    mover.isScondChancePlayer = true;
    mover.MovePlayerNormally(*currentPlayerObj, finalPosition1);
    DiceController::ResetDice();
}

void PlayerKillController::SendBackToYard(Player& tank) {
    tank.playerBlock = nullptr;
    tank.TakeYardPose();
    Players& yard = GameVariables::Instance->YardOf(tank.team);
    yard.push_back(&tank);
    // A size of 1 means the yard was empty, so the garage has to be started for this tank. With
    // another already waiting the size is 2, and this one queues behind it.
    if (yard.size() == 1) TankSpawnAnimation::Of(tank.team).BringOutNextTank();
}

void PlayerKillController::AfterKill() {
    // No target has been chosen since the last reset, so there is nothing to settle.
    if (!killedPlayer) return;
    ShowAt(killedPlayer->Object(), killedPlayer->playerInitialPositions);
    if (killPlayerAnimator) Trigger(*killPlayerAnimator, killedPlayer->playerInitialDirection);
    currentPlayerObj->SetSortingOrder(currentPlayerObj->defaultSortingOrder);
}

void playerAnimationScript::OnCreate() {
    // The string has to match the event's name in the animation, or the shot never gets to
    // KillEnemy.
    OnAnimationEvent(*this, "Enemy", [this] { Enemy(); });
}

void playerAnimationScript::Enemy() {
    Log("KillEnemy  {}", Object().name);
    Trigger(Object(), "Idle");
    PlayerKillController::KillEnemy();
}

void BlastAnimation::OnCreate() {
    OnAnimationEvent(*this, "PlayBlastSound", [this] { PlayBlastSound(); });
    OnAnimationEvent(*this, "StartEnemyDieAnimation", [this] { StartEnemyDieAnimation(); });
}

void BlastAnimation::OnStart() {
    blast->SetActive(false);
}

void BlastAnimation::PlayBlastSound() {
    SFXController::PlaySound("TankBlast");
}

void BlastAnimation::StartEnemyDieAnimation() {
    PlayerKillController::StartEnemyDieAnimation();
}

}  // namespace pellamora::Brastow
