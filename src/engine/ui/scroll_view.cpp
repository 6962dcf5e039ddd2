/*
 * Slides the content along one axis. Jumps, drags and the glide after a fling all end in MoveTo,
 * which keeps the offset within range. Drag holds off the glide until LetGo and leaves behind the
 * velocity it starts from.
 */
#include "engine/ui/scroll_view.h"

#include "engine/base/clock.h"

namespace engine {

float ScrollView::MaxOffset() const {
    if (!content) return 0;
    const Vec2 hidden = content->Size() - Object().Size();
    return std::max(0.0f, axis_ == Axis::Vertical ? hidden.y : hidden.x);
}

void ScrollView::ScrollTo(float offset) {
    velocity_ = 0;
    MoveTo(offset);
}

void ScrollView::ScrollToShow(const GameObject& item) {
    const Vec2 centre = Object().LocalToWorld().Inverse() * item.LocalToWorld() * item.LocalRect().Centre();
    const Vec2 away = centre - Object().LocalRect().Centre();
    ScrollBy(axis_ == Axis::Vertical ? -away.y : away.x);
}

void ScrollView::Drag(Vec2 movement) {
    const float distance = axis_ == Axis::Vertical ? -movement.y : -movement.x;
    held_ = true;
    // Averaging with the old velocity evens out jerky frames: from rest, 10 pixels in 0.02 seconds
    // give 250, not 500. A frame without duration would divide by zero.
    if (Time().RealDelta() > 0) velocity_ = Lerp(velocity_, distance / Time().RealDelta(), 0.5f);
    MoveTo(offset_ + distance);
}

void ScrollView::OnLateUpdate() {
    if (held_) return;
    constexpr float kFriction = 5;
    velocity_ *= std::exp(-kFriction * Time().RealDelta());
    MoveTo(offset_ + velocity_ * Time().RealDelta());
}

void ScrollView::MoveTo(float offset) {
    // Runs each frame while not held, so content that shrinks pulls the offset back.
    offset_ = std::clamp(offset, 0.0f, MaxOffset());
    if (!content) return;
    Vec3& position = content->transform.position;
    axis_ == Axis::Vertical ? position.y = offset_ : position.x = -offset_;
}

}  // namespace engine
