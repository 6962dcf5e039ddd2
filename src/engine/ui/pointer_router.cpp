/*
 * Finds the frontmost target under the pointer and turns raw input into hover, press, click and
 * scroll. RunFrame updates the hover first, because the press, the click and the wheel all rely on
 * hovered_. Press remembers the target and the list around it; Drag may turn the press into a
 * scroll, which drops the target so that Release raises no click.
 */
#include "engine/ui/pointer_router.h"

#include <ranges>

#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/render/display_list.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

// Design pixels.
constexpr float kDragThreshold = 24;
constexpr float kWheelStep = 160;

bool IsWithin(const GameObject* object, const GameObject* ancestor) {
    while (object && object != ancestor) object = object->Parent();
    // Without an ancestor the walk ends at null, which equals it, so every object counts as
    // within.
    return object == ancestor;
}

bool Responds(const Handle<PointerTarget>& target) {
    return target && target->interactable && target->IsActiveAndEnabled();
}

ScrollView* ListAround(const PointerTarget* target) {
    return target ? target->Object().GetInParent<ScrollView>() : nullptr;
}

}  // namespace

PointerTarget* PointerRouter::TargetAt(Vec2 screenPixel, const GameObject* within) {
    return TargetAt(BuildDisplayList(), screenPixel, within);
}

PointerTarget* PointerRouter::TargetAt(const std::vector<DisplayItem>& items, Vec2 screenPixel,
                                       const GameObject* within) {
    // What is drawn last lies in front, so the search runs backwards and stops at the first hit.
    for (const auto& item : std::ranges::reverse_view(items)) {
        auto* target = dynamic_cast<PointerTarget*>(item.visual);
        if (!target || !item.at.clip.Contains(screenPixel) || !IsWithin(&target->Object(), within)) continue;
        // The clip is tested in screen pixels, but the area lies in the target's own space, so the
        // pixel is carried back there.
        if (target->Area(item.at).Contains(item.at.toScreen.Inverse() * screenPixel)) return target;
    }
    return nullptr;
}

bool PointerRouter::IsPointerOverUi() {
    const PointerTarget* target = TargetAt(Input().PointerPosition());
    return target && target->IsUi();
}

void PointerRouter::RunFrame() {
    const InputState& input = Input();
    // The exchange stores the new position and hands back the old one, leaving the step since the
    // last frame.
    const Vec2 movement = input.PointerPosition() - std::exchange(position_, input.PointerPosition());
    if (movement != Vec2{} || input.PointerPressed() || input.PointerReleased() || input.Wheel() != 0) {
        Hover(TargetAt(position_));
    }

    if (input.PointerPressed()) {
        Press(hovered_.Get());
    } else if (input.PointerHeld() || input.PointerReleased()) {
        Drag(movement);
    }
    // Not an alternative to the press above: a tap that begins and ends within one frame still
    // clicks.
    if (input.PointerReleased()) Release();

    if (ScrollView* list = input.Wheel() != 0 ? ListAround(hovered_.Get()) : nullptr) {
        list->ScrollBy(-input.Wheel() * kWheelStep);
    }
}

void PointerRouter::Hover(PointerTarget* target) {
    if (hovered_.Get() == target) return;
    // hovered_ already holds the new target when the exit is raised, so handlers see the current
    // state.
    if (const auto left = std::exchange(hovered_, target); Responds(left)) left->pointerExited.Raise();
    if (Responds(hovered_)) hovered_->pointerEntered.Raise();
}

void PointerRouter::Press(PointerTarget* target) {
    // Selection does not ask whether the target responds, and a press on nothing clears it, which
    // also takes the focus from a text field.
    selected_ = target ? &target->Object() : nullptr;
    list_ = ListAround(target);
    pressedAt_ = position_;
    scrolling_ = false;
    pressed_ = Responds(target) ? target : nullptr;
    if (pressed_) pressed_->pointerDown.Raise();
}

void PointerRouter::Drag(Vec2 movement) {
    if (!list_) return;
    const float scale = Platform().ScreenScale();
    // The distance is in screen pixels, so the threshold is scaled to match: at a scale of 2 it
    // takes more than 48.
    if (!scrolling_ && list_->CanScroll() && Length(position_ - pressedAt_) > kDragThreshold * scale) {
        scrolling_ = true;
        // The press was the start of a scroll, not of a click.
        if (const auto pressed = std::exchange(pressed_, nullptr)) pressed->pointerUp.Raise();
    }
    if (scrolling_) list_->Drag(movement / scale);
}

void PointerRouter::Release() {
    if (const auto list = std::exchange(list_, nullptr)) list->LetGo();
    // Emptied before the events, so that handlers find nothing held.
    const auto pressed = std::exchange(pressed_, nullptr);
    if (pressed) pressed->pointerUp.Raise();
    // Asked again after pointerUp, whose handlers may have disabled the target. Two empty handles
    // are equal as well, and Responds rules those out.
    if (pressed == hovered_ && Responds(pressed)) pressed->clicked.Raise();
}

}  // namespace engine
