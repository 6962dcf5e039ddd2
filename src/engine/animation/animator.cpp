/*
 * Plays one clip at a time and decides what follows at its end: a looping clip wraps round,
 * another goes to the next clip it names, or else holds its end. Triggers and integers both come
 * down to Play, by way of a clip's name.
 */
#include "engine/animation/animator.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace engine {

int Animator::TriggerId(std::string_view name) {
    // std::hash promises equal results only within one run of the program, so an id must not be
    // saved.
    return static_cast<int>(std::hash<std::string_view>{}(name));
}

void Animator::SetTrigger(std::string_view name) {
    if (!CurrentClip() || ClipName() != name || !CurrentClip()->loops) Play(name);
}

void Animator::SetTrigger(int id) {
    for (const Clip& clip : Definition().clips) {
        if (TriggerId(clip.name) == id) return SetTrigger(clip.name);
    }
    LogWarning("The animator of {} has no trigger {}", Object().name, id);
}

void Animator::Play(std::string_view state) {
    const Clip* clip = Definition().ClipNamed(state);
    if (!clip) return LogWarning("The animator of {} has no state \"{}\"", Object().name, state);
    SetClip(clip);
    ApplySelfTracks();
}

void Animator::SetInteger(const std::string& name, int value) {
    integers_[name] = value;
    // With "mood" and 2, this looks for the state "mood=2"; without one, the value is just stored.
    if (const std::string state = fmt::format("{}={}", name, value); HasClip(state)) SetTrigger(state);
}

int Animator::GetInteger(const std::string& name) const {
    const auto found = integers_.find(name);
    return found == integers_.end() ? 0 : found->second;
}

void Animator::OnEnable() {
    if (!CurrentClip() && !Definition().initial.empty()) Play(Definition().initial);
}

void Animator::OnUpdate() {
    const Clip* clip = CurrentClip();
    if (!clip) return;
    const float time = ClipTime() + speed * (realTime ? Time().RealDelta() : Time().Delta());
    if (AdvanceTo(std::min(time, clip->length)) && time >= clip->length) {
        if (clip->loops && clip->length > 0) {
            // A clip of 2 seconds that reaches 2.3 goes on at 0.3. A length of 0 is kept out, as
            // fmod would give NaN.
            SetClip(clip, std::fmod(time, clip->length));
        } else if (!clip->next.empty()) {
            // Applies the end of the finished clip before the next replaces it. The time left over
            // is not handed on.
            ApplySelfTracks();
            SetClip(Definition().ClipNamed(clip->next));
        }
    }
    ApplySelfTracks();
}

}  // namespace engine
