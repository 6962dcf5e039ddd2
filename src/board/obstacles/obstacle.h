// What the obstacles have in common.
#pragma once

#include <string_view>

#include "board/obstacles/move_to_obstacle.h"

namespace engine {
class AudioSource;
class ClipPlayer;
}  // namespace engine

namespace pellamora {

class IBlock;
class PlayerCamera;

/// An obstacle between two cells of the match's map.
class Obstacle : public Component, public IMoveToObstacle {
public:
    Obstacle(int start, int end) : startBlockIndex(start), endBlockIndex(end) {}

    /// The piece has been put on the end cell in one step.
    Event<> pieceArrived;

    int StartBlockIndex() const final { return startBlockIndex; }
    int EndBlockIndex() const final { return endBlockIndex; }
    GameObject& transform() const final { return Object(); }

protected:
    static constexpr float kFocusSeconds = 0.5f;

    IBlock& StartBlock() const;
    IBlock& EndBlock() const;
    void PutOnEndBlock(Player& player);
    /// Takes the obstacle off its cell and out of sight, or brings it back.
    void SetOnBoard(bool onBoard);

    /// Chooses the camera for the pans that follow.
    void SetPlayerCamera();
    /// Does not wait for the pan.
    void PanPlayerCamera(const IBlock& block, float focusTime) const;

    int startBlockIndex;
    int endBlockIndex;

private:
    Handle<PlayerCamera> playerCamera_;
};

/// An obstacle with an audio source of its own on its object.
class SoundingObstacle : public Obstacle {
public:
    using Obstacle::Obstacle;

protected:
    void OnCreate() override;
    void PlaySound();

private:
    Handle<AudioSource> audioSource_;
};

/// An obstacle that also has a clip player on its object.
class ClipObstacle : public SoundingObstacle {
public:
    using SoundingObstacle::SoundingObstacle;

protected:
    void OnCreate() override;
    /// Ends when the sequence has stopped.
    Routine PlayOnce(std::string sequence);
    void PlayLooped(std::string_view sequence);
    /// Whatever the length of its sequences.
    float PanSeconds() const;

    Handle<ClipPlayer> ctrl;
};

}  // namespace pellamora
