// The obstacles that hide the piece and show it inside a clip of their own.
#pragma once

#include <string>

#include "board/obstacles/obstacle.h"

namespace pellamora {

/// "red" for the avatar object "Red(Clone)", and so on; empty for any other name.
std::string ColourSequence(std::string_view avatarName);

class ColourRide : public ClipObstacle {
public:
    using ClipObstacle::ClipObstacle;

    Routine Move(Player& player) final;

protected:
    /// Plays the ride's sequence, with what this kind of ride does before and after it.
    virtual Routine PlayAnimation(std::string sequence) = 0;
    virtual std::string SequenceFor(std::string colour) const { return colour; }
    /// The piece stands on the end cell.
    virtual void OnRideOver() {}

    /// For a clip that is seen only while it plays.
    void HideClip();
    Routine PlayRevealed(std::string sequence);

private:
    Vec2 initialScale_{1, 1};
};

class Spring final : public ColourRide {
public:
    /// `board` is the spring itself, which throws while the ride's clip shows the piece in flight.
    Spring(int start, int end, ClipPlayer& board);

    std::string_view Kind() const override { return "Spring"; }

private:
    void OnCreate() override;
    Routine PlayAnimation(std::string sequence) override;

    Handle<ClipPlayer> ctrl2_;
};

/// Carries one piece in a match.
class JetPack final : public ColourRide {
public:
    using ColourRide::ColourRide;

    std::string_view Kind() const override { return "JetPack"; }
    bool IsUsed() const override { return !Object().IsActive(); }
    void SetUsed(bool used) override { SetOnBoard(!used); }

private:
    Routine PlayAnimation(std::string sequence) override;
    void OnRideOver() override { SetUsed(true); }
};

/// Waits where it last arrived, and takes the next piece back.
class CableCar final : public ColourRide {
public:
    using ColourRide::ColourRide;

    std::string_view Kind() const override { return "CableCar"; }
    bool IsUsed() const override { return !upIdleState_; }
    void SetUsed(bool used) override;

private:
    Routine PlayAnimation(std::string sequence) override;
    std::string SequenceFor(std::string colour) const override;
    void OnRideOver() override { SetUsed(!IsUsed()); }

    bool upIdleState_ = true;
};

/// A theme's own ride. Without an "idle" sequence it is seen only while it carries a piece.
class OtherObstacles final : public ColourRide {
public:
    using ColourRide::ColourRide;

    std::string_view Kind() const override { return "OtherObstacles"; }

private:
    void OnCreate() override;
    Routine PlayAnimation(std::string sequence) override;

    bool containsIdle_ = false;
};

}  // namespace pellamora
