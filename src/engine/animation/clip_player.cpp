/*
 * Moves the current clip by the frame's time, forward or backward, while it is playing.
 * Construction only selects a clip; playing starts on command, or in OnStart when autoPlay is set
 * and no command came earlier.
 */
#include "engine/animation/clip_player.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace engine {

ClipPlayer::ClipPlayer(const std::string& name, std::string palettes)
    : ClipPlayer(RigDefinition::Load(name), std::move(palettes)) {}

ClipPlayer::ClipPlayer(std::shared_ptr<const RigDefinition> definition, std::string palettes)
    : Rig(std::move(definition), std::move(palettes)) {
    const RigDefinition& rig = Definition();
    if (!rig.clips.empty()) SetClip(rig.initial.empty() ? &rig.clips.front() : rig.ClipNamed(rig.initial));
}

void ClipPlayer::Play(std::string_view sequence) {
    const Clip* clip = Definition().ClipNamed(sequence);
    if (!clip) {
        // An empty name is how a caller asks for nothing in particular; any other is a fault of the content.
        if (!sequence.empty()) LogWarning("The clip of {} has no sequence \"{}\"", Object().name, sequence);
        // Stopping counts as a command too, so autoPlay does not start the old clip afterwards.
        return Stop(/*rewind=*/false);
    }
    SetClip(clip);
    Resume(/*rewind=*/true);
}

void ClipPlayer::Resume(bool rewind) {
    if (rewind) Rewind();
    commanded_ = true;
    // Without a clip there is nothing to play, and OnUpdate stays idle.
    playing_ = CurrentClip() != nullptr;
}

void ClipPlayer::Stop(bool rewind) {
    if (rewind) Rewind();
    commanded_ = true;
    playing_ = false;
}

void ClipPlayer::Rewind() {
    SetClip(CurrentClip(), playMode == PlayMode::Forward ? 0 : ClipLength());
}

void ClipPlayer::OnStart() {
    if (autoPlay && !commanded_) Resume(/*rewind=*/true);
}

void ClipPlayer::OnUpdate() {
    if (!playing_) return;
    const bool forward = playMode == PlayMode::Forward;
    const float length = ClipLength();
    const float time = ClipTime() + Time().Delta() * (forward ? rateScale : -rateScale);
    if (AdvanceTo(std::clamp(time, 0.0f, length)) && (forward ? time >= length : time <= 0)) {
        if (loopMode == LoopMode::Once) {
            playing_ = false;
        } else if (length > 0) {
            // fmod keeps the sign. In a clip of 2 seconds, forward play at 2.3 goes on at 0.3;
            // backward play at -0.3 gets the length added and goes on at 1.7.
            SetClip(CurrentClip(), std::fmod(time, length) + (forward ? 0 : length));
        }
    }
    ApplySelfTracks();
}

}  // namespace engine
