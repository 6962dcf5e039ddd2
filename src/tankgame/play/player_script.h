#pragma once

#include "tankgame/play/player.h"

namespace pellamora::Brastow {

// On each tank: one move, from the tap or the rule that starts it, square by square, to the arrival.
class PlayerScript : public Component {
public:
    static PlayerScript& Of(const Player& tank) { return *tank.Object().Get<PlayerScript>(); }

    Player* currentPlayerObj = nullptr;
    ObjectRef CommonShoot;             // the turret
    bool isScondChancePlayer = false;  // the move was a shot, so its arrival grants another roll

    void OnClick();
    // Takes back the choice on offer and moves this tank, whoever decided that it should.
    void MoveThisTank();
    // With a tank, a move that the rules chose; with none, a move of `currentPlayerObj`.
    void InitMove(Player* currentPlayerOb);
    // One step towards `destPoint`, or the arrival. A shot resumes its move here.
    void MovePlayerNormally(Player& curr, int destPoint);
    void AfterKill();

    // Turns `gb` to face from one point to the other, and names the direction.
    static std::string_view PlayerDirection(GameObject& gb, Vec2 startPoint, Vec2 endPoint);
    // The rotation, in degrees, that points from one object to the other.
    static float angle(const GameObject& shootingObj, const GameObject& Target);

private:
    void OnCreate() override;

    Player* OwnRecord() const;
    void LeaveYard();
    void PlaceGlow();
    void MovePlayer(Player& gb);
    void TakeStep();
    void TidySquaresLeftBehind(const GameObject& next);
    void SetBlock();
    void TweenMove(Player& walkPlayer, Vec2 start, Vec2 end, float time);
    void Arrive();
    void EndDriveEffects();

    int currentPosition_ = 0;
    int finalPosition_ = 0;
    int checkScale_ = 0;  // steps begun in this move
    ObjectRef previousBlock_;
    bool isPlayerMoved_ = false;  // the move has been checked for a shot
    bool isTankRunMusicPlayed_ = false;
    std::vector<ObjectRef> glowArr_;
};

}  // namespace pellamora::Brastow
