// A shot: the marker walks to the target, the turret aims, the bullet flies, the target blows up and goes
// back to its yard, and the shooter drives on. Named delays and animation events lead from phase to phase.
#pragma once

#include <memory>

#include "tankgame/play/player.h"

namespace pellamora::Brastow {

class PlayerKillController {
public:
    static inline std::unique_ptr<PlayerKillController> instance;

    static inline Player* currentPlayerObj = nullptr;  // the shooter
    static inline Player* killedPlayer = nullptr;
    static inline int currentPosition1 = 0;  // the marker's step, in the shooter's colour
    static inline int finalPosition1 = 0;
    static inline ObjectRef shootedObj;          // the blast of the target's colour
    static inline ObjectRef killPlayerAnimator;  // told which way the shot tank faces in its yard

    static void InitAllVariables();
    // True when the move to `finalPos` has become a shot, which resumes the move once it is over.
    static bool CheckForEnemies(Player& currentPlayerObject, int finalPos);
    void UpdateTweenCounter();
    static void KillEnemy();
    static void StartEnemyDieAnimation();
    static void AfterKill();

private:
    static void StepMarker();
    static void LockAndFire();
    static void SendBackToYard(Player& tank);
    static void TweenMove(GameObject& gameObj, Vec2 start, Vec2 end, float time);
};

// On a tank's body: passes on the moment at which its shot lands.
class playerAnimationScript : public Component {
public:
    void Enemy();

private:
    void OnCreate() override;
};

// On each colour's blast: passes on the events of its animation.
class BlastAnimation : public Component {
public:
    ObjectRef blast;

    void PlayBlastSound();
    void StartEnemyDieAnimation();

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace pellamora::Brastow
