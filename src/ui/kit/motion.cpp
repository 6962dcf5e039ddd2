#include "ui/kit/motion.h"

#include "engine/animation/tween.h"

namespace pellamora::kit {

void PopIn::OnEnable() {
    // Not from nothing: a control must be there to tap from its first frame.
    Object().transform.scale = Vec2(0.8f);
    Object().opacity = 0;
    for (Tween* tween :
         {&Tweens().ScaleTo(Object(), Vec2(1), 0.28f, Ease::OutBack), &Tweens().FadeTo(Object(), 1, 0.12f)}) {
        tween->delay = delay_;
        tween->realTime = true;
    }
}

void Sway::OnUpdate() {
    const auto turn = static_cast<float>(std::fmod(Time().RealNow() / period_ + phase_, 1));
    const float swing = std::sin(Radians(360 * turn));
    Transform& transform = Object().transform;
    // Only what it was asked to move, so that a layout or a tween can have the rest.
    if (reach_.offset != Vec2{}) transform.position = rest_.position + Vec3(reach_.offset * swing, 0);
    if (reach_.degrees != 0) transform.rotation = rest_.rotation + reach_.degrees * swing;
    if (reach_.scale != 0) transform.scale = rest_.scale * (1 + reach_.scale * swing);
}

void Spin::OnUpdate() {
    float& rotation = Object().transform.rotation;
    rotation = std::fmod(rotation + speed_ * Time().RealDelta(), 360.0f);
}

}  // namespace pellamora::kit
