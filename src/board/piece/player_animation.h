#pragma once

#include "core/prelude.h"

namespace pellamora {

class Player;

/// The triggers that every avatar's animator has.
struct PlayerAnimationData {
    PlayerAnimationData() { SetTriggerHash(); }
    void SetTriggerHash();

    int Idle_Front_Hash{}, Idle_Back_Hash{};
    int Walk_Front_Hash{}, Walk_Back_Hash{};
    int Climb_Hash{}, Jump_Hash{};
    int Snake_In_Hash{}, Snake_Out_Hash{};
};

/// Tells the piece's avatar what to act, in the direction that it faces.
class PlayerAnimation final : public Component {
public:
    /// Does nothing for an avatar without an animator.
    void PlayAnimation(int triggerHash);

    void SetIdle();
    void SetWalk();
    void SetJump();
    void SetClimb() { PlayAnimation(playerAnimationData_.Climb_Hash); }
    void SetSnakeIn() { PlayAnimation(playerAnimationData_.Snake_In_Hash); }
    void SetSnakeOut() { PlayAnimation(playerAnimationData_.Snake_Out_Hash); }

protected:
    void OnCreate() override;

private:
    bool FacesBack() const;

    Handle<Player> player_;
    PlayerAnimationData playerAnimationData_;
};

}  // namespace pellamora
