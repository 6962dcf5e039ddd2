/*
 * Wraps the scene, animator, tween and tap calls that the tank game repeats. Positions are written
 * through PlaceAt, by ShowAt as well as by the steps of Slide, while Trigger and StopAnimator
 * share the animator's speed. The helpers that fetch an Animator or PointerTarget use it
 * unchecked, so the object must carry one.
 */
#include "tankgame/objects.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/input/pointer_target.h"

namespace pellamora::Brastow {

GameObject* FindShown(std::string_view name) {
    return Scenes().Find(name);
}

void HideNamed(std::string_view name) {
    if (GameObject* object = FindShown(name)) object->SetActive(false);
}

Vec2 PointOf(const GameObject& object) {
    return object.Position();
}

void PlaceAt(GameObject& object, Vec2 point) {
    object.SetPosition({point, 0});
}

// Moves first, so that the object becomes active at the new point and not at its old one.
void ShowAt(GameObject& object, Vec2 point) {
    PlaceAt(object, point);
    object.SetActive(true);
}

void Slide(GameObject& object, std::string key, Vec2 start, Vec2 end, float seconds,
           std::function<void()> onEnd) {
    // The reference to the object holds because the tween ends with it.
    const auto place = [&object, start, end](float t) { PlaceAt(object, Lerp(start, end, t)); };
    Tweens().Run(object,
                 {.key = std::move(key), .seconds = seconds, .onUpdate = place, .onEnd = std::move(onEnd)});
}

void Trigger(GameObject& object, std::string_view clip) {
    Animator& animator = *object.Get<Animator>();
    // StopAnimator leaves the speed at 0, at which a new clip would stand still.
    animator.speed = 1;
    animator.Play(clip);
}

void StopAnimator(GameObject& object) {
    object.Get<Animator>()->speed = 0;
}

void OnAnimationEvent(Component& owner, std::string name, std::function<void()> action) {
    owner.Object().Get<Animator>()->animationEvent.Subscribe(
        owner, [wanted = std::move(name), act = std::move(action)](const std::string& raised) {
            if (raised == wanted) act();
        });
}

void SetTappable(GameObject& object, bool tappable) {
    object.Get<PointerTarget>()->SetEnabled(tappable);
}

void OnTap(Component& owner, std::function<void()> action) {
    owner.Object().Get<PointerTarget>()->clicked.Subscribe(owner, std::move(action));
}

}  // namespace pellamora::Brastow
