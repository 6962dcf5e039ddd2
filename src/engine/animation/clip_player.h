#pragma once

#include "engine/animation/rig.h"

namespace engine {

/// Plays the clips (sequences) of a rig on command: once or looped, forward or backward.
/// It begins on the rig's initial clip, or else its first.
class ClipPlayer final : public Rig {
public:
    enum class LoopMode { Once, Loop };
    enum class PlayMode { Forward, Backward };
    static constexpr float kFramesPerSecond = 30;

    explicit ClipPlayer(const std::string& name, std::string palettes = {});
    explicit ClipPlayer(std::shared_ptr<const RigDefinition> definition, std::string palettes = {});

    /// Starts playing on its first frame, unless it has been told what to do by then.
    bool autoPlay = true;
    LoopMode loopMode = LoopMode::Loop;
    PlayMode playMode = PlayMode::Forward;
    float rateScale = 1;

    /// From its start. A name that the rig lacks plays nothing.
    void Play(std::string_view sequence);
    /// The present sequence, from where it is or, with `rewind`, from where the play mode begins.
    void Resume(bool rewind);
    void Stop(bool rewind);
    bool IsPlaying() const { return playing_; }
    int FrameCount() const { return static_cast<int>(std::lround(ClipLength() * kFramesPerSecond)); }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void Rewind();

    bool playing_ = false;
    bool commanded_ = false;
};

}  // namespace engine
