#pragma once

#include "engine/input/pointer_target.h"

namespace engine {

/// Shows a part of a longer `content`, which is dragged, flung and wheeled along one axis.
class ScrollView final : public PointerTarget {
public:
    enum class Axis { Vertical, Horizontal };

    explicit ScrollView(Axis along = Axis::Vertical) : axis_(along) {}

    /// A child, anchored and pivoted at the top (or the left).
    Handle<GameObject> content;

    /// Design pixels from the start of the content.
    float Offset() const { return offset_; }
    float MaxOffset() const;
    bool CanScroll() const { return MaxOffset() > 0; }
    void ScrollTo(float offset);
    void ScrollBy(float distance) { ScrollTo(offset_ + distance); }
    /// Brings a descendant of the content to the middle of the view, as far as the ends allow.
    void ScrollToShow(const GameObject& item);

    /// `movement` is the pointer's, in design pixels with y down.
    void Drag(Vec2 movement);
    void LetGo() { held_ = false; }

protected:
    void OnCreate() override { Object().clipsChildren = true; }
    void OnLateUpdate() override;

private:
    void MoveTo(float offset);

    Axis axis_;
    float offset_ = 0;
    float velocity_ = 0;
    bool held_ = false;
};

}  // namespace engine
