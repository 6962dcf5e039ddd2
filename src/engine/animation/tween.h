#pragma once

#include <functional>
#include <list>
#include <string>

#include "engine/animation/easing.h"
#include "engine/base/subsystem.h"
#include "engine/scene/game_object.h"

namespace engine {

/// A value that goes from 0 to 1 over time.
struct Tween {
    /// A tween replaces the running one of the same owner and key, unless that is empty.
    std::string key;
    float seconds = 0;
    Ease ease = Ease::Linear;
    float delay = 0;
    /// Runs on even when the time scale is 0.
    bool realTime = false;
    std::function<void(float)> onUpdate;
    std::function<void()> onEnd;
};

class TweenRunner : public Subsystem<TweenRunner> {
public:
    /// The tween ends, silently, with its owner. Its settings can be changed until the frame's tweens run.
    Tween& Run(const Tracked& owner, Tween tween);
    /// Stops the owner's tween of that key where it is, or all of them.
    void Stop(const Tracked& owner, std::string_view key = {});

    // From the object's present value, under the keys "position", "scale", "rotation" and "opacity".
    Tween& MoveTo(GameObject& object, Vec2 localPosition, float seconds, Ease ease = Ease::OutQuad);
    Tween& ScaleTo(GameObject& object, Vec2 scale, float seconds, Ease ease = Ease::OutQuad);
    Tween& RotateTo(GameObject& object, float degrees, float seconds, Ease ease = Ease::OutQuad);
    Tween& FadeTo(GameObject& object, float opacity, float seconds, Ease ease = Ease::Linear);

    void RunFrame();

private:
    struct Running {
        Handle<const Tracked> owner;
        Tween tween;
        float elapsed = 0;
    };

    template <class T>
    Tween& Blend(GameObject& object, const char* key, T& value, T to, float seconds, Ease ease);
    static void Advance(Running& running);

    std::list<Running> running_;
};

inline TweenRunner& Tweens() {
    return TweenRunner::Current();
}

}  // namespace engine
